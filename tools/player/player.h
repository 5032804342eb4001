// Plays an input script against the forms a program has already made, on the headless backend:
// mouse and keys, virtual time, screenshots, and dumps and checks of named controls.
// The script format is in tools/player/README.md.
#pragma once

#include <iosfwd>
#include <string>

#include "tools/player/player_components.h"

struct PlayerOptions {
  // Where relative screenshot paths go; empty means the working directory.
  std::string outputDir;
};

// Plays the script in a message loop of its own (through the application when there is one) and
// in every modal loop that its input opens. Returns 0 when every line ran and every `expect` held;
// otherwise reports the line on `err` and stops with 1. `dump` writes to `out`. The headless
// screen's idle handler is the player's meanwhile, and none afterwards.
int RunPlayerScript(const std::string& scriptText, std::ostream& out, std::ostream& err,
                    const PlayerOptions& options = {});

// The virtual-key code of a script key name ("A", "7", "Return", "F5", ...); 0 when unknown.
unsigned PlayerKeyCode(const std::string& name);
