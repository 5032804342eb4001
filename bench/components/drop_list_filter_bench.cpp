// FilterList over the shared two-word names: one filtering pass at a million items (every field
// text tested for the typed text, ignoring case, and the rows handed to the list box) against one
// pass of std::string::find of the same text over the same strings in a std::vector, measured in
// the same run; and a whole key typed into the open, filtered list, from WM_CHAR to the painted
// frame, for what the user waits for.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "components/kavro_drop_lst/kavro_drop_lst.h"
#include "drop_list_scene.h"
#include "find_floor.h"

namespace {

using pack_bench::FindPass;
using pack_bench::Names;
using pack_bench::Seconds;

class TBenchDropList : public TKavroDropList {
 public:
  using TKavroDropList::TKavroDropList;
  void Filter(const std::string& typed) { FilterRows(typed); }
};

struct Scene : pack_bench::FormScene {
  Scene() : FormScene(400, 300) {}
  static Scene& Get() {
    static Scene scene;
    return scene;
  }
  // A drop list of `n` names with FilterList, its list open.
  TBenchDropList* Open(std::size_t n) {
    if (!list) {
      list = pack_bench::NewDropList<TBenchDropList>(form, n);
      list->SetFilterList(true);
    }
    if (!list->IsDropped()) list->DropDown(nullptr);
    Pump();
    return list;
  }

  TBenchDropList* list = nullptr;
};

constexpr std::size_t kItems = 1000000;

void BM_FilterPass(benchmark::State& state, const char* typed) {
  TBenchDropList* list = Scene::Get().Open(kItems);
  const std::vector<std::string> strings(Names(kItems).begin(), Names(kItems).begin() + kItems);
  const std::string text = typed;
  double time = 0;
  double floor = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    list->Filter(text);
    time += Seconds(start);
    state.PauseTiming();
    floor += FindPass(strings, text);
    list->ListBox()->ClearRowFilter();
    state.ResumeTiming();
  }
  list->Filter(text);
  const auto iterations = static_cast<double>(state.iterations());
  state.counters["find_floor_ms"] = floor / iterations * 1e3;
  state.counters["over_find"] = time / floor;
  state.counters["rows"] = list->ListBox()->RowCount();
  list->ListBox()->ClearRowFilter();
}
BENCHMARK_CAPTURE(BM_FilterPass, a, "a")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FilterPass, ba, "ba")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FilterPass, ba_qx, "ba qx")->Unit(benchmark::kMillisecond);

// The second key of "ba" typed into the open list: auto-expand, the filtering pass, the repaint.
void BM_KeyIntoFilteredList(benchmark::State& state) {
  TBenchDropList* list = Scene::Get().Open(kItems);
  for (auto _ : state) {
    state.PauseTiming();
    list->SetText("b");
    list->SetSelStart(1);
    list->ListBox()->ClearRowFilter();
    Scene::Pump();
    state.ResumeTiming();
    SendMessage(list->Handle(), WM_CHAR, 'a', 0);
    Scene::Pump();
  }
  state.counters["rows"] = list->ListBox()->RowCount();
}
BENCHMARK(BM_KeyIntoFilteredList)->Unit(benchmark::kMillisecond);

}  // namespace
