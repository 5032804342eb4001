// A small program straight on the windowing platform: a main window with child windows of both
// border kinds, text in two fonts, a gallery of frame controls, a typing pad with a blinking caret,
// and a popup at a screen position that never takes the focus.
//
//   platform_example [--log] [--headless [--png FILE]]
//
// --log prints what arrives (keys, characters, clicks, focus) so a test can follow from outside.
// The headless run is the player's (tools/player/README.md), linked into the program: it lets the
// program settle and writes the screen to FILE.
#include <algorithm>
#include <string>

#include "examples/platform_example/example_windows.h"
#include "platform/platform.h"

int main(int argc, char** argv) {
  const bool log = std::find(argv + 1, argv + argc, std::string("--log")) != argv + argc;
  example::CreateExampleWindows(log);
  MSG msg;
  while (GetMessage(&msg, nullptr, 0, 0)) {
    TranslateMessage(&msg);
    DispatchMessage(&msg);
  }
  platform::Shutdown();
  return static_cast<int>(msg.wParam);
}
