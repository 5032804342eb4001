// The window of a TWinControl: its class and creation, the procedure that hands its messages to
// the control, showing and hiding, destruction and re-creation.
#include <algorithm>
#include <vector>

#include "library/classes/format.h"
#include "library/controls/application_link.h"
#include "library/controls/control_canvas.h"
#include "library/controls/control_errors.h"
#include "library/controls/control_guard.h"
#include "library/controls/mouse_capture.h"
#include "library/controls/win_control.h"

namespace {

// The window property that leads from a window back to its control. ControlWindowProc sets it at
// the first message and removes it at the last.
constexpr const char* kControlProp = "KavroControl";

// Controls whose CreateWindowEx is running, innermost last: the first message of a new window
// of a library class binds it to the innermost one that has no window yet.
std::vector<TWinControl*>& CreationStack() {
  static std::vector<TWinControl*> stack;
  return stack;
}

// Device contexts of control canvases are given back when the outermost message is done.
int& MessageDepth() {
  // Handlers can send messages that come back into MainWndProc, so the calls nest; only the return
  // to 0 marks the outermost one.
  static int depth = 0;
  return depth;
}

// Child window ids fit the 16 bits WM_COMMAND carries; each is unique among its siblings.
int NextControlId(HWND parent) {
  static int last = 0;
  for (int tries = 0; tries < 0xFFFF; ++tries) {
    // Runs from 1 to 0xFFFE and wraps: 0xFFFE % 0xFFFE + 1 is 1. Zero is never handed out, so it
    // can mean that no free id was found.
    last = last % 0xFFFE + 1;
    if (!GetDlgItem(parent, last)) return last;
  }
  return 0;
}

}  // namespace

TWinControl* FindControl(HWND hwnd) {
  if (!hwnd) return nullptr;
  return static_cast<TWinControl*>(GetProp(hwnd, kControlProp));
}

LRESULT TWinControl::ControlWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  TWinControl* control = FindControl(hwnd);
  if (!control) {
    auto& stack = CreationStack();
    // No creation is waiting for a window, or the innermost one already has its own, so this
    // window belongs to no control.
    if (stack.empty() || stack.back()->FHandle) return DefWindowProc(hwnd, msg, wParam, lParam);
    control = stack.back();
    // Bound before the message is handled, so handlers that run inside CreateWindowEx already find
    // FHandle set.
    control->FHandle = hwnd;
    SetProp(hwnd, kControlProp, control);
  }
  TControlGuard guard(control);
  TMessage message{msg, wParam, lParam, 0};
  control->MainWndProc(message);
  // The last message a window gets. The control may have been freed by its handler, or hold
  // another window by now, so its fields are cleared only if it lives and still names this one.
  if (msg == WM_NCDESTROY) {
    RemoveProp(hwnd, kControlProp);
    if (guard.Alive() && control->FHandle == hwnd) {
      control->FHandle = nullptr;
      control->FShowing = false;
    }
  }
  return message.Result;
}

void TWinControl::MainWndProc(TMessage& Message) {
  // The handler may free the control, so nothing after WndProc touches a member. Exceptions end
  // here and do not pass through the platform's code that called the window procedure.
  TControlGuard guard(this);
  ++MessageDepth();
  try {
    WndProc(Message);
  } catch (...) {
    ReportHandlerException(guard.Alive() ? this : nullptr, std::current_exception());
  }
  if (--MessageDepth() == 0) TControlCanvas::FreeDeviceContexts();
}

void TWinControl::WndProc(TMessage& Message) {
  switch (Message.Msg) {
    case WM_SETFOCUS:
      if (!IsDestroying()) {
        TWinControl* root = GetRootControl(this);
        // The root can refuse the focus change; then neither the control nor the default procedure
        // handles the message.
        if (root && !root->SetFocusedControl(this)) return;
      }
      break;
    case WM_KILLFOCUS:
      if (FControlState.Contains(csFocusing)) return;
      break;
    case WM_CANCELMODE: {
      TControl* capture = RememberedCaptureControl();
      // A windowless child shares this window's capture, so it must be told to let go as well. The
      // window's own handling follows.
      if (FHandle && GetCapture() == FHandle && capture && capture->Parent() == this) {
        capture->Perform(WM_CANCELMODE, 0, 0);
      }
      break;
    }
    default:
      if (Message.Msg >= WM_MOUSEFIRST && Message.Msg <= WM_MBUTTONDBLCLK && IsControlMouseMsg(Message)) {
        // The window's own default handling still sees it (not the platform class's).
        if (Message.Result == 0 && FHandle) DefWindowProc(FHandle, Message.Msg, Message.WParam, Message.LParam);
        return;
      }
      break;
  }
  TControl::WndProc(Message);
}

void TWinControl::DefaultHandler(TMessage& Message) {
  // The library's own messages mean nothing to the platform procedure, and without a window there
  // is nothing to pass a message to.
  if (!FHandle || IsLibraryMessage(Message.Msg)) {
    TControl::DefaultHandler(Message);
    return;
  }
  Message.Result = CallWindowProc(FDefWndProc, FHandle, Message.Msg, Message.WParam, Message.LParam);
}

// --- Creation ----------------------------------------------------------------------------------

void TWinControl::CreateParams(TCreateParams& Params) {
  Params = TCreateParams{};
  Params.Caption = FText;
  Params.Style = WS_CHILD | WS_CLIPSIBLINGS;
  if (FControlStyle.Contains(csAcceptsControls)) Params.Style |= WS_CLIPCHILDREN;
  // A disabled window gets no mouse input, so at design time the window stays enabled although the
  // control is not.
  if (!FEnabled && !ComponentState().Contains(csDesigning)) Params.Style |= WS_DISABLED;
  if (FTabStop) Params.Style |= WS_TABSTOP;
  Params.X = FLeft;
  Params.Y = FTop;
  Params.Width = FWidth;
  Params.Height = FHeight;
  // Asking the parent for its handle creates the parent's window if needed. A control without a
  // parent uses the foreign window set by SetParentWindow.
  Params.WndParent = FParent ? FParent->Handle() : FParentWindow;
  Params.WindowClass.style = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS;
  Params.WindowClass.lpfnWndProc = &DefWindowProc;
  Params.WindowClass.hCursor = LoadCursor(nullptr, MAKEINTCURSOR(IDC_ARROW));
  Params.WinClassName = ClassName();
}

void TWinControl::CreateSubClass(TCreateParams& Params, const char* ControlClassName) {
  WNDCLASS platformClass;
  if (!GetClassInfo(nullptr, ControlClassName, &platformClass)) {
    throw EInvalidOperation(Format("The window class %s is not registered", {ControlClassName}));
  }
  platformClass.style &= ~static_cast<UINT>(CS_GLOBALCLASS);
  platformClass.lpszClassName = nullptr;
  // Replaces the whole class, so changes to Params.WindowClass belong after this call. The
  // platform's window procedure comes along; CreateWnd keeps it in FDefWndProc, and DefaultHandler
  // calls it.
  Params.WindowClass = platformClass;
}

void TWinControl::RegisterWindowClass(TCreateParams& Params) {
  WNDCLASS existing;
  const bool registered = GetClassInfo(nullptr, Params.WinClassName.c_str(), &existing);
  // A class the library registered before is used as it is; later differences in WindowClass, such
  // as another cursor, do not reach it.
  if (registered && existing.lpfnWndProc == &ControlWindowProc) return;
  if (registered && !UnregisterClass(Params.WinClassName.c_str(), nullptr)) {
    throw EWindowCreateError(Format("The window class %s belongs to someone else", {Params.WinClassName}));
  }
  WNDCLASS wc = Params.WindowClass;
  wc.lpfnWndProc = &ControlWindowProc;
  wc.lpszClassName = Params.WinClassName.c_str();
  if (!RegisterClass(&wc)) {
    throw EWindowCreateError(Format("Cannot register the window class %s", {Params.WinClassName}));
  }
}

void TWinControl::CreateWnd() {
  TCreateParams params;
  CreateParams(params);
  if ((params.Style & WS_CHILD) && !params.WndParent) {
    throw EInvalidOperation(Format("Control '%s' has no parent window", {Name()}));
  }
  // Messages arrive while CreateWindowEx runs, so the default procedure must be known before it.
  // The registered class itself carries ControlWindowProc.
  FDefWndProc = params.WindowClass.lpfnWndProc ? params.WindowClass.lpfnWndProc : &DefWindowProc;
  RegisterWindowClass(params);
  TControlGuard guard(this);
  CreateWindowHandle(params);
  if (!guard.Alive()) return;
  if (!FHandle) throw EWindowCreateError(Format("Error creating window of %s", {ClassName()}));
  UpdateBounds();
  Perform(WM_SETFONT, reinterpret_cast<WPARAM>(Font()->Handle()), 1);
}

void TWinControl::CreateWindowHandle(const TCreateParams& Params) {
  const bool child = (Params.Style & WS_CHILD) != 0;
  // For a child window this parameter is its id, for others it is a menu, hence null.
  void* id = child ? reinterpret_cast<void*>(static_cast<std::intptr_t>(NextControlId(Params.WndParent))) : nullptr;
  auto& stack = CreationStack();
  stack.push_back(this);
  HWND hwnd = nullptr;
  try {
    hwnd = CreateWindowEx(Params.ExStyle, Params.WinClassName.c_str(), Params.Caption.c_str(), Params.Style, Params.X,
                          Params.Y, Params.Width, Params.Height, Params.WndParent, id, nullptr, Params.Param);
  } catch (...) {
    // The entry goes on both paths: one left behind without a window would claim the next unbound
    // window for this control.
    stack.erase(std::find(stack.begin(), stack.end(), this));
    throw;
  }
  stack.erase(std::find(stack.begin(), stack.end(), this));
  if (hwnd) FHandle = hwnd;
}

void TWinControl::CreateHandle() {
  if (FHandle) return;
  TControlGuard guard(this);
  CreateWnd();
  if (!guard.Alive() || !FHandle) return;
  if (FParent) {
    // The window goes right below the next later sibling that has one. With A, B, C in FControls
    // and windows for A and C, B lands below C and above A.
    SetWindowPos(FHandle, FParent->PrecedingWindow(this), 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
  // A copy, because handlers run by UpdateShowing can change the list.
  const std::vector<TWinControl*> children = FTabList;
  for (TWinControl* child : children) {
    child->UpdateShowing();
    if (!guard.Alive()) return;
  }
}

HWND TWinControl::PrecedingWindow(const TWinControl* Control) const {
  auto it = std::find(FControls.begin(), FControls.end(), Control);
  if (it == FControls.end()) return HWND_TOP;
  for (++it; it != FControls.end(); ++it) {
    auto* windowed = dynamic_cast<TWinControl*>(*it);
    if (windowed && windowed->FHandle) return windowed->FHandle;
  }
  return HWND_TOP;
}

HWND TWinControl::Handle() {
  HandleNeeded();
  return FHandle;
}

void TWinControl::HandleNeeded() {
  if (FHandle) return;
  // Parents come first, since a child window needs its parent's. Creating the parent may already
  // have created this one through UpdateShowing; CreateHandle checks for that.
  if (FParent) FParent->HandleNeeded();
  CreateHandle();
}

void TWinControl::SetParentWindow(HWND value) {
  // The host window only counts for a control without a parent.
  if (FParent || FParentWindow == value) return;
  if (FHandle) DestroyHandle();
  FParentWindow = value;
  UpdateControlState();
}

// --- Showing -----------------------------------------------------------------------------------

bool TWinControl::ShowingWanted() const {
  return IsControlVisible() && !Reading() && !FControlState.Contains(csReadingState);
}

void TWinControl::UpdateControlState() {
  // Windows are made only for trees whose root can hold a window: a form or a hosted control.
  const TWinControl* root = GetRootControl(this);
  if (!root || (!root->IsForm() && !root->FParentWindow)) return;
  // Each ancestor below the root must have its window. If one has none, this control is reached
  // later, when that ancestor gets its window and updates its children.
  for (const TWinControl* p = FParent; p; p = p->FParent) {
    if (!p->FHandle && p->FParent) return;
  }
  UpdateShowing();
}

void TWinControl::UpdateShowing() {
  const bool wanted = ShowingWanted();
  // A control without a parent is treated as if its parent had a window and were showing.
  const bool parentHasWindow = FParent ? FParent->FHandle != nullptr : true;
  TControlGuard guard(this);
  if (wanted && !FHandle && parentHasWindow) {
    CreateHandle();
    if (!guard.Alive()) return;
  }
  const bool parentShowing = FParent ? FParent->FShowing : true;
  const bool show = wanted && FHandle && parentShowing;
  // Answers false when a handler freed this control, and the caller must then touch nothing more.
  const auto updateChildren = [&] {
    const std::vector<TWinControl*> children = FTabList;
    for (TWinControl* child : children) {
      child->UpdateShowing();
      if (!guard.Alive()) return false;
    }
    return true;
  };
  if (show == FShowing) {
    updateChildren();
    return;
  }
  // Set before the children and CM_SHOWINGCHANGED, because both read it: a child shows only if its
  // parent's FShowing is true.
  FShowing = show;
  if (show) {
    // Children appear inside the still hidden window, then the window shows.
    if (!updateChildren()) return;
  }
  try {
    Perform(CM_SHOWINGCHANGED, 0, 0);
  } catch (...) {
    // Put back so that the next UpdateShowing sees a difference and tries again.
    if (guard.Alive()) FShowing = !show;
    throw;
  }
  if (!guard.Alive()) return;
  // Hiding runs the other way: the window goes first, then its children follow.
  if (!show) updateChildren();
}

void TWinControl::CMShowingChanged(TMessage&) {
  if (!FHandle) return;
  SetWindowPos(FHandle, nullptr, 0, 0, 0, 0,
               SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | (FShowing ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
}

// --- Destruction and re-creation ---------------------------------------------------------------

void TWinControl::DestroyHandle() {
  if (!FHandle) return;
  const std::vector<TWinControl*> children = FTabList;
  // Children go first, so that each passes through its own DestroyWnd and keeps its text before
  // the platform destroys it along with the parent.
  for (TWinControl* child : children) child->DestroyHandle();
  DestroyWnd();
}

void TWinControl::DestroyWnd() {
  // CreateParams takes the caption from FText, so the text survives a re-creation.
  FText = Text();
  DestroyWindowHandle();
}

void TWinControl::DestroyWindowHandle() {
  if (!FHandle) return;
  FControlState.Include(csDestroyingHandle);
  TControlGuard guard(this);
  // Kept aside because ControlWindowProc clears FHandle during DestroyWindow.
  HWND hwnd = FHandle;
  DestroyWindow(hwnd);
  if (!guard.Alive()) return;
  // A window the platform would not destroy must not lead back to this control.
  if (IsWindow(hwnd)) RemoveProp(hwnd, kControlProp);
  FControlState.Exclude(csDestroyingHandle);
  FHandle = nullptr;
  FShowing = false;
}

void TWinControl::RecreateWnd() {
  if (FHandle) Perform(CM_RECREATEWND, 0, 0);
}

void TWinControl::CMRecreateWnd(TMessage&) {
  // Asked first, as the focus is lost with the window.
  const bool wasFocused = Focused();
  TControlGuard guard(this);
  // The focus goes nowhere meanwhile, so no other control is entered and left again.
  if (wasFocused) ::SetFocus(nullptr);
  DestroyHandle();
  if (!guard.Alive()) return;
  UpdateControlState();
  // UpdateControlState may have made no window, for instance when the control is now hidden.
  if (guard.Alive() && wasFocused && FHandle) ::SetFocus(FHandle);
}
