// Forms: top-level windows that hold controls and keep their focus bookkeeping.
//
// A form remembers which of its controls is active (focused when the form is activated) and
// tells controls when the focus moves between them: CM_EXIT to those it leaves, then CM_ENTER to
// those it enters, before the newly focused control handles its WM_SETFOCUS. It closes through
// OnCloseQuery and OnClose, runs modally in a nested message loop (ShowModal), and frees itself
// on request once its handlers have returned (Release, caFree).
//
// A form class with a description loads it in its own constructor with ReadComponentFromResource;
// OnCreate fires when the description is loaded, and a form stored visible shows then. A form
// made from TForm itself (or with CreateNew) has no description.
#pragma once

#include <memory>

#include "library/controls/control_canvas.h"
#include "library/controls/win_control.h"
#include "library/forms/form_types.h"

class TCustomForm : public TWinControl {
  KAVRO_CLASS(TCustomForm, TWinControl)
  KAVRO_MESSAGES(TCustomForm)

 public:
  explicit TCustomForm(TComponent* AOwner);
  TCustomForm(TComponent* AOwner, TCreateNew) : TCustomForm(AOwner) {}
  ~TCustomForm() override;

  TFormBorderStyle BorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TFormBorderStyle value);
  TBorderIcons BorderIcons() const { return FBorderIcons; }
  void SetBorderIcons(TBorderIcons value);
  TFormStyle FormStyle() const { return FFormStyle; }
  void SetFormStyle(TFormStyle value);
  TPosition Position() const { return FPosition; }
  void SetPosition(TPosition value) { FPosition = value; }
  bool KeyPreview() const override { return FKeyPreview; }
  void SetKeyPreview(bool value) { FKeyPreview = value; }
  // Raises EInvalidOperation "Cannot focus a disabled or invisible window" for a control of
  // another form or one that cannot take the focus.
  TWinControl* ActiveControl() const { return FActiveControl; }
  void SetActiveControl(TWinControl* Control);
  TModalResult ModalResult() const { return FModalResult; }
  void SetModalResult(TModalResult value) { FModalResult = value; }
  bool Active() const { return FActive; }
  TFormState FormState() const { return FFormState; }

  // The client size is what a description stores; the window is sized around it.
  int ClientWidth() const;
  void SetClientWidth(int value);
  int ClientHeight() const;
  void SetClientHeight(int value);
  TRect ClientRect() const override;
  // The resolution the form was designed at; a different screen scales it when it is loaded.
  int PixelsPerInch() const { return FPixelsPerInch; }
  void SetPixelsPerInch(int value);
  // The height of the form font's text when it was designed.
  int TextHeight() const;
  void SetTextHeight(int value) { FTextHeight = value; }

  TCanvas* Canvas() const { return FCanvas.get(); }

  void Show();
  void Hide() { SetVisible(false); }
  // OnCloseQuery, then OnClose (caHide unless a handler says otherwise). Closing the main form
  // ends the application; a modal form just gets ModalResult mrCancel.
  void Close();
  bool CloseQuery();
  // Shows the form and runs the message loop until ModalResult is set or the form is closed,
  // with the other windows of the application disabled meanwhile. Raises EInvalidOperation
  // "Cannot make a visible window modal" for a visible or disabled form.
  TModalResult ShowModal();
  // Frees the form once the messages being handled now are done.
  void Release();
  // OnDestroy, while the form is still whole. The application calls it before freeing its forms;
  // a form freed otherwise fires OnDestroy from its destructor, for handlers of other objects only.
  void BeforeDestruction();

  bool IsForm() const override { return true; }
  void SetFocus() override;
  bool SetFocusedControl(TWinControl* Control) override;
  void FocusControl(TWinControl* Control) override;
  void DefocusControl(TWinControl* Control, bool Removing) override;
  void SendCancelMode(TControl* Sender) override;
  void GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) override;
  void Loaded() override;

  const TNotifyEvent& OnCreate() const { return FOnCreate; }
  void SetOnCreate(TNotifyEvent value) { FOnCreate = value; }
  const TNotifyEvent& OnDestroy() const { return FOnDestroy; }
  void SetOnDestroy(TNotifyEvent value) { FOnDestroy = value; }
  const TNotifyEvent& OnShow() const { return FOnShow; }
  void SetOnShow(TNotifyEvent value) { FOnShow = value; }
  const TNotifyEvent& OnHide() const { return FOnHide; }
  void SetOnHide(TNotifyEvent value) { FOnHide = value; }
  const TNotifyEvent& OnActivate() const { return FOnActivate; }
  void SetOnActivate(TNotifyEvent value) { FOnActivate = value; }
  const TNotifyEvent& OnDeactivate() const { return FOnDeactivate; }
  void SetOnDeactivate(TNotifyEvent value) { FOnDeactivate = value; }
  const TCloseEvent& OnClose() const { return FOnClose; }
  void SetOnClose(TCloseEvent value) { FOnClose = value; }
  const TCloseQueryEvent& OnCloseQuery() const { return FOnCloseQuery; }
  void SetOnCloseQuery(TCloseQueryEvent value) { FOnCloseQuery = value; }
  const TNotifyEvent& OnPaint() const { return FOnPaint; }
  void SetOnPaint(TNotifyEvent value) { FOnPaint = value; }

 protected:
  void CreateParams(TCreateParams& Params) override;
  bool ShowingWanted() const override;
  void PaintWindow(HDC DC) override;
  virtual void Paint();
  virtual void DoCreate();
  virtual void DoDestroy();
  virtual void DoShow();
  virtual void DoHide();
  virtual void DoClose(TCloseAction& Action);
  virtual void Activate();
  virtual void Deactivate();
  bool Firing() const { return !ComponentState().Contains(csDestroying); }

 private:
  friend class TApplication;

  void SetActive(bool value);
  void SetWindowFocus();
  void ApplyPosition();
  void CenterOver(const TRect& area);
  // The frame around the client area of the window the form's parameters describe.
  TSize NonClientSize() const;
  void CloseModal();
  bool SendFocusMessage(TWinControl* Control, UINT Msg);

  void WMActivate(TMessage& Message);
  void WMActivateApp(TMessage& Message);
  void WMClose(TMessage& Message);
  void WMNextDlgCtl(TMessage& Message);
  void CMShowingChanged(TMessage& Message);
  void CMActivate(TMessage& Message);
  void CMDeactivate(TMessage& Message);
  void CMDialogKey(TMessage& Message);
  void CMRelease(TMessage& Message);

  TFormBorderStyle FBorderStyle = bsSizeable;
  TBorderIcons FBorderIcons{biSystemMenu, biMinimize, biMaximize};
  TFormStyle FFormStyle = fsNormal;
  TPosition FPosition = poDesigned;
  bool FPositioned = false;
  bool FKeyPreview = false;
  TWinControl* FActiveControl = nullptr;
  // Where the focus bookkeeping stands: the focused control or the container entered last.
  TWinControl* FFocusedControl = nullptr;
  TModalResult FModalResult = mrNone;
  bool FActive = false;
  TFormState FFormState;
  int FClientWidth = -1;  // as read, applied when loaded
  int FClientHeight = -1;
  int FPixelsPerInch = 96;
  int FTextHeight = 0;
  bool FDestroyFired = false;
  std::unique_ptr<TControlCanvas> FCanvas;

  TNotifyEvent FOnCreate;
  TNotifyEvent FOnDestroy;
  TNotifyEvent FOnShow;
  TNotifyEvent FOnHide;
  TNotifyEvent FOnActivate;
  TNotifyEvent FOnDeactivate;
  TCloseEvent FOnClose;
  TCloseQueryEvent FOnCloseQuery;
  TNotifyEvent FOnPaint;
};

// The form at the root of the control's tree; null when the root is not a form.
TCustomForm* GetParentForm(const TControl* Control);
