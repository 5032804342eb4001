#include "tools/player/headless_run.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

#include "library/forms/application.h"
#include "library/forms/custom_form.h"
#include "platform/backend/headless/headless_backend.h"
#include "platform/backend/headless/png_io.h"
#include "platform/platform.h"
#include "tools/player/first_frame_signal.h"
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
  std::ifstream in(o.script);
  if (!in) {
    std::fprintf(stderr, "cannot read the script %s\n", o.script.c_str());
    return 1;
  }
  std::stringstream text;
  text << in.rdbuf();
  PlayerOptions options;
  options.outputDir = o.outDir;
  return RunPlayerScript(text.str(), std::cout, std::cerr, options);
}

int WriteScreenshot(const backend::HeadlessBackend& headless, const std::string& file) {
  std::string error;
  if (!backend::WritePng(MainWindowShot(headless.Capture()), file, &error)) {
    std::fprintf(stderr, "cannot write %s: %s\n", file.c_str(), error.c_str());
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
  int status = o.script.empty() ? 0 : PlayScriptFile(o);
  if (status == 0 && !o.png.empty()) status = WriteScreenshot(headless, o.png);
  return status;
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
    SignalFirstFrame();
    PostQuitMessage(Play(*headless, options));
    headless->Wake();
    return true;
  });
}
