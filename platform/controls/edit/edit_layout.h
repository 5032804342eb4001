// Lines of the edit control: code point widths from a measurer, hard lines split at "\r\n" / "\n",
// word wrapping at a pixel width, tab expansion, and the mapping between positions and x.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/controls/edit/edit_gap_buffer.h"
#include "platform/controls/edit/edit_text.h"
#include "platform/controls/edit/edit_width_blocks.h"

namespace text {
class BreakFinder;
}

namespace edit {

// Widths of code points in the control's font; the layout never measures by itself.
class CharMeasurer {
 public:
  virtual ~CharMeasurer() = default;
  // Fills widths[i] with the advance of run[i] in pixels.
  virtual void Measure(std::u32string_view run, int* widths) = 0;
};

struct LayoutOptions {
  bool multiline = false;
  bool wrap = false;
  int wrapWidth = 0;          // pixels; below 1 nothing wraps (there is no room to lay out)
  std::vector<int> tabStops;  // pixels from the line's left, ascending; empty: every defaultTab
  int defaultTab = 32;
  friend bool operator==(const LayoutOptions&, const LayoutOptions&) = default;
};

struct VisualLine {
  std::size_t start = 0;
  std::size_t length = 0;       // code points shown, without the break
  std::size_t breakLength = 0;  // 1 or 2 after a hard line; 0 after a wrap and on the last line
  int width = 0;                // pixels; spaces hanging past a wrap do not count
  std::size_t End() const { return start + length; }
};

// Code points that take no room and are not drawn: line breaks and other C0 controls; a tab's
// room depends on where it stands.
bool IsInvisibleControl(char32_t cp);

class EditLayout {
 public:
  EditLayout();
  ~EditLayout();
  EditLayout(EditLayout&&) noexcept;
  EditLayout& operator=(EditLayout&&) noexcept;

  // The layout reads `text` until the next Rebuild; the owner keeps it alive and reports each change.
  // With `lineLimit`, lines are laid out only until there are that many; Complete lays out the rest.
  void Rebuild(const EditText& text, const LayoutOptions& options, CharMeasurer& measurer,
               std::size_t lineLimit = kAllLines);
  static constexpr std::size_t kAllLines = static_cast<std::size_t>(-1);
  bool Partial() const { return partial_; }
  void Complete();
  // Lines again from the known widths, after the options changed.
  void Reflow(const LayoutOptions& options);
  // [start, start + removed) of the old text was replaced by `inserted` code points.
  void Update(std::size_t start, std::size_t removed, std::size_t inserted, CharMeasurer& measurer);

  const LayoutOptions& Options() const { return options_; }
  std::size_t LineCount() const { return lines_.Size(); }
  VisualLine Line(std::size_t index) const;
  std::size_t LineFromChar(std::size_t pos) const;
  // Lines that end in a wrap rather than a line break.
  std::size_t WrapCount() const { return unbroken_ - 1; }
  // x of a position in its line, from the line's left end, tabs expanded.
  int XOf(std::size_t line, std::size_t pos) const;
  // The position in `line` nearest to x (a click right of a character's middle goes after it).
  std::size_t PositionAtX(std::size_t line, int x) const;
  int WidestLine() const;
  int AdvanceAt(std::size_t pos, int x) const;
  // From `pos` at `x`, goes past each code point whose right end stays at or left of `limit`, up to
  // `to`, and returns where it stopped with `x` there. Long ways go a block of widths at a time.
  std::size_t Advance(std::size_t pos, std::size_t to, int limit, int& x) const;

 private:
  // Called with the start of each next line; answering true ends the layout there.
  using StopAt = std::function<bool(std::size_t)>;
  void MeasureRange(std::size_t start, std::size_t count, CharMeasurer& measurer);
  std::size_t CountNegative(std::size_t start, std::size_t end) const;
  // Every line from the known widths and the current options.
  void LayOutAll();
  // Lays out from `from`, the start of a line, to the end of the text or until `stop` says so.
  void LayOutFrom(std::size_t from, const StopAt& stop, std::vector<VisualLine>& out) const;
  // Lines of [start, contentEnd), the rest of a hard line from a line's start; true when stopped.
  bool LayOutHardLine(std::size_t start, std::size_t contentEnd, std::size_t breakLength, const StopAt& stop,
                      std::vector<VisualLine>& out) const;
  bool Wrap(std::size_t start, std::size_t contentEnd, std::size_t breakLength, const StopAt& stop,
            std::vector<VisualLine>& out) const;
  int TabAdvance(int x) const;
  bool Wraps() const { return options_.multiline && options_.wrap && options_.wrapWidth >= 1; }
  const EditText& Text() const { return *text_; }
  text::BreakFinder& LineBreaks() const;
  text::BreakFinder& Graphemes() const;

  // Lines from `index` on start `shift_` code points later than they hold (modulo the size type), so
  // that typing in one place does not rewrite every line after it.
  // The lines are kept with a gap too, so that a change that adds or takes lines moves none of the
  // others.
  std::size_t Start(std::size_t index) const { return lines_[index].start + (index >= step_ ? shift_ : 0); }
  void MoveStep(std::size_t index);
  void SetLines(std::vector<VisualLine> lines);
  // Old lines [first, resume) give way to `fresh`; the lines after them move by `delta` code points.
  void Splice(std::size_t first, std::size_t resume, const std::vector<VisualLine>& fresh, std::size_t delta);
  void Count(const VisualLine& line, int sign);
  static GapBuffer<VisualLine> OneEmptyLine();

  const EditText* text_ = nullptr;
  LayoutOptions options_;
  GapBuffer<int> widths_;
  std::size_t negativeWidths_ = 0;  // a measurer may give them; ours never does
  mutable WidthBlocks blocks_;
  mutable bool blocksBuilt_ = false;
  GapBuffer<VisualLine> lines_ = OneEmptyLine();
  std::size_t step_ = 0;
  std::size_t shift_ = 0;
  std::size_t unbroken_ = 1;  // lines with no line break after them
  bool partial_ = false;
  // How many lines have each width, counted when first asked.
  mutable std::map<int, std::size_t> lineWidths_;
  mutable bool widthsCounted_ = false;
  mutable std::unique_ptr<text::BreakFinder> lineBreaks_;
  mutable std::unique_ptr<text::BreakFinder> graphemes_;
};

}  // namespace edit
