#include "library/stdctrls/stdctrls_classes.h"

#include "library/classes/class_registry.h"
#include "library/stdctrls/button.h"
#include "library/stdctrls/check_box.h"
#include "library/stdctrls/combo_box.h"
#include "library/stdctrls/edit.h"
#include "library/stdctrls/label.h"
#include "library/stdctrls/list_box.h"
#include "library/stdctrls/memo.h"
#include "library/stdctrls/radio_button.h"

void RegisterStdCtrlsClasses() {
  RegisterClasses({TLabel::StaticClass(), TButton::StaticClass(), TCheckBox::StaticClass(), TRadioButton::StaticClass(),
                   TEdit::StaticClass(), TMemo::StaticClass(), TListBox::StaticClass(), TComboBox::StaticClass()});
}
