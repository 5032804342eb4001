// A headless run inside the program's own message loops. The player installs the headless screen
// before the program makes a window; when a loop first has nothing left to do, the player settles
// the program on the virtual clock, then plays the script a command at a time whenever a loop
// waits (a modal one too: player_session.h), writes the screenshot and posts WM_QUIT with the
// result: 0, or 1 when the script or the screenshot failed or the program ended before the script.
#pragma once

#include "tools/player/player_command_line.h"

void StartHeadlessRun(const PlayerRunOptions& options);
