/*
 * Holds the last change as one record. Record first tries to grow it through Merge and otherwise
 * overwrites it; Undo hands it out and leaves its inverse behind.
 */
#include "platform/controls/edit/edit_undo.h"

namespace edit {

void EditUndo::Clear() {
  record_.reset();
  kind_ = ChangeKind::Other;
}

void EditUndo::Record(std::size_t pos, std::u32string_view removed, std::u32string_view inserted, ChangeKind kind) {
  if (!Merge(pos, removed, inserted, kind))
    record_ = UndoRecord{pos, std::u32string(removed), std::u32string(inserted)};
  kind_ = kind;
}

bool EditUndo::Merge(std::size_t pos, std::u32string_view removed, std::u32string_view inserted, ChangeKind kind) {
  if (!record_ || kind != kind_ || kind == ChangeKind::Other) return false;
  UndoRecord& r = *record_;
  switch (kind) {
    case ChangeKind::Typing:
      // Only the new change must remove nothing, so typing over a selection still merges and one
      // undo brings the selection back.
      if (!removed.empty() || pos != r.pos + r.inserted.size()) return false;
      r.inserted += inserted;
      return true;
    case ChangeKind::Backspace:
      // Backspace runs leftwards: "c" removed at 7, then "b" at 6 (6 + 1 == 7), becomes "bc" at 6.
      if (!inserted.empty() || !r.inserted.empty() || pos + removed.size() != r.pos) return false;
      r.removed.insert(0, removed);
      r.pos = pos;
      return true;
    case ChangeKind::Delete:
      if (!inserted.empty() || !r.inserted.empty() || pos != r.pos) return false;
      r.removed += removed;
      return true;
    case ChangeKind::Other:
      break;
  }
  return false;
}

std::optional<UndoRecord> EditUndo::Undo() {
  if (!record_) return std::nullopt;
  UndoRecord applied = *record_;
  record_ = UndoRecord{applied.pos, applied.inserted, applied.removed};
  // Keeps later typing from merging into the inverse.
  kind_ = ChangeKind::Other;
  return applied;
}

}  // namespace edit
