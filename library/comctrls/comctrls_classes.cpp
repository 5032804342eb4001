/*
 * Passes the page control and sheet classes to RegisterClasses in one call.
 */
#include "library/comctrls/comctrls_classes.h"

#include "library/classes/class_registry.h"
#include "library/comctrls/page_control.h"

void RegisterComCtrlsClasses() {
  RegisterClasses({TPageControl::StaticClass(), TTabSheet::StaticClass()});
}
