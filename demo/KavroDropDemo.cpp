// The demo program: the main window and the colour form its drop edit drops.
//
//   KavroDropDemo                         in a native window (or headless without a display)
//   KavroDropDemo --headless --png FILE   shows the main window on the headless screen, writes a
//                                         screenshot of it to FILE and ends
//   KavroDropDemo --headless --play SCRIPT [--out DIR]
//                                         plays an input script against the demo's forms;
//                                         screenshots go to DIR
//
// The headless runs are the player's (tools/player/README.md), linked into the program.
#include "demo/KavroDropDemo1.h"
#include "demo/KavroDropDemo2.h"
#include "library/forms/application.h"
#include "platform/platform.h"

int main() {
  Application->Initialize();
  RegisterDemoClasses();
  Application->CreateForm(frmDropDemo);
  Application->CreateForm(frmDropEdit);
  Application->Run();

  const int exitCode = Application->ExitCode();
  delete Application;
  Application = nullptr;
  frmDropDemo = nullptr;
  frmDropEdit = nullptr;
  platform::Shutdown();
  return exitCode;
}
