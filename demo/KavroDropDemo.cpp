// The demo program: the main window and the colour form its drop edit drops.
//
//   KavroDropDemo                         in a native window (or headless without a display)
//   KavroDropDemo --headless --png FILE   loads and shows the main window on a headless screen,
//                                         writes a screenshot of it to FILE and ends
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "demo/KavroDropDemo1.h"
#include "demo/KavroDropDemo2.h"
#include "library/forms/application.h"
#include "platform/backend/headless/headless_backend.h"
#include "platform/backend/headless/png_io.h"
#include "platform/platform.h"

namespace {

struct Options {
  bool headless = false;
  std::string png;
};

bool Parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--headless") == 0) {
      o.headless = true;
    } else if (std::strcmp(argv[i], "--png") == 0 && i + 1 < argc) {
      o.png = argv[++i];
    } else {
      return false;
    }
  }
  // A screenshot needs the headless screen, and a headless run without one would show nothing.
  return o.headless == !o.png.empty();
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

int RunHeadless(const Options& o, backend::HeadlessBackend* screen) {
  frmDropDemo->Show();
  for (int i = 0; i < 20; ++i) {
    Application->ProcessMessages();
    screen->AdvanceClock(20);
  }
  Application->ProcessMessages();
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
    std::fprintf(stderr, "usage: %s [--headless --png FILE]\n", argv[0]);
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
