// The edit window's state: creation from its style, the font and its metrics, the formatting
// rectangle, the order of a text change (layout, scroll, paint, EN_UPDATE, EN_CHANGE), the text
// messages, selection and caret.
#include "platform/controls/edit/edit_control.h"

#include <algorithm>
#include <cstring>

#include "platform/controls/edit/edit.h"
#include "platform/controls/parent_notify.h"
#include "platform/gdi/gdi_api.h"
#include "platform/text/utf8.h"

namespace edit {

namespace {

// The default formatting rectangle keeps this gap to the client area's top edge; the side gaps are
// the margins (EM_SETMARGINS), 1 pixel each unless set.
constexpr int kTopGap = 1;
// In dialog units, each a quarter of the average character width: at a width of 7 pixels this is
// 32 * 7 / 4 = 56 pixels.
constexpr int kDefaultTabDu = 32;
constexpr int kMaxExtent = 0x3FFFFFFF;

HFONT SystemFont() {
  return reinterpret_cast<HFONT>(GetStockObject(SYSTEM_FONT));
}

// A screen context with the font selected, for measuring.
class MeasuringDc {
 public:
  explicit MeasuringDc(HFONT font) : dc_(GetDC(nullptr)) {
    if (dc_) old_ = SelectObject(dc_, font);
  }
  ~MeasuringDc() {
    if (!dc_) return;
    if (old_) SelectObject(dc_, old_);
    ReleaseDC(nullptr, dc_);
  }
  MeasuringDc(const MeasuringDc&) = delete;
  MeasuringDc& operator=(const MeasuringDc&) = delete;
  HDC Get() const { return dc_; }

 private:
  HDC dc_;
  HGDIOBJ old_ = nullptr;
};

}  // namespace

EditControl::EditControl(HWND hwnd, const CREATESTRUCT& cs) : hwnd_(hwnd), model_(*this) {
  Create(cs);
}

EditControl::~EditControl() = default;

void EditControl::Create(const CREATESTRUCT& cs) {
  const auto style = static_cast<DWORD>(cs.style);
  multiline_ = (style & ES_MULTILINE) != 0;
  // Hiding a bar takes its style bit away, so whether the edit has bars is decided here, once.
  hasVScroll_ = (style & WS_VSCROLL) != 0;
  hasHScroll_ = (style & WS_HSCROLL) != 0;
  ReadStyle();
  // A password edit is single-line; multi-line edits ignore the style.
  if (!multiline_ && (Style() & ES_PASSWORD)) model_.SetPasswordChar(U'*');
  if (cs.lpszName) model_.SetText(cs.lpszName);
  // Last, so that the text just stored is measured with the real font and the first formatting
  // rectangle is set. The text went straight into the model, so this path sends no EN_CHANGE.
  SetFont(nullptr, false);
}

// Asked of the window at each call, so a style bit changed later counts at the next use, unlike
// the three flags that Create stores.
DWORD EditControl::Style() const {
  return static_cast<DWORD>(GetWindowLong(hwnd_, GWL_STYLE));
}

bool EditControl::ReadOnly() const {
  return (Style() & ES_READONLY) != 0;
}

bool EditControl::Wrapping() const {
  return multiline_ && !hasHScroll_ && !(Style() & ES_AUTOHSCROLL);
}

void EditControl::ReadStyle() {
  const DWORD style = Style();
  if (style & ES_UPPERCASE)
    model_.SetCaseMode(CaseMode::Upper);
  else if (style & ES_LOWERCASE)
    model_.SetCaseMode(CaseMode::Lower);
  else
    model_.SetCaseMode(CaseMode::AsTyped);
  ApplyLayoutOptions();
}

void EditControl::Measure(std::u32string_view run, int* widths) {
  // Widths from the running extents; from advances learnt before while every one is known.
  long long extent = 0;
  std::size_t known = 0;
  // Mostly ASCII with every advance learnt and none negative: each width is then its advance.
  for (const int* ascii = advances_.Ascii(); known < run.size() && run[known] < 128 && ascii[run[known]] >= 0;
       ++known) {
    widths[known] = ascii[run[known]];
    extent += widths[known];
  }
  int previous = static_cast<int>(extent);
  for (int advance = 0; known < run.size() && advances_.Find(text::AsCodePoint(run[known]), advance); ++known) {
    extent += advance;
    const int at = static_cast<int>(extent);
    widths[known] = std::max(0, at - previous);
    previous = std::max(previous, at);
  }
  if (known == run.size()) return;

  const std::string utf8 = text::EncodeUtf8(run);
  std::vector<int> extents(run.size(), 0);
  MeasuringDc dc(font_ ? font_ : SystemFont());
  int fit = 0;
  SIZE size;
  if (!dc.Get() || !GetTextExtentExPoint(dc.Get(), utf8.data(), static_cast<int>(utf8.size()), kMaxExtent, &fit,
                                         extents.data(), &size)) {
    std::fill(widths, widths + run.size(), avgCharWidth_);
    return;
  }
  previous = 0;
  for (std::size_t i = 0; i < run.size(); ++i) {
    widths[i] = std::max(0, extents[i] - previous);
    previous = std::max(previous, extents[i]);
  }
  // Far from the ends of int the steps between extents are the advances themselves.
  constexpr int kFar = 1 << 30;
  if (std::all_of(extents.begin(), extents.end(), [](int e) { return e > -kFar && e < kFar; }))
    for (std::size_t i = 0; i < run.size(); ++i)
      advances_.Learn(text::AsCodePoint(run[i]), extents[i] - (i == 0 ? 0 : extents[i - 1]));
}

void EditControl::SetFont(HFONT font, bool redraw) {
  font_ = font;
  advances_.Clear();
  {
    MeasuringDc dc(font_ ? font_ : SystemFont());
    TEXTMETRIC tm;
    if (dc.Get() && GetTextMetrics(dc.Get(), &tm)) {
      lineHeight_ = std::max<int>(1, tm.tmHeight);
      avgCharWidth_ = std::max<int>(1, tm.tmAveCharWidth);
    }
  }
  ApplyLayoutOptions();
  model_.Remeasure();
  if (caretCreated_) CreateOwnCaret();  // the caret follows the line height
  // A new font brings the default rectangle back, as after a resize.
  ResetFormattingRect();
  ScrollCaretIntoView();
  if (redraw) InvalidateRect(hwnd_, nullptr, TRUE);
}

void EditControl::ApplyLayoutOptions() {
  LayoutOptions options;
  options.multiline = multiline_;
  options.wrap = Wrapping();
  options.wrapWidth = RectWidth();
  options.defaultTab = DialogUnitsToPixels(kDefaultTabDu);
  // A single stop replaces the default tab distance; two or more are passed on as separate stops
  // beside the standard distance.
  if (tabStopsDu_.size() == 1) {
    options.defaultTab = DialogUnitsToPixels(tabStopsDu_[0]);
  } else {
    for (int du : tabStopsDu_) options.tabStops.push_back(DialogUnitsToPixels(du));
  }
  model_.SetLayoutOptions(options);
}

void EditControl::ResetFormattingRect() {
  RECT client;
  GetClientRect(hwnd_, &client);
  RECT r{client.left + leftMargin_, client.top + kTopGap, client.right - rightMargin_, client.bottom};
  r.right = std::max(r.left, r.right);
  r.bottom = std::max(r.top, r.bottom);
  SetFormattingRect(r, false);
}

// Layout goes first because the wrap width is the rectangle's width; a wider one can leave fewer
// lines, so the scroll position is clamped only afterwards, and the caret is placed last, from the
// result.
void EditControl::SetFormattingRect(const RECT& rect, bool redraw) {
  rect_ = rect;
  rect_.right = std::max(rect_.left, rect_.right);
  rect_.bottom = std::max(rect_.top, rect_.bottom);
  ApplyLayoutOptions();
  ClampScroll();
  UpdateScrollBars();
  UpdateCaret();
  if (redraw) InvalidateRect(hwnd_, nullptr, TRUE);
}

bool EditControl::Notify(WORD code) {
  // After WM_NCDESTROY the handle may already name another window.
  return alive_ && controls::NotifyParent(hwnd_, code) && alive_;
}

// EN_UPDATE goes out before the repaint and EN_CHANGE after it. Either may end the window, hence
// the early returns. An outcome that is truncated but not changed still sends EN_MAXTEXT.
void EditControl::TextChanged(const ChangeOutcome& outcome) {
  if (outcome.changed) {
    goalX_ = -1;
    ClampScroll();
    ScrollCaretIntoView();
    UpdateScrollBars();
    UpdateCaret();
    InvalidateRect(hwnd_, nullptr, TRUE);
    if (!Notify(EN_UPDATE)) return;
    UpdateWindow(hwnd_);
    if (!Notify(EN_CHANGE)) return;
  }
  if (outcome.truncated) Notify(EN_MAXTEXT);
}

void EditControl::OutOfMemory() {
  if (!alive_) return;
  ClampScroll();
  UpdateScrollBars();
  UpdateCaret();
  InvalidateRect(hwnd_, nullptr, TRUE);
  Notify(EN_ERRSPACE);
}

void EditControl::SetText(std::string_view utf8) {
  // A long text makes the hidden vertical bar appear, which narrows the lines: until then only as
  // many lines as show that the bar is needed are laid out (UpdateScrollBars lays out the rest).
  const bool barMayCome = multiline_ && hasVScroll_ && Wrapping() && !(Style() & WS_VSCROLL);
  model_.SetText(utf8, barMayCome ? static_cast<std::size_t>(VisibleLines()) + 1 : EditLayout::kAllLines);
  caretAtLineEnd_ = false;
  firstLine_ = 0;
  xOffset_ = 0;
  TextChanged(ChangeOutcome{true, false});
}

LRESULT EditControl::GetText(WPARAM size, char* buffer) const {
  if (size == 0 || !buffer) return 0;
  const std::string formatted = formatLines_ && multiline_ ? model_.FormattedUtf8() : std::string();
  const std::string& text = formatLines_ && multiline_ ? formatted : model_.Text().Utf8();
  // size counts the terminating null. For "aé" (3 bytes) and size 3, n starts at 2, lands on the
  // second byte of é and drops to 1, so only "a" is copied.
  std::size_t n = std::min<std::size_t>(size - 1, text.size());
  // A short buffer gets whole code points only.
  while (n > 0 && n < text.size() && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
  std::memcpy(buffer, text.data(), n);
  buffer[n] = '\0';
  return static_cast<LRESULT>(n);
}

LRESULT EditControl::GetTextLength() const {
  if (formatLines_ && multiline_) return static_cast<LRESULT>(model_.FormattedUtf8Size());
  return static_cast<LRESULT>(model_.Text().Utf8Size());
}

void EditControl::ReplaceSelection(std::string_view utf8, bool canUndo) {
  caretAtLineEnd_ = false;
  TextChanged(model_.ReplaceSelection(utf8, ChangeKind::Other, canUndo));
}

void EditControl::Undo() {
  if (!CanChange() || !model_.CanUndo()) return;
  caretAtLineEnd_ = false;
  model_.Undo();
  TextChanged(ChangeOutcome{true, false});
}

void EditControl::Select(std::size_t anchor, std::size_t caret, bool atLineEnd) {
  const Selection before = model_.Sel();
  model_.SetSelection(anchor, caret);
  caretAtLineEnd_ = atLineEnd;
  const Selection& after = model_.Sel();
  // A caret that moves with nothing selected before or after changes no highlight, so no repaint
  // is needed. before must be a copy, as SetSelection alters the model.
  if (before != after && !(before.Empty() && after.Empty())) InvalidateRect(hwnd_, nullptr, TRUE);
  ScrollCaretIntoView();
  UpdateCaret();
}

void EditControl::CreateOwnCaret() {
  CreateCaret(hwnd_, nullptr, 1, lineHeight_);
  caretCreated_ = true;
  // A new caret starts hidden; the flag has to say so or UpdateCaret would not show it.
  caretShown_ = false;
  UpdateCaret();
}

void EditControl::UpdateCaret() {
  if (!focused_ || !caretCreated_) return;
  const POINT pt = PointOf(model_.Sel().caret, caretAtLineEnd_);
  SetCaretPos(pt.x, pt.y);
  const bool visible =
      pt.y + lineHeight_ > rect_.top && pt.y < rect_.bottom && pt.x >= rect_.left && pt.x <= rect_.right;
  // Hides add up in the system, so ShowCaret and HideCaret are called only when the visibility
  // changes.
  if (visible && !caretShown_) ShowCaret(hwnd_);
  if (!visible && caretShown_) HideCaret(hwnd_);
  caretShown_ = visible;
}

}  // namespace edit
