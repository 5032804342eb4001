// Typing into the drop list over the shared two-word names: one character in a sorted list, from
// KeyPress until the edit holds the expanded text and its selection, at a thousand to ten million
// items; the same in an unsorted list whose first match is near the end, against one pass of
// std::string::find over the same strings; and the keys that move the selection: Down with the
// list closed and open, PageDown, and a first-letter search that wraps over the whole list.
// Each case first presses its key once and reports that first key on its own (first_key_us): the
// first key on a list, and above all the first in the program, pays first-use costs (glyphs
// measured, buffers grown) that the timed keys after it no longer do. allocs_per_key counts the
// heap allocations of the timed keys. Instruction counts come from drop_list_typing_instructions
// (count_typing_instructions.sh).
#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "components/kavro_drop_lst/kavro_drop_lst.h"
#include "counting_new.h"
#include "drop_list_scene.h"
#include "find_floor.h"
#include "library/forms/application.h"
#include "platform/backend/headless/headless_backend.h"
#include "platform/core/system/platform_extensions.h"
#include "platform/platform.h"

namespace {

using pack_bench::FindPass;
using pack_bench::Names;
using pack_bench::Seconds;
using pack_bench::TTypingList;

struct Scene : pack_bench::FormScene {
  Scene() : FormScene(400, 300) {}
  static Scene& Get() {
    static Scene scene;
    return scene;
  }
  // One drop list of `n` names for each count and order, made once and kept.
  TTypingList* List(std::size_t n, bool sorted) {
    TTypingList*& list = lists[{n, sorted}];
    if (list) return list;
    list = pack_bench::NewDropList<TTypingList>(form, n, sorted);
    list->SetFocus();
    Pump();
    return list;
  }

  std::map<std::pair<std::size_t, bool>, TTypingList*> lists;
};

// Runs the timed keys, each after its untimed setup. The first key of a case is pressed once
// before them, timed on its own and kept for the whole run (the library runs a case more than
// once): first_key_us. allocs_per_key counts the allocations of the timed keys only.
template <typename Setup, typename Key>
void RunKeys(benchmark::State& state, const std::string& name, Setup setup, Key key) {
  static std::map<std::string, double> firstKeys;
  if (!firstKeys.contains(name)) {
    setup();
    const auto start = std::chrono::steady_clock::now();
    key();
    firstKeys[name] = Seconds(start) * 1e6;
  }
  std::size_t allocations = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // What the message loop does between two keys (painting what they invalidated), then the setup.
    Scene::Pump();
    setup();
    pack_bench::TakeAllocationCount();
    state.ResumeTiming();
    key();
    allocations += pack_bench::TakeAllocationCount();
  }
  state.counters["first_key_us"] = firstKeys[name];
  state.counters["allocs_per_key"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}

// "m" typed into an empty text of a sorted list: the first name with an M, its tail selected.
void BM_TypeSorted(benchmark::State& state) {
  const auto n = static_cast<std::size_t>(state.range(0));
  TTypingList* list = Scene::Get().List(n, true);
  RunKeys(
      state, "type " + std::to_string(n), [list] { list->SetText(""); }, [list] { list->Press(U'm'); });
  state.counters["item_index"] = list->ListBox()->ItemIndex();
  state.counters["sel_length"] = list->SelLength();
}
BENCHMARK(BM_TypeSorted)->Arg(1000)->Arg(100000)->Arg(1000000)->Arg(10000000)->Unit(benchmark::kMicrosecond);

// The last character of a name whose first match is near the end of an unsorted list.
void BM_TypeUnsortedLateMatch(benchmark::State& state) {
  const auto n = static_cast<std::size_t>(state.range(0));
  TTypingList* list = Scene::Get().List(n, false);
  const std::vector<std::string> strings(Names(n).begin(), Names(n).begin() + static_cast<std::ptrdiff_t>(n));
  // The latest name that no earlier name begins like, typed all but its last character.
  std::string name;
  for (std::size_t back = 1; back <= n && name.empty(); ++back) {
    const std::string& candidate = strings[n - back];
    bool earlier = false;
    for (std::size_t i = 0; i < n - back && !earlier; ++i) earlier = strings[i].starts_with(candidate);
    if (!earlier) name = candidate;
  }
  const std::string head = name.substr(0, name.size() - 1);
  const char32_t last = static_cast<unsigned char>(name.back());
  double time = 0;
  double floor = 0;
  std::size_t allocations = 0;
  for (auto _ : state) {
    list->SetText(head);
    list->SetSelStart(static_cast<int>(head.size()));
    pack_bench::TakeAllocationCount();
    const auto start = std::chrono::steady_clock::now();
    list->Press(last);
    time += Seconds(start);
    allocations += pack_bench::TakeAllocationCount();
    state.PauseTiming();
    floor += FindPass(strings, name);
    state.ResumeTiming();
  }
  state.counters["item_index"] = list->ListBox()->ItemIndex();
  state.counters["over_find"] = time / floor;
  state.counters["allocs_per_key"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
  state.counters["find_floor_ms"] = floor / static_cast<double>(state.iterations()) * 1e3;
}
BENCHMARK(BM_TypeUnsortedLateMatch)->Arg(1000000)->Unit(benchmark::kMillisecond);

// A key with the list closed, from the middle item, selected and in the text: each key takes a
// new text.
void BM_KeyClosed(benchmark::State& state, WORD key) {
  const auto n = static_cast<std::size_t>(state.range(0));
  TTypingList* list = Scene::Get().List(n, true);
  const int middle = static_cast<int>(n / 2);
  const std::string middleText = list->GetFieldText(middle);
  RunKeys(
      state, std::to_string(key) + " closed " + std::to_string(n),
      [&] {
        list->ListBox()->SetItemIndex(middle);
        list->SetText(middleText);
      },
      [&] { list->Down(key); });
  state.counters["item_index"] = list->ListBox()->ItemIndex();
}
BENCHMARK_CAPTURE(BM_KeyClosed, down, WORD{VK_DOWN})->Arg(1000)->Arg(1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_KeyClosed, page_down, WORD{VK_NEXT})->Arg(1000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

// Down with the list open: the list box moves its selection and the text follows.
void BM_DownOpen(benchmark::State& state) {
  const auto n = static_cast<std::size_t>(state.range(0));
  TTypingList* list = Scene::Get().List(n, true);
  const int middle = static_cast<int>(n / 2);
  list->ListBox()->SetItemIndex(middle);
  list->DropDown(nullptr);
  Scene::Pump();
  // Back to the middle before the end, so that every key moves the selection and the text.
  RunKeys(
      state, "down open " + std::to_string(n),
      [&] {
        if (list->ListBox()->ItemIndex() >= static_cast<int>(n) - 1) list->ListBox()->SetItemIndex(middle);
      },
      [&] { list->Down(VK_DOWN); });
  state.counters["item_index"] = list->ListBox()->ItemIndex();
  list->CloseForm();
  Scene::Pump();
}
BENCHMARK(BM_DownOpen)->Arg(1000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

// A first letter that only the first item has, typed with the second selected: one whole pass.
void BM_FirstLetterWraps(benchmark::State& state) {
  const auto n = static_cast<std::size_t>(state.range(0));
  TTypingList* list = Scene::Get().List(n, false);
  list->ListItems()->Insert(0, "Quill Quay");
  list->SetStyle(dlsDropDownList);
  const std::vector<std::string> strings(Names(n).begin(), Names(n).begin() + static_cast<std::ptrdiff_t>(n));
  double time = 0;
  double floor = 0;
  std::size_t allocations = 0;
  const std::string second = list->GetFieldText(1);
  for (auto _ : state) {
    // The second item in the text too, so that each key takes a new text.
    list->ListBox()->SetItemIndex(1);
    list->SetText(second);
    pack_bench::TakeAllocationCount();
    const auto start = std::chrono::steady_clock::now();
    list->Press(U'q');
    time += Seconds(start);
    allocations += pack_bench::TakeAllocationCount();
    state.PauseTiming();
    floor += FindPass(strings, "Q");
    state.ResumeTiming();
  }
  state.counters["item_index"] = list->ListBox()->ItemIndex();
  state.counters["over_find"] = time / floor;
  state.counters["allocs_per_key"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
  list->SetStyle(dlsDropDown);
  list->ListItems()->Delete(0);
}
BENCHMARK(BM_FirstLetterWraps)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace
