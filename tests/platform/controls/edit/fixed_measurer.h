// A measurer for layout tests: every code point is `width` pixels wide, except those listed.
#pragma once

#include <map>
#include <new>

#include "platform/controls/edit/edit_layout.h"

namespace edit::testing {

class FixedMeasurer : public CharMeasurer {
 public:
  // Measuring this code point fails as if memory ran out.
  static constexpr char32_t kFailing = U'\u2620';

  explicit FixedMeasurer(int width = 6, std::map<char32_t, int> special = {})
      : width_(width), special_(std::move(special)) {}
  void Measure(std::u32string_view run, int* widths) override {
    ++calls_;
    if (run.find(kFailing) != std::u32string_view::npos) throw std::bad_alloc();
    for (std::size_t i = 0; i < run.size(); ++i) {
      const auto it = special_.find(run[i]);
      widths[i] = it == special_.end() ? width_ : it->second;
    }
  }
  int Calls() const { return calls_; }

 private:
  int width_;
  std::map<char32_t, int> special_;
  int calls_ = 0;
};

}  // namespace edit::testing
