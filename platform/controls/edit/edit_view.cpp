// Geometry of the edit window: where lines and positions are in client coordinates, hit testing,
// keeping the caret in view, scroll requests and the window scroll bars.
#include <algorithm>

#include "platform/controls/edit/edit.h"
#include "platform/controls/edit/edit_control.h"
#include "platform/controls/edit/edit_navigation.h"

namespace edit {

namespace {

// Rounds down for negative a too, where plain division rounds towards zero. With b = 16, a = -1
// gives -1, so a point just above the rectangle counts as the line before, not the first visible
// one. b must be positive.
int FloorDiv(int a, int b) {
  return a >= 0 ? a / b : -((-a + b - 1) / b);
}

}  // namespace

int EditControl::VisibleLines() const {
  // Counts whole lines only, but at least one, so that paging moves even in a rectangle lower than
  // a line.
  return std::max(1, (rect_.bottom - rect_.top) / lineHeight_);
}

int EditControl::AlignOffset(std::size_t line) const {
  // A line wider than the rectangle gets offset 0 in every alignment, so its start stays reachable
  // by scrolling. With 200 pixels of width and a line of 50, centring gives 75 and right alignment
  // 149.
  const DWORD style = Style();
  const int room = RectWidth() - model_.Layout().Line(line).width;
  if (style & ES_CENTER) return std::max(0, room / 2);
  // One pixel stays free for the caret after the last character.
  if (style & ES_RIGHT) return std::max(0, room - 1);
  return 0;
}

int EditControl::LineLeft(std::size_t line) const {
  return rect_.left + AlignOffset(line) - xOffset_;
}

int EditControl::LineTop(std::size_t line) const {
  return rect_.top + (static_cast<int>(line) - firstLine_) * lineHeight_;
}

std::size_t EditControl::DisplayLine(std::size_t pos, bool atLineEnd) const {
  const EditLayout& layout = model_.Layout();
  const std::size_t line = layout.LineFromChar(pos);
  // At a wrap one position is both the end of a line and the start of the next; atLineEnd picks
  // the earlier line. A line that ends in a hard break has a breakLength, and there the position
  // after the break belongs to the next line alone.
  if (atLineEnd && line > 0 && layout.Line(line).start == pos && layout.Line(line - 1).breakLength == 0)
    return line - 1;
  return line;
}

POINT EditControl::PointOf(std::size_t pos, bool atLineEnd) const {
  const std::size_t line = DisplayLine(pos, atLineEnd);
  return POINT{LineLeft(line) + model_.Layout().XOf(line, pos), LineTop(line)};
}

std::size_t EditControl::PositionAt(POINT pt, bool* atLineEnd) const {
  const EditLayout& layout = model_.Layout();
  const int last = static_cast<int>(layout.LineCount()) - 1;
  // Points above or below the text go to the first or last line. The layout must have at least one
  // line, or the clamp's bounds would be reversed.
  const auto line = static_cast<std::size_t>(std::clamp(firstLine_ + FloorDiv(pt.y - rect_.top, lineHeight_), 0, last));
  const std::size_t pos = SnapToGrapheme(model_.Text(), layout.PositionAtX(line, pt.x - LineLeft(line)));
  if (atLineEnd) {
    const VisualLine& l = layout.Line(line);
    *atLineEnd = pos == l.End() && l.breakLength == 0 && static_cast<int>(line) < last;
  }
  return pos;
}

int EditControl::MaxFirstLine() const {
  if (!multiline_) return 0;
  return std::max(0, static_cast<int>(model_.Layout().LineCount()) - VisibleLines());
}

int EditControl::MaxXOffset() const {
  if (Wrapping()) return 0;
  // The extra pixel leaves room for the caret after the widest line: 300 wide in a rectangle of
  // 200 gives 101.
  return std::max(0, model_.Layout().WidestLine() + 1 - RectWidth());
}

// Corrects the fields only; unlike ScrollTo it neither repaints nor updates the bars or the caret.
void EditControl::ClampScroll() {
  firstLine_ = std::clamp(firstLine_, 0, MaxFirstLine());
  xOffset_ = std::clamp(xOffset_, 0, MaxXOffset());
}

void EditControl::ScrollCaretIntoView() {
  const std::size_t caret = model_.Sel().caret;
  const std::size_t line = DisplayLine(caret, caretAtLineEnd_);
  int first = firstLine_;
  int x = xOffset_;
  if (multiline_) {
    const int l = static_cast<int>(line);
    if (l < first) first = l;
    if (l >= first + VisibleLines()) first = l - VisibleLines() + 1;
  }
  if (!Wrapping()) {
    // Jumps of a quarter of the width spare a scroll for every character typed at the edge.
    const int cx = AlignOffset(line) + model_.Layout().XOf(line, caret);
    // cx is measured from the unscrolled left edge, so it compares directly with x. With w = 200
    // and x = 0, a caret at 200 gives x = 51 and lands 149 pixels into the view, unless MaxXOffset
    // allows less.
    const int w = RectWidth();
    if (cx < x) x = std::max(0, cx - w / 4);
    if (cx > x + w - 1) x = cx - w + 1 + w / 4;
    x = std::min(x, MaxXOffset());
  }
  ScrollTo(first, x);
}

// Clamps the request and returns whether the view moved. The fields are set before
// UpdateScrollBars, which reads them for the thumb positions.
bool EditControl::ScrollTo(int firstLine, int xOffset) {
  firstLine = std::clamp(firstLine, 0, MaxFirstLine());
  xOffset = std::clamp(xOffset, 0, MaxXOffset());
  if (firstLine == firstLine_ && xOffset == xOffset_) return false;
  firstLine_ = firstLine;
  xOffset_ = xOffset;
  InvalidateRect(hwnd_, nullptr, TRUE);
  UpdateScrollBars();
  UpdateCaret();
  return true;
}

int EditControl::ScrollRequest(int bar, WORD request, int thumb) {
  if (bar == SB_VERT) {
    if (!multiline_) return 0;
    int first = firstLine_;
    switch (request) {
      case SB_LINEUP:
        first -= 1;
        break;
      case SB_LINEDOWN:
        first += 1;
        break;
      case SB_PAGEUP:
        first -= VisibleLines();
        break;
      case SB_PAGEDOWN:
        first += VisibleLines();
        break;
      case SB_THUMBPOSITION:
      case SB_THUMBTRACK:
        first = thumb;
        break;
      case SB_TOP:
        first = 0;
        break;
      case SB_BOTTOM:
        first = MaxFirstLine();
        break;
      default:
        return 0;
    }
    const int before = firstLine_;
    ScrollTo(first, xOffset_);
    return firstLine_ - before;
  }
  int x = xOffset_;
  // The horizontal requests share their values with the vertical ones (SB_LINELEFT equals
  // SB_LINEUP), so the same names serve here.
  switch (request) {
    case SB_LINEUP:
      x -= avgCharWidth_;
      break;
    case SB_LINEDOWN:
      x += avgCharWidth_;
      break;
    case SB_PAGEUP:
      x -= RectWidth();
      break;
    case SB_PAGEDOWN:
      x += RectWidth();
      break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
      x = thumb;
      break;
    case SB_TOP:
      x = 0;
      break;
    case SB_BOTTOM:
      x = MaxXOffset();
      break;
    default:
      return 0;
  }
  const int before = xOffset_;
  ScrollTo(firstLine_, x);
  return xOffset_ - before;
}

void EditControl::UpdateScrollBars() {
  // Showing or hiding a bar resizes the client area, which re-wraps the text and comes back here;
  // the nested call only asks for another pass, and a few passes end any back-and-forth.
  if (updatingScrollBars_) {
    scrollBarsStale_ = true;
    return;
  }
  updatingScrollBars_ = true;
  for (int pass = 0; pass < 3; ++pass) {
    scrollBarsStale_ = false;
    SetScrollBars();
    if (!scrollBarsStale_) break;
  }
  updatingScrollBars_ = false;
  // The bars are settled, and with them the width: a text laid out only far enough to show that
  // the vertical bar is needed is laid out whole (at once, if the bar did not change the width).
  if (model_.Layout().Partial()) {
    model_.CompleteLayout();
    ClampScroll();
    UpdateScrollBars();
  }
}

void EditControl::SetScrollBars() {
  if (multiline_ && hasVScroll_) {
    SCROLLINFO si;
    si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    si.nMin = 0;
    // nMax is inclusive and the bar's furthest position is nMax - nPage + 1: 20 lines with 6
    // visible give 19 - 6 + 1 = 14, the same as MaxFirstLine.
    si.nMax = static_cast<int>(model_.Layout().LineCount()) - 1;
    si.nPage = static_cast<UINT>(VisibleLines());
    si.nPos = firstLine_;
    SetScrollInfo(hwnd_, SB_VERT, &si, TRUE);
  }
  if (hasHScroll_) {
    SCROLLINFO si;
    si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    si.nMin = 0;
    // When the text fits, the range equals the page and the furthest position is 0. Otherwise it
    // matches MaxXOffset: 300 - 200 + 1 = 101.
    si.nMax = std::max(model_.Layout().WidestLine(), RectWidth() - 1);
    si.nPage = static_cast<UINT>(std::max(0, RectWidth()));
    si.nPos = xOffset_;
    SetScrollInfo(hwnd_, SB_HORZ, &si, TRUE);
  }
}

}  // namespace edit
