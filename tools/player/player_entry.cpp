// Linked into a program as an object (so that it runs at start), the player reads the program's
// command line before main: --headless starts a headless run (headless_run.h) before any window
// exists, and a wrong use of the player's options ends the program with status 2. Without
// --headless the backend is chosen here too, so that a bad environment or a missing display ends
// the program with one line and status 2 instead of an abort later. The program itself never
// learns which backend runs.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend/backend.h"
#include "platform/backend/display_scale.h"
#include "platform/core/system/platform_init.h"
#include "tools/player/headless_run.h"
#include "tools/player/player_command_line.h"

namespace {

// What the program was started with, its name first.
std::vector<std::string> ProgramArguments() {
  std::ifstream in("/proc/self/cmdline", std::ios::binary);
  std::vector<std::string> args;
  for (std::string arg; std::getline(in, arg, '\0');) args.push_back(arg);
  return args;
}

struct PlayerEntry {
  PlayerEntry() {
    std::vector<std::string> args = ProgramArguments();
    const std::string program = args.empty() ? "program" : std::filesystem::path(args.front()).filename().string();
    if (!args.empty()) args.erase(args.begin());
    std::string error;
    const auto options = ParsePlayerCommandLine(args, &error);
    if (!options) {
      std::fprintf(stderr, "%s: %s\n%s\n", program.c_str(), error.c_str(), PlayerUsage(program).c_str());
      std::exit(2);
    }
    try {
      backend::RequestScalePercent(options->scalePercent);
      if (options->headless) {
        StartHeadlessRun(*options);
      } else {
        auto chosen = backend::CreateDefaultBackend();
        // Nobody would give a headless screen any input: the program would wait for ever.
        if (std::string_view(chosen->Name()) == "headless") {
          const char* forced = std::getenv("KAVRO_BACKEND");
          Refuse(program, std::string(forced ? "KAVRO_BACKEND=headless runs need --headless"
                                             : "no display to show windows on (DISPLAY is not set or does not open)") +
                              "; run it on a desktop, or headless: " + program + " --headless --play SCRIPT");
        }
        platform::SetBackend(std::move(chosen));
      }
    } catch (const std::exception& e) {
      Refuse(program, e.what());
    }
  }

  [[noreturn]] static void Refuse(const std::string& program, const std::string& why) {
    std::fprintf(stderr, "%s: %s\n", program.c_str(), why.c_str());
    std::exit(2);
  }
};

const PlayerEntry entry;

}  // namespace
