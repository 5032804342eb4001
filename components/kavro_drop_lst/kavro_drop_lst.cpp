/*
 * Registers the tools' classes, then the drop list's own, just once however often it is called,
 * through a static's initializer.
 */
#include "components/kavro_drop_lst/kavro_drop_lst.h"

#include "components/kavro_tools/kavro_tools.h"
#include "library/classes/class_registry.h"

void RegisterKavroDropLstClasses() {
  static const bool registered = [] {
    RegisterKavroToolsClasses();
    RegisterClasses({TKavroDropList::StaticClass(), TDropListLB::StaticClass(), TfrmDrp::StaticClass()});
    return true;
  }();
  (void)registered;
}
