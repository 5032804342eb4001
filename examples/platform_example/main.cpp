// A small program straight on the windowing platform: a main window with child windows of both
// border kinds, text in two fonts, a gallery of frame controls, a typing pad with a blinking caret,
// and a popup at a screen position that never takes the focus.
//
//   platform_example [--headless] [--png FILE] [--log]
//
// --headless runs on the in-memory screen, lets the caret blink for a moment and writes FILE.
// --log prints what arrives (keys, characters, clicks, focus) so a test can follow from outside.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "examples/platform_example/example_windows.h"
#include "platform/backend/headless/headless_backend.h"
#include "platform/backend/headless/png_io.h"
#include "platform/platform.h"

namespace {

struct Options {
  bool headless = false;
  bool log = false;
  std::string png;
};

Options ParseOptions(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--headless") == 0) {
      o.headless = true;
    } else if (std::strcmp(argv[i], "--log") == 0) {
      o.log = true;
    } else if (std::strcmp(argv[i], "--png") == 0 && i + 1 < argc) {
      o.png = argv[++i];
    } else {
      std::fprintf(stderr, "usage: %s [--headless] [--png FILE] [--log]\n", argv[0]);
      std::exit(2);
    }
  }
  return o;
}

int RunHeadless(const Options& o) {
  auto owned = std::make_unique<backend::HeadlessBackend>();
  backend::HeadlessBackend* screen = owned.get();
  platform::SetBackend(std::move(owned));
  example::CreateExampleWindows(o.log);

  // Let the program settle and the caret blink a few times on the virtual clock.
  MSG msg;
  for (int step = 0; step < 60; ++step) {
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessage(&msg);
    }
    screen->AdvanceClock(20);
  }
  int status = 0;
  if (!o.png.empty()) {
    std::string error;
    if (!backend::WritePng(screen->Capture(), o.png, &error)) {
      std::fprintf(stderr, "cannot write %s: %s\n", o.png.c_str(), error.c_str());
      status = 1;
    }
  }
  platform::Shutdown();
  return status;
}

int RunNative(const Options& o) {
  example::CreateExampleWindows(o.log);
  MSG msg;
  while (GetMessage(&msg, nullptr, 0, 0)) {
    TranslateMessage(&msg);
    DispatchMessage(&msg);
  }
  platform::Shutdown();
  return static_cast<int>(msg.wParam);
}

}  // namespace

int main(int argc, char** argv) {
  const Options o = ParseOptions(argc, argv);
  return o.headless ? RunHeadless(o) : RunNative(o);
}
