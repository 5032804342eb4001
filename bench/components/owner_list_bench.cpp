// The owner-drawn list box over the shared two-word names, at a thousand and a million items:
// filling the item list in an update bracket against copying the names into a vector; switching
// Sorted on against std::sort with a byte comparison; one sorted insert, one delete and one move;
// showing, painting a page and scrolling by line, page and to the end; and the heap bytes an item
// takes beside its text. Floors are measured in the same run; counters give the messages and
// repaints per operation and the items drawn.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "components/kavro_tools/kavro_tools.h"
#include "library/forms/application.h"
#include "form_scene.h"
#include "platform/backend/headless/headless_backend.h"
#include "platform/controls/listbox/list_box.h"
#include "platform/core/system/platform_extensions.h"
#include "platform/platform.h"

namespace {

constexpr int kRows = 20;

using pack_bench::Names;
using pack_bench::Seconds;

// Counts what its window is sent and the items it draws.
class TBenchListBox : public TKavroCustomListBox {
 public:
  using TKavroCustomListBox::TKavroCustomListBox;
  void Reset() { SetCounts = Paints = Drawn = 0; }
  int SetCounts = 0;
  int Paints = 0;
  int Drawn = 0;

 protected:
  void WndProc(TMessage& Message) override {
    if (Message.Msg == LB_SETCOUNT) ++SetCounts;
    if (Message.Msg == WM_PAINT) ++Paints;
    TKavroCustomListBox::WndProc(Message);
  }
  void DrawItemText(int Index, TRect Rect) override {
    ++Drawn;
    TKavroCustomListBox::DrawItemText(Index, Rect);
  }
};

struct Scene : pack_bench::FormScene {
  Scene() : FormScene(300, kRows * 16 + 60) {}
  static Scene& Get() {
    static Scene scene;
    return scene;
  }
  // A list box of `n` names, shown on the form unless `shown` is false.
  TBenchListBox* NewList(std::size_t n, bool shown = true) const {
    auto* list = new TBenchListBox(form);
    const std::vector<std::string>& names = Names(n);
    list->ItemList()->BeginUpdate();
    for (std::size_t i = 0; i < n; ++i) list->ItemList()->Add(names[i]);
    list->ItemList()->EndUpdate();
    list->SetBounds(10, 10, 200, kRows * 16 + 4);
    if (shown) list->SetParent(form);
    Pump();
    list->Reset();
    return list;
  }

};

void PerOperation(benchmark::State& state, TBenchListBox* list) {
  const auto ops = static_cast<double>(state.iterations());
  state.counters["setcount_per_op"] = list->SetCounts / ops;
  state.counters["paints_per_op"] = list->Paints / ops;
  state.counters["drawn_per_op"] = list->Drawn / ops;
}

// Add of every name inside BeginUpdate/EndUpdate into a shown list box, with its repaint; the
// floor is copying the same names into a std::vector<std::string>.
void BM_Fill(benchmark::State& state) {
  const auto n = static_cast<std::size_t>(state.range(0));
  const std::vector<std::string>& names = Names(n);
  Scene& scene = Scene::Get();
  double fill = 0;
  double floor = 0;
  int setCounts = 0;
  int paints = 0;
  for (auto _ : state) {
    state.PauseTiming();
    TBenchListBox* list = scene.NewList(0);
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    TKavroDLBStringList* items = list->ItemList();
    items->BeginUpdate();
    for (std::size_t i = 0; i < n; ++i) items->Add(names[i]);
    items->EndUpdate();
    Scene::Pump();
    fill += Seconds(start);
    state.PauseTiming();
    setCounts += list->SetCounts;
    paints += list->Paints;
    delete list;
    const auto copyStart = std::chrono::steady_clock::now();
    std::vector<std::string> copy(names.begin(), names.begin() + static_cast<std::ptrdiff_t>(n));
    floor += Seconds(copyStart);
    benchmark::DoNotOptimize(copy.data());
    copy = {};
    state.ResumeTiming();
  }
  const auto iterations = static_cast<double>(state.iterations());
  state.counters["copy_floor_ms"] = floor / iterations * 1e3;
  state.counters["fill_over_copy"] = fill / floor;
  state.counters["setcount_per_fill"] = setCounts / iterations;
  state.counters["paints_per_fill"] = paints / iterations;
}
BENCHMARK(BM_Fill)->Arg(1000)->Arg(1000000)->Unit(benchmark::kMillisecond)->MinTime(0.5);

// Sorted switched on for an unsorted list of the names, with its repaint; the floor is std::sort
// of the same names with a plain byte comparison.
void BM_SortedOn(benchmark::State& state) {
  const auto n = static_cast<std::size_t>(state.range(0));
  const std::vector<std::string>& names = Names(n);
  Scene& scene = Scene::Get();
  double sort = 0;
  double floor = 0;
  for (auto _ : state) {
    state.PauseTiming();
    TBenchListBox* list = scene.NewList(n);
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    list->SetSorted(true);
    Scene::Pump();
    sort += Seconds(start);
    state.PauseTiming();
    delete list;
    std::vector<std::string> copy(names.begin(), names.begin() + static_cast<std::ptrdiff_t>(n));
    const auto sortStart = std::chrono::steady_clock::now();
    std::sort(copy.begin(), copy.end());
    floor += Seconds(sortStart);
    benchmark::DoNotOptimize(copy.data());
    copy = {};
    state.ResumeTiming();
  }
  const auto iterations = static_cast<double>(state.iterations());
  state.counters["sort_floor_ms"] = floor / iterations * 1e3;
  state.counters["sorted_over_sort"] = sort / floor;
}
BENCHMARK(BM_SortedOn)->Arg(1000)->Arg(1000000)->Unit(benchmark::kMillisecond)->MinTime(0.5);

// One change of a shown list box of n names with its repaint, undone out of the timing.
enum class Change { kSortedInsert, kDelete, kMove };

void BM_OneChange(benchmark::State& state, Change change) {
  const auto n = static_cast<std::size_t>(state.range(0));
  // Alone on the form, so that nothing covers what it paints.
  const std::unique_ptr<TBenchListBox> owned(Scene::Get().NewList(n));
  TBenchListBox* list = owned.get();
  if (change == Change::kSortedInsert) list->SetSorted(true);
  TKavroDLBStringList* items = list->ItemList();
  const std::vector<std::string>& names = Names(n);
  Scene::Pump();
  list->Reset();
  std::size_t k = 0;
  for (auto _ : state) {
    const int at = static_cast<int>((k * 7919) % (n - 1));
    const std::string& name = names[(k * 104729) % n];
    ++k;
    switch (change) {
      case Change::kSortedInsert:
        items->Insert(0, name);
        break;
      case Change::kDelete:
        items->Delete(at);
        break;
      case Change::kMove:
        items->Move(at, static_cast<int>(n) - 1 - at);
        break;
    }
    Scene::Pump();
    state.PauseTiming();
    const int setCounts = list->SetCounts;
    const int paints = list->Paints;
    const int drawn = list->Drawn;
    if (change == Change::kSortedInsert) items->Delete(items->IndexOf(name));
    if (change == Change::kDelete) items->Add(name);
    Scene::Pump();
    list->SetCounts = setCounts;
    list->Paints = paints;
    list->Drawn = drawn;
    state.ResumeTiming();
  }
  PerOperation(state, list);
}
BENCHMARK_CAPTURE(BM_OneChange, sorted_insert, Change::kSortedInsert)
    ->Arg(1000)
    ->Arg(1000000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_OneChange, delete, Change::kDelete)->Arg(1000)->Arg(1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_OneChange, move, Change::kMove)->Arg(1000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

// A list box of n items made, filled out of the timing, then shown: the window and its first page.
void BM_Show(benchmark::State& state) {
  const auto n = static_cast<std::size_t>(state.range(0));
  Scene& scene = Scene::Get();
  int drawn = 0;
  for (auto _ : state) {
    state.PauseTiming();
    TBenchListBox* list = scene.NewList(n, false);
    // Filling a million items leaves the caches cold; a running program's screen would have been
    // drawn meanwhile, as this small list does.
    delete scene.NewList(1000);
    Scene::Pump();
    state.ResumeTiming();
    list->SetParent(scene.form);
    Scene::Pump();
    state.PauseTiming();
    drawn += list->Drawn;
    delete list;
    Scene::Pump();
    state.ResumeTiming();
  }
  state.counters["drawn_per_op"] = drawn / static_cast<double>(state.iterations());
}
BENCHMARK(BM_Show)->Arg(1000)->Arg(1000000)->Unit(benchmark::kMicrosecond)->Iterations(200);

// Repaints and scrolls of a shown list box; scrolls go back and forth, so each op is one scroll.
enum class View { kPaintPage, kLine, kPage, kEnd };

void BM_View(benchmark::State& state, View view) {
  const auto n = static_cast<std::size_t>(state.range(0));
  const std::unique_ptr<TBenchListBox> owned(Scene::Get().NewList(n));
  TBenchListBox* list = owned.get();
  HWND wnd = list->Handle();
  SendMessage(wnd, WM_VSCROLL, SB_TOP, 0);
  Scene::Pump();
  list->Reset();
  bool forward = true;
  for (auto _ : state) {
    switch (view) {
      case View::kPaintPage:
        list->Invalidate();
        break;
      case View::kLine:
        SendMessage(wnd, WM_VSCROLL, forward ? SB_LINEDOWN : SB_LINEUP, 0);
        break;
      case View::kPage:
        SendMessage(wnd, WM_VSCROLL, forward ? SB_PAGEDOWN : SB_PAGEUP, 0);
        break;
      case View::kEnd:
        SendMessage(wnd, WM_VSCROLL, forward ? SB_BOTTOM : SB_TOP, 0);
        break;
    }
    forward = !forward;
    Scene::Pump();
  }
  PerOperation(state, list);
}
BENCHMARK_CAPTURE(BM_View, paint_page, View::kPaintPage)->Arg(1000)->Arg(1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_View, scroll_line, View::kLine)->Arg(1000)->Arg(1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_View, scroll_page, View::kPage)->Arg(1000)->Arg(1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_View, scroll_to_end, View::kEnd)->Arg(1000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

// Heap bytes of a shown list box of n names (its item list and its window) beyond the names' own
// bytes, per item, as the allocator counts them in use.
void BM_Memory(benchmark::State& state) {
  const auto n = static_cast<std::size_t>(state.range(0));
  const std::vector<std::string>& names = Names(n);
  std::size_t textBytes = 0;
  for (std::size_t i = 0; i < n; ++i) textBytes += names[i].size();
  double above = 0;
  for (auto _ : state) {
    Scene::Pump();
    const std::size_t before = mallinfo2().uordblks;
    TBenchListBox* list = Scene::Get().NewList(n);
    const std::size_t after = mallinfo2().uordblks;
    above = (static_cast<double>(after - before) - static_cast<double>(textBytes)) / static_cast<double>(n);
    state.counters["window_count"] = static_cast<double>(SendMessage(list->Handle(), LB_GETCOUNT, 0, 0));
    delete list;
  }
  state.counters["bytes_per_item_above_text"] = above;
  state.counters["text_bytes_per_item"] = static_cast<double>(textBytes) / static_cast<double>(n);
}
BENCHMARK(BM_Memory)->Arg(1000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
