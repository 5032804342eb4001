// TCustomForm: construction, the window's parameters, the client size and scaling, loading,
// painting and the form's events. Showing and activation are in form_showing.cpp, the focus
// bookkeeping in form_focus.cpp, closing and modal showing in form_close.cpp.
#include "library/forms/custom_form.h"

#include <algorithm>

#include "library/classes/class_definition.h"
#include "library/classes/mul_div.h"
#include "library/controls/control_guard.h"
#include "library/forms/application.h"
#include "library/forms/screen.h"

// Builds a form's window from its border, icon, style and position settings, and brings a loaded
// form to its final size before it is shown. CreateParams is the one place that turns those
// settings into window styles; NonClientSize calls it too, so the client size can be worked out
// before a window exists. Loaded scales the form to the screen, applies the stored client size,
// runs OnCreate and only then lets the form appear. OnDestroy runs once, from BeforeDestruction or
// else from the destructor. Screen must exist before the first form is made.
KAVRO_IMPLEMENT_CLASS(TCustomForm)

void TCustomForm::MessageMap(TMessageMap<TCustomForm>& m) {
  m.Handle(WM_ACTIVATE, &TCustomForm::WMActivate);
  m.Handle(WM_ACTIVATEAPP, &TCustomForm::WMActivateApp);
  m.Handle(WM_CLOSE, &TCustomForm::WMClose);
  m.Handle(WM_NEXTDLGCTL, &TCustomForm::WMNextDlgCtl);
  m.Handle(CM_SHOWINGCHANGED, &TCustomForm::CMShowingChanged);
  m.Handle(CM_ACTIVATE, &TCustomForm::CMActivate);
  m.Handle(CM_DEACTIVATE, &TCustomForm::CMDeactivate);
  m.Handle(CM_DIALOGKEY, &TCustomForm::CMDialogKey);
  m.Handle(CM_RELEASE, &TCustomForm::CMRelease);
}

TCustomForm::TCustomForm(TComponent* AOwner) : TWinControl(AOwner), FCanvas(std::make_unique<TControlCanvas>()) {
  // The values here are written to the fields, not through the setters. That is why the brush is
  // given the colour separately below.
  FControlStyle = {csAcceptsControls, csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks};
  FVisible = false;
  FParentFont = false;
  FParentColor = false;
  SetParentCtl3D(false);
  FColor = clBtnFace;
  Brush()->SetColor(FColor);
  FWidth = 320;
  FHeight = 240;
  FCanvas->SetControl(this);
  // Last, so the form joins the screen's list with its fields and canvas set up.
  Screen->AddForm(this);
}

TCustomForm::~TCustomForm() {
  TComponent::Destroying();
  // Handlers of the form itself cannot run any more: it is no longer whole.
  if (!FDestroyFired && FOnDestroy && FOnDestroy.Data() != this) {
    FDestroyFired = true;
    try {
      FOnDestroy(this);
    } catch (...) {
      // An exception must not leave a destructor, so it is reported here instead.
      ReportHandlerException(nullptr, std::current_exception());
    }
  }
  FCanvas->SetControl(nullptr);
  Screen->RemoveForm(this);
  if (Application && Application->FMainForm == this) Application->FMainForm = nullptr;
  // Destroyed here and not left to the base class, so the TCustomForm part still exists while the
  // window goes.
  if (HandleAllocated()) DestroyHandle();
}

void TCustomForm::BeforeDestruction() {
  if (FDestroyFired) return;
  // Set before the call, so that the destructor doesn't fire OnDestroy again if the handler
  // throws.
  FDestroyFired = true;
  DoDestroy();
}

// --- Properties --------------------------------------------------------------------------------

void TCustomForm::SetBorderStyle(TFormBorderStyle value) {
  if (FBorderStyle == value) return;
  FBorderStyle = value;
  // CreateParams reads the border only when a window is made, so an existing window has to be made
  // again.
  RecreateWnd();
}

void TCustomForm::SetBorderIcons(TBorderIcons value) {
  if (FBorderIcons == value) return;
  FBorderIcons = value;
  RecreateWnd();
}

void TCustomForm::SetFormStyle(TFormStyle value) {
  if (FFormStyle == value) return;
  FFormStyle = value;
  // Topmost can be switched on a live window without recreating it. With no window yet,
  // CreateParams adds WS_EX_TOPMOST later.
  if (HandleAllocated()) {
    SetWindowPos(Handle(), value == fsStayOnTop ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
}

void TCustomForm::SetPixelsPerInch(int value) {
  // Zero and negative values are ignored, because Loaded divides by this number.
  if (value > 0) FPixelsPerInch = value;
}

int TCustomForm::TextHeight() const {
  // A stored height wins over measuring.
  if (FTextHeight > 0) return FTextHeight;
  // Measured with the form's font the way the classic one is: the height of a digit.
  HDC dc = GetDC(nullptr);
  HGDIOBJ old = SelectObject(dc, Font()->Handle());
  SIZE size{};
  GetTextExtentPoint32(dc, "0", 1, &size);
  // The old font goes back before the DC is released, as the form's font must not stay selected in
  // it.
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  return size.cy;
}

// --- Window ------------------------------------------------------------------------------------

void TCustomForm::CreateParams(TCreateParams& Params) {
  TWinControl::CreateParams(Params);
  if (Parent() || ParentWindow()) return;  // a form inside another control is a child window
  Params.WndParent = nullptr;
  Params.ExStyle = 0;
  switch (FBorderStyle) {
    case bsNone:
      Params.Style = WS_POPUP;
      break;
    case bsSingle:
    case bsToolWindow:
      Params.Style = WS_CAPTION | WS_BORDER;
      break;
    case bsSizeable:
    case bsSizeToolWin:
      Params.Style = WS_CAPTION | WS_THICKFRAME;
      break;
    case bsDialog:
      Params.Style = WS_POPUP | WS_CAPTION;
      Params.ExStyle = WS_EX_DLGMODALFRAME;
      break;
  }
  Params.Style |= WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
  if (FBorderStyle == bsToolWindow || FBorderStyle == bsSizeToolWin) Params.ExStyle |= WS_EX_TOOLWINDOW;
  // The platform shows the minimize and maximize boxes only along with a system menu, so they are
  // nested here. A bsSizeable form with biSystemMenu and biMinimize gets WS_SYSMENU and
  // WS_MINIMIZEBOX, while a bsDialog form with the same icons gets WS_SYSMENU alone.
  if (FBorderStyle != bsNone && FBorderIcons.Contains(biSystemMenu)) {
    Params.Style |= WS_SYSMENU;
    if (FBorderStyle != bsDialog && FBorderStyle != bsToolWindow && FBorderStyle != bsSizeToolWin) {
      if (FBorderIcons.Contains(biMinimize)) Params.Style |= WS_MINIMIZEBOX;
      if (FBorderIcons.Contains(biMaximize)) Params.Style |= WS_MAXIMIZEBOX;
    }
  }
  if (!Enabled()) Params.Style |= WS_DISABLED;
  if (FFormStyle == fsStayOnTop) Params.ExStyle |= WS_EX_TOPMOST;
  // poDefault leaves both place and size to the platform; the other two values leave only one of
  // them.
  if (FPosition == poDefault || FPosition == poDefaultPosOnly) {
    Params.X = CW_USEDEFAULT;
    Params.Y = CW_USEDEFAULT;
  }
  if (FPosition == poDefault || FPosition == poDefaultSizeOnly) {
    Params.Width = CW_USEDEFAULT;
    Params.Height = CW_USEDEFAULT;
  }
}

// Keeps the window hidden while Loaded is at work, even if the form is already marked visible.
bool TCustomForm::ShowingWanted() const {
  return TWinControl::ShowingWanted() && !FFormState.Contains(fsCreating);
}

TSize TCustomForm::NonClientSize() const {
  TCreateParams params;
  // CreateParams isn't const but is called here only to fill the local structure.
  const_cast<TCustomForm*>(this)->CreateParams(params);
  // An empty client area grown by the frame leaves just the frame: a result of -4, -23, 4, 4 means
  // 8 by 27. No menu bar is counted.
  RECT r{0, 0, 0, 0};
  AdjustWindowRectEx(&r, params.Style, FALSE, params.ExStyle);
  return TSize(r.right - r.left, r.bottom - r.top);
}

TRect TCustomForm::ClientRect() const {
  if (HandleAllocated() || Parent() || ParentWindow()) return TWinControl::ClientRect();
  const TSize frame = NonClientSize();
  // With no window the size is the form's less the frame, never below 0: a width of 320 with an 8
  // pixel frame gives 312.
  return Rect(0, 0, std::max(0, Width() - frame.cx), std::max(0, Height() - frame.cy));
}

int TCustomForm::ClientWidth() const {
  // A value of 0 or more is a size still waiting for Loaded; -1 means none, and the real client
  // area is asked.
  return FClientWidth >= 0 ? FClientWidth : ClientRect().Width();
}

void TCustomForm::SetClientWidth(int value) {
  if (ComponentState().Contains(csLoading)) {
    // Only stored for now, since Loaded has to scale it before it is applied.
    FClientWidth = value;
    return;
  }
  TControl::SetClientWidth(value);
}

int TCustomForm::ClientHeight() const {
  return FClientHeight >= 0 ? FClientHeight : ClientRect().Height();
}

void TCustomForm::SetClientHeight(int value) {
  if (ComponentState().Contains(csLoading)) {
    FClientHeight = value;
    return;
  }
  TControl::SetClientHeight(value);
}

// --- Loading -----------------------------------------------------------------------------------

void TCustomForm::Loaded() {
  // Shown, if stored visible, only once OnCreate has run.
  FFormState.Include(fsCreating);
  // OnCreate may free the form, so its members are touched after that only if the guard says it is
  // alive.
  TControlGuard guard(this);
  try {
    TWinControl::Loaded();
    const int screenPixels = Screen->PixelsPerInch();
    if (FPixelsPerInch != screenPixels) {
      // A form designed at 96 and shown at 120 grows by 120/96: a client width of 400 becomes 500
      // and a font height of -12 becomes -15.
      ScaleControls(screenPixels, FPixelsPerInch);
      if (FClientWidth >= 0) FClientWidth = MulDiv(FClientWidth, screenPixels, FPixelsPerInch);
      if (FClientHeight >= 0) FClientHeight = MulDiv(FClientHeight, screenPixels, FPixelsPerInch);
      Font()->SetHeight(MulDiv(Font()->Height(), screenPixels, FPixelsPerInch));
      if (FTextHeight > 0) FTextHeight = MulDiv(FTextHeight, screenPixels, FPixelsPerInch);
      // Records the new scale, so a second pass would find nothing to do.
      FPixelsPerInch = screenPixels;
    }
    const int clientWidth = FClientWidth;
    const int clientHeight = FClientHeight;
    // Cleared before they are applied, so ClientWidth and ClientHeight report the real area again.
    // The TControl setters are called directly, because the form's own would store the value again
    // while csLoading is set.
    FClientWidth = -1;
    FClientHeight = -1;
    if (clientWidth >= 0) TControl::SetClientWidth(clientWidth);
    if (clientHeight >= 0) TControl::SetClientHeight(clientHeight);
    DoCreate();
  } catch (...) {
    // Without this a form whose OnCreate threw could never be shown.
    if (guard.Alive()) FFormState.Exclude(fsCreating);
    throw;
  }
  if (!guard.Alive()) return;
  FFormState.Exclude(fsCreating);
  // The showing that fsCreating held back happens here.
  UpdateControlState();
}

void TCustomForm::GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) {
  TWinControl::GetChildren(proc, root);
  if (root != this) return;
  // Then the components that are not controls: menus, timers.
  for (int i = 0; i < ComponentCount(); ++i) {
    TComponent* component = Components(i);
    // Components that have a parent are skipped, as they belong to their parent's children.
    if (!component->HasParent()) proc(component);
  }
}

// --- Painting and events -----------------------------------------------------------------------

void TCustomForm::PaintWindow(HDC DC) {
  // The scope lasts until the function returns, so all of Paint draws on this DC.
  const TControlCanvas::TContextScope scope(*FCanvas, DC);
  Paint();
}

void TCustomForm::Paint() {
  if (FOnPaint && Firing()) FOnPaint(this);
}

// OnCreate and OnDestroy don't ask Firing(), unlike the events below. An exception from OnCreate
// passes through Loaded to its caller.
void TCustomForm::DoCreate() {
  if (FOnCreate) FOnCreate(this);
}

void TCustomForm::DoDestroy() {
  if (FOnDestroy) FOnDestroy(this);
}

void TCustomForm::DoShow() {
  if (FOnShow && Firing()) FOnShow(this);
}

void TCustomForm::DoHide() {
  if (FOnHide && Firing()) FOnHide(this);
}

void TCustomForm::DoClose(TCloseAction& Action) {
  // The handler may change Action through the reference; without a handler the caller's choice
  // stands.
  if (FOnClose && Firing()) FOnClose(this, Action);
}

void TCustomForm::Activate() {
  if (FOnActivate && Firing()) FOnActivate(this);
}

void TCustomForm::Deactivate() {
  if (FOnDeactivate && Firing()) FOnDeactivate(this);
}

void TCustomForm::CMActivate(TMessage&) {
  Activate();
}

void TCustomForm::CMDeactivate(TMessage&) {
  Deactivate();
}

// Null when there is no root or the root is not a form, so callers must check the result.
TCustomForm* GetParentForm(const TControl* Control) {
  TWinControl* root = GetRootControl(Control);
  return root && root->IsForm() ? dynamic_cast<TCustomForm*>(root) : nullptr;
}
