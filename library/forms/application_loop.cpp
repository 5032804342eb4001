// The application's message loop and the pre-processing it gives every message.
#include "library/controls/control_messages.h"
#include "library/controls/win_control.h"
#include "library/forms/application.h"
#include "library/forms/custom_form.h"
#include "library/hints/control_hints.h"

void TApplication::Run() {
  if (FMainForm && FShowMainForm) FMainForm->SetVisible(true);
  while (!FTerminated) HandleMessage();
}

void TApplication::Terminate() {
  PostQuitMessage(0);
}

void TApplication::ProcessMessages() {
  MSG msg;
  while (ProcessMessage(msg)) {
  }
}

void TApplication::HandleMessage() {
  MSG msg;
  if (!ProcessMessage(msg)) Idle();
}

void TApplication::Idle() {
  bool done = true;
  try {
    if (FOnIdle) FOnIdle(this, done);
  } catch (...) {
    HandleException(this);
  }
  if (done) WaitMessage();
}

bool TApplication::ProcessMessage(MSG& msg) {
  if (!PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) return false;
  if (msg.message == WM_QUIT) {
    FTerminated = true;
    FExitCode = static_cast<int>(msg.wParam);
    return true;
  }
  try {
    bool handled = false;
    if (FOnMessage) FOnMessage(msg, handled);
    if (handled) return true;
    if (FHintController) HintInputMessage(*FHintController, msg);
    if (!IsKeyMsg(msg)) {
      TranslateMessage(&msg);
      DispatchMessage(&msg);
    }
  } catch (...) {
    HandleException(this);
  }
  return true;
}

// A key message goes to the library control of its window (or of the nearest window above it)
// as CN_KEYDOWN, CN_CHAR, ...; a non-zero answer means the control used it.
bool TApplication::IsKeyMsg(MSG& msg) {
  if (msg.message < WM_KEYFIRST || msg.message > WM_KEYLAST) return false;
  HWND target = GetCapture();
  if (!FindControl(target)) {
    target = msg.hwnd;
    while (target && !FindControl(target)) {
      if (!(GetWindowLong(target, GWL_STYLE) & WS_CHILD)) return false;
      target = GetParent(target);
    }
  }
  if (!target) return false;
  return SendMessage(target, CN_BASE + msg.message, msg.wParam, msg.lParam) != 0;
}
