/*
 * Registers the three component classes together, with a static local making repeated calls do
 * nothing more.
 */
#include "components/kavro_tools/kavro_tools.h"

#include "library/classes/class_registry.h"

void RegisterKavroToolsClasses() {
  static const bool registered = [] {
    RegisterClasses({TKavroDropEdit::StaticClass(), TDropSpeedButton::StaticClass(), TSpinButton::StaticClass()});
    return true;
  }();
  (void)registered;
}
