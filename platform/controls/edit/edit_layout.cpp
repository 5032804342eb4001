// The edit control's lines, in parts:
//   Rebuild / Reflow   measure every code point once, lay out every line (built aside, then taken)
//   Update             splice the widths, lay out again only the lines a change reaches; the lines
//                      after them move by a shift kept at one step (Splice, MoveStep)
//   LayOutFrom         hard lines from a line's start; LayOutHardLine: one line or Wrap
//   BreakWindow        break opportunities and grapheme cuts of a hard line, looked up in windows
//   XOf / PositionAtX  positions and pixels within a line, tabs expanded, long ways block by block
#include "platform/controls/edit/edit_layout.h"

#include <algorithm>
#include <climits>
#include <new>

#include "platform/text/break_finder.h"
#include "platform/text/unicode.h"
#include "platform/text/utf8.h"

namespace edit {

namespace {

const EditText kNoText;
// How far back from a line's start the break rules are given text to look at.
constexpr std::size_t kBreakLookBack = 32;
constexpr std::size_t kBreakLookAhead = 4;

bool IsSpace(char32_t cp) {
  return cp == U' ' || cp == U'\t' || cp == 0x3000 || cp == 0xA0;
}

}  // namespace

bool IsInvisibleControl(char32_t cp) {
  return (cp < 0x20 && cp != U'\t') || cp == 0x7F;
}

EditLayout::EditLayout() = default;
EditLayout::~EditLayout() = default;
EditLayout::EditLayout(EditLayout&&) noexcept = default;
EditLayout& EditLayout::operator=(EditLayout&&) noexcept = default;

// Both build the new state aside and take it only when complete, so that a failure (out of memory)
// leaves the old layout standing. The break finders go along: making them is dear.
GapBuffer<VisualLine> EditLayout::OneEmptyLine() {
  GapBuffer<VisualLine> lines;
  const VisualLine empty;
  lines.Assign(&empty, 1);
  return lines;
}

void EditLayout::Rebuild(const EditText& text, const LayoutOptions& options, CharMeasurer& measurer,
                         std::size_t lineLimit) {
  EditLayout fresh;
  fresh.lineBreaks_ = std::move(lineBreaks_);
  fresh.graphemes_ = std::move(graphemes_);
  try {
    fresh.text_ = &text;
    fresh.options_ = options;
    // Room after the widths as after the text, for the first keys typed.
    fresh.widths_.Assign(nullptr, 0, text.Length() + text.Length() / 16 + 64);
    fresh.widths_.Replace(0, 0, nullptr, text.Length());
    fresh.MeasureRange(0, text.Length(), measurer);
    if (lineLimit == kAllLines) {
      fresh.LayOutAll();
    } else {
      std::vector<VisualLine> lines;
      bool stopped = false;
      fresh.LayOutFrom(
          0, [&](std::size_t) { return stopped = lines.size() >= lineLimit; }, lines);
      fresh.SetLines(std::move(lines));
      fresh.partial_ = stopped;
    }
  } catch (...) {
    lineBreaks_ = std::move(fresh.lineBreaks_);
    graphemes_ = std::move(fresh.graphemes_);
    throw;
  }
  *this = std::move(fresh);
}

void EditLayout::Complete() {
  if (partial_) LayOutAll();
}

void EditLayout::Reflow(const LayoutOptions& options) {
  if (!text_) text_ = &kNoText;
  const LayoutOptions old = options_;
  options_ = options;
  // Without wrapping the width of the rectangle changes no line.
  LayoutOptions sameWidth = options;
  sameWidth.wrapWidth = old.wrapWidth;
  const auto wraps = [](const LayoutOptions& o) { return o.multiline && o.wrap && o.wrapWidth >= 1; };
  if (!partial_ && !wraps(old) && !wraps(options) && sameWidth == old) return;
  try {
    LayOutAll();
  } catch (...) {
    options_ = old;
    throw;
  }
}

void EditLayout::LayOutAll() {
  std::vector<VisualLine> lines;
  LayOutFrom(0, nullptr, lines);
  SetLines(std::move(lines));
}

void EditLayout::SetLines(std::vector<VisualLine> lines) {
  lines_.Assign(lines.data(), lines.size(), lines.size() / 16 + 16);
  step_ = 0;
  shift_ = 0;
  unbroken_ = 0;
  for (const VisualLine& l : lines) unbroken_ += l.breakLength == 0 ? 1 : 0;
  lineWidths_.clear();
  widthsCounted_ = false;
  partial_ = false;
}

void EditLayout::Count(const VisualLine& line, int sign) {
  if (line.breakLength == 0) unbroken_ += static_cast<std::size_t>(sign);
  if (!widthsCounted_) return;
  auto& count = lineWidths_[line.width];
  count += static_cast<std::size_t>(sign);
  if (count == 0) lineWidths_.erase(line.width);
}

void EditLayout::MoveStep(std::size_t index) {
  for (; step_ < index; ++step_) lines_[step_].start += shift_;
  for (; step_ > index; --step_) lines_[step_ - 1].start -= shift_;
}

void EditLayout::Splice(std::size_t first, std::size_t resume, const std::vector<VisualLine>& fresh,
                        std::size_t delta) {
  MoveStep(resume);
  // Room first, so that running out of memory changes nothing.
  lines_.MakeRoom(fresh.size());
  shift_ += delta;
  for (std::size_t i = first; i < resume; ++i) Count(lines_[i], -1);
  for (const VisualLine& l : fresh) Count(l, +1);
  lines_.Replace(first, resume - first, fresh.data(), fresh.size());
  step_ = first + fresh.size();
}

void EditLayout::MeasureRange(std::size_t start, std::size_t count, CharMeasurer& measurer) {
  // Visible runs are measured in one call each; controls stay 0.
  if (count == 0) return;
  const std::size_t end = start + count;
  if (!widths_.Contiguous(start, end)) widths_.MoveGap(end);
  int* widths = widths_.Contiguous(start, end);
  std::u32string scratch;
  const std::u32string_view text = Text().View(start, end, scratch);
  std::size_t i = 0;
  while (i < count) {
    if (text[i] == U'\t' || IsInvisibleControl(text[i])) {
      widths[i++] = 0;
      continue;
    }
    std::size_t j = i;
    while (j < count && text[j] != U'\t' && !IsInvisibleControl(text[j])) ++j;
    measurer.Measure(text.substr(i, j - i), widths + i);
    i = j;
  }
  negativeWidths_ += CountNegative(start, end);
}

std::size_t EditLayout::CountNegative(std::size_t start, std::size_t end) const {
  // Mostly there are none, which the sign of all widths or-ed together shows at a glance.
  const auto count = [](const int* w, std::size_t n) {
    int any = 0;
    for (std::size_t k = 0; k < n; ++k) any |= w[k];
    return any >= 0 ? std::size_t{0} : static_cast<std::size_t>(std::count_if(w, w + n, [](int v) { return v < 0; }));
  };
  if (end <= start) return 0;
  if (const int* w = widths_.Contiguous(start, end)) return count(w, end - start);
  const std::size_t cut = widths_.GapPosition();
  return count(widths_.Contiguous(start, cut), cut - start) + count(widths_.Contiguous(cut, end), end - cut);
}

void EditLayout::Update(std::size_t start, std::size_t removed, std::size_t inserted, CharMeasurer& measurer) {
  if (!text_) text_ = &kNoText;
  const std::size_t oldLength = widths_.Size();
  start = std::min(start, oldLength);
  removed = std::min(removed, oldLength - start);
  negativeWidths_ -= CountNegative(start, start + removed);
  widths_.Replace(start, removed, nullptr, inserted);
  MeasureRange(start, inserted, measurer);
  if (blocksBuilt_) blocks_.Update(start, removed, inserted, Text(), widths_);

  if (!options_.multiline) {
    std::vector<VisualLine> lines;
    LayOutFrom(0, nullptr, lines);
    Splice(0, lines_.Size(), lines, 0);
    return;
  }
  // Lines are laid out again from two lines before the one the change begins in, within its hard
  // line (a line ends where the first character that did not fit stands, and that one lies at most at
  // the start of the line after next), until a new line starts where an old one did, past the change:
  // from such a start on, the old lines hold, shifted.
  // What stands just before the change may read it too: a '\r' that now ends a line with a '\n',
  // break rules that look a few characters ahead.
  std::size_t first = LineFromChar(start - std::min(start, kBreakLookAhead));
  for (int back = 0; back < 2 && Wraps() && first > 0 && lines_[first - 1].breakLength == 0; ++back) --first;
  // Whether a line may break somewhere depends on a little of what precedes it, so old lines are
  // trusted again only a window's look-back after the change.
  const std::size_t changeEnd = start + inserted + kBreakLookBack;
  const std::size_t newLength = Text().Length();
  std::size_t resume = lines_.Size();
  const StopAt stop = [&](std::size_t next) {
    if (next < changeEnd || next >= newLength) return false;  // a last empty line depends on the break before it
    const std::size_t old = next - inserted + removed;
    std::size_t lo = first + 1;
    std::size_t hi = lines_.Size();
    while (lo < hi) {
      const std::size_t mid = lo + (hi - lo) / 2;
      if (Start(mid) < old)
        lo = mid + 1;
      else
        hi = mid;
    }
    if (lo == lines_.Size() || Start(lo) != old) return false;
    resume = lo;
    return true;
  };
  std::vector<VisualLine> fresh;
  LayOutFrom(Start(first), stop, fresh);
  Splice(first, resume, fresh, inserted - removed);
}

void EditLayout::LayOutFrom(std::size_t from, const StopAt& stop, std::vector<VisualLine>& out) const {
  const EditText& text = Text();
  const std::size_t length = text.Length();
  if (!options_.multiline) {
    LayOutHardLine(0, length, 0, nullptr, out);
    return;
  }
  std::size_t a = from;
  while (a < length) {
    const std::size_t nl = text.Find(U'\n', a);
    const std::size_t contentEnd = nl == EditText::npos                 ? length
                                   : (nl > a && text.At(nl - 1) == U'\r') ? nl - 1
                                                                          : nl;
    const std::size_t next = nl == EditText::npos ? length : nl + 1;
    if (LayOutHardLine(a, contentEnd, next - contentEnd, stop, out)) return;
    a = next;
  }
  // A text that is empty or ends with a break has an empty last line.
  if (length == 0 || text.At(length - 1) == U'\n') out.push_back(VisualLine{length, 0, 0, 0});
}

bool EditLayout::LayOutHardLine(std::size_t start, std::size_t contentEnd, std::size_t breakLength, const StopAt& stop,
                                std::vector<VisualLine>& out) const {
  // The width to the line's end, and to the end of its last non-space where wrapping asks.
  int x = 0;
  int content = 0;
  std::size_t contentTo = start;
  if (Wraps()) {
    contentTo = contentEnd;
    while (contentTo > start && IsSpace(Text().At(contentTo - 1))) --contentTo;
    std::size_t i = Advance(start, contentTo, options_.wrapWidth, x);
    // Without negative widths x only grows: crossing the width before the last non-space wraps.
    if (i < contentTo && negativeWidths_ == 0) return Wrap(start, contentEnd, breakLength, stop, out);
    for (; i < contentTo; ++i) x += AdvanceAt(i, x);
    content = x;
  }
  for (std::size_t i = Advance(contentTo, contentEnd, INT_MAX, x); i < contentEnd; ++i) x += AdvanceAt(i, x);
  if (!Wraps() || content <= options_.wrapWidth) {
    out.push_back(VisualLine{start, contentEnd - start, breakLength, x});
    return stop && stop(contentEnd + breakLength);
  }
  return Wrap(start, contentEnd, breakLength, stop, out);
}

namespace {

// Where a hard line may break, looked up in windows around a line's start, so that wrapping a long
// paragraph again from one of its lines does not read the whole paragraph. A window reaches a little
// back (not past the hard line's start): the rules look at what precedes a position too.
class BreakWindow {
 public:
  BreakWindow(const EditText& text, std::size_t contentEnd, text::BreakFinder& lineBreaks,
              text::BreakFinder& graphemes)
      : text_(text), contentEnd_(contentEnd), lineBreaks_(lineBreaks), graphemeFinder_(graphemes) {}

  // The window that answers whether a line starting at `lineStart` may break before `pos`: its
  // flags (one per position from `from`), good for positions before `trustedEnd`.
  void WindowFor(std::size_t pos, std::size_t lineStart, const unsigned char*& flags, std::size_t& from,
                 std::size_t& trustedEnd) {
    if (pos < lineStart_ || pos >= trustedEnd_) Load(lineStart, pos);
    flags = flags_.data();
    from = from_;
    trustedEnd = trustedEnd_;
  }

  // The last grapheme boundary in (lineStart, pos], else the first one after lineStart.
  std::size_t GraphemeCut(std::size_t lineStart, std::size_t pos) {
    if (lineStart < graphemesFrom_ || pos + 1 >= graphemesTrusted_) LoadGraphemes(lineStart, pos);
    const auto after = std::upper_bound(graphemes_.begin(), graphemes_.end(), pos);
    if (after != graphemes_.begin() && *std::prev(after) > lineStart) return *std::prev(after);
    const auto next = std::upper_bound(graphemes_.begin(), graphemes_.end(), lineStart);
    return next != graphemes_.end() ? *next : contentEnd_;
  }

 private:
  static constexpr std::size_t kChunk = 4096;
  static constexpr std::size_t kEdge = 32;  // boundaries this close to a cut end are not trusted

  void Load(std::size_t lineStart, std::size_t pos) {
    lineStart_ = lineStart;
    from_ = lineStart;
    while (from_ > 0 && lineStart - from_ < kBreakLookBack && text_.At(from_ - 1) != U'\n') --from_;
    const std::size_t want = std::max(kChunk, 2 * (pos - lineStart) + kEdge);
    const std::size_t to = contentEnd_ - lineStart > want ? lineStart + want : contentEnd_;
    trustedEnd_ = to == contentEnd_ ? to + 1 : to - kEdge;
    flags_.assign(to - from_ + 1, 0);
    for (std::size_t b : lineBreaks_.Find(text_.View(from_, to, scratch_)))
      if (b < flags_.size()) flags_[b] = 1;
  }

  void LoadGraphemes(std::size_t lineStart, std::size_t pos) {
    graphemesFrom_ = lineStart;
    const std::size_t want = std::max(kChunk, 2 * (pos - lineStart) + kEdge);
    const std::size_t to = contentEnd_ - lineStart > want ? lineStart + want : contentEnd_;
    graphemesTrusted_ = to == contentEnd_ ? to + 1 : to - kEdge;
    graphemes_.clear();
    for (std::size_t b : graphemeFinder_.Find(text_.View(lineStart, to, scratch_)))
      graphemes_.push_back(lineStart + b);
  }

  const EditText& text_;
  std::u32string scratch_;  // a window's text where it straddles the text's gap
  std::size_t contentEnd_;
  text::BreakFinder& lineBreaks_;
  text::BreakFinder& graphemeFinder_;
  std::size_t graphemesFrom_ = 0;
  std::size_t graphemesTrusted_ = 0;
  std::vector<std::size_t> graphemes_;
  std::size_t lineStart_ = 0;  // where the window's trusted part begins
  std::size_t from_ = 0;
  std::size_t trustedEnd_ = 0;
  std::vector<unsigned char> flags_;
};

}  // namespace

namespace {

// The code points and widths of a hard line: straight from memory where neither lies across its
// gap (always so after a text was set), else through the gaps.
struct DirectLine {
  const char32_t* chars;
  const int* widths;
  std::size_t origin;
  char32_t Char(std::size_t i) const { return chars[i - origin]; }
  int Width(std::size_t i) const { return widths[i - origin]; }
};

struct GappedLine {
  const EditText& text;
  const GapBuffer<int>& widths;
  char32_t Char(std::size_t i) const { return text.At(i); }
  int Width(std::size_t i) const { return i < widths.Size() ? widths[i] : 0; }
};

// How far a line from `s` goes before a non-space crosses `limit`, and its last break opportunity.
struct LineScan {
  std::size_t stop = 0;  // the first code point that did not fit, or contentEnd
  int x = 0;
  std::size_t lastBreak = 0;
  int lastBreakContent = 0;
  bool overflow = false;
};

template <class Line, class Tab>
LineScan ScanLine(const Line& line, std::size_t s, std::size_t contentEnd, int limit, BreakWindow& breaks,
                  const Tab& tabAdvance) {
  LineScan scan;
  int x = 0;
  int content = 0;
  const unsigned char* flags = nullptr;
  std::size_t flagsFrom = 0;
  std::size_t flagsEnd = 0;  // asked afresh for each line
  std::size_t i = s;
  for (; i < contentEnd; ++i) {
    const char32_t c = line.Char(i);
    const int w = c == U'\t' ? tabAdvance(x) : line.Width(i);
    const bool space = IsSpace(c);
    if (!space && x + w > limit) {
      scan.overflow = true;
      break;
    }
    x += w;
    if (!space) content = x;
    const std::size_t next = i + 1;
    if (next >= contentEnd) continue;
    if (next >= flagsEnd) breaks.WindowFor(next, s, flags, flagsFrom, flagsEnd);
    if (flags[next - flagsFrom] != 0) scan.lastBreak = next, scan.lastBreakContent = content;
  }
  scan.stop = i;
  scan.x = x;
  return scan;
}

}  // namespace

bool EditLayout::Wrap(std::size_t start, std::size_t contentEnd, std::size_t breakLength, const StopAt& stop,
                      std::vector<VisualLine>& out) const {
  const EditText& text = Text();
  BreakWindow breaks(text, contentEnd, LineBreaks(), Graphemes());
  const int limit = options_.wrapWidth;
  const auto tab = [this](int x) { return TabAdvance(x); };
  const char32_t* directChars = text.Contiguous(start, contentEnd);
  const int* directWidths = contentEnd <= widths_.Size() ? widths_.Contiguous(start, contentEnd) : nullptr;
  const bool direct = directChars && directWidths;
  const DirectLine directLine{directChars, directWidths, start};
  const GappedLine gappedLine{text, widths_};
  std::size_t s = start;
  while (true) {
    const LineScan scan = direct ? ScanLine(directLine, s, contentEnd, limit, breaks, tab)
                                 : ScanLine(gappedLine, s, contentEnd, limit, breaks, tab);
    if (!scan.overflow) {
      out.push_back(VisualLine{s, contentEnd - s, breakLength, scan.x});
      return stop && stop(contentEnd + breakLength);
    }
    std::size_t end = 0;
    int width = 0;
    if (scan.lastBreak > s) {
      end = scan.lastBreak;
      width = scan.lastBreakContent;
    } else {
      // A word wider than the line breaks inside itself, at a grapheme, keeping at least one.
      end = breaks.GraphemeCut(s, scan.stop);
      for (std::size_t k = s; k < end; ++k) width += AdvanceAt(k, width);
    }
    if (end >= contentEnd) {
      out.push_back(VisualLine{s, contentEnd - s, breakLength, width});
      return stop && stop(contentEnd + breakLength);
    }
    out.push_back(VisualLine{s, end - s, 0, width});
    if (stop && stop(end)) return true;
    s = end;
  }
}

int EditLayout::TabAdvance(int x) const {
  const auto& stops = options_.tabStops;
  const auto next = std::upper_bound(stops.begin(), stops.end(), x);
  if (next != stops.end()) return *next - x;
  // Past the listed stops the last interval repeats.
  int interval = options_.defaultTab;
  if (stops.size() == 1) interval = stops[0];
  if (stops.size() > 1) interval = stops.back() - stops[stops.size() - 2];
  interval = std::max(interval, 1);
  const int base = stops.empty() ? 0 : stops.back();
  return interval - ((x - base) % interval);
}

int EditLayout::AdvanceAt(std::size_t pos, int x) const {
  if (pos >= widths_.Size()) return 0;
  return Text().At(pos) == U'\t' ? TabAdvance(x) : widths_[pos];
}

text::BreakFinder& EditLayout::LineBreaks() const {
  if (!lineBreaks_) lineBreaks_ = std::make_unique<text::BreakFinder>(text::BreakFinder::Kind::Line);
  return *lineBreaks_;
}

text::BreakFinder& EditLayout::Graphemes() const {
  if (!graphemes_) graphemes_ = std::make_unique<text::BreakFinder>(text::BreakFinder::Kind::Grapheme);
  return *graphemes_;
}

std::size_t EditLayout::Advance(std::size_t pos, std::size_t to, int limit, int& x) const {
  to = std::min(to, widths_.Size());
  const auto walk = [&](std::size_t end) {
    for (; pos < end; ++pos) {
      const int w = AdvanceAt(pos, x);
      if (w < 0 || w > limit - x) return false;
      x += w;
    }
    return true;
  };
  if (pos < to && to - pos >= 2 * WidthBlocks::kBlock && !blocksBuilt_) {
    // Summed when first needed: most texts have no line this long.
    try {
      blocks_.Build(Text(), widths_);
      blocksBuilt_ = true;
    } catch (const std::bad_alloc&) {
      // Walked, then, as if there were no blocks.
    }
  }
  if (pos >= to || to - pos < 2 * WidthBlocks::kBlock || !blocksBuilt_ || blocks_.Size() == 0) {
    walk(to);
    return pos;
  }
  std::size_t k = blocks_.Find(pos);
  if (!walk(std::min(to, blocks_.Start(k + 1)))) return pos;
  // From a block's start: the summable blocks that follow and fit are passed at once, the others
  // walked.
  for (++k; pos < to && k < blocks_.Size();) {
    const std::size_t run = blocks_.SummableRun(k, to, limit - x);
    if (run > k) {
      x += static_cast<int>(blocks_.SumBefore(run) - blocks_.SumBefore(k));
      pos = blocks_.Start(run);
      k = run;
    } else if (!walk(std::min(to, blocks_.Start(++k)))) {
      break;
    }
  }
  return pos;
}

VisualLine EditLayout::Line(std::size_t index) const {
  index = std::min(index, lines_.Size() - 1);
  VisualLine line = lines_[index];
  line.start = Start(index);
  return line;
}

std::size_t EditLayout::LineFromChar(std::size_t pos) const {
  // The last line starting at or before pos.
  std::size_t lo = 0;
  std::size_t hi = lines_.Size();
  while (lo < hi) {
    const std::size_t mid = lo + (hi - lo) / 2;
    if (pos < Start(mid))
      hi = mid;
    else
      lo = mid + 1;
  }
  return lo == 0 ? 0 : lo - 1;
}

int EditLayout::XOf(std::size_t line, std::size_t pos) const {
  const VisualLine l = Line(line);
  pos = std::clamp(pos, l.start, l.End());
  int x = 0;
  for (std::size_t i = Advance(l.start, pos, INT_MAX, x); i < pos; ++i) x += AdvanceAt(i, x);
  return x;
}

std::size_t EditLayout::PositionAtX(std::size_t line, int x) const {
  const VisualLine l = Line(line);
  // Every code point passed ends at or left of x, so the nearest position lies further on.
  int left = 0;
  for (std::size_t i = Advance(l.start, l.End(), x, left); i < l.End(); ++i) {
    const int w = AdvanceAt(i, left);
    if (x < left + (w + 1) / 2) return i;
    left += w;
  }
  return l.End();
}

int EditLayout::WidestLine() const {
  if (!widthsCounted_) {
    for (std::size_t i = 0; i < lines_.Size(); ++i) ++lineWidths_[lines_[i].width];
    widthsCounted_ = true;
  }
  return lineWidths_.empty() ? 0 : std::max(0, lineWidths_.rbegin()->first);
}

}  // namespace edit
