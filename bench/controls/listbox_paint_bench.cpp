// Painting a list box of the shared names as a user sees it: one page of 20 rows with its scroll
// bar, and one scroll step of a row (the scroll, the row that comes into view, the moved thumb).
#include <benchmark/benchmark.h>

#include <memory>

#include "names.h"
#include "platform/backend/headless/headless_backend.h"
#include "platform/controls/system_controls.h"
#include "platform/platform.h"

namespace {

constexpr int kRows = 20;

class Stage {
 public:
  explicit Stage(int items) {
    platform::SetBackend(std::make_unique<backend::HeadlessBackend>());
    RegisterSystemControlClasses();
    WNDCLASS wc;
    wc.lpfnWndProc = DefWindowProc;
    wc.lpszClassName = "BenchForm";
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    RegisterClass(&wc);
    form_ =
        CreateWindowEx(0, "BenchForm", "", WS_POPUP | WS_VISIBLE, 0, 0, 400, 400, nullptr, nullptr, nullptr, nullptr);
    list_ = CreateWindowEx(WS_EX_CLIENTEDGE, "ListBox", "", WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_HASSTRINGS, 0, 0,
                           200, 100, form_, nullptr, nullptr, nullptr);
    const int itemHeight = static_cast<int>(SendMessage(list_, LB_GETITEMHEIGHT, 0, 0));
    RECT frame{0, 0, 200, kRows * itemHeight};
    AdjustWindowRectEx(&frame, WS_CHILD, FALSE, WS_EX_CLIENTEDGE);
    SetWindowPos(list_, nullptr, 0, 0, 200, frame.bottom - frame.top, SWP_NOZORDER | SWP_NOMOVE);
    for (const std::string& name : names::Generate(static_cast<std::size_t>(items))) {
      SendMessage(list_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
    }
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

// Out of line, so that an instruction count can be limited to them
// (valgrind --tool=callgrind --toggle-collect='*PaintPage*').
[[gnu::noinline]] void PaintPage(HWND list) {
  InvalidateRect(list, nullptr, TRUE);
  UpdateWindow(list);
}

[[gnu::noinline]] void ScrollStep(HWND list, WPARAM code) {
  SendMessage(list, WM_VSCROLL, code, 0);
  UpdateWindow(list);
}

void BM_PaintPage(benchmark::State& state) {
  Stage stage(1000);
  SendMessage(stage.list(), LB_SETCURSEL, 5, 0);
  for (auto _ : state) PaintPage(stage.list());
}

void BM_ScrollStep(benchmark::State& state) {
  Stage stage(1000);
  WPARAM code = SB_LINEDOWN;
  for (auto _ : state) {
    ScrollStep(stage.list(), code);
    code = code == SB_LINEDOWN ? SB_LINEUP : SB_LINEDOWN;
  }
}

}  // namespace

BENCHMARK(BM_PaintPage);
BENCHMARK(BM_ScrollStep);
