// A program of its own built against the installed package (find_package(Kavro)): a window with a
// drop edit that drops a list of fruit.
//
//   kavro_consumer                                   in a native window
//   kavro_consumer --headless --play SCRIPT [--out DIR]   plays an input script headless
//
// The headless runs are the player's (Kavro::player), linked into the program.
#include "fruit_form.h"
#include "library/forms/application.h"
#include "platform/platform.h"

TfrmFruit* frmFruit = nullptr;

int main() {
  Application->Initialize();
  RegisterFruitClasses();
  Application->CreateForm(frmFruit);
  Application->Run();

  const int exitCode = Application->ExitCode();
  delete Application;
  Application = nullptr;
  frmFruit = nullptr;
  platform::Shutdown();
  return exitCode;
}
