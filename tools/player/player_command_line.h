// The options of a headless run, taken from a program's command line. Arguments the player does
// not know belong to the program and are left alone.
//
//   --headless                 run on the in-memory screen: settle, then end
//   --png FILE                 then write the main window (the screen without one) to FILE
//   --play SCRIPT [--out DIR]  first play the input script; its screenshots go to DIR
//   --strict                   fail on an exception that reaches the application, and on windows,
//                              hooks or timers the program still holds when it shuts the platform down
//   --scale FACTOR             draw at 1, 1.25, 1.5 or 2 times the classic size (natively too)
#pragma once

#include <optional>
#include <string>
#include <vector>

struct PlayerRunOptions {
  bool headless = false;
  std::string png;
  std::string script;
  std::string outDir = ".";
  bool strict = false;
  std::optional<int> scalePercent;  // --scale, in percent
};

// The options, or nothing with `error` set when they are used wrongly.
std::optional<PlayerRunOptions> ParsePlayerCommandLine(const std::vector<std::string>& args, std::string* error);

// One line: how a program linked with the player takes the player's options.
std::string PlayerUsage(const std::string& program);
