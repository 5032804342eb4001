// Stock objects: created on first use, permanent, shared by every context.
#include <cstring>
#include <vector>

#include "platform/gdi/gdi_objects.h"

namespace gdi {

namespace {

// Holds the stock objects by value, so their addresses stay fixed and the handles given out point
// straight into this one set.
struct StockSet {
  BrushImpl brushes[6];  // WHITE_BRUSH .. NULL_BRUSH
  PenImpl pens[3];       // WHITE_PEN .. NULL_PEN
  FontImpl systemFont;
  FontImpl guiFont;
  BrushImpl dcBrush;
  PenImpl dcPen;
  BitmapImpl bitmap;

  StockSet() {
    const COLORREF grays[5] = {RGB(255, 255, 255), RGB(192, 192, 192), RGB(128, 128, 128), RGB(64, 64, 64), 0};
    // Fills the first five brushes from white to black; the sixth becomes the null brush below.
    for (int i = 0; i < 5; ++i) brushes[i].color = grays[i];
    brushes[NULL_BRUSH].kind = BrushKind::Null;
    pens[0].color = RGB(255, 255, 255);
    pens[1].color = 0;
    pens[2].style = PS_NULL;
    InitUiFont(systemFont, FW_BOLD);
    InitUiFont(guiFont, FW_NORMAL);
    dcBrush.kind = BrushKind::DcColor;
    dcPen.dcColor = true;
    bitmap.pixels = PixelBuffer(1, 1, 0);
    bitmap.monochrome = true;
    for (GdiObject* o : All()) ObjectBook::MakePermanent(o);
  }

  static void InitUiFont(FontImpl& f, LONG weight) {
    f.logFont.lfHeight = -11;
    f.logFont.lfWeight = weight;
    // The limit leaves the last character of the array unwritten; the name is far shorter, so
    // strncpy pads it with zeros.
    std::strncpy(f.logFont.lfFaceName, "MS Sans Serif", LF_FACESIZE - 1);
  }

  // The constructor makes permanent exactly what is listed here, so a new member has to be added
  // to this list as well.
  std::vector<GdiObject*> All() {
    std::vector<GdiObject*> all;
    for (auto& b : brushes) all.push_back(&b);
    for (auto& p : pens) all.push_back(&p);
    all.insert(all.end(), {&systemFont, &guiFont, &dcBrush, &dcPen, &bitmap});
    return all;
  }
};

// The local static is built on the first call, and the language guarantees that this happens once
// even with several threads.
StockSet& Stock() {
  static StockSet stock;
  return stock;
}

}  // namespace

BitmapImpl* StockBitmap() {
  return &Stock().bitmap;
}

BrushImpl* StockBrush(int which) {
  if (which >= WHITE_BRUSH && which <= NULL_BRUSH) return &Stock().brushes[which];
  return which == DC_BRUSH ? &Stock().dcBrush : nullptr;
}

PenImpl* StockPen(int which) {
  // Pen numbers do not start at zero, hence the subtraction.
  if (which >= WHITE_PEN && which <= NULL_PEN) return &Stock().pens[which - WHITE_PEN];
  return which == DC_PEN ? &Stock().dcPen : nullptr;
}

FontImpl* StockFont(int which) {
  if (which == SYSTEM_FONT) return &Stock().systemFont;
  if (which == DEFAULT_GUI_FONT) return &Stock().guiFont;
  return nullptr;
}

}  // namespace gdi

// Tries each family in turn and relies on their numbers not overlapping; an unknown number gives
// null.
HGDIOBJ GetStockObject(int which) {
  if (gdi::BrushImpl* b = gdi::StockBrush(which)) return b;
  if (gdi::PenImpl* p = gdi::StockPen(which)) return p;
  return gdi::StockFont(which);
}
