// The demo program: the main window and the colour form its drop edit drops.
//
//   KavroDropDemo                         in a native window (or headless without a display)
//   KavroDropDemo --headless --png FILE   loads and shows the main window on a headless screen,
//                                         writes a screenshot of it to FILE and ends
//   KavroDropDemo --headless --play SCRIPT [--out DIR]
//                                         plays an input script (tools/player/README.md) against
//                                         the demo's forms; screenshots go to DIR
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>

#include "demo/KavroDropDemo1.h"
#include "demo/KavroDropDemo2.h"
#include "demo/demo_player.h"
#include "library/forms/application.h"
#include "platform/backend/headless/headless_backend.h"
#include "platform/backend/headless/png_io.h"
#include "platform/platform.h"
#include "tools/player/player.h"

namespace {

struct Options {
  bool headless = false;
  std::string png;
  std::string script;
  std::string outDir = ".";
};

bool Parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--headless") == 0) {
      o.headless = true;
    } else if (std::strcmp(argv[i], "--png") == 0 && i + 1 < argc) {
      o.png = argv[++i];
    } else if (std::strcmp(argv[i], "--play") == 0 && i + 1 < argc) {
      o.script = argv[++i];
    } else if (std::strcmp(argv[i], "--out") == 0 && i + 1 < argc) {
      o.outDir = argv[++i];
    } else {
      return false;
    }
  }
  // A headless run needs something to show: a screenshot or a script to play; both need headless.
  const bool hasWork = !o.png.empty() || !o.script.empty();
  return o.headless == hasWork;
}

// The main window's frame out of the whole screen.
backend::Image MainWindowShot(const backend::Image& screen) {
  RECT frame{};
  GetWindowRect(frmDropDemo->Handle(), &frame);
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

int PlayScript(const Options& o) {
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

int RunHeadless(const Options& o, backend::HeadlessBackend* screen) {
  frmDropDemo->Show();
  for (int i = 0; i < 20; ++i) {
    Application->ProcessMessages();
    screen->AdvanceClock(20);
  }
  Application->ProcessMessages();
  if (!o.script.empty()) return PlayScript(o);
  std::string error;
  if (!backend::WritePng(MainWindowShot(screen->Capture()), o.png, &error)) {
    std::fprintf(stderr, "cannot write %s: %s\n", o.png.c_str(), error.c_str());
    return 1;
  }
  std::printf("screenshot of the main window: %s\n", o.png.c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!Parse(argc, argv, o)) {
    std::fprintf(stderr, "usage: %s [--headless (--png FILE | --play SCRIPT [--out DIR])]\n", argv[0]);
    return 2;
  }
  backend::HeadlessBackend* screen = nullptr;
  if (o.headless) {
    auto headless = std::make_unique<backend::HeadlessBackend>();
    screen = headless.get();
    platform::SetBackend(std::move(headless));
  }
  Application->Initialize();
  RegisterDemoClasses();
  RegisterDemoPlayerParts();
  Application->CreateForm(frmDropDemo);
  Application->CreateForm(frmDropEdit);
  const int status = o.headless ? RunHeadless(o, screen) : (Application->Run(), 0);
  delete Application;
  Application = nullptr;
  frmDropDemo = nullptr;
  frmDropEdit = nullptr;
  platform::Shutdown();
  return status;
}
