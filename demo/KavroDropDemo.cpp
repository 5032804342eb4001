// The demo program: the main window and the colour form its drop edit drops.
//
//   KavroDropDemo                         in a native window (or headless without a display)
//   KavroDropDemo --headless --png FILE   shows the main window on the headless screen, writes a
//                                         screenshot of it to FILE and ends
//   KavroDropDemo --headless --play SCRIPT [--out DIR]
//                                         plays an input script against the demo's forms;
//                                         screenshots go to DIR
//   KavroDropDemo --drop-edit-cases       also shows the window of drop edits set up the ways
//                                         the main window's is not (KavroDropDemo3.h), for
//                                         scripts that check them; with any of the above
//
// The headless runs are the player's (tools/player/README.md), linked into the program.
#include <string_view>

#include "demo/KavroDropDemo1.h"
#include "demo/KavroDropDemo2.h"
#include "demo/KavroDropDemo3.h"
#include "demo/KavroDropDemo4.h"
#include "library/forms/application.h"
#include "platform/platform.h"

int main(int argc, char** argv) {
  bool dropEditCases = false;
  for (int i = 1; i < argc; ++i) dropEditCases = dropEditCases || std::string_view(argv[i]) == "--drop-edit-cases";

  Application->Initialize();
  RegisterDemoClasses();
  Application->CreateForm(frmDropDemo);
  Application->CreateForm(frmDropEdit);
  if (dropEditCases) {
    Application->CreateForm(frmDropEditCases);
    Application->CreateForm(frmDropPick);
    frmDropEditCases->Show();
  }
  Application->Run();

  const int exitCode = Application->ExitCode();
  delete Application;
  Application = nullptr;
  frmDropDemo = nullptr;
  frmDropEdit = nullptr;
  frmDropEditCases = nullptr;
  frmDropPick = nullptr;
  platform::Shutdown();
  return exitCode;
}
