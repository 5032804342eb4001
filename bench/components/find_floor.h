// The floor the drop list's whole-list passes are held against: one pass of std::string::find of a
// text over the same strings, in a vector.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "form_scene.h"

namespace pack_bench {

// Seconds of one pass.
inline double FindPass(const std::vector<std::string>& strings, const std::string& text) {
  const auto start = std::chrono::steady_clock::now();
  std::size_t found = 0;
  for (const std::string& s : strings) found += s.find(text) != std::string::npos ? 1 : 0;
  benchmark::DoNotOptimize(found);
  return Seconds(start);
}

}  // namespace pack_bench
