// Controls with a window of their own, which can hold other controls.
//
// The window is made on demand from CreateParams (a class of the library per control class,
// optionally built on a platform class with CreateSubClass) and replays every stored value, so a
// control works before it has a window and keeps its text, bounds, children and properties when
// the window is made again (RecreateWnd). A control has a window while it is visible and its parent
// has one, or as soon as someone asks for Handle(); it is Showing while it and all its parents are
// visible, and its window is shown exactly then.
//
// A window tree's root is a form, or a control hosted in a window from outside the library
// (ParentWindow). The focus bookkeeping, key preview and dialog keys go to the root, which a form
// answers (library/forms).
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "library/controls/control.h"
#include "library/graphics/brush.h"

class TWinControl : public TControl {
  KAVRO_CLASS(TWinControl, TControl)
  KAVRO_MESSAGES(TWinControl)

 public:
  explicit TWinControl(TComponent* AOwner);
  ~TWinControl() override;

  // The window, made when there is none yet; null only when the class makes none (its CreateWnd
  // declines).
  HWND Handle();
  bool HandleAllocated() const { return FHandle != nullptr; }
  void HandleNeeded();
  // A window outside the library that hosts this parentless control as a child window.
  HWND ParentWindow() const { return FParentWindow; }
  void SetParentWindow(HWND value);
  // Destroys the window and makes it again, with everything it showed, when there is one.
  void RecreateWnd();
  bool Showing() const { return FShowing; }

  void SetParent(TWinControl* AParent) override;
  int ControlCount() const { return static_cast<int>(FControls.size()); }
  // Raises EListError "List index out of bounds (%d)".
  TControl* Controls(int index) const;
  // In z-order, the bottom one first.
  const std::vector<TControl*>& ControlList() const { return FControls; }
  void InsertControl(TControl* AControl);
  void RemoveControl(TControl* AControl);
  bool ContainsControl(const TControl* Control) const;
  // The topmost visible windowless child at a client point (the disabled ones too if asked).
  TControl* ControlAtPos(TPoint Pos, bool AllowDisabled) const;
  void GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) override;
  // Sends the message to every child until one answers it with a non-zero result.
  void Broadcast(TMessage& Message);
  void NotifyControls(UINT Msg);

  void DisableAlign() { ++FAlignLevel; }
  void EnableAlign();
  void Realign() { AlignControl(nullptr); }
  bool AlignDisabled() const { return FAlignLevel > 0; }

  // Paints the visible windowless children that meet the context's clip, in z-order, each with the
  // origin at its top-left and clipped to its bounds; from `First` on when it is given.
  void PaintControls(HDC DC, TControl* First);

  int TabOrder() const;
  // Clamped to the siblings' range; while the control is read, kept and applied when its parent is loaded.
  void SetTabOrder(int value);
  bool TabStop() const { return FTabStop; }
  void SetTabStop(bool value);
  // The windowed children and theirs, depth first, in tab order.
  void GetTabOrderList(std::vector<TWinControl*>& List) const;
  // The control after (or before) `CurControl` among all descendants in tab order, wrapping round;
  // null when none qualifies.
  TWinControl* FindNextControl(TWinControl* CurControl, bool GoForward, bool CheckTabStop, bool CheckParent) const;
  void SelectNext(TWinControl* CurControl, bool GoForward, bool CheckTabStop);

  virtual bool CanFocus() const;
  bool Focused() const;
  // Raises EInvalidOperation "Cannot focus a disabled or invisible window" when it cannot.
  virtual void SetFocus();

  bool Ctl3D() const { return FCtl3D; }
  void SetCtl3D(bool value);
  bool ParentCtl3D() const { return FParentCtl3D; }
  void SetParentCtl3D(bool value);
  bool IsCtl3DStored() const { return !FParentCtl3D; }
  // Paints the background; its colour follows Color.
  TBrush* Brush() const { return FBrush.get(); }

  TRect ClientRect() const override;
  TPoint ClientOrigin() const override;
  void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
  void Invalidate() override;
  void Update() override;
  void Repaint() override;
  void DefaultHandler(TMessage& Message) override;

  // What the root of a window tree answers; a form does (library/forms).
  virtual bool IsForm() const { return false; }
  // Called with the control getting the focus before its WM_SETFOCUS is handled; false stops it.
  virtual bool SetFocusedControl(TWinControl* Control);
  // Called when the control (or one containing it) is hidden, disabled or removed.
  virtual void DefocusControl(TWinControl* Control, bool Removing);
  // Makes the control the focused one of its tree.
  virtual void FocusControl(TWinControl* Control);
  // The root sees key messages before the focused control when true.
  virtual bool KeyPreview() const { return false; }
  // Lets the focused control end its modes (a dropped list, say) when another is pressed.
  virtual void SendCancelMode(TControl* Sender);

  const TKeyEvent& OnKeyDown() const { return FOnKeyDown; }
  void SetOnKeyDown(TKeyEvent value) { FOnKeyDown = value; }
  const TKeyEvent& OnKeyUp() const { return FOnKeyUp; }
  void SetOnKeyUp(TKeyEvent value) { FOnKeyUp = value; }
  const TKeyPressEvent& OnKeyPress() const { return FOnKeyPress; }
  void SetOnKeyPress(TKeyPressEvent value) { FOnKeyPress = value; }
  const TNotifyEvent& OnEnter() const { return FOnEnter; }
  void SetOnEnter(TNotifyEvent value) { FOnEnter = value; }
  const TNotifyEvent& OnExit() const { return FOnExit; }
  void SetOnExit(TNotifyEvent value) { FOnExit = value; }

  void Loaded() override;

 protected:
  friend class TControl;
  friend class TControlCanvas;

  void WndProc(TMessage& Message) override;
  // The platform's window procedures call this; exceptions end here.
  void MainWndProc(TMessage& Message);

  virtual void CreateParams(TCreateParams& Params);
  // Builds on the platform class `ControlClassName` ("Edit", "ListBox", ...), whose procedure
  // becomes the default procedure. Raises EInvalidOperation for an unknown class.
  void CreateSubClass(TCreateParams& Params, const char* ControlClassName);
  virtual void CreateWnd();
  virtual void CreateWindowHandle(const TCreateParams& Params);
  // Keeps what only the window holds (its text) for the next window, then destroys it.
  virtual void DestroyWnd();
  virtual void DestroyWindowHandle();
  virtual void CreateHandle();
  // The children's windows first.
  virtual void DestroyHandle();
  WNDPROC DefWndProc() const { return FDefWndProc; }
  // Makes the window or shows and hides it as visibility and the parent's window say.
  void UpdateControlState();
  void UpdateShowing();
  // Whether the control would be shown if its parents are; classes add their own conditions.
  virtual bool ShowingWanted() const;
  // Takes the position and size from the window.
  void UpdateBounds();

  void AlignControl(TControl* AControl);
  // Places the aligned children in `Rect` (the client area), top, bottom, left, right, client.
  virtual void AlignControls(TControl* AControl, TRect& Rect);
  // Paints the window's own content during WM_PAINT (the library's classes, not the platform's).
  virtual void PaintWindow(HDC DC);
  HDC GetDeviceContext(HWND& WindowHandle) override;
  void SetZOrder(bool TopMost) override;
  void SetChildOrder(TControl* Child, bool TopMost);

  virtual void KeyDown(WORD& Key, TShiftState Shift);
  virtual void KeyUp(WORD& Key, TShiftState Shift);
  // Setting Key to 0 suppresses the character.
  virtual void KeyPress(char32_t& Key);
  // True when the key was consumed (by the root's preview or a handler that zeroed it).
  bool DoKeyDown(TMessage& Message);
  bool DoKeyUp(TMessage& Message);
  bool DoKeyPress(TMessage& Message);
  virtual void DoEnter();
  virtual void DoExit();

  void ChangeScale(int M, int D) override;
  void ScaleControls(int M, int D);
  void RemoveFocus(bool Removing);
  // Whether the stored values may reach user code (not while the control is being destroyed).
  bool IsDestroying() const { return ComponentState().Contains(csDestroying); }

 private:
  static LRESULT ControlWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
  static void RegisterWindowClass(TCreateParams& Params);
  bool IsControlMouseMsg(TMessage& Message);
  HWND PrecedingWindow(const TWinControl* Control) const;
  void FixupTabList();
  void UpdateTabOrder(int value);
  void PaintHandler(TMessage& Message);
  void PaintPlatformControl(TMessage& Message);
  bool HasVisibleGraphicChild() const;
  // The child control a reflected message is for; null when none of ours.
  TWinControl* ReflectionTarget(const TMessage& Message);

  void WMPaint(TMessage& Message);
  void WMEraseBkgnd(TMessage& Message);
  void WMSetCursor(TMessage& Message);
  void WMSize(TMessage& Message);
  void WMWindowPosChanged(TMessage& Message);
  void WMKeyDown(TMessage& Message);
  void WMKeyUp(TMessage& Message);
  void WMChar(TMessage& Message);
  void WMReflect(TMessage& Message);
  void CNCtlColor(TMessage& Message);
  void CNKeyDown(TMessage& Message);
  void CNSysKeyDown(TMessage& Message);
  void CNChar(TMessage& Message);
  void CNSysChar(TMessage& Message);
  void CMEnter(TMessage& Message);
  void CMExit(TMessage& Message);
  void CMShowingChanged(TMessage& Message);
  void CMVisibleChanged(TMessage& Message);
  void CMEnabledChanged(TMessage& Message);
  void CMColorChanged(TMessage& Message);
  void CMFontChanged(TMessage& Message);
  void CMCtl3DChanged(TMessage& Message);
  void CMParentCtl3DChanged(TMessage& Message);
  void CMShowHintChanged(TMessage& Message);
  void CMRecreateWnd(TMessage& Message);
  void CMDialogKey(TMessage& Message);
  void CMChildKey(TMessage& Message);
  void CMCursorChanged(TMessage& Message);
  void CMFocusChanged(TMessage& Message);

  HWND FHandle = nullptr;
  HWND FParentWindow = nullptr;
  WNDPROC FDefWndProc = nullptr;
  bool FShowing = false;
  std::vector<TControl*> FControls;
  std::vector<TWinControl*> FTabList;
  int FTabOrder = -1;  // as read, applied when the parent is loaded
  bool FTabStop = false;
  bool FCtl3D = true;
  bool FParentCtl3D = true;
  int FAlignLevel = 0;
  std::unique_ptr<TBrush> FBrush;

  TKeyEvent FOnKeyDown;
  TKeyEvent FOnKeyUp;
  TKeyPressEvent FOnKeyPress;
  TNotifyEvent FOnEnter;
  TNotifyEvent FOnExit;
};

// The library control of a window; null for windows that are not ours.
TWinControl* FindControl(HWND hwnd);
