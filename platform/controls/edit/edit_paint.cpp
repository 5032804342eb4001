// Erasing and painting the edit window. The erase alone draws the background; painting draws only
// text and the selection, inside the formatting rectangle, so that windows drawn over the edit by a
// subclass do not flicker.
#include <algorithm>

#include "platform/controls/edit/edit.h"
#include "platform/controls/edit/edit_control.h"
#include "platform/gdi/gdi_api.h"
#include "platform/gdi/sys_colors.h"
#include "platform/text/utf8.h"

namespace edit {

HBRUSH EditControl::AskParentForColors(HDC dc) const {
  const bool staticLook = ReadOnly() || !IsWindowEnabled(hwnd_);
  HBRUSH brush = nullptr;
  if (const HWND parent = GetParent(hwnd_))
    brush = reinterpret_cast<HBRUSH>(SendMessage(parent, staticLook ? WM_CTLCOLORSTATIC : WM_CTLCOLOREDIT,
                                                 reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(hwnd_)));
  if (!brush) {
    // The parent left the colours to us.
    const int background = staticLook ? COLOR_BTNFACE : COLOR_WINDOW;
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    SetBkColor(dc, GetSysColor(background));
    brush = GetSysColorBrush(background);
  }
  return brush;
}

LRESULT EditControl::EraseBackground(HDC dc) {
  const HBRUSH brush = AskParentForColors(dc);
  if (!alive_) return 1;
  RECT client;
  GetClientRect(hwnd_, &client);
  FillRect(dc, &client, brush);
  return 1;
}

void EditControl::Paint(HDC dc) {
  AskParentForColors(dc);
  if (!alive_) return;
  if (!IsWindowEnabled(hwnd_)) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
  const int saved = SaveDC(dc);
  SelectObject(dc, font_ ? font_ : reinterpret_cast<HFONT>(GetStockObject(SYSTEM_FONT)));
  SetBkMode(dc, TRANSPARENT);
  SetTextAlign(dc, TA_LEFT | TA_TOP);
  IntersectClipRect(dc, rect_.left, rect_.top, rect_.right, rect_.bottom);
  const bool showSelection = focused_ || (Style() & ES_NOHIDESEL);
  const std::size_t count = model_.Layout().LineCount();
  for (auto line = static_cast<std::size_t>(firstLine_); line < count && LineTop(line) < rect_.bottom; ++line)
    PaintLine(dc, line, showSelection);
  if (ShowsCueBanner()) PaintCueBanner(dc);
  RestoreDC(dc, saved);
}

bool EditControl::ShowsCueBanner() const {
  return !cueBanner_.empty() && model_.Text().Empty() && (!focused_ || cueWhenFocused_);
}

// The hint sits where the first line's text would, in the edit's alignment, in grey.
void EditControl::PaintCueBanner(HDC dc) {
  SIZE size{};
  GetTextExtentPoint32(dc, cueBanner_.c_str(), static_cast<int>(cueBanner_.size()), &size);
  const int room = RectWidth() - size.cx;
  const DWORD style = Style();
  int x = rect_.left;
  if (style & ES_CENTER) {
    x += std::max(0, room / 2);
  } else if (style & ES_RIGHT) {
    x += std::max(0, room - 1);
  }
  SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
  TextOut(dc, x, LineTop(0), cueBanner_.c_str(), static_cast<int>(cueBanner_.size()));
}

void EditControl::PaintLine(HDC dc, std::size_t line, bool showSelection) {
  const EditLayout& layout = model_.Layout();
  const VisualLine& l = layout.Line(line);
  const EditText& shown = model_.Shown();
  const int left = LineLeft(line);
  const int top = LineTop(line);

  std::size_t selStart = 0;
  std::size_t selEnd = 0;
  if (showSelection && !model_.Sel().Empty()) {
    selStart = std::clamp(model_.Sel().Start(), l.start, l.End());
    selEnd = std::clamp(model_.Sel().End(), l.start, l.End());
  }
  if (selStart < selEnd) {
    const RECT highlight{left + layout.XOf(line, selStart), top, left + layout.XOf(line, selEnd), top + lineHeight_};
    FillRect(dc, &highlight, GetSysColorBrush(COLOR_HIGHLIGHT));
  }

  // Runs of drawable text, split at tabs, control characters and the ends of the selection; what
  // lies left or right of the rectangle is not drawn at all.
  const COLORREF normal = GetTextColor(dc);
  int x = 0;
  // Passed whole, a block of widths at a time where it can: far into a long line most lies left.
  const std::size_t from = layout.Advance(l.start, l.End(), rect_.left - left, x);
  std::size_t runStart = from;
  int runX = x;
  const auto flush = [&](std::size_t end) {
    if (end <= runStart) return;
    const bool selected = runStart >= selStart && runStart < selEnd;
    SetTextColor(dc, selected ? GetSysColor(COLOR_HIGHLIGHTTEXT) : normal);
    const std::string utf8 = shown.Utf8(runStart, end);
    TextOut(dc, left + runX, top, utf8.data(), static_cast<int>(utf8.size()));
  };
  for (std::size_t i = from;; ++i) {
    const bool atEnd = i == l.End() || left + x > rect_.right;
    const bool skipped = !atEnd && (shown.At(i) == U'\t' || IsInvisibleControl(shown.At(i)));
    if (atEnd || skipped || i == selStart || i == selEnd) {
      flush(i);
      runStart = i;
      runX = x;
    }
    if (atEnd) break;
    const int w = layout.AdvanceAt(i, x);
    x += w;
    if (skipped || left + x <= rect_.left) {
      runStart = i + 1;
      runX = x;
    }
  }
  SetTextColor(dc, normal);
}

}  // namespace edit
