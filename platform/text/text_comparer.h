// Compares many texts with one, in the order of CompareTextIgnoreCase (or of CompareTextCase): what
// depends on the one text alone is worked out once, so that a binary search pays only for the
// texts it visits.
#pragma once

#include <string_view>

namespace text {

class AsciiCollation;

class TextComparer {
 public:
  // `text` must outlive the comparer.
  TextComparer(std::string_view text, bool caseSensitive);

  // The sign of comparing `other` with the text: below 0 when `other` sorts before it.
  int Compare(std::string_view other) const;

 private:
  const AsciiCollation& ascii_;
  std::string_view text_;
  bool caseSensitive_;
  bool covered_;  // the text is printable ASCII, so the ASCII ranks may decide
};

}  // namespace text
