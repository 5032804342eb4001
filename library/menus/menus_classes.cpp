#include "library/menus/menus_classes.h"

#include "library/classes/class_registry.h"
#include "library/menus/menu_item.h"
#include "library/menus/popup_menu.h"

void RegisterMenusClasses() {
  RegisterClasses({TPopupMenu::StaticClass(), TMenuItem::StaticClass()});
}
