// TWinControl: construction, the control list, bounds and the notifications of its properties.
// The window itself is in win_control_window.cpp, painting in win_control_paint.cpp, focus and tab
// order in win_control_focus.cpp, keys in win_control_keys.cpp, mouse routing in
// win_control_mouse.cpp, reflected messages in message_reflection.cpp and alignment in
// align_controls.cpp.
#include "library/controls/win_control.h"

#include <algorithm>
#include <iterator>

#include "library/classes/class_definition.h"
#include "library/classes/exceptions.h"
#include "library/classes/format.h"
#include "library/controls/application_link.h"
#include "library/controls/control_guard.h"
#include "library/controls/mouse_capture.h"

KAVRO_IMPLEMENT_CLASS(TWinControl)

namespace {

// Children leave mostly in the reverse order of their coming (a parent frees the last first), so
// the search starts at the end.
template <typename T>
typename std::vector<T*>::iterator FindFromBack(std::vector<T*>& list, const TControl* item) {
  const auto found = std::find(list.rbegin(), list.rend(), item);
  return found == list.rend() ? list.end() : std::prev(found.base());
}

}  // namespace

void TWinControl::MessageMap(TMessageMap<TWinControl>& m) {
  m.Handle(WM_PAINT, &TWinControl::WMPaint);
  m.Handle(WM_ERASEBKGND, &TWinControl::WMEraseBkgnd);
  m.Handle(WM_SETCURSOR, &TWinControl::WMSetCursor);
  m.Handle(WM_SIZE, &TWinControl::WMSize);
  m.Handle(WM_WINDOWPOSCHANGED, &TWinControl::WMWindowPosChanged);
  m.Handle(WM_KEYDOWN, &TWinControl::WMKeyDown);
  m.Handle(WM_SYSKEYDOWN, &TWinControl::WMKeyDown);
  m.Handle(WM_KEYUP, &TWinControl::WMKeyUp);
  m.Handle(WM_SYSKEYUP, &TWinControl::WMKeyUp);
  m.Handle(WM_CHAR, &TWinControl::WMChar);
  // The platform sends these to the parent window of the control they concern, so they share one
  // handler that passes them on to the child.
  for (UINT msg : {WM_COMMAND, WM_NOTIFY, WM_DRAWITEM, WM_MEASUREITEM, WM_DELETEITEM, WM_COMPAREITEM, WM_HSCROLL,
                   WM_VSCROLL, WM_CHARTOITEM, WM_VKEYTOITEM, WM_CTLCOLORMSGBOX, WM_CTLCOLOREDIT, WM_CTLCOLORLISTBOX,
                   WM_CTLCOLORBTN, WM_CTLCOLORDLG, WM_CTLCOLORSCROLLBAR, WM_CTLCOLORSTATIC}) {
    m.Handle(msg, &TWinControl::WMReflect);
  }
  for (UINT msg : {CN_CTLCOLORMSGBOX, CN_CTLCOLOREDIT, CN_CTLCOLORLISTBOX, CN_CTLCOLORBTN, CN_CTLCOLORDLG,
                   CN_CTLCOLORSCROLLBAR, CN_CTLCOLORSTATIC}) {
    m.Handle(msg, &TWinControl::CNCtlColor);
  }
  m.Handle(CN_KEYDOWN, &TWinControl::CNKeyDown);
  m.Handle(CN_SYSKEYDOWN, &TWinControl::CNSysKeyDown);
  m.Handle(CN_CHAR, &TWinControl::CNChar);
  m.Handle(CN_SYSCHAR, &TWinControl::CNSysChar);
  m.Handle(CM_ENTER, &TWinControl::CMEnter);
  m.Handle(CM_EXIT, &TWinControl::CMExit);
  m.Handle(CM_SHOWINGCHANGED, &TWinControl::CMShowingChanged);
  m.Handle(CM_VISIBLECHANGED, &TWinControl::CMVisibleChanged);
  m.Handle(CM_ENABLEDCHANGED, &TWinControl::CMEnabledChanged);
  m.Handle(CM_COLORCHANGED, &TWinControl::CMColorChanged);
  m.Handle(CM_FONTCHANGED, &TWinControl::CMFontChanged);
  m.Handle(CM_CTL3DCHANGED, &TWinControl::CMCtl3DChanged);
  m.Handle(CM_PARENTCTL3DCHANGED, &TWinControl::CMParentCtl3DChanged);
  m.Handle(CM_SHOWHINTCHANGED, &TWinControl::CMShowHintChanged);
  m.Handle(CM_RECREATEWND, &TWinControl::CMRecreateWnd);
  m.Handle(CM_DIALOGKEY, &TWinControl::CMDialogKey);
  m.Handle(CM_DIALOGCHAR, &TWinControl::CMDialogKey);
  m.Handle(CM_CHILDKEY, &TWinControl::CMChildKey);
  m.Handle(CM_CURSORCHANGED, &TWinControl::CMCursorChanged);
  m.Handle(CM_FOCUSCHANGED, &TWinControl::CMFocusChanged);
}

TWinControl::TWinControl(TComponent* AOwner) : TControl(AOwner), FBrush(std::make_unique<TBrush>()) {
  // The brush starts with the control's colour; CMColorChanged keeps the two equal from then on.
  FBrush->SetColor(FColor);
}

TWinControl::~TWinControl() {
  // Comes first so that IsDestroying() already holds during the teardown, which makes
  // RemoveControl skip realigning children that are about to go.
  TComponent::Destroying();
  if (FParent) RemoveFocus(true);
  if (FHandle) DestroyHandle();
  // A parent frees its children with itself, whoever owns them.
  while (!FControls.empty()) {
    TControl* child = FControls.back();
    // Removing before deleting shortens the list, so the loop ends, and clears the child's
    // FParent, so the child's own destructor does not call back into this parent.
    RemoveControl(child);
    delete child;
  }
  // Leaves the parent while still a windowed control, so the parent drops it from its tab list.
  if (FParent) FParent->RemoveControl(this);
}

// --- Children ----------------------------------------------------------------------------------

TControl* TWinControl::Controls(int index) const {
  // Checked while still signed: -1 cast to size_t would become a huge index.
  if (index < 0 || index >= ControlCount()) throw EListError(Format("List index out of bounds (%d)", {index}));
  return FControls[static_cast<std::size_t>(index)];
}

void TWinControl::SetParent(TWinControl* AParent) {
  if (FParent == AParent) return;
  // A library parent replaces the outside host window, so the control does not keep both.
  if (AParent) FParentWindow = nullptr;
  TControl::SetParent(AParent);
}

void TWinControl::InsertControl(TControl* AControl) {
  FControls.push_back(AControl);
  auto* windowed = dynamic_cast<TWinControl*>(AControl);
  if (windowed) FTabList.push_back(windowed);
  AControl->FParent = this;
  // The notifications below can run code that frees the new child, so the guard is asked before
  // the child is used for its window state or alignment.
  TControlGuard guard(AControl);
  // A child still being read skips these steps; Loaded later takes the parent's Ctl3D, updates the
  // window state and realigns.
  if (!AControl->Reading()) {
    AControl->Perform(CM_PARENTCOLORCHANGED, 0, 0);
    AControl->Perform(CM_PARENTFONTCHANGED, 0, 0);
    AControl->Perform(CM_PARENTSHOWHINTCHANGED, 0, 0);
    if (windowed) {
      windowed->Perform(CM_PARENTCTL3DCHANGED, 0, 0);
      if (guard.Alive()) windowed->UpdateControlState();
    } else if (FHandle) {
      AControl->Invalidate();
    }
    if (guard.Alive()) AlignControl(AControl);
  }
  Perform(CM_CONTROLCHANGE, reinterpret_cast<WPARAM>(AControl), TRUE);
}

void TWinControl::RemoveControl(TControl* AControl) {
  if (FindFromBack(FControls, AControl) == FControls.end()) return;
  Perform(CM_CONTROLCHANGE, reinterpret_cast<WPARAM>(AControl), FALSE);
  ForgetCaptureControl(AControl);
  auto* windowed = dynamic_cast<TWinControl*>(AControl);
  if (windowed) {
    windowed->RemoveFocus(true);
    windowed->DestroyHandle();
  } else if (FHandle) {
    AControl->InvalidateControl(AControl->IsControlVisible(), false);
  }
  // Found again: the messages above may have changed the lists.
  const auto found = FindFromBack(FControls, AControl);
  if (found != FControls.end()) FControls.erase(found);
  if (windowed) {
    const auto tab = FindFromBack(FTabList, windowed);
    if (tab != FTabList.end()) FTabList.erase(tab);
  }
  AControl->FParent = nullptr;
  if (!IsDestroying()) Realign();
}

bool TWinControl::ContainsControl(const TControl* Control) const {
  // The walk starts at the control itself, so a control contains itself; null gives false.
  for (const TControl* c = Control; c; c = c->Parent()) {
    if (c == this) return true;
  }
  return false;
}

TControl* TWinControl::ControlAtPos(TPoint Pos, bool AllowDisabled) const {
  // The last entry is the topmost, so walking backwards returns the control the user sees where
  // several overlap.
  for (auto it = FControls.rbegin(); it != FControls.rend(); ++it) {
    TControl* control = *it;
    // Windowed children get their own mouse messages from the platform.
    if (dynamic_cast<TWinControl*>(control)) continue;
    if (!control->IsControlVisible() || (!control->Enabled() && !AllowDisabled)) continue;
    if (!control->BoundsRect().Contains(Pos)) continue;
    // The hit test takes the child's own coordinates: point (50, 30) over a child at (40, 20)
    // becomes (10, 10). A zero answer lets the search go on to the controls beneath.
    const TPoint local(Pos.X - control->Left(), Pos.Y - control->Top());
    if (control->Perform(CM_HITTEST, 0, MAKELPARAM(local.X, local.Y)) != 0) return control;
  }
  return nullptr;
}

void TWinControl::GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) {
  // Iterates over a copy so that the callback may change the child list. It reports only children
  // owned by `root`, not those that merely sit here.
  const std::vector<TControl*> children = FControls;
  for (TControl* control : children) {
    if (control->Owner() == root) proc(control);
  }
}

void TWinControl::Broadcast(TMessage& Message) {
  for (std::size_t i = 0; i < FControls.size(); ++i) {
    // Each child gets a fresh copy, so one that alters the message without answering does not
    // affect the next. The index loop stays valid if a handler grows the list.
    TMessage copy = Message;
    FControls[i]->WndProc(copy);
    if (copy.Result != 0) {
      Message.Result = copy.Result;
      return;
    }
  }
}

void TWinControl::NotifyControls(UINT Msg) {
  for (std::size_t i = 0; i < FControls.size(); ++i) FControls[i]->Perform(Msg, 0, 0);
}

void TWinControl::SetChildOrder(TControl* Child, bool TopMost) {
  const auto found = std::find(FControls.begin(), FControls.end(), Child);
  if (found == FControls.end()) return;
  // The back of the list is the top of the z-order: with A, B, C, raising A gives B, C, A and
  // lowering C gives C, A, B. The tab list is left alone.
  FControls.erase(found);
  if (TopMost) {
    FControls.push_back(Child);
  } else {
    FControls.insert(FControls.begin(), Child);
  }
  if (auto* windowed = dynamic_cast<TWinControl*>(Child)) {
    if (windowed->FHandle) {
      SetWindowPos(windowed->FHandle, TopMost ? HWND_TOP : HWND_BOTTOM, 0, 0, 0, 0,
                   SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
  } else {
    // A windowless child has no window to restack, so its new place shows only after a repaint.
    Child->Invalidate();
  }
}

void TWinControl::SetZOrder(bool TopMost) {
  if (FParent) {
    FParent->SetChildOrder(this, TopMost);
  } else if (FHandle) {
    // Unlike the call for children, this one omits SWP_NOACTIVATE, so restacking a parentless
    // window may also activate it.
    SetWindowPos(FHandle, TopMost ? HWND_TOP : HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  }
}

// --- Bounds ------------------------------------------------------------------------------------

TRect TWinControl::ClientRect() const {
  if (!FHandle) return TControl::ClientRect();
  RECT r;
  GetClientRect(FHandle, &r);
  return r;
}

TPoint TWinControl::ClientOrigin() const {
  if (!FHandle) return TControl::ClientOrigin();
  POINT p{0, 0};
  ::ClientToScreen(FHandle, &p);
  return p;
}

void TWinControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
  ClampControlBounds(ALeft, ATop, AWidth, AHeight);
  if (ALeft == FLeft && ATop == FTop && AWidth == FWidth && AHeight == FHeight) return;
  TControlGuard guard(this);
  if (FHandle) {
    // WM_WINDOWPOSCHANGED takes the bounds back from the window, WM_SIZE realigns the children.
    SetWindowPos(FHandle, nullptr, ALeft, ATop, AWidth, AHeight, SWP_NOZORDER | SWP_NOACTIVATE);
    if (!guard.Alive()) return;
  } else {
    const bool resized = AWidth != FWidth || AHeight != FHeight;
    FLeft = ALeft;
    FTop = ATop;
    FWidth = AWidth;
    FHeight = AHeight;
    if (resized) {
      Realign();
      if (!guard.Alive()) return;
      if (!ComponentState().Contains(csLoading)) Resize();
      if (!guard.Alive()) return;
    }
  }
  RequestAlign();
}

void TWinControl::UpdateBounds() {
  if (!FHandle) return;
  RECT r;
  GetWindowRect(FHandle, &r);
  // GetWindowRect gives screen coordinates, while a child's bounds are relative to its parent's
  // client area. With that area's origin at (100, 200), a window at (130, 220) to (230, 260) gets
  // left 30, top 20, width 100, height 40. Other windows keep screen coordinates.
  if (GetWindowLong(FHandle, GWL_STYLE) & WS_CHILD) {
    if (HWND parent = GetParent(FHandle)) MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
  }
  FLeft = r.left;
  FTop = r.top;
  FWidth = r.right - r.left;
  FHeight = r.bottom - r.top;
}

void TWinControl::WMWindowPosChanged(TMessage& Message) {
  // While the handle is being destroyed the stored bounds stay as they are, ready for the next
  // window.
  if (!FControlState.Contains(csDestroyingHandle)) UpdateBounds();
  Inherited(Message);
}

void TWinControl::WMSize(TMessage& Message) {
  // Inherited, Realign and Resize can each run code that frees this control, hence the checks
  // between them.
  TControlGuard guard(this);
  Inherited(Message);
  if (!guard.Alive()) return;
  UpdateBounds();
  Realign();
  if (guard.Alive() && !ComponentState().Contains(csLoading)) Resize();
}

void TWinControl::ChangeScale(int M, int D) {
  // Equal values change nothing, and a zero divisor is refused before it reaches the scaling.
  if (M == D || D == 0) return;
  // Alignment waits until the children and this control are both scaled; otherwise children would
  // be placed against a half-scaled layout.
  DisableAlign();
  ScaleControls(M, D);
  TControl::ChangeScale(M, D);
  EnableAlign();
}

void TWinControl::ScaleControls(int M, int D) {
  const std::vector<TControl*> children = FControls;
  for (TControl* child : children) child->ChangeScale(M, D);
}

void TWinControl::Invalidate() {
  // FALSE skips erasing the background for a control that declares itself opaque.
  if (FHandle) InvalidateRect(FHandle, nullptr, FControlStyle.Contains(csOpaque) ? FALSE : TRUE);
}

void TWinControl::Update() {
  if (FHandle) UpdateWindow(FHandle);
}

void TWinControl::Repaint() {
  Invalidate();
  // UpdateWindow paints at once, but only what is already invalid, so Invalidate must come first.
  Update();
}

void TWinControl::Loaded() {
  TControl::Loaded();
  if (FParent) Perform(CM_PARENTCTL3DCHANGED, 0, 0);
  // The tab orders kept during reading are applied here, now that the children are present.
  FixupTabList();
  UpdateControlState();
  Realign();
}

// --- Properties --------------------------------------------------------------------------------

void TWinControl::SetCtl3D(bool value) {
  if (FCtl3D == value) return;
  FCtl3D = value;
  // A value set directly detaches the control from its parent's setting.
  FParentCtl3D = false;
  Perform(CM_CTL3DCHANGED, 0, 0);
}

void TWinControl::SetParentCtl3D(bool value) {
  if (FParentCtl3D == value) return;
  FParentCtl3D = value;
  // Turning this on fetches the parent's value at once. Turning it off keeps the current value,
  // since the handler returns early when FParentCtl3D is false.
  if (FParent && !Reading()) Perform(CM_PARENTCTL3DCHANGED, 0, 0);
}

void TWinControl::CMVisibleChanged(TMessage&) {
  // Focus leaves before UpdateControlState hides the window.
  if (!FVisible && FParent) RemoveFocus(false);
  UpdateControlState();
}

void TWinControl::CMEnabledChanged(TMessage& Message) {
  if (!FEnabled && FParent) RemoveFocus(false);
  // A disabled window gets no mouse or keyboard input, so in design mode the window stays enabled
  // whatever the property says.
  if (FHandle && !ComponentState().Contains(csDesigning)) EnableWindow(FHandle, FEnabled ? TRUE : FALSE);
  Inherited(Message);
}

void TWinControl::CMColorChanged(TMessage& Message) {
  // Set before the inherited handler and the children run, so they already find the new colour in
  // the brush.
  FBrush->SetColor(FColor);
  Inherited(Message);
  NotifyControls(CM_PARENTCOLORCHANGED);
}

void TWinControl::CMFontChanged(TMessage& Message) {
  Inherited(Message);
  // The zero LParam tells the window not to redraw at once.
  if (FHandle) Perform(WM_SETFONT, reinterpret_cast<WPARAM>(Font()->Handle()), 0);
  NotifyControls(CM_PARENTFONTCHANGED);
}

void TWinControl::CMCtl3DChanged(TMessage&) {
  NotifyControls(CM_PARENTCTL3DCHANGED);
}

void TWinControl::CMParentCtl3DChanged(TMessage& Message) {
  if (!FParentCtl3D || !FParent) return;
  // A non-zero WParam means the new value travels in LParam; with zero the parent is asked.
  SetCtl3D(Message.WParam ? Message.LParam != 0 : FParent->Ctl3D());
  // SetCtl3D clears this flag when the value changes, so it is set again to keep following the
  // parent.
  FParentCtl3D = true;
}

void TWinControl::CMShowHintChanged(TMessage&) {
  NotifyControls(CM_PARENTSHOWHINTCHANGED);
}

void TWinControl::CMCursorChanged(TMessage&) {
  // The platform sends no WM_SETCURSOR while the mouse is captured, so the cursor is left alone
  // then too.
  if (!FHandle || GetCapture()) return;
  POINT p;
  GetCursorPos(&p);
  if (WindowFromPoint(p) != FHandle) return;
  // HTCLIENT and this window's own handle make WMSetCursor choose the cursor anew without waiting
  // for the mouse to move.
  SendMessage(FHandle, WM_SETCURSOR, reinterpret_cast<WPARAM>(FHandle), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
}

// The focus moved within the form (LParam: the control now focused); every control hears of it.
void TWinControl::CMFocusChanged(TMessage& Message) {
  for (std::size_t i = 0; i < FControls.size(); ++i)
    FControls[i]->Perform(CM_FOCUSCHANGED, Message.WParam, Message.LParam);
}

void TWinControl::WMSetCursor(TMessage& Message) {
  TWMSetCursor setCursor(Message);
  // Default processing offers a child window's WM_SETCURSOR to its parent first; the handle check
  // leaves such messages to Inherited, so the child can choose.
  if (setCursor.CursorWnd() == FHandle && setCursor.HitTest() == HTCLIENT) {
    TApplicationLink* application = ApplicationLink();
    TCursor cursor = application ? application->ScreenCursor() : crDefault;
    // The first cursor that is not crDefault wins: the application's, then that of the windowless
    // child under the mouse, then this control's. If none is set, Inherited decides.
    if (cursor == crDefault) {
      POINT p;
      GetCursorPos(&p);
      ::ScreenToClient(FHandle, &p);
      if (TControl* control = ControlAtPos(TPoint(p.x, p.y), false)) {
        cursor = control->ComponentState().Contains(csDesigning) ? crArrow : control->Cursor();
      }
      if (cursor == crDefault) cursor = ComponentState().Contains(csDesigning) ? crArrow : Cursor();
    }
    if (cursor != crDefault) {
      ::SetCursor(CursorHandle(cursor));
      // TRUE stops further processing, which could otherwise replace the cursor just set.
      Message.Result = TRUE;
      return;
    }
  }
  Inherited(Message);
}
