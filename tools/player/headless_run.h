// A headless run inside the program's own message loop. The player installs the headless screen
// before the program makes a window; when the loop first has nothing left to do, the player settles
// the program on the virtual clock, plays the script, writes the screenshot and posts WM_QUIT with
// the result: 0, or 1 when the script or the screenshot failed.
#pragma once

#include "tools/player/player_command_line.h"

void StartHeadlessRun(const PlayerRunOptions& options);
