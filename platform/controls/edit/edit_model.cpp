// The text model, in parts: configuration (layout options, case, mask, limit), SetText, Replace
// (limit, undo record, text, mask and layout together, put back whole when memory runs out),
// deletion by grapheme and word, Undo, selection, and the formatted read-out.
#include "platform/controls/edit/edit_model.h"

#include <algorithm>
#include <new>

#include "platform/controls/edit/edit_navigation.h"
#include "platform/text/unicode.h"
#include "platform/text/utf8.h"

namespace edit {

EditModel::EditModel(CharMeasurer& measurer) : measurer_(measurer) {
  layout_.Rebuild(Shown(), options_, measurer_);
}

void EditModel::SetLayoutOptions(const LayoutOptions& options) {
  if (options == options_) return;
  options_ = options;
  layout_.Reflow(options_);
}

void EditModel::Remeasure() {
  layout_.Rebuild(Shown(), options_, measurer_);
}

void EditModel::SetPasswordChar(char32_t mask) {
  if (mask == mask_) return;
  mask_ = mask;
  masked_.Fill(mask_ ? text_.Length() : 0, mask_);
  Remeasure();
}

std::u32string EditModel::Convert(std::string_view utf8) const {
  switch (caseMode_) {
    case CaseMode::Upper:
      return text::DecodeUtf8(text::ToUpper(utf8));
    case CaseMode::Lower:
      return text::DecodeUtf8(text::ToLower(utf8));
    case CaseMode::AsTyped:
      break;
  }
  return text::DecodeUtf8(utf8);
}

void EditModel::SetText(std::string_view utf8, std::size_t lineLimit) {
  EditText old;
  if (caseMode_ == CaseMode::AsTyped)
    old.AssignUtf8(utf8);
  else
    old.Assign(Convert(utf8));
  text_.Swap(old);  // `old` keeps the old text until the new one is laid out
  try {
    if (mask_) masked_.Fill(text_.Length(), mask_);
    layout_.Rebuild(Shown(), options_, measurer_, lineLimit);
  } catch (...) {
    text_.Swap(old);
    masked_.Fill(mask_ ? text_.Length() : 0, mask_);
    throw;
  }
  undo_.Clear();
  modified_ = false;
  sel_ = {};
}

ChangeOutcome EditModel::ReplaceSelection(std::string_view utf8, ChangeKind kind, bool canUndo) {
  return Replace(sel_.Start(), sel_.End(), Convert(utf8), kind, canUndo);
}

ChangeOutcome EditModel::ReplaceSelection(std::u32string_view chars, ChangeKind kind, bool canUndo) {
  if (caseMode_ == CaseMode::AsTyped) return Replace(sel_.Start(), sel_.End(), chars, kind, canUndo);
  return Replace(sel_.Start(), sel_.End(), Convert(text::EncodeUtf8(chars)), kind, canUndo);
}

ChangeOutcome EditModel::Replace(std::size_t start, std::size_t end, std::u32string_view chars, ChangeKind kind,
                                 bool canUndo) {
  ChangeOutcome outcome;
  start = text_.Clamp(start);
  end = std::max(start, text_.Clamp(end));
  const std::size_t kept = text_.Length() - (end - start);
  const std::size_t room = limit_ > kept ? limit_ - kept : 0;
  if (chars.size() > room) {
    chars = chars.substr(0, room);
    // Half a line break would leave a stray '\r'.
    if (!chars.empty() && chars.back() == U'\r') chars.remove_suffix(1);
    outcome.truncated = true;
  }
  if (start == end && chars.empty()) return outcome;
  const std::u32string removed = text_.Slice(start, end);
  ApplyToText(start, end, chars);
  try {
    if (canUndo)
      undo_.Record(start, removed, chars, kind);
    else
      undo_.Clear();
  } catch (const std::bad_alloc&) {
    undo_.Clear();  // the change stands; only its undo is lost
  }
  const std::size_t caret = start + chars.size();
  sel_ = {caret, caret};
  modified_ = true;
  outcome.changed = true;
  return outcome;
}

void EditModel::ApplyToText(std::size_t start, std::size_t end, std::u32string_view chars) {
  const std::u32string removed = text_.Slice(start, end);
  text_.Replace(start, end, chars);
  try {
    if (mask_) masked_.ReplaceWithFill(start, end, chars.size(), mask_);
    layout_.Update(start, end - start, chars.size(), measurer_);
  } catch (...) {
    // Out of memory half way (or a measurer that failed): the old text comes back, laid out afresh.
    text_.Replace(start, start + chars.size(), removed);
    masked_.Fill(mask_ ? text_.Length() : 0, mask_);
    layout_.Rebuild(Shown(), options_, measurer_);
    throw;
  }
}

ChangeOutcome EditModel::DeleteBackward(bool word) {
  if (!sel_.Empty()) return Replace(sel_.Start(), sel_.End(), {}, ChangeKind::Other, true);
  const std::size_t caret = sel_.caret;
  if (caret == 0) return {};
  // A masked text shows no words: a word step goes to its end.
  const std::size_t from = word ? (mask_ ? 0 : PrevWordStart(text_, caret)) : PrevGrapheme(text_, caret);
  return Replace(from, caret, {}, word ? ChangeKind::Other : ChangeKind::Backspace, true);
}

ChangeOutcome EditModel::DeleteForward(bool word) {
  if (!sel_.Empty()) return Replace(sel_.Start(), sel_.End(), {}, ChangeKind::Other, true);
  const std::size_t caret = sel_.caret;
  if (caret == Length()) return {};
  const std::size_t to = word ? (mask_ ? Length() : NextWordStart(text_, caret)) : NextGrapheme(text_, caret);
  return Replace(caret, to, {}, word ? ChangeKind::Other : ChangeKind::Delete, true);
}

bool EditModel::Undo() {
  const auto record = undo_.Undo();
  if (!record) return false;
  try {
    ApplyToText(record->pos, record->pos + record->inserted.size(), record->removed);
  } catch (...) {
    undo_.Clear();  // the record was already turned around
    throw;
  }
  // The restored text comes back selected.
  sel_ = {record->pos, record->pos + record->removed.size()};
  modified_ = true;
  return true;
}

void EditModel::SetSelection(std::size_t anchor, std::size_t caret) {
  sel_ = {text_.Clamp(anchor), text_.Clamp(caret)};
  undo_.Seal();
}

std::string EditModel::FormattedUtf8() const {
  std::string out;
  for (std::size_t i = 0; i < layout_.LineCount(); ++i) {
    const VisualLine& line = layout_.Line(i);
    out += text_.Utf8(line.start, line.End() + line.breakLength);
    if (line.breakLength == 0 && i + 1 < layout_.LineCount()) out += "\r\r\n";
  }
  return out;
}

}  // namespace edit
