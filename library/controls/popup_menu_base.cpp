/*
 * Holds the out-of-line class definition of the popup menu base.
 */
#include "library/controls/popup_menu_base.h"

#include "library/classes/class_definition.h"

KAVRO_IMPLEMENT_CLASS(TPopupMenuBase)
