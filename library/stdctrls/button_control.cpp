/*
 * Gives the button controls their shared window class, focus on a mouse press and mnemonic test.
 * WndProc acts ahead of the inherited dispatch and, while FClicksDisabled is set, drops the
 * CN_COMMAND messages that the focus change causes.
 */
#include "library/stdctrls/button_control.h"

#include "library/classes/class_definition.h"
#include "library/controls/control_guard.h"
#include "library/menus/mnemonic.h"
#include "platform/controls/button/button.h"
#include "platform/text/utf8.h"

KAVRO_IMPLEMENT_CLASS(TButtonControl)
KAVRO_IMPLEMENT_CLASS(TCaptionedButton)

TButtonControl::TButtonControl(TComponent* AOwner) : TWinControl(AOwner) {}

void TButtonControl::CreateParams(TCreateParams& Params) {
  TWinControl::CreateParams(Params);
  RegisterButtonClass();
  CreateSubClass(Params, "Button");
}

void TButtonControl::WndProc(TMessage& Message) {
  switch (Message.Msg) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      // Taking the focus first: a radio button would be clicked by the focus alone.
      if (!ComponentState().Contains(csDesigning) && !Focused() && CanFocus()) {
        TControlGuard guard(this);
        FClicksDisabled = true;
        ::SetFocus(Handle());
        // Focus handlers may destroy the button, so its flag is not reset before this test.
        if (!guard.Alive()) return;
        FClicksDisabled = false;
        // If the focus was refused or a handler moved it on, the press is dropped.
        if (!Focused()) return;
      }
      break;
    case CN_COMMAND:
      if (FClicksDisabled) return;
      break;
    default:
      break;
  }
  TWinControl::WndProc(Message);
}

bool TButtonControl::IsAccel(const TMessage& Message) const {
  std::string typed;
  // WParam holds one code point, encoded here as UTF-8 to compare with the caption.
  text::AppendUtf8(typed, static_cast<char32_t>(Message.WParam));
  return IsHotkey(Caption(), typed);
}

void TCaptionedButton::SetAlignment(TAlignment value) {
  if (value == FAlignment) return;
  FAlignment = value;
  // The side of the text is a creation style here, so it needs a new window.
  RecreateWnd();
}

void TCaptionedButton::CreateParams(TCreateParams& Params) {
  TButtonControl::CreateParams(Params);
  if (FAlignment == taLeftJustify) Params.Style |= BS_LEFTTEXT;
}
