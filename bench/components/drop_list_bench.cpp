// The drop list over the shared two-word names: the time from a drop request to the list's first
// complete frame at a thousand to ten million items, with an empty text and with a text that
// matches nothing, each against the same drop of a thousand-item list in the same run; the passes
// over the items that matching makes (SyncListToText, IsTextInList, the check when the focus
// leaves) at a million items against one pass of std::string::find over the same strings; and the
// heap bytes an item takes.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "components/kavro_drop_lst/kavro_drop_lst.h"
#include "library/controls/control_messages.h"
#include "library/forms/application.h"
#include "drop_list_scene.h"
#include "find_floor.h"
#include "platform/backend/headless/headless_backend.h"
#include "platform/core/system/platform_extensions.h"
#include "platform/platform.h"

namespace {

// Shares its first characters with many names and equals none, so matching reads every item.
constexpr const char* kScannedText = "Ba qx";
// No name begins with an X.
constexpr const char* kUnmatchedText = "Xyz";

using pack_bench::FindPass;
using pack_bench::Names;
using pack_bench::Seconds;

// Counts the rows it draws and can mark a pending change.
class TBenchDropList : public TKavroDropList {
 public:
  using TKavroDropList::TKavroDropList;
  void PrepareListItem(int, TCanvas*) override { ++Drawn; }
  void SetPendingChange() { FPendingChange = true; }
  void NotInList(TObject*) { ++NotInLists; }
  int Drawn = 0;
  int NotInLists = 0;
};

struct Scene : pack_bench::FormScene {
  Scene() : FormScene(400, 300) {}
  static Scene& Get() {
    static Scene scene;
    return scene;
  }
  // One drop list of `n` names a count, made once and kept.
  TBenchDropList* List(std::size_t n) {
    auto& list = lists[n];
    if (list) return list;
    list = pack_bench::NewDropList<TBenchDropList>(form, n);
    list->SetOnNotInList(TNotifyEvent(list, &TBenchDropList::NotInList));
    Pump();
    return list;
  }

  std::map<std::size_t, TBenchDropList*> lists;
};

// From the request to the first complete frame of the open list; closed again untimed.
double TimeDrop(TBenchDropList* list) {
  const auto start = std::chrono::steady_clock::now();
  list->DropDown(nullptr);
  Scene::Pump();
  const double seconds = Seconds(start);
  list->CloseForm();
  Scene::Pump();
  return seconds;
}

void BM_DropToFirstFrame(benchmark::State& state, const char* text) {
  const auto n = static_cast<std::size_t>(state.range(0));
  Scene& scene = Scene::Get();
  TBenchDropList* reference = scene.List(1000);
  TBenchDropList* list = scene.List(n);
  for (TBenchDropList* l : {reference, list}) {
    l->SetText(text);
    TimeDrop(l);  // what the items begin with is learnt once after they change
  }
  double drop = 0;
  double referenceDrop = 0;
  int drawn = 0;
  for (auto _ : state) {
    const int before = list->Drawn;
    drop += TimeDrop(list);
    drawn += list->Drawn - before;
    state.PauseTiming();
    referenceDrop += TimeDrop(reference);
    state.ResumeTiming();
  }
  const auto iterations = static_cast<double>(state.iterations());
  state.counters["over_1000_items"] = drop / referenceDrop;
  state.counters["rows_drawn_per_drop"] = drawn / iterations;
  state.counters["item_index"] = list->ListBox()->ItemIndex();
}
BENCHMARK_CAPTURE(BM_DropToFirstFrame, empty, "")
    ->Arg(1000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Arg(10000000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DropToFirstFrame, no_match, kUnmatchedText)
    ->Arg(1000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Arg(10000000)
    ->Unit(benchmark::kMicrosecond);

// The first drop after the items changed learns what their field texts begin with: one pass.
void BM_FirstDropAfterAChange(benchmark::State& state) {
  const auto n = static_cast<std::size_t>(state.range(0));
  TBenchDropList* list = Scene::Get().List(n);
  list->SetText(kUnmatchedText);
  for (auto _ : state) {
    state.PauseTiming();
    list->ListItems()->Add("Xylophone");
    list->ListItems()->Delete(list->ListItems()->Count() - 1);
    state.ResumeTiming();
    TimeDrop(list);
  }
}
BENCHMARK(BM_FirstDropAfterAChange)->Arg(1000000)->Unit(benchmark::kMillisecond);

enum class Pass { kSync, kInList, kExit };

void BM_MatchingPass(benchmark::State& state, Pass pass) {
  const auto n = static_cast<std::size_t>(state.range(0));
  TBenchDropList* list = Scene::Get().List(n);
  const std::vector<std::string> strings(Names(n).begin(), Names(n).begin() + static_cast<std::ptrdiff_t>(n));
  list->SetText(kScannedText);
  list->NotInLists = 0;
  double time = 0;
  double floor = 0;
  bool result = false;
  for (auto _ : state) {
    if (pass == Pass::kExit) list->SetPendingChange();
    const auto start = std::chrono::steady_clock::now();
    switch (pass) {
      case Pass::kSync:
        list->SyncListToText();
        break;
      case Pass::kInList:
        result = list->IsTextInList();
        break;
      case Pass::kExit:
        list->Perform(CM_EXIT, 0, 0);
        break;
    }
    time += Seconds(start);
    state.PauseTiming();
    floor += FindPass(strings, kScannedText);
    state.ResumeTiming();
  }
  const auto iterations = static_cast<double>(state.iterations());
  state.counters["find_floor_ms"] = floor / iterations * 1e3;
  state.counters["over_find"] = time / floor;
  if (pass == Pass::kSync) state.counters["item_index"] = list->ListBox()->ItemIndex();
  if (pass == Pass::kInList) state.counters["in_list"] = result ? 1 : 0;
  if (pass == Pass::kExit) state.counters["not_in_list_per_exit"] = list->NotInLists / iterations;
}
BENCHMARK_CAPTURE(BM_MatchingPass, sync_list_to_text, Pass::kSync)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MatchingPass, is_text_in_list, Pass::kInList)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MatchingPass, exit_check, Pass::kExit)->Arg(1000000)->Unit(benchmark::kMillisecond);

void BM_Memory(benchmark::State& state) {
  const auto n = static_cast<std::size_t>(state.range(0));
  const std::vector<std::string>& names = Names(n);
  std::size_t textBytes = 0;
  for (std::size_t i = 0; i < n; ++i) textBytes += names[i].size();
  Scene& scene = Scene::Get();
  double above = 0;
  for (auto _ : state) {
    Scene::Pump();
    const std::size_t before = mallinfo2().uordblks;
    auto* list = new TBenchDropList(scene.form);
    list->SetBounds(10, 40, 150, 21);
    list->SetParent(scene.form);
    TKavroDLBStringList* items = list->ListItems();
    items->BeginUpdate();
    for (std::size_t i = 0; i < n; ++i) items->Add(names[i]);
    items->EndUpdate();
    list->DropDown(nullptr);
    Scene::Pump();
    const std::size_t after = mallinfo2().uordblks;
    above = (static_cast<double>(after - before) - static_cast<double>(textBytes)) / static_cast<double>(n);
    delete list;
    Scene::Pump();
  }
  state.counters["bytes_per_item_above_text"] = above;
  state.counters["text_bytes_per_item"] = static_cast<double>(textBytes) / static_cast<double>(n);
}
BENCHMARK(BM_Memory)->Arg(1000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
