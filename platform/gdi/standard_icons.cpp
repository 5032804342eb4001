// The message box icons, drawn as shapes rather than loaded: error, question, warning, information.
#include <initializer_list>
#include <vector>

#include "platform/gdi/frame_paint.h"

namespace {

constexpr int kIconSize = 32;

// Pens and brushes made for one icon and freed with it; the context's state is saved around it.
class IconPainter {
 public:
  IconPainter(HDC dc, int x, int y) : dc_(dc), x_(x), y_(y) {
    // Saved before anything is selected, so the destructor can bring back the caller's pen, brush,
    // position and raster operation.
    saved_ = SaveDC(dc_);
    SetROP2(dc_, R2_COPYPEN);
  }
  ~IconPainter() {
    // The state is restored first, which takes the icon's own pens and brushes out of the context;
    // deleting them before that would delete objects still selected.
    RestoreDC(dc_, saved_);
    for (HGDIOBJ o : made_) DeleteObject(o);
  }
  IconPainter(const IconPainter&) = delete;
  IconPainter& operator=(const IconPainter&) = delete;

  // Replaces the current pen and brush for the shapes that follow. The earlier pair stays in made_
  // until the destructor runs.
  void Use(COLORREF outline, COLORREF fill) {
    HPEN pen = CreatePen(PS_SOLID, 1, outline);
    HBRUSH brush = CreateSolidBrush(fill);
    SelectObject(dc_, pen);
    SelectObject(dc_, brush);
    made_.push_back(pen);
    made_.push_back(brush);
  }
  void Disc(int left, int top, int right, int bottom) { Ellipse(dc_, x_ + left, y_ + top, x_ + right, y_ + bottom); }
  void Shape(std::initializer_list<POINT> points) {
    std::vector<POINT> pts;
    for (POINT p : points) pts.push_back(POINT{x_ + p.x, y_ + p.y});
    Polygon(dc_, pts.data(), static_cast<int>(pts.size()));
  }
  // Leaves its pen selected, so a shape drawn afterwards needs a new call to Use for its outline.
  void ThickLine(COLORREF color, int width, POINT a, POINT b) {
    HPEN pen = CreatePen(PS_SOLID, width, color);
    SelectObject(dc_, pen);
    made_.push_back(pen);
    MoveToEx(dc_, x_ + a.x, y_ + a.y, nullptr);
    LineTo(dc_, x_ + b.x, y_ + b.y);
  }
  // Each row ends at its null character, so rows may differ in length. Characters other than X
  // leave the pixel as it is.
  void Mask(const char* const* rows, int count, int left, int top, COLORREF color) {
    for (int r = 0; r < count; ++r)
      for (int c = 0; rows[r][c]; ++c)
        if (rows[r][c] == 'X') SetPixel(dc_, x_ + left + c, y_ + top + r, color);
  }

 private:
  HDC dc_;
  int x_;
  int y_;
  int saved_ = 0;
  std::vector<HGDIOBJ> made_;
};

constexpr COLORREF kShadow = RGB(128, 128, 128);

constexpr const char* kQuestionMark[] = {
    "..XXXXXX..", ".XXXXXXXX.", "XXX....XXX", "XXX....XXX", ".......XXX", "......XXX.", ".....XXX..",
    "....XXX...", "....XXX...", "....XXX...", "..........", "....XXX...", "....XXX...", "....XXX...",
};
constexpr const char* kExclamationMark[] = {
    ".XX.", "XXXX", "XXXX", "XXXX", "XXXX", "XXXX", "XXXX", ".XX.", ".XX.", ".XX.", "....", ".XX.", "XXXX", ".XX.",
};
constexpr const char* kInformationMark[] = {
    "..XXX.", "..XXX.", "......", "XXXXX.", "..XXX.", "..XXX.", "..XXX.",
    "..XXX.", "..XXX.", "..XXX.", "..XXX.", "..XXX.", "XXXXXX",
};

// Takes the row count from the array type, so a mark can gain or lose rows without a separate
// number to update.
template <std::size_t N>
constexpr int Rows(const char* const (&)[N]) {
  return static_cast<int>(N);
}

}  // namespace

BOOL DrawStandardIcon(HDC dc, int x, int y, int iconId) {
  // Checked before the painter exists, so an unknown icon leaves the context untouched.
  if (iconId != IDI_ERROR && iconId != IDI_QUESTION && iconId != IDI_WARNING && iconId != IDI_INFORMATION) return FALSE;
  if (GetTextColor(dc) == CLR_INVALID) return FALSE;  // not a context
  IconPainter p(dc, x, y);
  switch (iconId) {
    case IDI_ERROR:
      p.Use(kShadow, kShadow);
      // The shadow goes first and the face over it, three pixels up and left, leaving a grey rim
      // at the lower right. The two boxes, 3 to 32 and 0 to 29, together fill the 32-pixel icon.
      p.Disc(3, 3, kIconSize, kIconSize);
      p.Use(RGB(128, 0, 0), RGB(255, 0, 0));
      p.Disc(0, 0, kIconSize - 3, kIconSize - 3);
      p.ThickLine(RGB(255, 255, 255), 3, POINT{9, 9}, POINT{20, 20});
      // Lines leave out their end point, so the strokes run from 9 to 19 in x and y and the cross
      // is symmetric.
      p.ThickLine(RGB(255, 255, 255), 3, POINT{19, 9}, POINT{8, 20});
      break;
    case IDI_QUESTION:
      p.Use(kShadow, kShadow);
      p.Disc(3, 3, kIconSize, kIconSize);
      p.Use(RGB(0, 0, 128), RGB(0, 0, 255));
      p.Disc(0, 0, kIconSize - 3, kIconSize - 3);
      // Ten columns from 9 and fourteen rows from 7 cover 9 to 18 and 7 to 20, about the middle of
      // the 29-pixel disc.
      p.Mask(kQuestionMark, Rows(kQuestionMark), 9, 7, RGB(255, 255, 255));
      break;
    case IDI_WARNING:
      p.Use(kShadow, kShadow);
      p.Shape({{17, 3}, {31, 31}, {3, 31}});
      p.Use(RGB(0, 0, 0), RGB(255, 255, 0));
      // The same triangle as the shadow, moved two pixels left and three up.
      p.Shape({{15, 0}, {29, 28}, {1, 28}});
      p.Mask(kExclamationMark, Rows(kExclamationMark), 13, 10, RGB(0, 0, 0));
      break;
    case IDI_INFORMATION:
      p.Use(kShadow, kShadow);
      p.Disc(3, 3, kIconSize, kIconSize);
      p.Use(RGB(0, 0, 0), RGB(255, 255, 255));
      p.Disc(0, 0, kIconSize - 3, kIconSize - 3);
      p.Mask(kInformationMark, Rows(kInformationMark), 11, 7, RGB(0, 0, 255));
      break;
    default:
      break;
  }
  return TRUE;
}
