// The cost of a message: a SendMessage round trip, and a PostMessage taken through the queue with
// PeekMessage and DispatchMessage. Runs on the headless backend.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/backend/headless/headless_backend.h"
#include "platform/platform.h"

namespace {

LRESULT Counter(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_USER) return static_cast<LRESULT>(wParam + 1);
  return DefWindowProc(hwnd, msg, wParam, lParam);
}

// A hidden window of a class whose procedure answers WM_USER at once.
class BenchWindow {
 public:
  BenchWindow() {
    platform::SetBackend(std::make_unique<backend::HeadlessBackend>());
    WNDCLASS wc;
    if (!GetClassInfo(nullptr, "BenchCounter", &wc)) {
      wc.lpfnWndProc = Counter;
      wc.lpszClassName = "BenchCounter";
      RegisterClass(&wc);
    }
    hwnd = CreateWindowEx(0, "BenchCounter", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  }
  ~BenchWindow() { platform::Shutdown(); }
  HWND hwnd = nullptr;
};

void BM_SendMessage(benchmark::State& state) {
  BenchWindow w;
  WPARAM n = 0;
  for (auto _ : state) {
    n = static_cast<WPARAM>(SendMessage(w.hwnd, WM_USER, n, 0));
    benchmark::DoNotOptimize(n);
  }
}
BENCHMARK(BM_SendMessage);

void BM_PostPeekDispatch(benchmark::State& state) {
  BenchWindow w;
  MSG msg;
  for (auto _ : state) {
    PostMessage(w.hwnd, WM_USER, 1, 0);
    if (!PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) state.SkipWithError("the posted message did not come back");
    benchmark::DoNotOptimize(DispatchMessage(&msg));
  }
}
BENCHMARK(BM_PostPeekDispatch);

}  // namespace
