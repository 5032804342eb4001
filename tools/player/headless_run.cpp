#include "tools/player/headless_run.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>

#include "library/forms/application.h"
#include "library/forms/custom_form.h"
#include "platform/backend/headless/headless_backend.h"
#include "platform/backend/headless/png_io.h"
#include "platform/platform.h"
#include "tools/player/player.h"

namespace {

// Time for the first paints and for the timers that a program starts with.
constexpr int kSettleSteps = 20;
constexpr std::uint64_t kSettleStepMs = 20;

// The main form's frame cut out of the screen; the whole screen for a program without one.
backend::Image MainWindowShot(const backend::Image& screen) {
  TCustomForm* mainForm = Application ? Application->MainForm() : nullptr;
  if (mainForm == nullptr || !mainForm->HandleAllocated()) return screen;
  RECT frame{};
  GetWindowRect(mainForm->Handle(), &frame);
  frame.left = std::max<LONG>(frame.left, 0);
  frame.top = std::max<LONG>(frame.top, 0);
  frame.right = std::min<LONG>(frame.right, screen.width);
  frame.bottom = std::min<LONG>(frame.bottom, screen.height);
  backend::Image shot(static_cast<int>(frame.right - frame.left), static_cast<int>(frame.bottom - frame.top));
  for (int y = 0; y < shot.height; ++y) {
    for (int x = 0; x < shot.width; ++x) shot.Set(x, y, screen.At(frame.left + x, frame.top + y));
  }
  return shot;
}

int PlayScriptFile(const PlayerRunOptions& o) {
  std::error_code ec;
  if (std::filesystem::is_directory(o.script, ec)) {
    std::fprintf(stderr, "cannot read the script %s: it is a directory\n", o.script.c_str());
    return 1;
  }
  std::ifstream in(o.script, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "cannot read the script %s: %s\n", o.script.c_str(),
                 std::filesystem::exists(o.script, ec) ? "not readable" : "no such file");
    return 1;
  }
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) {
    std::fprintf(stderr, "cannot read the script %s: a read error\n", o.script.c_str());
    return 1;
  }
  PlayerOptions options;
  options.outputDir = o.outDir;
  return RunPlayerScript(text, std::cout, std::cerr, options);
}

int WriteScreenshot(const backend::HeadlessBackend& headless, const std::string& file) {
  std::string error;
  if (!backend::WritePng(MainWindowShot(headless.Capture()), file, &error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  std::printf("screenshot: %s\n", file.c_str());
  return 0;
}

int Play(backend::HeadlessBackend& headless, const PlayerRunOptions& o) {
  for (int i = 0; i < kSettleSteps; ++i) {
    PlayerPump();
    headless.AdvanceClock(kSettleStepMs);
  }
  PlayerPump();
  const int played = o.script.empty() ? 0 : PlayScriptFile(o);
  // Also after a failed script: the picture shows where it stopped.
  const int shot = o.png.empty() ? 0 : WriteScreenshot(headless, o.png);
  return std::max(played, shot);
}

}  // namespace

void StartHeadlessRun(const PlayerRunOptions& options) {
  auto owned = std::make_unique<backend::HeadlessBackend>();
  backend::HeadlessBackend* headless = owned.get();
  platform::SetBackend(std::move(owned));
  // Once only: a modal loop that the script opens waits as it would without the player.
  headless->SetIdleHandler([headless, options, started = false]() mutable {
    if (started) return false;
    started = true;
    PostQuitMessage(Play(*headless, options));
    headless->Wake();
    return true;
  });
}
