/*
 * Runs each test on its own headless backend, which SetUp hands to the platform and TearDown shuts
 * down. Input helpers inject an event and then pump the message queue empty; time moves only when
 * a helper advances the virtual clock, with a pump after each step. Captures present first, so
 * they show what has been drawn so far. Image comparison leaves its pictures on disk only when it
 * fails.
 */
#include "tests/support/headless_test.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "platform/backend/headless/png_io.h"
#include "platform/core/system/platform_extensions.h"

namespace kavro_test {
namespace {

// No test needs this many messages in one pump; more means a loop that never settles.
constexpr int kMaxMessagesPerPump = 100000;
constexpr std::uint64_t kClockStep = 10;

// Gives the largest difference among the three low bytes; the top byte is ignored. For 0x102030
// and 0x112530 the differences are 0, 5 and 1, so the result is 5. The bytes become int before the
// subtraction because an unsigned difference would wrap.
int ChannelDistance(std::uint32_t a, std::uint32_t b) {
  int worst = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    worst = std::max(worst, std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)));
  }
  return worst;
}

}  // namespace

void HeadlessTest::SetUp() {
  auto b = std::make_unique<backend::HeadlessBackend>(options_);
  // The raw pointer has to be read before ownership moves to the platform.
  headless_ = b.get();
  platform::SetBackend(std::move(b));
}

void HeadlessTest::TearDown() {
  platform::Shutdown();
  headless_ = nullptr;
}

void HeadlessTest::Pump() {
  MSG msg;
  int count = 0;
  while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
    // Message 100001 fails the test. It has already left the queue but is not dispatched, and
    // nothing is presented.
    if (++count > kMaxMessagesPerPump) {
      ADD_FAILURE() << "Pump: messages never ran out (last one 0x" << std::hex << msg.message << ")";
      return;
    }
    // A quit message is noted but does not end the loop, so messages behind it are still handled;
    // a later one replaces the code.
    if (msg.message == WM_QUIT) {
      quitCode_ = static_cast<int>(msg.wParam);
      continue;
    }
    // Posts the character messages of a key press, which this same loop then picks up.
    TranslateMessage(&msg);
    DispatchMessage(&msg);
  }
  platform::PresentNow();
}

void HeadlessTest::AdvanceAndPump(std::uint64_t ms) {
  AdvanceInSteps(ms, [this] { Pump(); });
}

void HeadlessTest::AdvanceInSteps(std::uint64_t ms, const std::function<void()>& pump) {
  // Handles what is already waiting before time moves; with ms at 0 this is the only pump. For 25
  // ms the steps after it are 10, 10 and 5.
  pump();
  while (ms > 0) {
    const std::uint64_t step = std::min(ms, kClockStep);
    Headless().AdvanceClock(step);
    ms -= step;
    pump();
  }
}

void HeadlessTest::WhenIdle(std::function<void(HWND active)> step) {
  Headless().SetIdleHandler([step = std::move(step), done = false]() mutable {
    if (done) return false;
    // Set before the step runs, because the step may itself wait for input and would otherwise be
    // started again from within.
    done = true;
    step(GetActiveWindow());
    return true;
  });
}

POINT HeadlessTest::CenterOf(HWND hwnd) {
  RECT r;
  GetClientRect(hwnd, &r);
  // Still in client coordinates: a 400 x 300 client area gives (200, 150), which becomes (300,
  // 250) on screen if its corner is at (100, 100).
  POINT p{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  ClientToScreen(hwnd, &p);
  return p;
}

void HeadlessTest::MoveMouse(POINT screen) {
  Headless().InjectMouseMove(screen.x, screen.y);
  Pump();
}

void HeadlessTest::Click(POINT screen, backend::MouseButton button) {
  Headless().InjectClick(screen.x, screen.y, button);
  Pump();
}

void HeadlessTest::Click(HWND hwnd, backend::MouseButton button) {
  Click(CenterOf(hwnd), button);
}

void HeadlessTest::PressKey(unsigned vk, unsigned modifiers) {
  Headless().InjectKeyPress(vk, modifiers);
  Pump();
}

void HeadlessTest::Type(const std::string& utf8) {
  Headless().InjectText(utf8);
  Pump();
}

backend::Image HeadlessTest::CaptureScreen() {
  platform::PresentNow();
  return Headless().Capture();
}

backend::Image HeadlessTest::CaptureWindow(HWND hwnd) {
  RECT r;
  GetWindowRect(hwnd, &r);
  // The pixels are cut from the whole screen, so anything lying over the window appears in the
  // image too.
  const backend::Image screen = CaptureScreen();
  backend::Image image(r.right - r.left, r.bottom - r.top);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) image.Set(x, y, screen.At(r.left + x, r.top + y));
  }
  return image;
}

// Presents and captures the whole screen on each call; to read many pixels, capture once instead.
std::uint32_t HeadlessTest::ScreenPixel(int x, int y) {
  return CaptureScreen().At(x, y);
}

std::string TestOutputDir() {
  const char* base = std::getenv("KAVRO_TEST_OUTPUT");
  // An empty variable counts as unset.
  std::filesystem::path dir = base && *base ? base : "test-output";
  // Outside a running test there is no test info, and the base directory itself is used.
  if (const auto* info = ::testing::UnitTest::GetInstance()->current_test_info()) {
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    // Names of parameterized tests contain slashes, which would otherwise create nested
    // directories: "Draws/0" becomes "Draws_0".
    std::replace(name.begin(), name.end(), '/', '_');
    dir /= name;
  }
  std::filesystem::create_directories(dir);
  return dir.string();
}

void ExpectImagesNear(const backend::Image& actual, const backend::Image& expected, int tolerance,
                      const std::string& name) {
  bool same = actual.width == expected.width && actual.height == expected.height;
  int mismatches = 0;
  POINT first{-1, -1};
  // White and large enough for both images. It stays blank when the sizes differ, as no pixels are
  // compared then.
  backend::Image diff(std::max(actual.width, expected.width), std::max(actual.height, expected.height), 0xFFFFFF);
  if (same) {
    for (int y = 0; y < actual.height; ++y) {
      for (int x = 0; x < actual.width; ++x) {
        if (ChannelDistance(actual.At(x, y), expected.At(x, y)) > tolerance) {
          // Rows are scanned from the top, so this keeps the topmost mismatch, and the leftmost
          // within its row.
          if (mismatches++ == 0) first = POINT{x, y};
          diff.Set(x, y, 0xFF0000);
        }
      }
    }
    same = mismatches == 0;
  }
  // Leaves before TestOutputDir, which would create a directory for a passing comparison.
  if (same) return;
  const std::string dir = TestOutputDir();
  backend::WritePng(actual, dir + "/" + name + "-actual.png");
  backend::WritePng(expected, dir + "/" + name + "-expected.png");
  backend::WritePng(diff, dir + "/" + name + "-diff.png");
  if (actual.width != expected.width || actual.height != expected.height) {
    ADD_FAILURE() << name << ": sizes differ, actual " << actual.width << "x" << actual.height << ", expected "
                  << expected.width << "x" << expected.height << " (images in " << dir << ")";
  } else {
    ADD_FAILURE() << name << ": " << mismatches << " pixels differ by more than " << tolerance << ", first at ("
                  << first.x << ", " << first.y << "): actual 0x" << std::hex << actual.At(first.x, first.y)
                  << ", expected 0x" << expected.At(first.x, first.y) << std::dec << " (images in " << dir << ")";
  }
}

}  // namespace kavro_test
