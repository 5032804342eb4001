// The base of every control: a component with a place in a parent, bounds, visibility, colour,
// font, cursor, text and mouse input. Windowless controls (TGraphicControl) are painted and fed
// with mouse messages by their parent; windowed ones are TWinControl.
//
// Every message goes through WndProc, which sees it first and then calls Dispatch: the handlers
// the classes declare (KAVRO_MESSAGES, library/controls/message_table.h), ending in DefaultHandler.
// Property setters compare, store, and tell the control and its children with CM_ messages.
#pragma once

#include <memory>
#include <string>

#include "library/classes/component.h"
#include "library/controls/control_messages.h"
#include "library/controls/control_types.h"
#include "library/controls/cursors.h"
#include "library/controls/message.h"
#include "library/controls/message_table.h"
#include "library/graphics/colors.h"
#include "library/graphics/font.h"
#include "library/graphics/geometry.h"

class TWinControl;
class TPopupMenu;

// Bounds come from outside (descriptions, scripts, users); kept within this distance of the parent's
// origin, as the platform keeps its windows, sums of them (screen origins, right edges, scaling)
// never overflow, and a control keeps the same bounds with and without a window.
inline constexpr int MaxControlCoordinate = 32767;
// Puts bounds into that range (sizes into 0..MaxControlCoordinate).
void ClampControlBounds(int& ALeft, int& ATop, int& AWidth, int& AHeight);

class TControl : public TComponent {
  KAVRO_CLASS(TControl, TComponent)

 public:
  explicit TControl(TComponent* AOwner);
  ~TControl() override;

  // The parent's control list holds the control from here on (at the top of the z-order).
  // Raises EInvalidOperation for the control itself or one of its own children.
  virtual void SetParent(TWinControl* AParent);
  TWinControl* Parent() const { return FParent; }
  bool HasParent() const override { return true; }
  TComponent* GetParentComponent() const override;
  // Raises EComponentError for a parent that is not a windowed control.
  void SetParentComponent(TComponent* value) override;

  // Sends the message through WndProc without going through a window.
  LRESULT Perform(UINT Msg, WPARAM WParam, LPARAM LParam);
  void Dispatch(TMessage& Message);
  // What happens to a message no handler took: the text messages of windowless controls.
  virtual void DefaultHandler(TMessage& Message);

  int Left() const { return FLeft; }
  void SetLeft(int value) { SetBounds(value, FTop, FWidth, FHeight); }
  int Top() const { return FTop; }
  void SetTop(int value) { SetBounds(FLeft, value, FWidth, FHeight); }
  int Width() const { return FWidth; }
  void SetWidth(int value) { SetBounds(FLeft, FTop, value, FHeight); }
  int Height() const { return FHeight; }
  void SetHeight(int value) { SetBounds(FLeft, FTop, FWidth, value); }
  // In the parent's client coordinates (forms: the screen's); negative sizes become 0, and
  // positions and sizes stay within MaxControlCoordinate.
  virtual void SetBounds(int ALeft, int ATop, int AWidth, int AHeight);
  TRect BoundsRect() const { return Bounds(FLeft, FTop, FWidth, FHeight); }
  void SetBoundsRect(const TRect& r) { SetBounds(r.Left, r.Top, r.Width(), r.Height()); }
  virtual TRect ClientRect() const;
  int ClientWidth() const { return ClientRect().Width(); }
  void SetClientWidth(int value);
  int ClientHeight() const { return ClientRect().Height(); }
  void SetClientHeight(int value);
  // The screen position of the client area's top-left corner.
  virtual TPoint ClientOrigin() const;
  TPoint ClientToScreen(TPoint point) const;
  TPoint ScreenToClient(TPoint point) const;

  TAlign Align() const { return FAlign; }
  void SetAlign(TAlign value);

  bool Visible() const { return FVisible; }
  void SetVisible(bool value);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  bool Enabled() const { return FEnabled; }
  virtual void SetEnabled(bool value);

  TColor Color() const { return FColor; }
  void SetColor(TColor value);
  bool ParentColor() const { return FParentColor; }
  void SetParentColor(bool value);
  TFont* Font() const { return FFont.get(); }
  void SetFont(TFont* value) { FFont->Assign(value); }
  bool ParentFont() const { return FParentFont; }
  void SetParentFont(bool value);
  TCursor Cursor() const { return FCursor; }
  void SetCursor(TCursor value);

  const std::string& Hint() const { return FHint; }
  void SetHint(const std::string& value) { FHint = value; }
  bool ShowHint() const { return FShowHint; }
  void SetShowHint(bool value);
  bool ParentShowHint() const { return FParentShowHint; }
  void SetParentShowHint(bool value);

  TPopupMenu* PopupMenu() const { return FPopupMenu; }
  void SetPopupMenu(TPopupMenu* value);
  // The menu a right click pops up: PopupMenu, unless a class answers otherwise.
  virtual TPopupMenu* GetPopupMenu() const { return FPopupMenu; }

  // Through WM_GETTEXT and WM_SETTEXT, so a windowed control's text is its window's.
  std::string Text() const;
  void SetText(const std::string& value);
  std::string Caption() const { return Text(); }
  void SetCaption(const std::string& value) { SetText(value); }
  int GetTextLen() const;

  TControlStyle ControlStyle() const { return FControlStyle; }
  void SetControlStyle(TControlStyle value) { FControlStyle = value; }
  TControlState ControlState() const { return FControlState; }
  void SetControlState(TControlState value) { FControlState = value; }

  TDragMode DragMode() const { return FDragMode; }
  void SetDragMode(TDragMode value) { FDragMode = value; }
  TCursor DragCursor() const { return FDragCursor; }
  void SetDragCursor(TCursor value) { FDragCursor = value; }
  // Through the drag machinery (library/controls/drag_link.h); nothing without one.
  void BeginDrag(bool Immediate, int Threshold = -1);
  bool Dragging() const;
  void EndDrag(bool Drop);
  // What the drag machinery calls; they fire the drag events.
  virtual void DoStartDrag(TDragObject*& DragObject);
  virtual void DragOver(TObject* Source, int X, int Y, TDragState State, bool& Accept);
  virtual void DragDrop(TObject* Source, int X, int Y);
  virtual void DoEndDrag(TObject* Target, int X, int Y);

  // The mouse stays with the control while it holds the capture, also outside it.
  bool MouseCapture() const;
  void SetMouseCapture(bool value);

  virtual void Invalidate();
  virtual void Update();
  virtual void Repaint();
  void Refresh() { Repaint(); }
  void BringToFront() { SetZOrder(true); }
  void SendToBack() { SetZOrder(false); }

  const TNotifyEvent& OnClick() const { return FOnClick; }
  void SetOnClick(TNotifyEvent value) { FOnClick = value; }
  const TNotifyEvent& OnDblClick() const { return FOnDblClick; }
  void SetOnDblClick(TNotifyEvent value) { FOnDblClick = value; }
  const TMouseEvent& OnMouseDown() const { return FOnMouseDown; }
  void SetOnMouseDown(TMouseEvent value) { FOnMouseDown = value; }
  const TMouseEvent& OnMouseUp() const { return FOnMouseUp; }
  void SetOnMouseUp(TMouseEvent value) { FOnMouseUp = value; }
  const TMouseMoveEvent& OnMouseMove() const { return FOnMouseMove; }
  void SetOnMouseMove(TMouseMoveEvent value) { FOnMouseMove = value; }
  const TNotifyEvent& OnResize() const { return FOnResize; }
  void SetOnResize(TNotifyEvent value) { FOnResize = value; }
  const TStartDragEvent& OnStartDrag() const { return FOnStartDrag; }
  void SetOnStartDrag(TStartDragEvent value) { FOnStartDrag = value; }
  const TDragOverEvent& OnDragOver() const { return FOnDragOver; }
  void SetOnDragOver(TDragOverEvent value) { FOnDragOver = value; }
  const TDragDropEvent& OnDragDrop() const { return FOnDragDrop; }
  void SetOnDragDrop(TDragDropEvent value) { FOnDragDrop = value; }
  const TEndDragEvent& OnEndDrag() const { return FOnEndDrag; }
  void SetOnEndDrag(TEndDragEvent value) { FOnEndDrag = value; }

  // Shown or not as the parent's paint and mouse routing see it.
  bool IsControlVisible() const;
  // Whether a stored value should be written (the classic rules: not while following the parent).
  bool IsColorStored() const { return !FParentColor; }
  bool IsFontStored() const { return !FParentFont; }
  bool IsShowHintStored() const { return !FParentShowHint; }

  void SetName(const std::string& newName) override;
  void Loaded() override;

 protected:
  friend class TWinControl;
  friend class TControlGuard;
  friend class TControlCanvas;

  virtual const TMessageTable& MessageTable() const;
  // Continues the search for a handler of the message being handled in the classes above the
  // running handler's, and ends in DefaultHandler. Raises EInvalidOperation outside a handler of
  // the message.
  void Inherited(TMessage& Message);
  // Sees every message first, then dispatches it.
  virtual void WndProc(TMessage& Message);

  virtual void Click();
  virtual void DblClick();
  virtual void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y);
  virtual void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y);
  virtual void MouseMove(TShiftState Shift, int X, int Y);
  // Scales bounds (and an own font) by M / D, as a form does when its stored resolution differs.
  virtual void ChangeScale(int M, int D);
  virtual void Resize();
  // A press with DragMode dmAutomatic: starts a drag through the drag machinery.
  virtual void BeginAutoDrag();
  // A right click: pops up GetPopupMenu() at the mouse unless Handled is set.
  virtual void DoContextPopup(TPoint MousePos, bool& Handled);
  // The parent realigns its children when this control's alignment or bounds matter to it.
  virtual void RequestAlign();
  virtual void SetZOrder(bool TopMost);
  // A context for drawing on the control outside painting; `WindowHandle` gets its window.
  virtual HDC GetDeviceContext(HWND& WindowHandle);
  void Notification(TComponent* AComponent, TOperation Operation) override;
  bool Reading() const { return ComponentState().Contains(csReading); }

  int FLeft = 0;
  int FTop = 0;
  int FWidth = 0;
  int FHeight = 0;
  TControlStyle FControlStyle;
  TControlState FControlState;
  std::string FText;
  TColor FColor = clWindow;
  bool FVisible = true;
  bool FEnabled = true;
  bool FParentColor = true;
  bool FParentFont = true;

 private:
  void FontChanged(TObject* Sender);
  void InvalidateControl(bool IsVisible, bool IsOpaque);
  void DoMouseDown(TMessage& Message, TMouseButton Button, TShiftState Shift);
  void DoMouseUp(TMessage& Message, TMouseButton Button);
  void DispatchFrom(const TMessageTable* table, TMessage& Message);

  friend class ::TMessageTable;
  static void MessageMap(TMessageMap<TControl>& m);
  static void DefineClass(TClassDefinition<TControl>& c);

  void WMLButtonDown(TMessage& Message);
  void WMRButtonDown(TMessage& Message);
  void WMMButtonDown(TMessage& Message);
  void WMLButtonDblClk(TMessage& Message);
  void WMRButtonDblClk(TMessage& Message);
  void WMMButtonDblClk(TMessage& Message);
  void WMLButtonUp(TMessage& Message);
  void WMRButtonUp(TMessage& Message);
  void WMMButtonUp(TMessage& Message);
  void WMMouseMove(TMessage& Message);
  void WMCancelMode(TMessage& Message);
  void CMEnabledChanged(TMessage& Message);
  void CMVisibleChanged(TMessage& Message);
  void CMColorChanged(TMessage& Message);
  void CMFontChanged(TMessage& Message);
  void CMParentColorChanged(TMessage& Message);
  void CMParentFontChanged(TMessage& Message);
  void CMParentShowHintChanged(TMessage& Message);
  void CMHitTest(TMessage& Message);
  void CMCursorChanged(TMessage& Message);

  std::shared_ptr<bool> FAlive = std::make_shared<bool>(true);
  TWinControl* FParent = nullptr;
  TAlign FAlign = alNone;
  std::unique_ptr<TFont> FFont;
  TCursor FCursor = crDefault;
  std::string FHint;
  bool FShowHint = false;
  bool FParentShowHint = true;
  TPopupMenu* FPopupMenu = nullptr;
  TDragMode FDragMode = dmManual;
  TCursor FDragCursor = crDrag;

  TNotifyEvent FOnClick;
  TNotifyEvent FOnDblClick;
  TMouseEvent FOnMouseDown;
  TMouseEvent FOnMouseUp;
  TMouseMoveEvent FOnMouseMove;
  TNotifyEvent FOnResize;
  TStartDragEvent FOnStartDrag;
  TDragOverEvent FOnDragOver;
  TDragDropEvent FOnDragDrop;
  TEndDragEvent FOnEndDrag;
};

// The topmost windowed control above (or at) the control: a form, or a control hosted in a
// foreign window. Null for a windowless control without a parent.
TWinControl* GetRootControl(const TControl* control);
