// What a message to a system control costs against the same round trip to a plain window: the
// difference is the control finding its state and answering.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/backend/headless/headless_backend.h"
#include "platform/controls/system_controls.h"
#include "platform/platform.h"

namespace {

// Each benchmark passes a window and a message to Send, which builds a fresh Stage and times
// SendMessage in a loop. The stage is one popup with three child controls. Plain answers WM_USER
// itself, giving the baseline round trip.
LRESULT Plain(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_USER) return static_cast<LRESULT>(wParam + 1);
  return DefWindowProc(hwnd, msg, wParam, lParam);
}

class Stage {
 public:
  // The order matters: backend, classes, popup, then the children, since Child passes plain as
  // their parent.
  Stage() {
    platform::SetBackend(std::make_unique<backend::HeadlessBackend>());
    RegisterSystemControlClasses();
    WNDCLASS wc;
    wc.lpfnWndProc = Plain;
    wc.lpszClassName = "BenchPlain";
    RegisterClass(&wc);
    // Created without WS_VISIBLE, so the children stay off screen too.
    plain = CreateWindowEx(0, "BenchPlain", "", WS_POPUP, 0, 0, 300, 300, nullptr, nullptr, nullptr, nullptr);
    list = Child("ListBox", LBS_HASSTRINGS);
    button = Child("Button", BS_AUTOCHECKBOX);
    edit = Child("Edit", ES_AUTOHSCROLL);
    // With one item, LB_GETCOUNT answers 1.
    SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("item"));
  }
  ~Stage() { platform::Shutdown(); }

  HWND plain = nullptr;
  HWND list = nullptr;
  HWND button = nullptr;
  HWND edit = nullptr;

 private:
  HWND Child(const char* cls, DWORD style) {
    return CreateWindowEx(0, cls, "", WS_CHILD | WS_VISIBLE | style, 0, 0, 100, 40, plain, nullptr, nullptr, nullptr);
  }
};

// Takes a member pointer because the window handle exists only once the stage is built, outside
// the timed loop.
void Send(benchmark::State& state, HWND Stage::*target, UINT msg) {
  Stage stage;
  WPARAM n = 0;
  for (auto _ : state) {
    // Each answer feeds the next wParam; for Plain, n goes 0, 1, 3, 5.
    n += static_cast<WPARAM>(SendMessage(stage.*target, msg, n & 1, 0));
    benchmark::DoNotOptimize(n);
  }
}

void BM_PlainWindow(benchmark::State& state) {
  Send(state, &Stage::plain, WM_USER);
}
void BM_ListBoxGetCount(benchmark::State& state) {
  Send(state, &Stage::list, LB_GETCOUNT);
}
void BM_ButtonGetCheck(benchmark::State& state) {
  Send(state, &Stage::button, BM_GETCHECK);
}
void BM_EditGetModify(benchmark::State& state) {
  Send(state, &Stage::edit, EM_GETMODIFY);
}

}  // namespace

BENCHMARK(BM_PlainWindow);
BENCHMARK(BM_ListBoxGetCount);
BENCHMARK(BM_ButtonGetCheck);
BENCHMARK(BM_EditGetModify);
