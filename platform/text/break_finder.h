// A break iterator kept for many look-ups: making one costs far more than finding the boundaries
// of a short text, so a layout that asks once per line holds one of these.
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace text {

class BreakFinder {
 public:
  enum class Kind { Grapheme, Word, Line };

  explicit BreakFinder(Kind kind);
  ~BreakFinder();
  BreakFinder(const BreakFinder&) = delete;
  BreakFinder& operator=(const BreakFinder&) = delete;

  // The positions GraphemeBoundaries, WordBoundaries or LineBreakOpportunities give for the UTF-8
  // of `chars`, without going through UTF-8. Valid until the next call.
  const std::vector<std::size_t>& Find(std::u32string_view chars);

 private:
  struct Iterator;
  std::unique_ptr<Iterator> iterator_;
};

}  // namespace text
