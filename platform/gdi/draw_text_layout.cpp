/*
 * Turns decoded text into measured lines for drawing. Lay splits the text into paragraphs, strips
 * the prefix marks, wraps where asked and finally shortens lines that are still too wide.
 * Underlines are kept as indexes into the stripped text, so each later cut has to shift or drop
 * them, which Slice does. Widths come from Positions, where a tab's advance depends on the x it
 * starts at, so a slice is measured afresh.
 */
#include "platform/gdi/draw_text_layout.h"

#include <algorithm>

namespace gdi {

namespace {

constexpr std::u32string_view kEllipsis = U"...";

// CR, LF and CR LF each end one paragraph. The rest is always added, so "a\n" gives "a" and an
// empty line, and empty text gives one empty paragraph.
std::vector<std::u32string_view> SplitParagraphs(std::u32string_view text) {
  std::vector<std::u32string_view> out;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != U'\n' && text[i] != U'\r') continue;
    out.push_back(text.substr(start, i - start));
    if (text[i] == U'\r' && i + 1 < text.size() && text[i + 1] == U'\n') ++i;
    start = i + 1;
  }
  out.push_back(text.substr(start));
  return out;
}

// '&' underlines the next character, "&&" is one '&', a lone '&' at the end disappears.
LaidOutLine StripPrefixes(std::u32string_view text, bool prefixes) {
  LaidOutLine line;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (prefixes && text[i] == U'&') {
      if (i + 1 >= text.size()) break;
      // Recorded before the character is appended, so the index is the one it is about to get:
      // "&File" becomes "File" with index 0 underlined.
      if (text[i + 1] != U'&') line.underlined.push_back(line.text.size());
      ++i;
    }
    line.text.push_back(text[i]);
  }
  return line;
}

std::size_t SkipSpaces(std::u32string_view s, std::size_t i) {
  while (i < s.size() && s[i] == U' ') ++i;
  return i;
}

std::size_t TrimSpaces(std::u32string_view s, std::size_t end) {
  while (end > 0 && s[end - 1] == U' ') --end;
  return end;
}

}  // namespace

// Entry i is the left edge of character i and the extra last entry is the full width. An expanded
// tab moves to the next multiple strictly beyond x: with stops every 40, both 40 and 79 go to 80.
// A tab width of 0 adds nothing.
std::vector<int> TextLayout::Positions(std::u32string_view line) {
  std::vector<int> xs(line.size() + 1, 0);
  int x = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    xs[i] = x;
    if (line[i] == U'\t' && options_.expandTabs) {
      x = options_.tabWidth > 0 ? (x / options_.tabWidth + 1) * options_.tabWidth : x;
    } else {
      x += font_.Advance(line[i]);
    }
  }
  xs[line.size()] = x;
  return xs;
}

// Keeps the underlines inside [begin, end) and makes them relative to the new start.
LaidOutLine TextLayout::Slice(const LaidOutLine& from, std::size_t begin, std::size_t end) {
  LaidOutLine line;
  line.text = from.text.substr(begin, end - begin);
  for (std::size_t u : from.underlined)
    if (u >= begin && u < end) line.underlined.push_back(u - begin);
  line.width = Width(line.text);
  return line;
}

// Breaks after the last space that still fits; a line always takes at least one code point, so
// a box narrower than any character still makes progress.
void TextLayout::Wrap(LaidOutLine paragraph, std::vector<LaidOutLine>& out) {
  const std::u32string_view t = paragraph.text;
  const std::vector<int> xs = Positions(t);
  std::size_t start = 0;
  while (start < t.size()) {
    // Positions count from the start of the paragraph, so the limit moves along with the line's
    // start.
    const long long limit = static_cast<long long>(xs[start]) + options_.width;
    if (xs[t.size()] <= limit) {
      out.push_back(Slice(paragraph, start, t.size()));
      return;
    }
    // The first code point that does not fit (positions only grow, so one exists).
    std::size_t over = start + 1;
    while (over < t.size() && xs[over + 1] <= limit) ++over;
    std::size_t space = std::u32string_view::npos;
    // The character that does not fit is examined too, because a space there is trimmed anyway:
    // with 10-wide characters and width 50, "hello world" breaks at index 5. Stopping above start
    // ensures progress. The min matters when only the last character is left, where over equals
    // the size.
    for (std::size_t i = std::min(over, t.size() - 1); i > start; --i) {
      if (t[i] == U' ') {
        space = i;
        break;
      }
    }
    std::size_t end;
    std::size_t next;
    if (space != std::u32string_view::npos) {
      end = TrimSpaces(t, space);
      if (end <= start) end = space;  // only spaces before the break
      next = SkipSpaces(t, space);
    } else if (options_.breakWords) {
      end = next = over;
    } else {
      // The long word stays whole, to be clipped.
      end = std::min(t.find(U' ', over), t.size());
      next = SkipSpaces(t, end);
    }
    out.push_back(Slice(paragraph, start, end));
    start = next;
  }
}

void TextLayout::Ellipsize(LaidOutLine& line) {
  if (line.width <= options_.width) return;
  const std::u32string_view t = line.text;
  const std::vector<int> xs = Positions(t);
  const int dots = Width(kEllipsis);
  // Assigning the line ends the life of the text that t views, so t must not be read after this
  // call.
  auto cutAt = [&](std::size_t keep, std::u32string_view tail) {
    LaidOutLine cut = Slice(line, 0, keep);
    cut.text += kEllipsis;
    cut.text += tail;
    cut.width = Width(cut.text);
    line = std::move(cut);
  };
  auto longestFitting = [&](int room) {
    std::size_t k = t.size();
    while (k > 0 && xs[k] > room) --k;
    return k;
  };
  if (options_.pathEllipsis) {
    // Keeps the last separator and what follows, and shortens only the part before it. Capping the
    // head at sep stops it from repeating the tail. Without a separator past index 0, the text is
    // cut at its end instead.
    const std::size_t sep = t.find_last_of(U"\\/");
    if (sep != std::u32string_view::npos && sep > 0) {
      const std::u32string tail(t.substr(sep));
      const int room = options_.width - dots - Width(tail);
      cutAt(std::min(longestFitting(std::max(room, 0)), sep), tail);
      return;
    }
  }
  const int room = std::max(options_.width - dots, 0);
  std::size_t keep = longestFitting(room);
  if (options_.wordEllipsis) {
    // Backs up to a space so that no word is split: "one two three" with 6 characters fitting
    // becomes "one...". If no space is found, the cut inside the word stands.
    std::size_t k = keep;
    while (k > 0 && k < t.size() && t[k] != U' ') --k;
    if (k > 0) keep = TrimSpaces(t, k);
  }
  cutAt(keep, U"");
}

std::vector<LaidOutLine> TextLayout::Lay(std::u32string_view text) {
  std::vector<LaidOutLine> lines;
  // Empty text gives no lines at all, and so a height of 0 in the caller.
  if (text.empty()) return lines;
  std::vector<std::u32string_view> paragraphs;
  if (options_.singleLine) {
    paragraphs.push_back(text);
  } else {
    paragraphs = SplitParagraphs(text);
  }
  for (std::u32string_view p : paragraphs) {
    LaidOutLine line = StripPrefixes(p, options_.prefixes);
    line.width = Width(line.text);
    if (options_.wordBreak && !options_.singleLine && !line.text.empty()) {
      Wrap(std::move(line), lines);
    } else {
      lines.push_back(std::move(line));
    }
  }
  // Runs after wrapping, so it shortens each line that is still too wide, for example one holding
  // a long unbroken word.
  if (options_.endEllipsis || options_.wordEllipsis || options_.pathEllipsis) {
    for (LaidOutLine& line : lines) Ellipsize(line);
  }
  return lines;
}

}  // namespace gdi
