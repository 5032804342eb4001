/*
 * Gives a control that paints inside its parent's window its geometry, text, state, mouse events
 * and drag hooks. A message enters through WndProc, which screens mouse input, then goes to
 * Dispatch, which runs the handler of the most derived class that has one; Inherited climbs on
 * from there, and DefaultHandler ends the chain. Setters store the value and then Perform a CM_
 * message, so derived classes react by handling messages. Event handlers may destroy the control,
 * so code that goes on after calling out checks a TControlGuard first.
 */
#include "library/controls/control.h"

#include <algorithm>
#include <cstring>

#include "library/classes/class_definition.h"
#include "library/classes/format.h"
#include "library/classes/mul_div.h"
#include "library/controls/application_link.h"
#include "library/controls/control_errors.h"
#include "library/controls/control_guard.h"
#include "library/controls/drag_link.h"
#include "library/controls/mouse_capture.h"
#include "library/controls/win_control.h"
#include "library/menus/popup_menu.h"

KAVRO_IMPLEMENT_CLASS(TControl)

void TControl::DefineClass(TClassDefinition<TControl>& c) {
  RegisterCursorIdents();
  c.Property("Left", &TControl::Left, &TControl::SetLeft);
  c.Property("Top", &TControl::Top, &TControl::SetTop);
  c.Property("Width", &TControl::Width, &TControl::SetWidth);
  c.Property("Height", &TControl::Height, &TControl::SetHeight);
  c.Property("Cursor", &TControl::Cursor, &TControl::SetCursor).Idents("TCursor").Default(crDefault);
  c.Property("Hint", &TControl::Hint, &TControl::SetHint);
}

// A message listed neither here nor in a derived class's map ends in DefaultHandler, which is
// where the text messages are answered.
void TControl::MessageMap(TMessageMap<TControl>& m) {
  m.Handle(WM_LBUTTONDOWN, &TControl::WMLButtonDown);
  m.Handle(WM_RBUTTONDOWN, &TControl::WMRButtonDown);
  m.Handle(WM_MBUTTONDOWN, &TControl::WMMButtonDown);
  m.Handle(WM_LBUTTONDBLCLK, &TControl::WMLButtonDblClk);
  m.Handle(WM_RBUTTONDBLCLK, &TControl::WMRButtonDblClk);
  m.Handle(WM_MBUTTONDBLCLK, &TControl::WMMButtonDblClk);
  m.Handle(WM_LBUTTONUP, &TControl::WMLButtonUp);
  m.Handle(WM_RBUTTONUP, &TControl::WMRButtonUp);
  m.Handle(WM_MBUTTONUP, &TControl::WMMButtonUp);
  m.Handle(WM_MOUSEMOVE, &TControl::WMMouseMove);
  m.Handle(WM_CANCELMODE, &TControl::WMCancelMode);
  m.Handle(CM_ENABLEDCHANGED, &TControl::CMEnabledChanged);
  m.Handle(CM_VISIBLECHANGED, &TControl::CMVisibleChanged);
  m.Handle(CM_COLORCHANGED, &TControl::CMColorChanged);
  m.Handle(CM_FONTCHANGED, &TControl::CMFontChanged);
  m.Handle(CM_PARENTCOLORCHANGED, &TControl::CMParentColorChanged);
  m.Handle(CM_PARENTFONTCHANGED, &TControl::CMParentFontChanged);
  m.Handle(CM_PARENTSHOWHINTCHANGED, &TControl::CMParentShowHintChanged);
  m.Handle(CM_HITTEST, &TControl::CMHitTest);
  m.Handle(CM_CURSORCHANGED, &TControl::CMCursorChanged);
}

TControl::TControl(TComponent* AOwner) : TComponent(AOwner), FFont(std::make_unique<TFont>()) {
  FControlStyle = {csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks};
  // From here on a change to the font runs FontChanged, which ends the following of the parent's
  // font.
  FFont->SetOnChange(TNotifyEvent(this, &TControl::FontChanged));
}

// The alive flag drops before the other steps, so whatever they call already finds the control
// marked as gone. The font is unhooked last, before the members are destroyed, so that it cannot
// call back into a dying control.
TControl::~TControl() {
  *FAlive = false;
  ForgetCaptureControl(this);
  if (FParent) FParent->RemoveControl(this);
  FFont->SetOnChange(nullptr);
}

const TMessageTable& TControl::MessageTable() const {
  return TMessageTable::Of<TControl>();
}

// --- Parent ------------------------------------------------------------------------------------

void TControl::SetParent(TWinControl* AParent) {
  // All checks come before the old parent is left, so a refused move changes nothing.
  if (FParent == AParent) return;
  if (AParent == static_cast<TControl*>(this)) {
    throw EInvalidOperation("A control cannot have itself as its parent");
  }
  // Walks up from the new parent to rule out a cycle, which would make every upward walk endless.
  // If A holds B, giving A the parent B visits B, then A, and throws.
  for (const TWinControl* p = AParent; p; p = p->Parent()) {
    if (p == static_cast<TControl*>(this)) {
      throw EInvalidOperation(Format("%s cannot be placed inside its own child", {Name()}));
    }
  }
  if (FParent) FParent->RemoveControl(this);
  if (AParent) AParent->InsertControl(this);
}

TComponent* TControl::GetParentComponent() const {
  return FParent;
}

void TControl::SetParentComponent(TComponent* value) {
  if (!value) {
    SetParent(nullptr);
    return;
  }
  // A component may be offered as parent by class-independent code; only a TWinControl has the
  // child list that SetParent needs.
  auto* parent = dynamic_cast<TWinControl*>(value);
  if (!parent) throw EComponentError(Format("A %s cannot hold controls", {value->ClassName()}));
  SetParent(parent);
}

// Climbs to the control that has no parent. The result is null when that topmost control is not a
// TWinControl, for instance a control not yet placed anywhere, so callers have to test it.
TWinControl* GetRootControl(const TControl* control) {
  if (!control) return nullptr;
  const TControl* top = control;
  while (top->Parent()) top = top->Parent();
  return dynamic_cast<TWinControl*>(const_cast<TControl*>(top));
}

// --- Messages ----------------------------------------------------------------------------------

LRESULT TControl::Perform(UINT Msg, WPARAM WParam, LPARAM LParam) {
  // The message goes straight into WndProc and is finished when this returns, without passing
  // through the system's queue. Result starts at 0, which is what the caller gets if no handler
  // sets it.
  TMessage message{Msg, WParam, LParam, 0};
  WndProc(message);
  return message.Result;
}

void TControl::Dispatch(TMessage& Message) {
  DispatchFrom(&MessageTable(), Message);
}

void TControl::Inherited(TMessage& Message) {
  const TMessageTable* running = message_dispatch::RunningTable(this, Message.Msg);
  // Without a running handler there is no class to go on from: falling through to DefaultHandler
  // would skip every ancestor's handler unnoticed.
  if (!running) {
    throw EInvalidOperation(
        Format("%s: Inherited called for message %d outside a handler of it", {ClassName(), Message.Msg}));
  }
  DispatchFrom(running->Parent(), Message);
}

void TControl::DispatchFrom(const TMessageTable* table, TMessage& Message) {
  const TMessageTable* owner = nullptr;
  if (const TMessageTable::THandler* handler = table ? table->FindInChain(Message.Msg, owner) : nullptr) {
    // The scope records the class that owns the handler, not the table the search began at. If a
    // derived class without a handler were recorded for one found in TControl, Inherited would
    // start at TControl again and the handler would call itself without end.
    message_dispatch::TDispatchScope scope(this, Message.Msg, owner);
    (*handler)(*this, Message);
    return;
  }
  // Also reached with a null table, when Inherited has run out of ancestors.
  DefaultHandler(Message);
}

void TControl::DefaultHandler(TMessage& Message) {
  switch (Message.Msg) {
    case WM_GETTEXT: {
      auto* buffer = reinterpret_cast<char*>(Message.LParam);
      // A size of 0 has to be turned away here: WParam is unsigned, so WParam - 1 below would wrap
      // to a huge count.
      if (!buffer || Message.WParam == 0) {
        Message.Result = 0;
        return;
      }
      // WParam is the buffer size including the terminator. A text of 5 characters with WParam 4
      // copies 3, writes the zero at index 3 and returns 3.
      const std::size_t count = std::min<std::size_t>(FText.size(), Message.WParam - 1);
      std::memcpy(buffer, FText.data(), count);
      buffer[count] = '\0';
      Message.Result = static_cast<LRESULT>(count);
      return;
    }
    case WM_GETTEXTLENGTH:
      Message.Result = static_cast<LRESULT>(FText.size());
      return;
    case WM_SETTEXT: {
      const auto* text = reinterpret_cast<const char*>(Message.LParam);
      FText = text ? text : "";
      Message.Result = TRUE;
      return;
    }
    default:
      return;
  }
}

void TControl::WndProc(TMessage& Message) {
  if (Message.Msg >= WM_MOUSEFIRST && Message.Msg <= WM_MBUTTONDBLCLK) {
    // Controls without double clicks see the second press as a press.
    if (!FControlStyle.Contains(csDoubleClicks)) {
      switch (Message.Msg) {
        case WM_LBUTTONDBLCLK:
        case WM_RBUTTONDBLCLK:
        case WM_MBUTTONDBLCLK:
          // One subtraction serves the three buttons, since each double-click message lies 2 above
          // its own button-down message. Changing Msg here, before Dispatch, makes the press
          // handler run, so the second press can produce another Click.
          Message.Msg -= WM_LBUTTONDBLCLK - WM_LBUTTONDOWN;
          break;
        default:
          break;
      }
    }
    switch (Message.Msg) {
      case WM_MOUSEMOVE:
        if (TApplicationLink* application = ApplicationLink()) {
          TControlGuard guard(this);
          application->HintMouseMessage(this, Message);
          // The hint code may have destroyed the control; the message is then dropped, as Dispatch
          // would touch freed members.
          if (!guard.Alive()) return;
        }
        break;
      case WM_LBUTTONDOWN:
      case WM_LBUTTONDBLCLK:
        // An automatic drag takes the press over: WMLButtonDown never sees it, so the control
        // neither captures the mouse nor becomes ready to click. While designing, the press goes
        // through as usual.
        if (FDragMode == dmAutomatic && !ComponentState().Contains(csDesigning)) {
          BeginAutoDrag();
          return;
        }
        FControlState.Include(csLButtonDown);
        break;
      case WM_LBUTTONUP:
        FControlState.Exclude(csLButtonDown);
        break;
      default:
        break;
    }
  }
  Dispatch(Message);
}

// --- Bounds ------------------------------------------------------------------------------------

void ClampControlBounds(int& ALeft, int& ATop, int& AWidth, int& AHeight) {
  // Positions may be negative but sizes may not. The limit applies to each value separately.
  ALeft = std::clamp(ALeft, -MaxControlCoordinate, MaxControlCoordinate);
  ATop = std::clamp(ATop, -MaxControlCoordinate, MaxControlCoordinate);
  AWidth = std::clamp(AWidth, 0, MaxControlCoordinate);
  AHeight = std::clamp(AHeight, 0, MaxControlCoordinate);
}

void TControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
  ClampControlBounds(ALeft, ATop, AWidth, AHeight);
  // Stopping on equal bounds keeps an alignment pass that changes nothing from causing repaints
  // and Resize events.
  if (ALeft == FLeft && ATop == FTop && AWidth == FWidth && AHeight == FHeight) return;
  // The old area must be invalidated before the fields change, and with erasing, because the
  // parent shows through where the control was. Invalidate below then covers the new area.
  InvalidateControl(IsControlVisible(), false);
  FLeft = ALeft;
  FTop = ATop;
  FWidth = AWidth;
  FHeight = AHeight;
  Invalidate();
  // The parent may call SetBounds on this control again while aligning. That nested call only
  // marks the parent as needing alignment, since its align level is raised during the pass, so the
  // two do not recurse without end.
  RequestAlign();
  if (!ComponentState().Contains(csLoading)) Resize();
}

TRect TControl::ClientRect() const {
  return Rect(0, 0, FWidth, FHeight);
}

void TControl::SetClientWidth(int value) {
  value = std::clamp(value, 0, MaxControlCoordinate);
  // The difference between width and client width is the frame, and it is kept. With a width of
  // 100, a client width of 96 and a value of 50, the new width is 54.
  SetWidth(FWidth - ClientWidth() + value);
}

void TControl::SetClientHeight(int value) {
  value = std::clamp(value, 0, MaxControlCoordinate);
  SetHeight(FHeight - ClientHeight() + value);
}

TPoint TControl::ClientOrigin() const {
  // Without a parent, Left and Top are themselves the origin. Otherwise offsets add up along the
  // parents: a parent's origin of (100, 50) and a position of (10, 20) give (110, 70).
  if (!FParent) return TPoint(FLeft, FTop);
  const TPoint origin = FParent->ClientOrigin();
  return TPoint(origin.X + FLeft, origin.Y + FTop);
}

TPoint TControl::ClientToScreen(TPoint point) const {
  const TPoint origin = ClientOrigin();
  return TPoint(point.X + origin.X, point.Y + origin.Y);
}

TPoint TControl::ScreenToClient(TPoint point) const {
  const TPoint origin = ClientOrigin();
  return TPoint(point.X - origin.X, point.Y - origin.Y);
}

void TControl::SetAlign(TAlign value) {
  if (FAlign == value) return;
  FAlign = value;
  RequestAlign();
}

void TControl::RequestAlign() {
  // A control without a parent has nobody to align it, so the request is simply dropped.
  if (FParent) FParent->AlignControl(this);
}

void TControl::ChangeScale(int M, int D) {
  // An equal ratio is skipped to avoid needless work, and a zero divisor has no meaningful scale.
  if (M == D || D == 0) return;
  const int left = MulDiv(FLeft, M, D);
  const int top = MulDiv(FTop, M, D);
  // The size comes from the scaled far edge minus the scaled near one, so that controls that
  // touched still touch after rounding. For 4/3, Left 10 and Width 10 give edges 13 and 27 and
  // thus a width of 14; scaling the width alone would give 13 and leave a gap before a neighbour
  // at 20, which moves to 27.
  const int width = FControlStyle.Contains(csFixedWidth) ? FWidth : MulDiv(FLeft + FWidth, M, D) - left;
  const int height = FControlStyle.Contains(csFixedHeight) ? FHeight : MulDiv(FTop + FHeight, M, D) - top;
  SetBounds(left, top, width, height);
  // A font taken from the parent is left alone: changing it here would run FontChanged and cut the
  // tie to the parent.
  if (!FParentFont) FFont->SetHeight(MulDiv(FFont->Height(), M, D));
}

void TControl::Resize() {
  if (FOnResize) FOnResize(this);
}

// --- State -------------------------------------------------------------------------------------

bool TControl::IsControlVisible() const {
  // While designing, a hidden control still counts as visible so that it can be worked on, unless
  // its style has csNoDesignVisible.
  return FVisible || (ComponentState().Contains(csDesigning) && !FControlStyle.Contains(csNoDesignVisible));
}

void TControl::SetVisible(bool value) {
  if (FVisible == value) return;
  FVisible = value;
  TControlGuard guard(this);
  Perform(CM_VISIBLECHANGED, value ? 1 : 0, 0);
  // Siblings take up or give back the space in the parent's layout. The message handlers may have
  // destroyed the control, hence the guard.
  if (guard.Alive()) RequestAlign();
}

void TControl::SetEnabled(bool value) {
  if (FEnabled == value) return;
  FEnabled = value;
  Perform(CM_ENABLEDCHANGED, 0, 0);
}

void TControl::SetColor(TColor value) {
  if (FColor == value) return;
  FColor = value;
  // A colour set directly stops the following of the parent's. CMParentColorChanged goes through
  // here too and therefore sets the flag again afterwards.
  FParentColor = false;
  Perform(CM_COLORCHANGED, 0, 0);
}

void TControl::SetParentColor(bool value) {
  if (FParentColor == value) return;
  FParentColor = value;
  // Turning the flag on fetches the parent's colour at once; turning it off keeps the present
  // colour, as the handler then returns early. During reading this waits for Loaded.
  if (FParent && !Reading()) Perform(CM_PARENTCOLORCHANGED, 0, 0);
}

void TControl::FontChanged(TObject*) {
  FParentFont = false;
  Perform(CM_FONTCHANGED, 0, 0);
}

void TControl::SetParentFont(bool value) {
  if (FParentFont == value) return;
  FParentFont = value;
  if (FParent && !Reading()) Perform(CM_PARENTFONTCHANGED, 0, 0);
}

void TControl::SetCursor(TCursor value) {
  if (FCursor == value) return;
  FCursor = value;
  Perform(CM_CURSORCHANGED, 0, 0);
}

void TControl::SetShowHint(bool value) {
  if (FShowHint == value) return;
  FShowHint = value;
  FParentShowHint = false;
  Perform(CM_SHOWHINTCHANGED, 0, 0);
}

void TControl::SetParentShowHint(bool value) {
  if (FParentShowHint == value) return;
  FParentShowHint = value;
  if (FParent && !Reading()) Perform(CM_PARENTSHOWHINTCHANGED, 0, 0);
}

void TControl::SetPopupMenu(TPopupMenu* value) {
  if (FPopupMenu == value) return;
  // The free notification lets Notification clear the pointer when the menu is destroyed first. It
  // must move along with the pointer, or the control would hold on to a freed menu.
  if (FPopupMenu) FPopupMenu->RemoveFreeNotification(this);
  FPopupMenu = value;
  if (value) value->FreeNotification(this);
}

void TControl::Notification(TComponent* AComponent, TOperation Operation) {
  TComponent::Notification(AComponent, Operation);
  if (Operation == opRemove && AComponent == FPopupMenu) FPopupMenu = nullptr;
}

std::string TControl::Text() const {
  const int length = GetTextLen();
  if (length <= 0) return {};
  // Asks through messages, so a derived class that keeps its text elsewhere only has to answer
  // them. The extra byte is for the terminator: "abc" needs a buffer of 4, and the resize below
  // cuts it back to the 3 characters reported as copied.
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  const LRESULT copied =
      const_cast<TControl*>(this)->Perform(WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<std::size_t>(std::clamp<LRESULT>(copied, 0, length)));
  return text;
}

void TControl::SetText(const std::string& value) {
  // Equal text sends nothing, so CM_TEXTCHANGED stands for a real change.
  if (Text() == value) return;
  TControlGuard guard(this);
  // The text travels as a C string, so it ends at the first zero character in the value.
  Perform(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(value.c_str()));
  if (guard.Alive()) Perform(CM_TEXTCHANGED, 0, 0);
}

int TControl::GetTextLen() const {
  return static_cast<int>(const_cast<TControl*>(this)->Perform(WM_GETTEXTLENGTH, 0, 0));
}

void TControl::SetName(const std::string& newName) {
  // A caption that still shows the name follows it.
  const bool changeText =
      FControlStyle.Contains(csSetCaption) && !ComponentState().Contains(csLoading) && Name() == Text() &&
      !(Owner() && dynamic_cast<TControl*>(Owner()) && Owner()->ComponentState().Contains(csLoading));
  // The comparison above needs the old name, so it is made before this call. Renaming Button1 to
  // OkButton changes a caption of "Button1" to "OkButton" but leaves "Save" as it is.
  TComponent::SetName(newName);
  if (changeText) SetText(newName);
}

void TControl::Loaded() {
  TComponent::Loaded();
  // Fetches what the ParentColor, ParentFont and ParentShowHint setters put off while reading;
  // each handler does nothing if its flag is off.
  if (FParent) {
    Perform(CM_PARENTCOLORCHANGED, 0, 0);
    Perform(CM_PARENTFONTCHANGED, 0, 0);
    Perform(CM_PARENTSHOWHINTCHANGED, 0, 0);
  }
  RequestAlign();
}

// --- Drawing -----------------------------------------------------------------------------------

void TControl::InvalidateControl(bool IsVisible, bool IsOpaque) {
  // The control is painted in its parent's window, so without that window there is nothing to
  // invalidate.
  if (!IsVisible || !FParent || !FParent->HandleAllocated()) return;
  const RECT r = BoundsRect();
  // An opaque control covers its whole area itself, so the background is not erased first, which
  // avoids flicker.
  InvalidateRect(FParent->Handle(), &r, IsOpaque ? FALSE : TRUE);
}

void TControl::Invalidate() {
  InvalidateControl(IsControlVisible(), FControlStyle.Contains(csOpaque));
}

void TControl::Update() {
  if (FParent) FParent->Update();
}

void TControl::Repaint() {
  Invalidate();
  Update();
}

void TControl::SetZOrder(bool TopMost) {
  if (FParent) FParent->SetChildOrder(this, TopMost);
}

HDC TControl::GetDeviceContext(HWND& WindowHandle) {
  if (!FParent) throw EInvalidOperation(Format("Control '%s' has no parent window", {Name()}));
  HDC dc = FParent->GetDeviceContext(WindowHandle);
  if (!dc) return nullptr;
  // The clip rectangle is given in the parent's coordinates, so it has to be set before the origin
  // moves. Afterwards, for a control at (10, 20), drawing at (0, 0) lands on the parent's (10, 20)
  // and cannot spill outside the control.
  IntersectClipRect(dc, FLeft, FTop, FLeft + FWidth, FTop + FHeight);
  OffsetViewportOrgEx(dc, FLeft, FTop, nullptr);
  return dc;
}

// --- Input -------------------------------------------------------------------------------------

void TControl::Click() {
  if (FOnClick) FOnClick(this);
}

void TControl::DblClick() {
  if (FOnDblClick) FOnDblClick(this);
}

void TControl::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (FOnMouseDown) FOnMouseDown(this, Button, Shift, X, Y);
}

void TControl::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (FOnMouseUp) FOnMouseUp(this, Button, Shift, X, Y);
}

void TControl::MouseMove(TShiftState Shift, int X, int Y) {
  if (FOnMouseMove) FOnMouseMove(this, Shift, X, Y);
}

bool TControl::MouseCapture() const {
  return GetCaptureControl() == this;
}

void TControl::SetMouseCapture(bool value) {
  // Also means that passing false does nothing when another control holds the capture, so one
  // control cannot release another's.
  if (MouseCapture() == value) return;
  SetCaptureControl(value ? this : nullptr);
}

void TControl::DoMouseDown(TMessage& Message, TMouseButton Button, TShiftState Shift) {
  if (FControlStyle.Contains(csNoStdEvents)) return;
  TWMMouse mouse(Message);
  // The modifiers come from the key flags in the message; the caller adds what those cannot tell,
  // such as ssDouble.
  MouseDown(Button, KeysToShiftState(mouse.Keys()) + Shift, mouse.XPos(), mouse.YPos());
}

void TControl::DoMouseUp(TMessage& Message, TMouseButton Button) {
  if (FControlStyle.Contains(csNoStdEvents)) return;
  TWMMouse mouse(Message);
  MouseUp(Button, KeysToShiftState(mouse.Keys()), mouse.XPos(), mouse.YPos());
}

void TControl::WMLButtonDown(TMessage& Message) {
  TControlGuard guard(this);
  // Other controls are told to end their temporary modes before this one reacts. Handlers of that
  // message may destroy this control, as may the inherited handling, so the guard is asked after
  // each.
  if (TWinControl* root = GetRootControl(this)) root->SendCancelMode(this);
  if (!guard.Alive()) return;
  Inherited(Message);
  if (!guard.Alive()) return;
  // The capture brings the release here even if the pointer has left the control by then.
  // csClicked marks a press that may become a click in WMLButtonUp. MouseDown comes last because
  // its handler may free the control.
  if (FControlStyle.Contains(csCaptureMouse)) SetMouseCapture(true);
  if (FControlStyle.Contains(csClickEvents)) FControlState.Include(csClicked);
  DoMouseDown(Message, mbLeft, {});
}

void TControl::WMRButtonDown(TMessage& Message) {
  TControlGuard guard(this);
  Inherited(Message);
  if (guard.Alive()) DoMouseDown(Message, mbRight, {});
}

void TControl::WMMButtonDown(TMessage& Message) {
  TControlGuard guard(this);
  Inherited(Message);
  if (guard.Alive()) DoMouseDown(Message, mbMiddle, {});
}

void TControl::WMLButtonDblClk(TMessage& Message) {
  TControlGuard guard(this);
  if (TWinControl* root = GetRootControl(this)) root->SendCancelMode(this);
  if (!guard.Alive()) return;
  Inherited(Message);
  if (!guard.Alive()) return;
  if (FControlStyle.Contains(csCaptureMouse)) SetMouseCapture(true);
  // csClicked is not set here, so the release that ends a double click gives no second Click: the
  // sequence is MouseDown, Click, MouseUp, DblClick, MouseDown with ssDouble, MouseUp.
  if (FControlStyle.Contains(csClickEvents)) {
    DblClick();
    if (!guard.Alive()) return;
  }
  DoMouseDown(Message, mbLeft, {ssDouble});
}

void TControl::WMRButtonDblClk(TMessage& Message) {
  TControlGuard guard(this);
  Inherited(Message);
  if (guard.Alive()) DoMouseDown(Message, mbRight, {ssDouble});
}

void TControl::WMMButtonDblClk(TMessage& Message) {
  TControlGuard guard(this);
  Inherited(Message);
  if (guard.Alive()) DoMouseDown(Message, mbMiddle, {ssDouble});
}

void TControl::WMLButtonUp(TMessage& Message) {
  TControlGuard guard(this);
  Inherited(Message);
  if (!guard.Alive()) return;
  // The capture is given up before Click, so a handler that opens another window does not run with
  // the mouse still tied to this control.
  if (FControlStyle.Contains(csCaptureMouse)) SetMouseCapture(false);
  if (FControlState.Contains(csClicked)) {
    FControlState.Exclude(csClicked);
    TWMMouse mouse(Message);
    // Only a release inside the control counts as a click. Dragging out to (-3, 5) before letting
    // go cancels it, yet MouseUp still fires below.
    if (ClientRect().Contains(TPoint(mouse.XPos(), mouse.YPos()))) {
      Click();
      if (!guard.Alive()) return;
    }
  }
  DoMouseUp(Message, mbLeft);
}

void TControl::WMRButtonUp(TMessage& Message) {
  TControlGuard guard(this);
  Inherited(Message);
  if (!guard.Alive()) return;
  DoMouseUp(Message, mbRight);
  // A result already set by the inherited handling means the message is dealt with, and no menu is
  // shown.
  if (!guard.Alive() || Message.Result != 0) return;
  bool handled = false;
  TWMMouse mouse(Message);
  DoContextPopup(TPoint(mouse.XPos(), mouse.YPos()), handled);
  if (handled && guard.Alive()) Message.Result = 1;
}

void TControl::WMMButtonUp(TMessage& Message) {
  TControlGuard guard(this);
  Inherited(Message);
  if (guard.Alive()) DoMouseUp(Message, mbMiddle);
}

void TControl::WMMouseMove(TMessage& Message) {
  TControlGuard guard(this);
  Inherited(Message);
  if (!guard.Alive() || FControlStyle.Contains(csNoStdEvents)) return;
  TWMMouse mouse(Message);
  MouseMove(KeysToShiftState(mouse.Keys()), mouse.XPos(), mouse.YPos());
}

void TControl::WMCancelMode(TMessage& Message) {
  TControlGuard guard(this);
  Inherited(Message);
  // Only the holder lets go, so a cancel sent to this control leaves a capture held elsewhere
  // untouched.
  if (guard.Alive() && MouseCapture()) SetMouseCapture(false);
}

void TControl::DoContextPopup(TPoint MousePos, bool& Handled) {
  TPopupMenu* menu = GetPopupMenu();
  if (!menu || !menu->AutoPopup()) return;
  if (TWinControl* root = GetRootControl(this)) root->SendCancelMode(nullptr);
  // The popup component is set before Popup, so that menu handlers can find out which control the
  // menu was opened for.
  menu->SetPopupComponent(this);
  const TPoint at = ClientToScreen(MousePos);
  menu->Popup(at.X, at.Y);
  // The control may have been freed by a menu command by now, so none of its members are used
  // after Popup; the caller asks its guard before going on.
  Handled = true;
}

// --- Drag hooks --------------------------------------------------------------------------------

void TControl::BeginAutoDrag() {
  BeginDrag(false);
}

// Does nothing when no drag machinery is installed.
void TControl::BeginDrag(bool Immediate, int Threshold) {
  // A negative threshold means the system's drag distance, which the machinery looks up.
  if (TDragLink* drag = DragLink()) drag->BeginDrag(this, Immediate, Threshold);
}

bool TControl::Dragging() const {
  const TDragLink* drag = DragLink();
  return drag && drag->Dragging(this);
}

void TControl::EndDrag(bool Drop) {
  // Only the control being dragged can end the drag. Dragging being true also guarantees that the
  // link is not null.
  if (Dragging()) DragLink()->EndDrag(Drop);
}

void TControl::DoStartDrag(TDragObject*& DragObject) {
  if (FOnStartDrag) FOnStartDrag(this, DragObject);
}

void TControl::DragOver(TObject* Source, int X, int Y, TDragState State, bool& Accept) {
  Accept = false;
  if (FOnDragOver) {
    // With a handler the source is accepted unless the handler clears Accept; without one it is
    // refused.
    Accept = true;
    FOnDragOver(this, Source, X, Y, State, Accept);
  }
}

void TControl::DragDrop(TObject* Source, int X, int Y) {
  if (FOnDragDrop) FOnDragDrop(this, Source, X, Y);
}

void TControl::DoEndDrag(TObject* Target, int X, int Y) {
  if (FOnEndDrag) FOnEndDrag(this, Target, X, Y);
}

// --- Notifications -----------------------------------------------------------------------------

void TControl::CMEnabledChanged(TMessage&) {
  Invalidate();
}

void TControl::CMVisibleChanged(TMessage&) {
  // Passes true for visible because after hiding, IsControlVisible would be false and the area
  // would keep the old picture. Erasing is skipped only for an opaque control that is being shown.
  InvalidateControl(true, FVisible && FControlStyle.Contains(csOpaque));
}

void TControl::CMColorChanged(TMessage&) {
  Invalidate();
}

void TControl::CMFontChanged(TMessage&) {
  Invalidate();
}

void TControl::CMParentColorChanged(TMessage& Message) {
  if (!FParentColor || !FParent) return;
  // A nonzero WParam says the new colour comes along in LParam; otherwise the parent is asked.
  // SetColor clears FParentColor when the colour changes, so the flag is restored below.
  SetColor(Message.WParam ? static_cast<TColor>(Message.LParam) : FParent->Color());
  FParentColor = true;
}

void TControl::CMParentFontChanged(TMessage& Message) {
  if (!FParentFont || !FParent) return;
  // Works like the colour above, with a font pointer in LParam. Assigning the font may run
  // FontChanged, which clears the flag that the next line sets again.
  SetFont(Message.WParam ? reinterpret_cast<TFont*>(Message.LParam) : FParent->Font());
  FParentFont = true;
}

void TControl::CMParentShowHintChanged(TMessage&) {
  if (!FParentShowHint || !FParent) return;
  SetShowHint(FParent->ShowHint());
  FParentShowHint = true;
}

void TControl::CMHitTest(TMessage& Message) {
  // The whole rectangle counts as the control; a derived class with another shape can answer this
  // message itself.
  Message.Result = HTCLIENT;
}

void TControl::CMCursorChanged(TMessage&) {
  // The pointer shows the new cursor at once when it is over the control.
  if (!FParent || !FParent->HandleAllocated() || GetCapture()) return;
  POINT p;
  GetCursorPos(&p);
  HWND hwnd = FParent->Handle();
  // Another window may cover the spot, and the pointer then belongs to that one.
  if (WindowFromPoint(p) != hwnd) return;
  const TPoint local = ScreenToClient(TPoint(p.x, p.y));
  if (!ClientRect().Contains(local)) return;
  // The control has no window of its own here, so the parent's is asked to choose the cursor
  // again. The last argument carries the hit code in its low word and the mouse message in its
  // high word, as the system sends it.
  SendMessage(hwnd, WM_SETCURSOR, reinterpret_cast<WPARAM>(hwnd), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
}
