// String list boxes holding the shared two-word names, from ten thousand to ten million: a sorted
// fill by LB_ADDSTRING set against std::sort of the same names in the same run, an unsorted fill
// in view, hidden and with redraw off, the searches of a sorted list (LB_FINDSTRING,
// LB_FINDSTRINGEXACT, LB_SELECTSTRING, type-ahead, a dropped combo's typing), and the bytes an
// item takes beside its text.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "names.h"
#include "platform/backend/headless/headless_backend.h"
#include "platform/controls/combobox/combo_box.h"
#include "platform/controls/edit/edit.h"
#include "platform/controls/listbox/list_box.h"
#include "platform/controls/listbox/list_box_state.h"
#include "platform/platform.h"
#include "platform/text/unicode.h"

namespace {

constexpr int kRows = 20;

bool TextBefore(const std::string& a, const std::string& b) {
  return text::CompareTextIgnoreCase(a, b) < 0;
}

// The first `n` names; the list for a smaller n is a prefix of the list for a larger one.
const std::vector<std::string>& Names(std::size_t n) {
  static std::vector<std::string> names;
  if (names.size() < n) names = names::Generate(n);
  return names;
}

// One headless screen with a form for the whole run; each benchmark makes its own lists on it.
class Stage {
 public:
  static Stage& Get() {
    static Stage stage;
    return stage;
  }

  HWND CreateList(DWORD style, bool visible) const {
    return CreateWindowEx(0, "ListBox", "", WS_CHILD | WS_VSCROLL | style | (visible ? WS_VISIBLE : 0), 0, 0, 200,
                          kRows * 16, form_, nullptr, nullptr, nullptr);
  }
  HWND CreateCombo(DWORD style) const {
    return CreateWindowEx(0, "ComboBox", "", WS_CHILD | WS_VISIBLE | WS_VSCROLL | style, 0, 0, 200, kRows * 16, form_,
                          nullptr, nullptr, nullptr);
  }

  static void Pump() {
    MSG msg;
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessage(&msg);
  }

 private:
  Stage() {
    platform::SetBackend(std::make_unique<backend::HeadlessBackend>());
    RegisterListBoxClass();
    RegisterComboBoxClass();
    WNDCLASS wc;
    wc.lpfnWndProc = DefWindowProc;
    wc.lpszClassName = "BenchForm";
    RegisterClass(&wc);
    form_ =
        CreateWindowEx(0, "BenchForm", "", WS_POPUP | WS_VISIBLE, 0, 0, 400, 400, nullptr, nullptr, nullptr, nullptr);
    Pump();
  }

  HWND form_ = nullptr;
};

// Out of line, as SortFloor is, so that instruction counts can be taken of each alone.
[[gnu::noinline]] void Add(HWND list, UINT msg, const std::vector<std::string>& names, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) SendMessage(list, msg, 0, reinterpret_cast<LPARAM>(names[i].c_str()));
}

void ReportItemBytes(benchmark::State& state, HWND list, std::size_t n) {
  const listbox::ListItems& items = listbox::StateOf(list)->items;
  const double count = static_cast<double>(n);
  state.counters["item_bytes_per_item"] = static_cast<double>(items.StorageBytes() - items.TextBytes()) / count;
  state.counters["text_bytes_per_item"] = static_cast<double>(items.TextBytes()) / count;
}

[[gnu::noinline]] void SortFloor(std::vector<std::string>& names) {
  std::sort(names.begin(), names.end(), TextBefore);
}

// The plain floor: std::sort with the byte comparison of std::string.
[[gnu::noinline]] void ByteSortFloor(std::vector<std::string>& names) { std::sort(names.begin(), names.end()); }

double Seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// The ways a list is filled: 0 in view, 1 hidden (then shown), 2 in view with redraw off (then on).
HWND CreateToFill(DWORD style, std::int64_t mode) {
  HWND list = Stage::Get().CreateList(style, mode != 1);
  if (mode == 2) SendMessage(list, WM_SETREDRAW, FALSE, 0);
  return list;
}

void EndFill(HWND list, std::int64_t mode) {
  if (mode == 2) SendMessage(list, WM_SETREDRAW, TRUE, 0);
  if (mode == 1) ShowWindow(list, SW_SHOWNA);
}

// LB_ADDSTRING of the names in the order they come into a sorted list; then std::sort of the same
// names, with the same comparison and with the byte comparison, the floors, timed in the same run.
void BM_SortedFill(benchmark::State& state) {
  const auto n = static_cast<std::size_t>(state.range(0));
  const std::vector<std::string>& names = Names(n);
  double fill = 0;
  double floor = 0;
  double byteFloor = 0;
  for (auto _ : state) {
    state.PauseTiming();
    HWND list = CreateToFill(LBS_SORT, state.range(1));
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    Add(list, LB_ADDSTRING, names, n);
    EndFill(list, state.range(1));
    fill += Seconds(start);
    state.PauseTiming();
    ReportItemBytes(state, list, n);
    DestroyWindow(list);
    std::vector<std::string> copy(names.begin(), names.begin() + static_cast<std::ptrdiff_t>(n));
    const auto sortStart = std::chrono::steady_clock::now();
    SortFloor(copy);
    floor += Seconds(sortStart);
    benchmark::DoNotOptimize(copy.data());
    copy.assign(names.begin(), names.begin() + static_cast<std::ptrdiff_t>(n));
    const auto byteSortStart = std::chrono::steady_clock::now();
    ByteSortFloor(copy);
    byteFloor += Seconds(byteSortStart);
    benchmark::DoNotOptimize(copy.data());
    copy = {};
    state.ResumeTiming();
  }
  const auto iterations = static_cast<double>(state.iterations());
  state.counters["sort_floor_ms"] = floor / iterations * 1e3;
  state.counters["fill_over_sort"] = fill / floor;
  state.counters["byte_sort_floor_ms"] = byteFloor / iterations * 1e3;
  state.counters["fill_over_byte_sort"] = fill / byteFloor;
}

// LB_ADDSTRING into an unsorted list.
void BM_UnsortedFill(benchmark::State& state) {
  const auto n = static_cast<std::size_t>(state.range(0));
  const std::vector<std::string>& names = Names(n);
  for (auto _ : state) {
    state.PauseTiming();
    HWND list = CreateToFill(0, state.range(1));
    state.ResumeTiming();
    Add(list, LB_ADDSTRING, names, n);
    EndFill(list, state.range(1));
    state.PauseTiming();
    ReportItemBytes(state, list, n);
    DestroyWindow(list);
    state.ResumeTiming();
  }
}

// A sorted list of the first n names, made once per length (in sorted order, with redraw off)
// and kept for every search benchmark.
HWND SortedList(std::size_t n) {
  static std::vector<std::pair<std::size_t, HWND>> made;
  for (const auto& [length, list] : made) {
    if (length == n) return list;
  }
  std::vector<std::string> sorted(Names(n).begin(), Names(n).begin() + static_cast<std::ptrdiff_t>(n));
  std::stable_sort(sorted.begin(), sorted.end(), TextBefore);
  HWND list = Stage::Get().CreateList(LBS_SORT, true);
  SendMessage(list, WM_SETREDRAW, FALSE, 0);
  Add(list, LB_ADDSTRING, sorted, n);
  SendMessage(list, WM_SETREDRAW, TRUE, 0);
  Stage::Pump();
  made.emplace_back(n, list);
  return list;
}

// The keys typed: a prefix first met late in generator order, one that matches nothing from its
// fourth key, one that matches the first name.
const std::vector<std::string>& SearchKeys(std::size_t n) {
  static std::vector<std::pair<std::size_t, std::vector<std::string>>> chosen;
  for (const auto& [length, keys] : chosen) {
    if (length == n) return keys;
  }
  const names::Prefixes p =
      names::Choose(std::vector<std::string>(Names(n).begin(), Names(n).begin() + static_cast<std::ptrdiff_t>(n)));
  chosen.emplace_back(n, std::vector<std::string>{p.late, p.none, p.early});
  return chosen.back().second;
}

// Out of line, so that an instruction count can be taken of one search alone.
[[gnu::noinline]] LRESULT SearchKey(HWND list, UINT msg, WPARAM after, const std::string& key) {
  return SendMessage(list, msg, after, reinterpret_cast<LPARAM>(key.c_str()));
}

void RunSearch(benchmark::State& state, UINT msg, bool wholeNames) {
  const auto n = static_cast<std::size_t>(state.range(0));
  HWND list = SortedList(n);
  std::vector<std::string> keys = SearchKeys(n);
  if (wholeNames) keys = {Names(n)[n * 9 / 10], Names(n)[n / 3], keys[1]};
  std::size_t k = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(SearchKey(list, msg, static_cast<WPARAM>(-1), keys[k]));
    k = (k + 1) % keys.size();
  }
}

void BM_FindString(benchmark::State& state) {
  RunSearch(state, LB_FINDSTRING, false);
}
void BM_FindStringExact(benchmark::State& state) {
  RunSearch(state, LB_FINDSTRINGEXACT, true);
}
void BM_SelectString(benchmark::State& state) {
  RunSearch(state, LB_SELECTSTRING, false);
}

// The floor of a search: one std::string::find pass of the late prefix over the same names.
void BM_FindPassFloor(benchmark::State& state) {
  const auto n = static_cast<std::size_t>(state.range(0));
  const std::vector<std::string>& names = Names(n);
  const std::string& key = SearchKeys(n)[0];
  for (auto _ : state) {
    std::size_t found = 0;
    for (std::size_t i = 0; i < n; ++i) found += names[i].find(key) == 0 ? 1 : 0;
    benchmark::DoNotOptimize(found);
  }
}

[[gnu::noinline]] void TypeKey(HWND window, char key) {
  SendMessage(window, WM_CHAR, static_cast<WPARAM>(key), 0);
}

// One key a time of the late prefix typed into the focused sorted list; a word is a new search.
void BM_TypeAhead(benchmark::State& state) {
  const auto n = static_cast<std::size_t>(state.range(0));
  HWND list = SortedList(n);
  const std::string word = SearchKeys(n)[0];
  SetFocus(list);
  std::size_t k = 0;
  for (auto _ : state) {
    if (k == 0) listbox::StateOf(list)->typed.clear();
    TypeKey(list, word[k]);
    k = (k + 1) % word.size();
  }
}

// One key a time of the late prefix typed into the field of a dropped sorted combo; each change
// of the text searches the list.
void BM_ComboTyping(benchmark::State& state) {
  const auto n = static_cast<std::size_t>(state.range(0));
  std::vector<std::string> sorted(Names(n).begin(), Names(n).begin() + static_cast<std::ptrdiff_t>(n));
  std::stable_sort(sorted.begin(), sorted.end(), TextBefore);
  HWND combo = Stage::Get().CreateCombo(CBS_DROPDOWN | CBS_SORT);
  Add(combo, CB_ADDSTRING, sorted, n);
  sorted = {};
  HWND edit = GetDlgItem(combo, kComboEditId);
  SetFocus(edit);
  SendMessage(combo, CB_SHOWDROPDOWN, TRUE, 0);
  Stage::Pump();
  const std::string word = SearchKeys(n)[0];
  std::size_t k = 0;
  for (auto _ : state) {
    if (k == 0) SendMessage(edit, EM_SETSEL, 0, -1);  // the word's first key replaces the last word
    TypeKey(edit, word[k]);
    k = (k + 1) % word.size();
  }
  DestroyWindow(combo);
}

void Lengths(benchmark::internal::Benchmark* b, bool tenMillion) {
  for (std::int64_t n : {10'000, 100'000, 1'000'000}) b->Arg(n);
  if (tenMillion) b->Arg(10'000'000);
}

BENCHMARK(BM_SortedFill)
    ->ArgsProduct({{10'000, 100'000, 1'000'000, 10'000'000}, {0, 2}})
    ->ArgNames({"n", "mode"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UnsortedFill)
    ->ArgsProduct({{10'000, 100'000, 1'000'000, 10'000'000}, {0, 1, 2}})
    ->ArgNames({"n", "mode"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindPassFloor)->Apply([](auto* b) { Lengths(b, true); })->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FindString)->Apply([](auto* b) { Lengths(b, true); });
BENCHMARK(BM_FindStringExact)->Apply([](auto* b) { Lengths(b, true); });
BENCHMARK(BM_SelectString)->Apply([](auto* b) { Lengths(b, true); });
BENCHMARK(BM_TypeAhead)->Apply([](auto* b) { Lengths(b, true); });
BENCHMARK(BM_ComboTyping)->Apply([](auto* b) { Lengths(b, false); });

}  // namespace
