// Grapheme and word steps. Boundaries come from windows around the position (BoundaryWindow),
// grown by Search until the answer does not depend on where a window was cut.
#include "platform/controls/edit/edit_navigation.h"

#include <algorithm>
#include <vector>

#include "platform/text/unicode.h"

namespace edit {

namespace {

using BoundaryFn = std::vector<std::size_t> (*)(std::string_view);

// Boundaries are looked up in a window around the position, so that stepping in a huge line costs
// little. Boundaries near a cut edge of the window may be wrong and are not trusted; the window grows
// until the answer lies in the trusted part.
constexpr std::size_t kInitialRadius = 128;
constexpr std::size_t kEdgeDistrust = 32;

class BoundaryWindow {
 public:
  BoundaryWindow(const EditText& text, std::size_t pos, BoundaryFn fn, std::size_t radius)
      : lineStart_(text.HardLineStart(pos)), lineEnd_(text.NextHardLineStart(pos)) {
    first_ = pos - lineStart_ > radius ? pos - radius : lineStart_;
    last_ = lineEnd_ - pos > radius ? pos + radius : lineEnd_;
    const auto found = fn(text.Utf8(first_, last_));
    positions_.reserve(found.size());
    for (std::size_t b : found) positions_.push_back(first_ + b);
  }

  bool Whole() const { return first_ == lineStart_ && last_ == lineEnd_; }
  bool Trusted(std::size_t b) const {
    const bool nearFirst = first_ != lineStart_ && b < first_ + kEdgeDistrust;
    const bool nearLast = last_ != lineEnd_ && b + kEdgeDistrust > last_;
    return !nearFirst && !nearLast;
  }
  const std::vector<std::size_t>& Positions() const { return positions_; }
  std::size_t LineStart() const { return lineStart_; }
  std::size_t LineEnd() const { return lineEnd_; }

 private:
  std::size_t lineStart_;
  std::size_t lineEnd_;
  std::size_t first_ = 0;
  std::size_t last_ = 0;
  std::vector<std::size_t> positions_;
};

// Runs `pick` over ever larger windows until it answers with a trusted boundary (or the window is
// the whole line). `pick` returns npos when the window holds no candidate.
template <typename Pick>
std::size_t Search(const EditText& text, std::size_t pos, BoundaryFn fn, Pick pick) {
  for (std::size_t radius = kInitialRadius;; radius *= 2) {
    BoundaryWindow window(text, pos, fn, radius);
    const std::size_t found = pick(window);
    if (window.Whole() || (found != std::u32string::npos && window.Trusted(found))) return found;
  }
}

constexpr std::size_t kNone = std::u32string::npos;

bool StartsWord(const EditText& text, std::size_t b) {
  return text::IsWordCodePoint(text.At(b));
}

}  // namespace

std::size_t NextGrapheme(const EditText& text, std::size_t pos) {
  pos = text.Clamp(pos);
  if (pos == text.Length()) return pos;
  const std::size_t found = Search(text, pos, &text::GraphemeBoundaries, [pos](const BoundaryWindow& w) {
    const auto& p = w.Positions();
    const auto it = std::upper_bound(p.begin(), p.end(), pos);
    return it == p.end() ? kNone : *it;
  });
  return found == kNone ? pos + 1 : found;
}

std::size_t PrevGrapheme(const EditText& text, std::size_t pos) {
  pos = text.Clamp(pos);
  if (pos == 0) return 0;
  const std::size_t found = Search(text, pos - 1, &text::GraphemeBoundaries, [pos](const BoundaryWindow& w) {
    const auto& p = w.Positions();
    const auto it = std::lower_bound(p.begin(), p.end(), pos);
    return it == p.begin() ? kNone : *std::prev(it);
  });
  return found == kNone ? pos - 1 : found;
}

std::size_t SnapToGrapheme(const EditText& text, std::size_t pos) {
  pos = text.Clamp(pos);
  if (pos == 0 || pos == text.Length()) return pos;
  return PrevGrapheme(text, NextGrapheme(text, pos));
}

std::size_t NextWordStart(const EditText& text, std::size_t pos) {
  pos = text.Clamp(pos);
  const std::size_t lineEnd = text.HardLineEnd(pos);
  if (pos >= lineEnd) return NextGrapheme(text, pos);
  const std::size_t found = Search(text, pos, &text::WordBoundaries, [&](const BoundaryWindow& w) {
    for (std::size_t b : w.Positions())
      if (b > pos && b < lineEnd && StartsWord(text, b)) return b;
    return kNone;
  });
  return found == kNone ? lineEnd : found;
}

std::size_t PrevWordStart(const EditText& text, std::size_t pos) {
  pos = text.Clamp(pos);
  if (pos == 0) return 0;
  std::size_t lineStart = text.HardLineStart(pos);
  if (pos == lineStart) {
    // From the start of a line the step goes to the last word of the line before.
    pos = text.HardLineEnd(pos - 1);
    lineStart = text.HardLineStart(pos);
    if (pos == lineStart) return pos;
  }
  const std::size_t found = Search(text, pos - 1, &text::WordBoundaries, [&](const BoundaryWindow& w) {
    const auto& p = w.Positions();
    for (auto it = p.rbegin(); it != p.rend(); ++it)
      if (*it < pos && StartsWord(text, *it)) return *it;
    return kNone;
  });
  return found == kNone ? lineStart : found;
}

std::pair<std::size_t, std::size_t> WordAt(const EditText& text, std::size_t pos) {
  pos = text.Clamp(pos);
  const std::size_t lineStart = text.HardLineStart(pos);
  const std::size_t lineEnd = text.HardLineEnd(pos);
  if (lineStart == lineEnd) return {pos, pos};
  // At the end of a line the word before it counts.
  const std::size_t probe = pos >= lineEnd ? lineEnd - 1 : pos;
  std::pair<std::size_t, std::size_t> range{probe, probe + 1};
  Search(text, probe, &text::WordBoundaries, [&](const BoundaryWindow& w) {
    const auto& p = w.Positions();
    const auto after = std::upper_bound(p.begin(), p.end(), probe);
    if (after == p.begin() || after == p.end()) return kNone;
    range = {*std::prev(after), std::min(*after, lineEnd)};
    return w.Trusted(range.first) && w.Trusted(range.second) ? range.first : kNone;
  });
  return range;
}

}  // namespace edit
