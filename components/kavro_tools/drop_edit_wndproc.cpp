// The drop edit's WndProc: the design-time preview of the drop. A press in the button strip while
// designing drops the form for a while; the preview timer closes it again.
#include "components/kavro_tools/drop_edit.h"
#include "components/kavro_tools/drop_speed_button.h"
#include "library/controls/control_guard.h"

namespace {

constexpr UINT_PTR kPreviewTimer = 1;
constexpr UINT kPreviewMs = 1500;

}  // namespace

void TKavroCustomDropEdit::WndProc(TMessage& Message) {
  if (Message.Msg == WM_TIMER && Message.WParam == kPreviewTimer) {
    TControlGuard guard(this);
    const auto cleanUp = [&] {
      if (!guard.Alive()) return;
      if (FDropButton) FDropButton->SetDown(false);
      if (HandleAllocated() && KillTimer(Handle(), kPreviewTimer)) FPreviewTimer = false;
    };
    try {
      if (IsDropped()) CloseForm();
    } catch (...) {
      cleanUp();
      throw;
    }
    cleanUp();
    if (!guard.Alive()) return;
  } else if ((Message.Msg == WM_LBUTTONDOWN || Message.Msg == WM_LBUTTONDBLCLK) && Message.WParam == MK_LBUTTON &&
             Designing()) {
    // Only the designer has a strip: at run time the buttons take their own presses.
    const int strip = FButtonWidth > 0 ? FButtonWidth : GetSystemMetrics(SM_CXVSCROLL);
    const int x = LOWORD(static_cast<std::uintptr_t>(Message.LParam));
    const bool inStrip = FButtonAlign == btnRight ? x >= ClientWidth() - strip : x < strip;
    if (inStrip) {
      if (!IsDropped()) FPreviewTimer = false;
      if (!FPreviewTimer && HandleAllocated() && SetTimer(Handle(), kPreviewTimer, kPreviewMs, nullptr) != 0) {
        FPreviewTimer = true;
        FTextRepaint = false;
        DropDown(nullptr);
      }
      return;
    }
  }
  TCustomEdit::WndProc(Message);
}
