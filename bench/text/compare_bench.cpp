// Comparing and prefix-testing list items without regard to case, over the shared two-word names:
// the fast path against the collator it stands in for, and against byte comparisons as the floor.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "names.h"
#include "platform/text/collator.h"
#include "platform/text/unicode.h"

namespace {

constexpr std::size_t kNames = 1000000;

const std::vector<std::string>& Names() {
  static const std::vector<std::string> names = names::Generate(kNames);
  return names;
}

// Neighbours in a sorted list share long heads, the hard case for a comparison.
const std::vector<std::string>& SortedNames() {
  static const std::vector<std::string> sorted = [] {
    std::vector<std::string> v = Names();
    std::sort(v.begin(), v.end());
    return v;
  }();
  return sorted;
}

template <typename Compare>
void ComparePairs(benchmark::State& state, const std::vector<std::string>& names, Compare compare) {
  std::size_t i = 0;
  std::int64_t sum = 0;
  for (auto _ : state) {
    const std::size_t j = i + 1 == names.size() ? 0 : i + 1;
    sum += compare(names[i], names[j]);
    i = j;
  }
  benchmark::DoNotOptimize(sum);
  state.SetItemsProcessed(state.iterations());
}

void BM_CompareIgnoreCase(benchmark::State& state) {
  ComparePairs(state, SortedNames(),
               [](const std::string& a, const std::string& b) { return text::CompareTextIgnoreCase(a, b); });
}
void BM_CollatorCompareIgnoreCase(benchmark::State& state) {
  ComparePairs(state, SortedNames(),
               [](const std::string& a, const std::string& b) { return text::CollatorCompareIgnoreCase(a, b); });
}
void BM_FloorByteCompare(benchmark::State& state) {
  ComparePairs(state, SortedNames(), [](const std::string& a, const std::string& b) { return a.compare(b); });
}

// Each item against the lower-case head of its neighbour, as typed-ahead searching does.
void BM_StartsWithIgnoreCase(benchmark::State& state) {
  const std::vector<std::string>& names = SortedNames();
  std::vector<std::string> prefixes;
  prefixes.reserve(names.size());
  for (const std::string& n : names) prefixes.push_back(names::Lower(n.substr(0, 6)));
  ComparePairs(state, names, [&](const std::string& a, const std::string& b) {
    return text::StartsWithIgnoreCase(a, prefixes[&b - names.data()]) ? 1 : 0;
  });
}

// The floor for sorting: std::sort of the names with byte order, against the same sort with the
// case-insensitive order that sorted lists use.
void SortNames(benchmark::State& state, bool ignoreCase) {
  const std::vector<std::string>& names = Names();
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<std::string> v(names.begin(), names.begin() + state.range(0));
    state.ResumeTiming();
    if (ignoreCase) {
      std::sort(v.begin(), v.end(),
                [](const std::string& a, const std::string& b) { return text::CompareTextIgnoreCase(a, b) < 0; });
    } else {
      std::sort(v.begin(), v.end());
    }
    benchmark::DoNotOptimize(v.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
void BM_SortIgnoreCase(benchmark::State& state) {
  SortNames(state, true);
}
void BM_FloorStdSort(benchmark::State& state) {
  SortNames(state, false);
}

void BM_UpperCase(benchmark::State& state) {
  const std::vector<std::string>& names = Names();
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(text::ToUpper(names[i]));
    i = i + 1 == names.size() ? 0 : i + 1;
  }
  state.SetItemsProcessed(state.iterations());
}

}  // namespace

BENCHMARK(BM_CompareIgnoreCase);
BENCHMARK(BM_CollatorCompareIgnoreCase);
BENCHMARK(BM_FloorByteCompare);
BENCHMARK(BM_StartsWithIgnoreCase);
BENCHMARK(BM_SortIgnoreCase)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FloorStdSort)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UpperCase);
