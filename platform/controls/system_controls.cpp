/*
 * Fans one call out to six class registration functions, in turn.
 */
#include "platform/controls/system_controls.h"

void RegisterSystemControlClasses() {
  RegisterScrollBarClass();
  RegisterEditClass();
  RegisterListBoxClass();
  RegisterButtonClass();
  RegisterComboBoxClass();
  RegisterTabControlClass();
}
