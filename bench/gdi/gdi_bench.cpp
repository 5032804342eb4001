// Drawing speed: filling a whole screen through FillRect against plain memory fills, glyphs per
// second from a warm cache, and a word-wrapped paragraph through DrawText.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/gdi/gdi_api.h"
#include "platform/gdi/gdi_extensions.h"

namespace {

constexpr int kScreenW = 1024;
constexpr int kScreenH = 768;
// Four bytes per pixel: 1024 * 768 * 4 = 3145728 bytes a frame. The braced std::int64_t makes the
// whole product 64-bit.
constexpr std::int64_t kScreenBytes = std::int64_t{kScreenW} * kScreenH * 4;

void BM_FillRectOnSurface(benchmark::State& state) {
  gdi::PixelBuffer screen(kScreenW, kScreenH);
  // The DC draws straight into the buffer through the pointer it is given, so the buffer has to
  // outlive it; DestroySurfaceDC runs before screen leaves scope.
  HDC dc = gdi::CreateSurfaceDC(&screen, POINT{0, 0}, gdi::Region(RECT{0, 0, kScreenW, kScreenH}));
  HBRUSH brush = CreateSolidBrush(RGB(0, 128, 128));
  const RECT all{0, 0, kScreenW, kScreenH};
  for (auto _ : state) {
    FillRect(dc, &all, brush);
    // Nothing ever reads the pixels, so these two calls make the compiler treat them as observed;
    // otherwise it could drop the stores being timed.
    benchmark::DoNotOptimize(screen.Data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * kScreenBytes);
  DeleteObject(brush);
  gdi::DestroySurfaceDC(dc);
}
BENCHMARK(BM_FillRectOnSurface);

void BM_StdFillOfTheSameBytes(benchmark::State& state) {
  gdi::PixelBuffer screen(kScreenW, kScreenH);
  for (auto _ : state) {
    // The count is in pixels, 1024 * 768 = 786432, whereas the memset benchmark counts bytes.
    std::fill_n(screen.Data(), kScreenW * kScreenH, 0x008080u);
    benchmark::DoNotOptimize(screen.Data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * kScreenBytes);
}
BENCHMARK(BM_StdFillOfTheSameBytes);

void BM_MemsetOfTheSameBytes(benchmark::State& state) {
  gdi::PixelBuffer screen(kScreenW, kScreenH);
  for (auto _ : state) {
    // memset repeats one byte, so a pixel ends up as 0x80808080 and not as the value std::fill_n
    // writes. Only the amount of memory matches, which is what the byte rate needs.
    std::memset(screen.Data(), 0x80, static_cast<std::size_t>(kScreenBytes));
    benchmark::DoNotOptimize(screen.Data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * kScreenBytes);
}
BENCHMARK(BM_MemsetOfTheSameBytes);

void BM_TextOutGlyphs(benchmark::State& state) {
  gdi::PixelBuffer screen(kScreenW, 64, 0xFFFFFF);
  HDC dc = gdi::CreateSurfaceDC(&screen, POINT{0, 0}, gdi::Region(RECT{0, 0, kScreenW, 64}));
  SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
  SetBkMode(dc, TRANSPARENT);
  const std::string text = "The quick brown fox jumps over the lazy dog; 0123456789 ABCDEFGH";  // 64
  TextOut(dc, 0, 0, text.c_str(), static_cast<int>(text.size()));                               // warms the glyph cache
  for (auto _ : state) {
    // Transparent mode leaves the background alone, so each pass draws the same glyphs over the
    // previous ones with no clearing in the measured time.
    TextOut(dc, 2, 20, text.c_str(), static_cast<int>(text.size()));
    benchmark::ClobberMemory();
  }
  // One item is one character, spaces included: 64 per iteration, so the reported item rate reads
  // as glyphs per second.
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
  gdi::DestroySurfaceDC(dc);
}
BENCHMARK(BM_TextOutGlyphs);

void BM_DrawTextWrappedParagraph(benchmark::State& state) {
  gdi::PixelBuffer screen(400, 300, 0xFFFFFF);
  HDC dc = gdi::CreateSurfaceDC(&screen, POINT{0, 0}, gdi::Region(RECT{0, 0, 400, 300}));
  SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
  SetBkMode(dc, TRANSPARENT);
  const std::string paragraph =
      "A drop-down edit control shows a value in an edit box and offers a list or a form below it when "
      "the user presses the button or Alt+Down. Typing narrows the list, Enter accepts the choice and "
      "Escape closes the drop-down without changing the value. The list follows the width of the edit "
      "box unless told otherwise, and remembers its size between openings.";
  for (auto _ : state) {
    // DrawText takes the rectangle by non-const pointer, so each pass starts from a fresh box, 300
    // wide and 280 high.
    RECT box{10, 10, 310, 290};
    // A length of -1 makes DrawText find the end of the string itself, and that scan is part of
    // the measured time.
    benchmark::DoNotOptimize(DrawText(dc, paragraph.c_str(), -1, &box, DT_WORDBREAK));
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(paragraph.size()));
  gdi::DestroySurfaceDC(dc);
}
BENCHMARK(BM_DrawTextWrappedParagraph);

}  // namespace
