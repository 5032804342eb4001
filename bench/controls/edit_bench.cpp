// The edit control with big texts: one typed key in a long single line and in many lines, setting
// a word-wrapped text against the floor of copying and decoding it, and the text length after a
// change. The ratio counters (a key at 10 MiB over one at 1 MiB, the set text over its floor) are
// each measured within one run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend/headless/headless_backend.h"
#include "platform/controls/edit/edit.h"
#include "platform/platform.h"
#include "platform/text/utf8.h"

namespace {

constexpr std::size_t kMiB = 1 << 20;

// Words of 2 to 9 letters separated by spaces; with `lineLength`, a "\r\n" ends each line after about
// that many bytes.
std::string Words(std::size_t bytes, std::size_t lineLength) {
  std::string out;
  out.reserve(bytes + 16);
  unsigned seed = 12345;
  std::size_t lineStart = 0;
  while (out.size() < bytes) {
    seed = seed * 1103515245u + 12345u;
    const std::size_t length = 2 + (seed >> 16) % 8;
    for (std::size_t i = 0; i < length; ++i) out.push_back(static_cast<char>('a' + (seed >> (i + 3)) % 26));
    if (lineLength && out.size() - lineStart >= lineLength) {
      out += "\r\n";
      lineStart = out.size();
    } else {
      out.push_back(' ');
    }
  }
  out.resize(bytes);
  return out;
}

// A headless screen with a form holding one edit of the given style.
class Stage {
 public:
  explicit Stage(DWORD style) {
    platform::SetBackend(std::make_unique<backend::HeadlessBackend>());
    RegisterEditClass();
    WNDCLASS wc;
    wc.lpfnWndProc = DefWindowProc;
    wc.lpszClassName = "BenchForm";
    RegisterClass(&wc);
    form_ =
        CreateWindowEx(0, "BenchForm", "", WS_POPUP | WS_VISIBLE, 0, 0, 640, 480, nullptr, nullptr, nullptr, nullptr);
    edit_ =
        CreateWindowEx(0, "Edit", "", WS_CHILD | WS_VISIBLE | style, 0, 0, 400, 300, form_, nullptr, nullptr, nullptr);
    SetFocus(edit_);
    Pump();
  }
  ~Stage() { platform::Shutdown(); }

  HWND edit() const { return edit_; }

  static void Pump() {
    MSG msg;
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessage(&msg);
  }

 private:
  HWND form_ = nullptr;
  HWND edit_ = nullptr;
};

constexpr DWORD kSingleLine = ES_AUTOHSCROLL;
constexpr DWORD kWrapped = ES_MULTILINE | WS_VSCROLL;

// One typed character in the middle of the text, with its repaint.
void TypeInTheMiddle(benchmark::State& state, DWORD style, std::size_t lineLength) {
  Stage stage(style);
  const std::string text = Words(static_cast<std::size_t>(state.range(0)) * kMiB, lineLength);
  SendMessage(stage.edit(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
  const auto middle = static_cast<WPARAM>(text.size() / 2);
  SendMessage(stage.edit(), EM_SETSEL, middle, static_cast<LPARAM>(middle));
  // The first key after the caret jumped brings the text's gap there, once; typing goes on from it.
  SendMessage(stage.edit(), WM_CHAR, 'x', 0);
  Stage::Pump();
  for (auto _ : state) benchmark::DoNotOptimize(SendMessage(stage.edit(), WM_CHAR, 'x', 0));
}

void BM_KeySingleLine(benchmark::State& state) {
  TypeInTheMiddle(state, kSingleLine, 0);
}

void BM_KeyMultiLine(benchmark::State& state) {
  TypeInTheMiddle(state, kWrapped, 70);
}

// Keys typed in the middle of a 1 MiB and of a 10 MiB text, timed in the same run: their ratio shows
// whether a key's cost grows with the text (it must stay about 1).
double MicrosecondsPerKey(DWORD style, std::size_t mebibytes, std::size_t lineLength, int keys) {
  Stage stage(style);
  const std::string text = Words(mebibytes * kMiB, lineLength);
  SendMessage(stage.edit(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
  const auto middle = static_cast<WPARAM>(text.size() / 2);
  SendMessage(stage.edit(), EM_SETSEL, middle, static_cast<LPARAM>(middle));
  SendMessage(stage.edit(), WM_CHAR, 'x', 0);
  Stage::Pump();
  const auto start = std::chrono::steady_clock::now();
  for (int k = 0; k < keys; ++k) benchmark::DoNotOptimize(SendMessage(stage.edit(), WM_CHAR, 'x', 0));
  const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
  return spent.count() / keys;
}

void KeyGrowth(benchmark::State& state, DWORD style, std::size_t lineLength) {
  constexpr int kKeys = 2000;
  double small = 0;
  double big = 0;
  for (auto _ : state) {
    small = MicrosecondsPerKey(style, 1, lineLength, kKeys);
    big = MicrosecondsPerKey(style, 10, lineLength, kKeys);
  }
  state.counters["key_1MiB_us"] = small;
  state.counters["key_10MiB_us"] = big;
  state.counters["ratio_10_over_1"] = big / small;
}

void BM_KeyGrowthSingleLine(benchmark::State& state) {
  KeyGrowth(state, kSingleLine, 0);
}

void BM_KeyGrowthMultiLine(benchmark::State& state) {
  KeyGrowth(state, kWrapped, 70);
}

// Paragraphs of about 600 bytes, each wrapped into several lines of the 400-pixel edit.
std::string Paragraphs() {
  return Words(kMiB, 600);
}

// Each time into an empty edit, so that the vertical bar appears and narrows the lines.
void BM_SetTextWrapped(benchmark::State& state) {
  Stage stage(kWrapped);
  const std::string text = Paragraphs();
  for (auto _ : state) {
    state.PauseTiming();
    SendMessage(stage.edit(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(""));
    state.ResumeTiming();
    SendMessage(stage.edit(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

// The floor of WM_SETTEXT: copying the text once and decoding it once.
void BM_FloorCopy(benchmark::State& state) {
  const std::string text = Paragraphs();
  std::string copy(text.size(), '\0');
  for (auto _ : state) {
    std::memcpy(copy.data(), text.data(), text.size());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void BM_FloorDecode(benchmark::State& state) {
  const std::string text = Paragraphs();
  for (auto _ : state) benchmark::DoNotOptimize(text::DecodeUtf8(text));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

// WM_SETTEXT of the paragraphs against copying and decoding them once, timed in the same run: the
// median of each over a number of rounds, and their ratio.
void BM_SetTextOverFloor(benchmark::State& state) {
  constexpr int kRounds = 25;
  const std::string text = Paragraphs();
  std::string copy(text.size(), '\0');
  std::vector<double> setText;
  std::vector<double> floor;
  const auto median = [](std::vector<double>& v) {
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
    return v[v.size() / 2];
  };
  for (auto _ : state) {
    Stage stage(kWrapped);
    for (int round = 0; round < kRounds; ++round) {
      auto start = std::chrono::steady_clock::now();
      std::memcpy(copy.data(), text.data(), text.size());
      benchmark::ClobberMemory();
      benchmark::DoNotOptimize(text::DecodeUtf8(text));
      floor.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
      SendMessage(stage.edit(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(""));
      start = std::chrono::steady_clock::now();
      SendMessage(stage.edit(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
      setText.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
  }
  const double setTextMs = median(setText);
  const double floorMs = median(floor);
  state.counters["settext_ms"] = setTextMs;
  state.counters["floor_ms"] = floorMs;
  state.counters["ratio_settext_over_floor"] = setTextMs / floorMs;
}

void BM_GetTextLengthAfterChange(benchmark::State& state) {
  Stage stage(kSingleLine);
  const std::string text = Words(kMiB, 0);
  SendMessage(stage.edit(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
  SendMessage(stage.edit(), EM_SETSEL, text.size(), static_cast<LPARAM>(text.size()));
  for (auto _ : state) {
    state.PauseTiming();
    SendMessage(stage.edit(), WM_CHAR, 'x', 0);
    state.ResumeTiming();
    benchmark::DoNotOptimize(SendMessage(stage.edit(), WM_GETTEXTLENGTH, 0, 0));
  }
}

BENCHMARK(BM_KeySingleLine)->Arg(1)->Arg(10)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KeyMultiLine)->Arg(1)->Arg(10)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KeyGrowthSingleLine)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KeyGrowthMultiLine)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SetTextWrapped)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SetTextOverFloor)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FloorCopy)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FloorDecode)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GetTextLengthAfterChange)->Unit(benchmark::kMicrosecond);

}  // namespace
