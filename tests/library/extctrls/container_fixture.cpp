#include "tests/library/extctrls/container_fixture.h"

#include "library/classes/class_registry.h"
#include "library/streaming/form_loader.h"

namespace container_test {

namespace {

HHOOK keyHook = nullptr;

// What the application's loop does with key messages: the library control of the window sees
// them first as CN_ messages, and a key it used goes no further.
LRESULT KeyMessageHook(int code, WPARAM wParam, LPARAM lParam) {
  auto* msg = reinterpret_cast<MSG*>(lParam);
  if (code >= 0 && msg->message >= WM_KEYFIRST && msg->message <= WM_KEYLAST) {
    // The message may be meant for a window that no library control owns, so climb to the nearest
    // parent that has one.
    HWND target = msg->hwnd;
    while (target != nullptr && FindControl(target) == nullptr) target = GetParent(target);
    if (target != nullptr && SendMessage(target, CN_BASE + msg->message, msg->wParam, msg->lParam) != 0) {
      msg->message = WM_NULL;
    }
  }
  return CallNextHookEx(keyHook, code, wParam, lParam);
}

}  // namespace

void ContainerTest::SetUp() {
  HostWindowTest::SetUp();
  RegisterClass(TStandInForm::StaticClass());
  SetActiveWindow(host);
  keyHook = SetWindowsHookEx(WH_GETMESSAGE, &KeyMessageHook, nullptr, 0);
  root = NewStandInForm();
  Pump();
}

void ContainerTest::TearDown() {
  owner.reset();
  UnhookWindowsHookEx(keyHook);
  keyHook = nullptr;
  HostWindowTest::TearDown();
}

TStandInForm* ContainerTest::Load(const std::string& text) {
  TStandInForm* loaded = NewStandInForm();
  ReadComponentFromText(loaded, text);
  Pump();
  return loaded;
}

}  // namespace container_test
