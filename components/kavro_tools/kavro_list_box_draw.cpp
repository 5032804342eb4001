// Drawing one item: its background or selection colours, the 3-D frame of the selected item, and
// its text aligned in the rectangle left inside the frame.
#include <cstring>

#include "components/kavro_tools/kavro_list_box.h"
#include "components/kavro_tools/text_height.h"
#include "library/graphics/frame3d.h"

namespace {

// The draw-item request as the window sent it, put back however the drawing ends.
class TDrawItemRestore {
 public:
  explicit TDrawItemRestore(DRAWITEMSTRUCT* item) : FItem(item), FSaved(*item) {}
  ~TDrawItemRestore() { *FItem = FSaved; }
  TDrawItemRestore(const TDrawItemRestore&) = delete;
  TDrawItemRestore& operator=(const TDrawItemRestore&) = delete;

 private:
  DRAWITEMSTRUCT* FItem;
  DRAWITEMSTRUCT FSaved;
};

}  // namespace

void TKavroCustomListBox::CNDrawItem(TMessage& Message) {
  auto* item = reinterpret_cast<DRAWITEMSTRUCT*>(Message.LParam);
  if (FSelFrame == sfFocusRect || item == nullptr) {
    Inherited(Message);
    return;
  }
  // Without the focus flag the platform neither hands it to DrawItem nor draws a focus rectangle.
  const TDrawItemRestore restore(item);
  item->itemState &= ~ODS_FOCUS;
  Inherited(Message);
}

void TKavroCustomListBox::DrawItem(int Row, const TRect& Rect, TOwnerDrawState State) {
  // The window asks for a row; the handlers are given the item it shows.
  const int Index = ItemOfRow(Row);
  TCanvas* canvas = Canvas();
  TRect r = Rect;
  if (FSelFrame == sf3D) r = TRect(r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1);
  if (State.Contains(odSelected)) {
    // The solid brush stays: the text output fills the rectangle with it.
    canvas->Brush()->SetColor(FColorSelBG);
    canvas->Font()->SetColor(FColorSel);
    if (FSelFrame == sf3D) Frame3D(canvas, r, clGray, clWhite, 1);
  } else {
    const RECT fill = r;
    FillRect(canvas->Handle(), &fill, canvas->Brush()->Handle());
    canvas->Brush()->SetStyle(bsClear);
  }
  if (OnDrawItem()) {
    OnDrawItem()(this, Index, r, State);
  } else {
    DrawItemText(Index, r);
  }
}

void TKavroCustomListBox::DrawItemText(int Index, TRect Rect) {
  const int textHeight = GetTextHeight(Font()->Handle());
  std::string s;
  GetItemText(Index, s);
  // Above the item's top when the text is taller than the item: TextRect clips it there.
  const int y = Rect.Top + (Rect.Bottom - Rect.Top) / 2 - textHeight / 2 - 1;
  TCanvas* canvas = Canvas();
  HDC dc = canvas->Handle();
  switch (FAlignment) {
    case taLeftJustify:
      SetTextAlign(dc, TA_LEFT);
      if (FSelFrame == sf3D) {
        canvas->TextRect(Rect, Rect.Left + 1, y, s);
      } else {
        canvas->TextRect(Rect, Rect.Left + 2, y + 1, s);
      }
      break;
    case taRightJustify:
      SetTextAlign(dc, TA_RIGHT);
      canvas->TextRect(Rect, Rect.Right - 2, y, s);
      break;
    case taCenter:
      SetTextAlign(dc, TA_CENTER);
      canvas->TextRect(Rect, Rect.Left + (Rect.Right - Rect.Left) / 2, y, s);
      break;
  }
}
