// The heart of the edit control without a window: text, selection (anchor and caret), undo, the
// text limit, case conversion, password masking, and the lines the text is laid out in.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/controls/edit/edit_layout.h"
#include "platform/controls/edit/edit_text.h"
#include "platform/controls/edit/edit_undo.h"

namespace edit {

enum class CaseMode { AsTyped, Upper, Lower };

struct Selection {
  std::size_t anchor = 0;
  std::size_t caret = 0;
  std::size_t Start() const { return anchor < caret ? anchor : caret; }
  std::size_t End() const { return anchor < caret ? caret : anchor; }
  bool Empty() const { return anchor == caret; }
  friend bool operator==(const Selection&, const Selection&) = default;
};

struct ChangeOutcome {
  bool changed = false;
  bool truncated = false;  // the text limit cut the insertion short
};

class EditModel {
 public:
  static constexpr std::size_t kDefaultLimit = 0x7FFFFFFE;

  explicit EditModel(CharMeasurer& measurer);

  // Configuration; each re-lays out the text when it changes anything.
  void SetLayoutOptions(const LayoutOptions& options);
  void Remeasure();  // the font changed
  void SetCaseMode(CaseMode mode) { caseMode_ = mode; }
  CaseMode GetCaseMode() const { return caseMode_; }
  void SetPasswordChar(char32_t mask);  // 0: the text shows
  char32_t PasswordChar() const { return mask_; }
  void SetLimit(std::size_t limit) { limit_ = limit == 0 ? kDefaultLimit : limit; }
  std::size_t Limit() const { return limit_; }

  // Text. SetText replaces everything, forgets undo and the modified flag, and puts the caret at 0.
  const EditText& Text() const { return text_; }
  std::size_t Length() const { return text_.Length(); }
  // What is laid out and drawn: the text, or as many mask characters.
  const EditText& Shown() const { return mask_ ? masked_ : text_; }
  // With `lineLimit`, the lines are laid out only until there are that many (see EditLayout).
  void SetText(std::string_view utf8, std::size_t lineLimit = EditLayout::kAllLines);
  ChangeOutcome ReplaceSelection(std::string_view utf8, ChangeKind kind, bool canUndo);
  ChangeOutcome ReplaceSelection(std::u32string_view chars, ChangeKind kind, bool canUndo);
  ChangeOutcome DeleteBackward(bool word);
  ChangeOutcome DeleteForward(bool word);
  // The text with each wrap shown as "\r\r\n", as a formatted text read-out gives it.
  std::string FormattedUtf8() const;
  std::size_t FormattedUtf8Size() const { return text_.Utf8Size() + 3 * layout_.WrapCount(); }

  bool CanUndo() const { return undo_.CanUndo(); }
  bool Undo();
  void EmptyUndo() { undo_.Clear(); }
  bool Modified() const { return modified_; }
  void SetModified(bool modified) { modified_ = modified; }

  const Selection& Sel() const { return sel_; }
  // Clamps both ends; ends the current typing run for undo.
  void SetSelection(std::size_t anchor, std::size_t caret);
  void SelectAll() { SetSelection(0, Length()); }
  std::string SelectedUtf8() const { return text_.Utf8(sel_.Start(), sel_.End()); }

  const EditLayout& Layout() const { return layout_; }
  void CompleteLayout() { layout_.Complete(); }

 private:
  std::u32string Convert(std::string_view utf8) const;
  ChangeOutcome Replace(std::size_t start, std::size_t end, std::u32string_view chars, ChangeKind kind, bool canUndo);
  void ApplyToText(std::size_t start, std::size_t end, std::u32string_view chars);

  CharMeasurer& measurer_;
  EditText text_;
  EditText masked_;
  char32_t mask_ = 0;
  CaseMode caseMode_ = CaseMode::AsTyped;
  std::size_t limit_ = kDefaultLimit;
  Selection sel_;
  EditUndo undo_;
  bool modified_ = false;
  LayoutOptions options_;
  EditLayout layout_;
};

}  // namespace edit
