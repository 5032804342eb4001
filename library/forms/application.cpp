// TApplication: its forms, title, window and activation, message boxes, exceptions, hints and
// minimizing. The message loop is in application_loop.cpp.
#include "library/forms/application.h"

#include <filesystem>
#include <system_error>

#include "library/classes/class_definition.h"
#include "library/classes/exceptions.h"
#include "library/controls/control_messages.h"
#include "library/controls/win_control.h"
#include "library/forms/custom_form.h"
#include "library/forms/screen.h"
#include "library/hints/control_hints.h"
#include "library/hints/hint_controller.h"
#include "platform/controls/system_controls.h"

namespace {

constexpr const char* kWindowClass = "TApplication";

// The file name of the executable without its last extension: "/opt/demo/editor.bin" gives
// "editor". The error_code overload matters because the global Application is constructed before
// main, where an exception would end the program; a failure gives an empty title instead.
std::string ProgramName() {
  std::error_code error;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string() : exe.stem().string();
}

}  // namespace

KAVRO_IMPLEMENT_CLASS(TApplication)

// Lives as long as the program, with the forms it owns.
TApplication* Application = new TApplication(nullptr);

TApplication::TApplication(TComponent* AOwner) : TComponent(AOwner), FTitle(ProgramName()) {
  // The link in force until now is kept so that the destructor can put it back.
  FPreviousLink = SetApplicationLink(this);
}

TApplication::~TApplication() {
  // The forms see their OnDestroy while they are whole, then go.
  for (int i = ComponentCount() - 1; i >= 0; --i) {
    // BeforeDestruction also marks the form, so that its destructor does not fire OnDestroy a
    // second time.
    if (auto* form = dynamic_cast<TCustomForm*>(Components(i))) form->BeforeDestruction();
  }
  Destroying();
  // The forms go while this object is still a whole TApplication, because their destructors read
  // and clear FMainForm through the Application pointer.
  DestroyComponents();
  FHintController.reset();
  if (FHandle && IsWindow(FHandle)) DestroyWindow(FHandle);
  // If another application has made itself the link in the meantime, it stays in place.
  if (ApplicationLink() == this) SetApplicationLink(FPreviousLink);
}

void TApplication::Initialize() {
  RegisterSystemControlClasses();
}

void TApplication::FormCreated(TCustomForm* form) {
  if (!FMainForm) {
    FMainForm = form;
    // The window is made before Run decides whether to show the form, so it is asked for even when
    // ShowMainForm is false.
    form->HandleNeeded();
  }
}

void TApplication::Notification(TComponent* AComponent, TOperation Operation) {
  TComponent::Notification(AComponent, Operation);
  // Otherwise Run could use a pointer to a freed form. With null here, the next form made by
  // CreateForm becomes the main one.
  if (Operation == opRemove && AComponent == FMainForm) FMainForm = nullptr;
}

// --- Window and activation ---------------------------------------------------------------------

HWND TApplication::Handle() {
  // The platform may have been shut down and started again since (tests do that).
  if (FHandle && IsWindow(FHandle)) return FHandle;
  WNDCLASS existing;
  if (!GetClassInfo(nullptr, kWindowClass, &existing)) {
    WNDCLASS wc;
    wc.lpfnWndProc = &TApplication::WindowProc;
    wc.lpszClassName = kWindowClass;
    RegisterClass(&wc);
  }
  FHandle = CreateWindowEx(0, kWindowClass, FTitle.c_str(), WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
  if (FHandle) SetWindowLongPtr(FHandle, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  return FHandle;
}

LRESULT TApplication::WindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  auto* application = reinterpret_cast<TApplication*>(GetWindowLongPtr(hwnd, GWLP_USERDATA));
  // While CreateWindowEx is still running, neither the user data nor FHandle is set, so the
  // messages of creation get the default handling.
  if (!application || application->FHandle != hwnd) return DefWindowProc(hwnd, msg, wParam, lParam);
  if (msg != CM_ACTIVATE && msg != CM_DEACTIVATE) return DefWindowProc(hwnd, msg, wParam, lParam);
  // Exceptions from the handlers end here instead of unwinding through the platform code that
  // called this procedure; the message still counts as handled.
  try {
    application->WndProc(msg, wParam, lParam);
  } catch (...) {
    application->HandleException(application, std::current_exception());
  }
  return 0;
}

void TApplication::WndProc(UINT msg, WPARAM, LPARAM) {
  if (msg == CM_ACTIVATE) {
    if (FOnActivate) FOnActivate(this);
  } else {
    // WindowProc lets only two messages through, so this branch is CM_DEACTIVATE. The hint goes
    // first, so it is cancelled even if the handler throws.
    CancelHint();
    if (FOnDeactivate) FOnDeactivate(this);
  }
}

void TApplication::ActivateAppChanged(bool active) {
  // When several forms report the same switch, the first one changes FActive and the others stop
  // here, so one message is posted per change.
  if (FActive == active) return;
  FActive = active;
  if (HWND hwnd = Handle()) PostMessage(hwnd, active ? CM_ACTIVATE : CM_DEACTIVATE, 0, 0);
}

// --- Messages to the user ----------------------------------------------------------------------

int TApplication::MessageBox(const std::string& Text, const std::string& Caption, UINT Flags) {
  return ::MessageBox(GetActiveWindow(), Text.c_str(), Caption.c_str(), Flags);
}

void TApplication::HandleException(TObject* Sender) {
  HandleException(Sender, std::current_exception());
}

void TApplication::HandleException(TObject* Sender, std::exception_ptr error) {
  if (!error) return;
  // Rethrowing is the way to reach the type of a stored exception. Anything not derived from
  // std::exception is replaced by a plain Exception, so that OnException gets a usable object in
  // either case. What the OnException handler itself throws is not caught by the clauses below and
  // goes on to the caller.
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    if (FOnException) {
      FOnException(Sender, e);
    } else {
      ShowException(e);
    }
  } catch (...) {
    if (FOnException) {
      FOnException(Sender, Exception("An unknown exception"));
    } else {
      ShowException(Exception("An unknown exception"));
    }
  }
}

void TApplication::ShowException(const std::exception& E) {
  MessageBox(E.what(), FTitle, MB_OK | MB_ICONSTOP);
}

// --- Minimizing --------------------------------------------------------------------------------

void TApplication::Minimize() {
  if (FMinimized) return;
  FMinimized = true;
  FMinimizedWindows.clear();
  for (int i = 0; i < Screen->FormCount(); ++i) {
    TCustomForm* form = Screen->Forms(i);
    if (form->HandleAllocated() && IsWindowVisible(form->Handle())) FMinimizedWindows.push_back(form->Handle());
  }
  // The windows are collected first and hidden afterwards, so that handlers run by the hiding
  // cannot disturb the walk over the Screen's forms.
  for (HWND hwnd : FMinimizedWindows) ShowWindow(hwnd, SW_HIDE);
  if (FOnMinimize) FOnMinimize(this);
}

void TApplication::Restore() {
  if (!FMinimized) return;
  FMinimized = false;
  // The list moves to a local because FMinimized is already false: a handler that calls Minimize
  // during the loop refills the member without touching the list being walked.
  const std::vector<HWND> windows = std::move(FMinimizedWindows);
  FMinimizedWindows.clear();
  // Windows collected as A, B, C are shown as C, B, A without being activated, and then A alone is
  // made active. Those destroyed in the meantime are skipped.
  for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
    if (IsWindow(*it)) ShowWindow(*it, SW_SHOWNA);
  }
  if (!windows.empty() && IsWindow(windows.front())) SetActiveWindow(windows.front());
  if (FOnRestore) FOnRestore(this);
}

// --- Controls' questions -----------------------------------------------------------------------

TCursor TApplication::ScreenCursor() {
  return Screen->Cursor();
}

THintController& TApplication::Hints() {
  // Until the controller exists, the hint setters only store their values in the fields; they are
  // handed over here when it is made.
  if (!FHintController) {
    FHintController = std::make_unique<THintController>();
    FHintController->SetShowHint(FShowHint);
    FHintController->SetHintPause(FHintPause);
    FHintController->SetHintHidePause(FHintHidePause);
  }
  return *FHintController;
}

void TApplication::HintMouseMessage(TControl* Control, TMessage& Message) {
  // The hint machinery starts with the first control that has a hint to show.
  if (!FHintController && (!FShowHint || Message.Msg != WM_MOUSEMOVE || !HintTargetOf(Control).Id)) return;
  ::HintMouseMessage(Hints(), Control, Message);
}

void TApplication::SetShowHint(bool value) {
  FShowHint = value;
  if (FHintController) FHintController->SetShowHint(value);
}

void TApplication::SetHintPause(int value) {
  FHintPause = value;
  if (FHintController) FHintController->SetHintPause(value);
}

void TApplication::SetHintHidePause(int value) {
  FHintHidePause = value;
  if (FHintController) FHintController->SetHintHidePause(value);
}

void TApplication::CancelHint() {
  if (FHintController) FHintController->Cancel();
}
