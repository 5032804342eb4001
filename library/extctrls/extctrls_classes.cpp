/*
 * Registers the timer, panel, group box and radio group classes together, so one call covers the
 * whole set.
 */
#include "library/extctrls/extctrls_classes.h"

#include "library/classes/class_registry.h"
#include "library/extctrls/group_box.h"
#include "library/extctrls/panel.h"
#include "library/extctrls/radio_group.h"
#include "library/extctrls/timer.h"

void RegisterExtCtrlsClasses() {
  RegisterClasses({TTimer::StaticClass(), TPanel::StaticClass(), TGroupBox::StaticClass(), TRadioGroup::StaticClass()});
}
