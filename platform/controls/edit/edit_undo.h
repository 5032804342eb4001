// Single-level undo: one record of the last change, which undoing turns into its own inverse, so
// that undoing twice restores the change. Runs of typing, of Backspace and of Delete merge into one.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace edit {

enum class ChangeKind { Typing, Backspace, Delete, Other };

struct UndoRecord {
  std::size_t pos = 0;
  std::u32string removed;   // the text that was there before
  std::u32string inserted;  // the text that replaced it, now at pos
};

class EditUndo {
 public:
  bool CanUndo() const { return record_.has_value(); }
  void Clear();
  // Ends the current run, so that the next change starts a record of its own.
  void Seal() { kind_ = ChangeKind::Other; }
  void Record(std::size_t pos, std::u32string_view removed, std::u32string_view inserted, ChangeKind kind);
  // Takes the record to apply (replace [pos, pos + inserted) by removed) and keeps its inverse.
  std::optional<UndoRecord> Undo();

 private:
  bool Merge(std::size_t pos, std::u32string_view removed, std::u32string_view inserted, ChangeKind kind);

  std::optional<UndoRecord> record_;
  ChangeKind kind_ = ChangeKind::Other;
};

}  // namespace edit
