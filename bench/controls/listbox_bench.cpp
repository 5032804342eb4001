// The no-data owner-drawn list box at lengths from a hundred to ten million: LB_SETCOUNT and one
// full paint cost the same at every length, and the list keeps no memory per item.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <fstream>
#include <memory>

#include "platform/backend/headless/headless_backend.h"
#include "platform/controls/listbox/list_box.h"
#include "platform/controls/listbox/list_box_state.h"
#include "platform/platform.h"

namespace {

constexpr int kRows = 20;
constexpr int kItemHeight = 16;

// Counts WM_DRAWITEM messages handled by ParentProc. BM_FullPaint sets it back to zero after
// setup, so only timed paints are in the result.
int g_drawn = 0;

// An owner-drawn list box asks its parent for the item height and for the drawing of each row, so
// both answers come from here. Returning TRUE marks the message as handled.
LRESULT ParentProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_MEASUREITEM) {
    reinterpret_cast<MEASUREITEMSTRUCT*>(lParam)->itemHeight = kItemHeight;
    return TRUE;
  }
  if (msg == WM_DRAWITEM) {
    const auto* dis = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
    FillRect(dis->hDC, &dis->rcItem,
             GetSysColorBrush((dis->itemState & ODS_SELECTED) != 0 ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    ++g_drawn;
    return TRUE;
  }
  return DefWindowProc(hwnd, msg, wParam, lParam);
}

// A headless screen with a form that owner-draws one no-data list box of kRows visible rows.
class Stage {
 public:
  // The backend must be set and both classes registered before the first CreateWindowEx. The list
  // is 20 * 16 = 320 pixels high, so 20 whole rows fit. The final Pump takes the messages left by
  // creation out of the way of the timed loops.
  Stage() {
    platform::SetBackend(std::make_unique<backend::HeadlessBackend>());
    RegisterListBoxClass();
    WNDCLASS wc;
    wc.lpfnWndProc = ParentProc;
    wc.lpszClassName = "BenchForm";
    RegisterClass(&wc);
    form_ =
        CreateWindowEx(0, "BenchForm", "", WS_POPUP | WS_VISIBLE, 0, 0, 400, 400, nullptr, nullptr, nullptr, nullptr);
    list_ = CreateWindowEx(0, "ListBox", "", WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_OWNERDRAWFIXED | LBS_NODATA, 0, 0,
                           200, kRows * kItemHeight, form_, nullptr, nullptr, nullptr);
    Pump();
  }
  ~Stage() { platform::Shutdown(); }

  HWND list() const { return list_; }

  static void Pump() {
    MSG msg;
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessage(&msg);
  }

 private:
  HWND form_ = nullptr;
  HWND list_ = nullptr;
};

// The second field of statm is the resident size in pages, so it is multiplied by the page size:
// 2560 pages of 4096 bytes give 10240 KiB. If the file can't be read, the result is 0.
double ResidentKiB() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0;
  long resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1024.0;
}

void ReportMemory(benchmark::State& state, HWND list) {
  state.counters["item_bytes"] = static_cast<double>(listbox::StateOf(list)->items.StorageBytes());
  state.counters["rss_kib"] = ResidentKiB();
}

void BM_SetCount(benchmark::State& state) {
  Stage stage;
  const auto count = static_cast<WPARAM>(state.range(0));
  WPARAM toggle = 0;
  for (auto _ : state) {
    // Alternating between two counts keeps every call a real change.
    benchmark::DoNotOptimize(SendMessage(stage.list(), LB_SETCOUNT, count - toggle, 0));
    // With an argument of 100 the calls send 100, 99, 100 and so on.
    toggle ^= 1;
  }
  ReportMemory(state, stage.list());
}

void BM_FullPaint(benchmark::State& state) {
  Stage stage;
  SendMessage(stage.list(), LB_SETCOUNT, static_cast<WPARAM>(state.range(0)), 0);
  SendMessage(stage.list(), LB_SETCURSEL, static_cast<WPARAM>(state.range(0) / 2), 0);
  // Paints caused by the two messages above are handled here, before the counter is cleared.
  Stage::Pump();
  g_drawn = 0;
  for (auto _ : state) {
    // The whole client area is invalidated and UpdateWindow paints it at once, so each iteration
    // holds one complete paint rather than several merged into one.
    InvalidateRect(stage.list(), nullptr, TRUE);
    UpdateWindow(stage.list());
  }
  state.counters["items_drawn_per_paint"] = static_cast<double>(g_drawn) / static_cast<double>(state.iterations());
  ReportMemory(state, stage.list());
}

BENCHMARK(BM_SetCount)->Arg(100)->Arg(10'000)->Arg(1'000'000)->Arg(10'000'000);
BENCHMARK(BM_FullPaint)->Arg(100)->Arg(10'000)->Arg(1'000'000)->Arg(10'000'000);

}  // namespace
