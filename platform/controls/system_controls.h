// All system control classes at once: what a program calls before it creates any control.
#pragma once

#include "platform/controls/button/button.h"
#include "platform/controls/combobox/combo_box.h"
#include "platform/controls/edit/edit.h"
#include "platform/controls/listbox/list_box.h"
#include "platform/controls/scrollbar/scroll_bar.h"
#include "platform/controls/tabcontrol/tab_control.h"

// Registers "Edit", "ListBox", "ScrollBar", "Button", "ComboBox" and "SysTabControl32" (and the
// window scroll bars' painter). Safe to call more than once.
void RegisterSystemControlClasses();
