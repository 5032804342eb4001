// The advance of each code point in the edit's font, learnt from the runs it measured: text is
// measured without kerning, so a run's extents are the running sums of these.
#pragma once

#include <array>
#include <climits>
#include <unordered_map>

namespace edit {

class AdvanceCache {
 public:
  void Clear() {
    ascii_.fill(kUnknown);
    others_.clear();
  }
  bool Find(char32_t cp, int& advance) const {
    if (cp < 128) {
      advance = ascii_[cp];
      return advance != kUnknown;
    }
    const auto it = others_.find(cp);
    if (it == others_.end()) return false;
    advance = it->second;
    return true;
  }
  // Advances of the ASCII code points, each below 0 while not learnt.
  const int* Ascii() const { return ascii_.data(); }
  void Learn(char32_t cp, int advance) {
    if (cp < 128) {
      ascii_[cp] = advance;
    } else {
      others_[cp] = advance;
    }
  }

 private:
  // Learnt advances stay far inside int, so its lowest value marks one not learnt yet.
  static constexpr int kUnknown = INT_MIN;
  std::array<int, 128> ascii_ = [] {
    std::array<int, 128> unknown;
    unknown.fill(kUnknown);
    return unknown;
  }();
  std::unordered_map<char32_t, int> others_;
};

}  // namespace edit
