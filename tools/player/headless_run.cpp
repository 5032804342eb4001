#include "tools/player/headless_run.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>

#include "library/forms/application.h"
#include "library/forms/custom_form.h"
#include "platform/backend/headless/headless_backend.h"
#include "platform/backend/headless/png_io.h"
#include "platform/core/system/platform_init.h"
#include "platform/platform.h"
#include "tools/player/first_frame_signal.h"
#include "tools/player/player_session.h"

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

// The script's text, or nothing after saying why it cannot be read.
std::optional<std::string> ReadScriptFile(const std::string& file) {
  std::error_code ec;
  if (std::filesystem::is_directory(file, ec)) {
    std::fprintf(stderr, "cannot read the script %s: it is a directory\n", file.c_str());
    return std::nullopt;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "cannot read the script %s: %s\n", file.c_str(),
                 std::filesystem::exists(file, ec) ? "not readable" : "no such file");
    return std::nullopt;
  }
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) {
    std::fprintf(stderr, "cannot read the script %s: a read error\n", file.c_str());
    return std::nullopt;
  }
  return text;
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

[[noreturn]] void EndStrictRun(const std::string& why) {
  std::fprintf(stderr, "strict run: %s\n", why.c_str());
  std::fflush(nullptr);
  std::_Exit(1);
}

// A strict run's end: the program is to have let go of every window, hook and timer it made.
void CheckNothingLeftBehind() {
  const platform::LiveObjects live = platform::CountLiveObjects();
  if (live.windows == 0 && live.hooks == 0 && live.timers == 0) return;
  EndStrictRun("left behind at the end: " + std::to_string(live.windows) + " windows" +
               (live.windows > 0 ? " (" + live.windowClasses + ")" : "") + ", " + std::to_string(live.hooks) +
               " hooks, " + std::to_string(live.timers) + " timers");
}

struct HeadlessRun;
HeadlessRun* g_run = nullptr;

// In a strict run, an exception that reaches the application ends the run instead of showing
// its message box.
class TStrictExceptionWatch : public TObject {
 public:
  void ExceptionReachedApplication(TObject* Sender, const std::exception& E);
};

// One run, from the program's first wait for input to WM_QUIT with the result.
struct HeadlessRun {
  backend::HeadlessBackend* headless = nullptr;
  PlayerRunOptions options;
  int settleStepsLeft = kSettleSteps;
  bool firstFrameSignalled = false;
  std::unique_ptr<PlayerSession> session;
  std::optional<int> result;  // once the script ended and the screenshot was written
  bool unreadable = false;    // the script could not be read
  bool shutdownChecked = false;
  TStrictExceptionWatch exceptionWatch;

  // The idle handler: the settling time, then the script's turns.
  bool Turn() {
    if (!firstFrameSignalled) {
      firstFrameSignalled = true;
      SignalFirstFrame();
    }
    if (settleStepsLeft > 0) {
      --settleStepsLeft;
      headless->AdvanceClock(kSettleStepMs);
      headless->Wake();
      return true;
    }
    if (session == nullptr && (unreadable || !Start())) {
      unreadable = true;
      PostQuitMessage(1);
      headless->Wake();
      return true;
    }
    try {
      return session->Turn();
    } catch (const std::exception& e) {
      std::fprintf(stderr, "%s\n", e.what());
      std::fflush(nullptr);
      std::_Exit(1);
    }
  }

  bool Start() {
    std::string script;
    if (!options.script.empty()) {
      auto text = ReadScriptFile(options.script);
      if (!text) return false;
      script = std::move(*text);
    }
    if (options.strict && Application != nullptr) {
      Application->SetOnException(
          TExceptionEvent(&exceptionWatch, &TStrictExceptionWatch::ExceptionReachedApplication));
    }
    PlayerOptions playerOptions;
    playerOptions.outputDir = options.outDir;
    session = std::make_unique<PlayerSession>(
        std::make_unique<PlayerScript>(script, *headless, std::cout, std::cerr, playerOptions), *headless, std::cerr,
        [this](int status) {
          // Also after a failed script: the picture shows where it stopped.
          if (!result)
            result = options.png.empty() ? status : std::max(status, WriteScreenshot(*headless, options.png));
          PostQuitMessage(*result);
        });
    return true;
  }

  // At exit: a program whose loops ended before the script did has not been played through. A
  // strict run that never shut the platform down is checked for what it holds here instead.
  void CheckEnded() {
    if (options.strict && !shutdownChecked) {
      shutdownChecked = true;
      CheckNothingLeftBehind();
    }
    if (session != nullptr) {
      if (session->Ended()) return;
      session->ProgramEnded();
    } else if (unreadable || (options.script.empty() && options.png.empty())) {
      return;
    } else {
      std::fprintf(stderr, "the program ended before its message loop first waited: nothing was played\n");
    }
    std::fflush(nullptr);
    std::_Exit(1);
  }
};

void TStrictExceptionWatch::ExceptionReachedApplication(TObject*, const std::exception& E) {
  const int line = g_run->session != nullptr ? g_run->session->LastLine() : 0;
  EndStrictRun("an exception reached the application" + (line > 0 ? " at line " + std::to_string(line) : "") + ": " +
               E.what());
}

}  // namespace

void StartHeadlessRun(const PlayerRunOptions& options) {
  auto owned = std::make_unique<backend::HeadlessBackend>();
  backend::HeadlessBackend* headless = owned.get();
  platform::SetBackend(std::move(owned));
  g_run = new HeadlessRun{headless, options};  // lives to the end of the program, for the check at exit
  headless->SetIdleHandler([] { return g_run->Turn(); });
  if (options.strict) {
    platform::SetShutdownCheck([] {
      g_run->shutdownChecked = true;
      CheckNothingLeftBehind();
    });
  }
  std::atexit([] { g_run->CheckEnded(); });
}
