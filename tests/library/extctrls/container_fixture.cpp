/*
 * Builds the stage the container tests run on: a plain top-level window registered directly with
 * the window system, a root control parented into it, and a message hook that plays the
 * application's loop. SetUp creates them before each test and TearDown frees the components before
 * it removes the hook. Key messages taken from the queue pass through the hook to the nearest
 * library control, and a Tab that comes back to the root as a dialog key moves the focus on from
 * its ActiveControl.
 */
#include "tests/library/extctrls/container_fixture.h"

#include "library/classes/class_definition.h"
#include "library/classes/class_registry.h"
#include "library/streaming/form_loader.h"
#include "platform/controls/system_controls.h"

KAVRO_IMPLEMENT_CLASS(TTestRoot)

void TTestRoot::MessageMap(TMessageMap<TTestRoot>& m) {
  m.Handle(CM_DIALOGKEY, &TTestRoot::CMDialogKey);
}

TTestRoot::TTestRoot(TComponent* AOwner) : TCustomControl(AOwner) {
  SetControlStyle(ControlStyle() + TControlStyle{csAcceptsControls});
  SetColor(clBtnFace);
}

void TTestRoot::DefineClass(TClassDefinition<TTestRoot>& c) {
  c.Method("Clicked", &TTestRoot::Clicked);
}

void TTestRoot::Clicked(TObject*) {
  ++Clicks;
}

bool TTestRoot::SetFocusedControl(TWinControl* Control) {
  if (Control == ActiveControl || Control == this) return true;
  TWinControl* previous = ActiveControl;
  // ActiveControl changes before either message goes out, so a CM_EXIT or CM_ENTER handler that
  // reads it already finds the new control.
  ActiveControl = Control;
  if (previous != nullptr) previous->Perform(CM_EXIT, 0, 0);
  Control->Perform(CM_ENTER, 0, 0);
  return true;
}

void TTestRoot::DefocusControl(TWinControl* Control, bool) {
  if (Control == ActiveControl) ActiveControl = nullptr;
}

// Tab and Shift+Tab as a form moves them; Ctrl+Tab and the rest go to the children.
void TTestRoot::CMDialogKey(TMessage& Message) {
  if (Message.WParam == VK_TAB && GetKeyState(VK_CONTROL) >= 0) {
    // GetKeyState is negative while a key is held, so >= 0 means Shift is up: plain Tab goes
    // forward and Shift+Tab backward.
    SelectNext(ActiveControl, GetKeyState(VK_SHIFT) >= 0, true);
    Message.Result = 1;
    return;
  }
  Inherited(Message);
}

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
  HeadlessTest::SetUp();
  RegisterSystemControlClasses();
  RegisterClass(TTestRoot::StaticClass());
  WNDCLASS wc;
  wc.lpfnWndProc = &DefWindowProc;
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  wc.lpszClassName = "KavroContainerTestHost";
  WNDCLASS existing;
  // If an earlier test left the class registered, registering the name again would fail.
  if (!GetClassInfo(nullptr, wc.lpszClassName, &existing)) ::RegisterClass(&wc);
  host = CreateWindowEx(0, wc.lpszClassName, "host", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 100, 100, 400, 300,
                        nullptr, nullptr, nullptr, nullptr);
  SetActiveWindow(host);
  keyHook = SetWindowsHookEx(WH_GETMESSAGE, &KeyMessageHook, nullptr, 0);
  owner = std::make_unique<TComponent>(nullptr);
  root = new TTestRoot(owner.get());
  root->SetBounds(0, 0, 400, 300);
  root->SetParentWindow(host);
  Pump();
}

void ContainerTest::TearDown() {
  owner.reset();
  UnhookWindowsHookEx(keyHook);
  keyHook = nullptr;
  HeadlessTest::TearDown();
}

TTestRoot* ContainerTest::Load(const std::string& text) {
  auto* loaded = new TTestRoot(owner.get());
  loaded->SetBounds(0, 0, 400, 300);
  loaded->SetParentWindow(host);
  ReadComponentFromText(loaded, text);
  Pump();
  return loaded;
}

POINT ContainerTest::ScreenOf(TWinControl* control, int x, int y) {
  POINT p{x, y};
  ClientToScreen(control->Handle(), &p);
  return p;
}

std::uint32_t ContainerTest::ScreenColor(TColor color) {
  const COLORREF c = ColorToRGB(color);
  // A COLORREF keeps red in its low byte, so red and blue change places: 0x000000FF, pure red,
  // becomes 0x00FF0000.
  return (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
}

}  // namespace container_test
