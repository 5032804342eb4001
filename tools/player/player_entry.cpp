// Linked into a program as an object (so that it runs at start), the player reads the program's
// command line before main: --headless starts a headless run (headless_run.h) before any window
// exists, and a wrong use of the player's options ends the program with status 2. The program
// itself never learns which backend runs.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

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
    if (options->headless) StartHeadlessRun(*options);
  }
};

const PlayerEntry entry;

}  // namespace
