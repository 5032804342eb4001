// The drop list's drop-down list: an owner-drawn list box that lives as long as its drop list and
// has a window only while a host form (TfrmDrp) holds it. It places its host on the screen next
// to the drop list when it is about to show, selects the item under the mouse, captures the mouse
// and scrolls while a button is held, and hands the chosen item to the drop list on release. It
// never keeps the focus: the drop list keeps the focus and the caret while the list is open.
//
// Parts: drop_list_lb.cpp (creation, placement), drop_list_lb_mouse.cpp (tracking, the scroll
// timer, the release, the drag taken over from the drop button).
#pragma once

#include "components/kavro_drop_lst/drop_list_types.h"
#include "components/kavro_tools/kavro_list_box.h"

class TKavroDropList;

class TDropListLB : public TKavroCustomListBox {
  KAVRO_CLASS(TDropListLB, TKavroCustomListBox)
  KAVRO_MESSAGES(TDropListLB)

 public:
  explicit TDropListLB(TKavroDropList* ADropList);

  bool AutoPos() const { return FAutoPos; }
  void SetAutoPos(bool value) { FAutoPos = value; }
  TDropDoOn DoOnClick() const { return FDoOnClick; }
  void SetDoOnClick(TDropDoOn value);
  TDropDoOn DoOnReturnKey() const { return FDoOnReturnKey; }
  void SetDoOnReturnKey(TDropDoOn value);
  TDropAt DropAt() const { return FDropAt; }
  void SetDropAt(TDropAt value) { FDropAt = value; }
  // The most items shown at once.
  int DropRows() const { return FDropRows; }
  void SetDropRows(int value) { FDropRows = value; }
  // The list's offsets from the drop list (Left, Top) and its width (Right - Left).
  const TRect& DropRect() const { return FDropRect; }
  void SetDropRectLeft(int value) { FDropRect.Left = value; }
  void SetDropRectTop(int value) { FDropRect.Top = value; }
  void SetDropRectRight(int value) { FDropRect.Right = value; }
  const TMethodPtr<void()>& OnAutoPos() const { return FOnAutoPos; }
  void SetOnAutoPos(TMethodPtr<void()> value) { FOnAutoPos = value; }
  // False from each placement until the first mouse move over the list.
  bool TrackMouse() const { return FTrackMouse; }

  // A press on the drop list's button dragged into the list: the list takes the mouse as if
  // pressed there, selects the row under Pos, and on release takes an item only when released
  // over one.
  void TakeOverButtonDrag(TPoint Pos);

  // While open: the list's height follows its rows (at least one, at most its opening height), on
  // the side it opened on with the edge there kept against the drop list. For a row filter.
  void FitToRows();

  // The drop list's popup menu, when the owner is one.
  TPopupMenu* GetPopupMenu() const override;

 protected:
  void WndProc(TMessage& Message) override;
  void CreateParams(TCreateParams& Params) override;
  void CreateWnd() override;
  void DrawItemText(int Index, TRect Rect) override;
  void RowFilterDropped() override { FitToRows(); }

  bool FAutoPos = true;
  bool FTrackMouse = false;
  TDropDoOn FDoOnClick = doDefault;
  TDropDoOn FDoOnReturnKey = doDefault;
  int FDropRows = 8;
  TDropAt FDropAt = daBelow;
  TRect FDropRect;
  TMethodPtr<void()> FOnAutoPos;
  bool FButtonDrag = false;       // the press that holds the mouse was on the drop button
  TDropAt FPlacedSide = daBelow;  // the side the open list was placed on

 private:
  static void DefineClass(TClassDefinition<TDropListLB>& c);
  TKavroDropList* DropList() const;
  // Places the host form and the list on the screen next to the drop list.
  void Place();
  // The host's screen bounds for Rows rows: on KeepSide when given, else the side the room allows;
  // Side tells which it is.
  TRect Placement(int Rows, const TDropAt* KeepSide, TDropAt& Side);
  // Gives the host and the list the bounds; false when that freed the list.
  bool ApplyPlacement(const TRect& Bounds);
  void AutoScrollTick();

  void CMEnter(TMessage& Message);
  void CMShowingChanged(TMessage& Message);
  void WMLButtonDown(TMessage& Message);
  void WMLButtonUp(TMessage& Message);
  void WMMouseMove(TMessage& Message);
};
