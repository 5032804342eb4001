#include "platform/controls/edit/edit_layout.h"

#include <algorithm>

#include "platform/text/unicode.h"
#include "platform/text/utf8.h"

namespace edit {

namespace {

const std::u32string kNoText;

bool IsSpace(char32_t cp) {
  return cp == U' ' || cp == U'\t' || cp == 0x3000 || cp == 0xA0;
}

}  // namespace

bool IsInvisibleControl(char32_t cp) {
  return (cp < 0x20 && cp != U'\t') || cp == 0x7F;
}

// Both build the new state aside and take it only when complete, so that a failure (out of memory)
// leaves the old layout standing.
void EditLayout::Rebuild(const std::u32string& text, const LayoutOptions& options, CharMeasurer& measurer) {
  EditLayout fresh;
  fresh.text_ = &text;
  fresh.options_ = options;
  fresh.widths_.assign(text.size(), 0);
  fresh.MeasureRange(0, text.size(), measurer);
  fresh.Reflow(options);
  *this = std::move(fresh);
}

void EditLayout::Reflow(const LayoutOptions& options) {
  if (!text_) text_ = &kNoText;
  const LayoutOptions old = options_;
  options_ = options;
  std::vector<VisualLine> lines;
  try {
    LayOut(0, Text().size(), lines);
  } catch (...) {
    options_ = old;
    throw;
  }
  lines_ = std::move(lines);
  widest_ = -1;
}

void EditLayout::MeasureRange(std::size_t start, std::size_t count, CharMeasurer& measurer) {
  // Visible runs are measured in one call each; controls stay 0.
  const std::u32string_view text(Text());
  std::size_t i = start;
  const std::size_t end = start + count;
  while (i < end) {
    if (Text()[i] == U'\t' || IsInvisibleControl(Text()[i])) {
      widths_[i++] = 0;
      continue;
    }
    std::size_t j = i;
    while (j < end && Text()[j] != U'\t' && !IsInvisibleControl(Text()[j])) ++j;
    measurer.Measure(text.substr(i, j - i), widths_.data() + i);
    i = j;
  }
}

void EditLayout::Update(std::size_t start, std::size_t removed, std::size_t inserted, CharMeasurer& measurer) {
  if (!text_) text_ = &kNoText;
  const std::size_t oldLength = widths_.size();
  start = std::min(start, oldLength);
  removed = std::min(removed, oldLength - start);
  widths_.erase(widths_.begin() + static_cast<std::ptrdiff_t>(start),
                widths_.begin() + static_cast<std::ptrdiff_t>(start + removed));
  widths_.insert(widths_.begin() + static_cast<std::ptrdiff_t>(start), inserted, 0);
  MeasureRange(start, inserted, measurer);
  widest_ = -1;

  const std::u32string& text = Text();
  if (!options_.multiline) {
    lines_.clear();
    LayOut(0, text.size(), lines_);
    return;
  }
  // Only the hard lines the change touched are laid out again; later lines shift.
  const std::size_t hardStart = start == 0 ? 0 : [&] {
    const auto nl = text.rfind(U'\n', start - 1);
    return nl == std::u32string::npos ? std::size_t{0} : nl + 1;
  }();
  const auto nl = text.find(U'\n', start + inserted);
  const std::size_t newEnd = nl == std::u32string::npos ? text.size() : nl + 1;
  const std::size_t oldEnd = newEnd - inserted + removed;

  const auto byStart = [](const VisualLine& l, std::size_t pos) { return l.start < pos; };
  const auto first = std::lower_bound(lines_.begin(), lines_.end(), hardStart, byStart);
  const auto last = oldEnd >= oldLength ? lines_.end() : std::lower_bound(first, lines_.end(), oldEnd, byStart);
  std::vector<VisualLine> fresh;
  LayOut(hardStart, newEnd, fresh);
  for (auto it = last; it != lines_.end(); ++it) it->start = it->start - removed + inserted;
  const auto at = lines_.erase(first, last);
  lines_.insert(at, fresh.begin(), fresh.end());
}

void EditLayout::LayOut(std::size_t from, std::size_t to, std::vector<VisualLine>& out) const {
  const std::u32string& text = Text();
  if (!options_.multiline) {
    LayOutHardLine(0, text.size(), 0, out);
    return;
  }
  std::size_t a = from;
  while (a < to) {
    const auto nl = text.find(U'\n', a);
    if (nl == std::u32string::npos) {
      LayOutHardLine(a, text.size(), 0, out);
      a = text.size();
      break;
    }
    const std::size_t contentEnd = (nl > a && text[nl - 1] == U'\r') ? nl - 1 : nl;
    LayOutHardLine(a, contentEnd, nl + 1 - contentEnd, out);
    a = nl + 1;
  }
  // A text that is empty or ends with a break has an empty last line.
  if (to == text.size() && (text.empty() || text.back() == U'\n')) out.push_back(VisualLine{text.size(), 0, 0, 0});
}

void EditLayout::LayOutHardLine(std::size_t start, std::size_t contentEnd, std::size_t breakLength,
                                std::vector<VisualLine>& out) const {
  int x = 0;
  int content = 0;
  for (std::size_t i = start; i < contentEnd; ++i) {
    x += AdvanceAt(i, x);
    if (!IsSpace(Text()[i])) content = x;
  }
  if (!Wraps() || content <= options_.wrapWidth) {
    out.push_back(VisualLine{start, contentEnd - start, breakLength, x});
    return;
  }
  Wrap(start, contentEnd, breakLength, out);
}

void EditLayout::Wrap(std::size_t start, std::size_t contentEnd, std::size_t breakLength,
                      std::vector<VisualLine>& out) const {
  const std::u32string& text = Text();
  const std::string utf8 = text::EncodeUtf8(std::u32string_view(text).substr(start, contentEnd - start));
  std::vector<bool> canBreak(contentEnd - start + 1, false);
  for (std::size_t b : text::LineBreakOpportunities(utf8))
    if (b < canBreak.size()) canBreak[b] = true;
  std::vector<std::size_t> graphemes;  // only when a word must be cut

  const int limit = options_.wrapWidth;
  std::size_t s = start;
  while (true) {
    int x = 0;
    int content = 0;
    std::size_t lastBreak = 0;
    int lastBreakContent = 0;
    std::size_t i = s;
    bool overflow = false;
    for (; i < contentEnd; ++i) {
      const int w = AdvanceAt(i, x);
      const bool space = IsSpace(text[i]);
      if (!space && x + w > limit) {
        overflow = true;
        break;
      }
      x += w;
      if (!space) content = x;
      if (canBreak[i + 1 - start]) lastBreak = i + 1, lastBreakContent = content;
    }
    if (!overflow) {
      out.push_back(VisualLine{s, contentEnd - s, breakLength, x});
      return;
    }
    std::size_t end = 0;
    int width = 0;
    if (lastBreak > s) {
      end = lastBreak;
      width = lastBreakContent;
    } else {
      // A word wider than the line breaks inside itself, at a grapheme, keeping at least one.
      if (graphemes.empty())
        for (std::size_t g : text::GraphemeBoundaries(utf8)) graphemes.push_back(start + g);
      const std::size_t fit = *std::prev(std::upper_bound(graphemes.begin(), graphemes.end(), i));
      end = fit > s ? fit : *std::upper_bound(graphemes.begin(), graphemes.end(), s);
      for (std::size_t k = s; k < end; ++k) width += AdvanceAt(k, width);
    }
    if (end >= contentEnd) {
      out.push_back(VisualLine{s, contentEnd - s, breakLength, width});
      return;
    }
    out.push_back(VisualLine{s, end - s, 0, width});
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
  if (pos >= widths_.size()) return 0;
  return Text()[pos] == U'\t' ? TabAdvance(x) : widths_[pos];
}

const VisualLine& EditLayout::Line(std::size_t index) const {
  return lines_[std::min(index, lines_.size() - 1)];
}

std::size_t EditLayout::LineFromChar(std::size_t pos) const {
  const auto after = std::upper_bound(lines_.begin(), lines_.end(), pos,
                                      [](std::size_t p, const VisualLine& l) { return p < l.start; });
  return after == lines_.begin() ? 0 : static_cast<std::size_t>(after - lines_.begin()) - 1;
}

int EditLayout::XOf(std::size_t line, std::size_t pos) const {
  const VisualLine& l = Line(line);
  pos = std::clamp(pos, l.start, l.End());
  int x = 0;
  for (std::size_t i = l.start; i < pos; ++i) x += AdvanceAt(i, x);
  return x;
}

std::size_t EditLayout::PositionAtX(std::size_t line, int x) const {
  const VisualLine& l = Line(line);
  int left = 0;
  for (std::size_t i = l.start; i < l.End(); ++i) {
    const int w = AdvanceAt(i, left);
    if (x < left + (w + 1) / 2) return i;
    left += w;
  }
  return l.End();
}

int EditLayout::WidestLine() const {
  if (widest_ < 0) {
    widest_ = 0;
    for (const auto& l : lines_) widest_ = std::max(widest_, l.width);
  }
  return widest_;
}

}  // namespace edit
