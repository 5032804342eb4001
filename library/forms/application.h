// The application: its forms (the first one created is the main form, whose closing ends the
// program), its message loop and the pre-processing the loop gives each message, the handling of
// exceptions that message handlers let out, and the hints.
//
// The loop hands each message to OnMessage, then gives key messages to the focused control first
// (CN_KEYDOWN, CN_CHAR, ...: a control that uses the key stops it), and only then translates and
// dispatches it. An exception from any of that is shown by HandleException; the loop goes on.
#pragma once

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "library/classes/component.h"
#include "library/controls/application_link.h"
#include "platform/platform.h"

class TCustomForm;
class TControl;
class THintController;

using TMessageEvent = TMethodPtr<void(MSG& Msg, bool& Handled)>;
using TIdleEvent = TMethodPtr<void(TObject* Sender, bool& Done)>;
using TExceptionEvent = TMethodPtr<void(TObject* Sender, const std::exception& E)>;

class TApplication : public TComponent, public TApplicationLink {
  KAVRO_CLASS(TApplication, TComponent)

 public:
  explicit TApplication(TComponent* AOwner);
  ~TApplication() override;

  // Registers the platform's system control classes.
  void Initialize();
  // Makes a form owned by the application; the first one becomes the main form.
  template <typename T>
  void CreateForm(T*& Reference) {
    Reference = new T(this);
    FormCreated(Reference);
  }
  // Shows the main form (ShowMainForm) and handles messages until the application terminates.
  void Run();
  // Handles every message waiting, then returns.
  void ProcessMessages();
  // Handles one message, waiting for one when there is none (after OnIdle).
  void HandleMessage();
  // Ends Run once the messages before it are handled.
  void Terminate();
  bool Terminated() const { return FTerminated; }
  // The exit code of the WM_QUIT that ended Run: what the program's main block returns.
  int ExitCode() const { return FExitCode; }

  TCustomForm* MainForm() const { return FMainForm; }
  bool ShowMainForm() const { return FShowMainForm; }
  void SetShowMainForm(bool value) { FShowMainForm = value; }
  // The program's name unless set.
  const std::string& Title() const { return FTitle; }
  void SetTitle(const std::string& value) { FTitle = value; }
  // The hidden window the application's own messages (CM_DEACTIVATE, ...) go to.
  HWND Handle();
  bool Active() const { return FActive; }

  // The platform's message box, owned by the active window.
  int MessageBox(const std::string& Text, const std::string& Caption, UINT Flags = MB_OK);
  // The exception being handled: OnException, or its message in a message box.
  void HandleException(TObject* Sender);
  void ShowException(const std::exception& E);
  // Hides the application's visible forms, and brings them back.
  void Minimize();
  void Restore();
  bool Minimized() const { return FMinimized; }

  // Hints of the controls under the pointer (library/hints), shown while ShowHint is on.
  bool ShowHint() const { return FShowHint; }
  void SetShowHint(bool value);
  int HintPause() const { return FHintPause; }
  void SetHintPause(int value);
  int HintHidePause() const { return FHintHidePause; }
  void SetHintHidePause(int value);
  void CancelHint();
  const THintController* HintController() const { return FHintController.get(); }

  const TMessageEvent& OnMessage() const { return FOnMessage; }
  void SetOnMessage(TMessageEvent value) { FOnMessage = value; }
  const TIdleEvent& OnIdle() const { return FOnIdle; }
  void SetOnIdle(TIdleEvent value) { FOnIdle = value; }
  const TNotifyEvent& OnActivate() const { return FOnActivate; }
  void SetOnActivate(TNotifyEvent value) { FOnActivate = value; }
  const TNotifyEvent& OnDeactivate() const { return FOnDeactivate; }
  void SetOnDeactivate(TNotifyEvent value) { FOnDeactivate = value; }
  const TExceptionEvent& OnException() const { return FOnException; }
  void SetOnException(TExceptionEvent value) { FOnException = value; }
  const TNotifyEvent& OnMinimize() const { return FOnMinimize; }
  void SetOnMinimize(TNotifyEvent value) { FOnMinimize = value; }
  const TNotifyEvent& OnRestore() const { return FOnRestore; }
  void SetOnRestore(TNotifyEvent value) { FOnRestore = value; }

  // What controls ask of the application (library/controls/application_link.h).
  TCursor ScreenCursor() override;
  void HintMouseMessage(TControl* Control, TMessage& Message) override;
  void HandleException(TObject* Sender, std::exception_ptr error) override;

 protected:
  void Notification(TComponent* AComponent, TOperation Operation) override;

 private:
  friend class TCustomForm;

  void FormCreated(TCustomForm* form);
  // A form saw WM_ACTIVATEAPP: the change reaches the application's window as CM_ACTIVATE or
  // CM_DEACTIVATE, posted, so hooks see it.
  void ActivateAppChanged(bool active);
  bool ProcessMessage(MSG& msg);
  void Idle();
  bool IsKeyMsg(MSG& msg);
  static LRESULT WindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
  void WndProc(UINT msg, WPARAM wParam, LPARAM lParam);
  THintController& Hints();

  TApplicationLink* FPreviousLink = nullptr;
  HWND FHandle = nullptr;
  TCustomForm* FMainForm = nullptr;
  bool FShowMainForm = true;
  bool FTerminated = false;
  int FExitCode = 0;
  bool FActive = false;
  bool FMinimized = false;
  std::vector<HWND> FMinimizedWindows;
  std::string FTitle;
  bool FShowHint = true;
  int FHintPause = 500;
  int FHintHidePause = 2500;
  std::unique_ptr<THintController> FHintController;

  TMessageEvent FOnMessage;
  TIdleEvent FOnIdle;
  TNotifyEvent FOnActivate;
  TNotifyEvent FOnDeactivate;
  TExceptionEvent FOnException;
  TNotifyEvent FOnMinimize;
  TNotifyEvent FOnRestore;
};

// The program's application. It is a pointer so that a test can put a fresh one in its place.
extern TApplication* Application;
