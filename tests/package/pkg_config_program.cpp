// Built with nothing but `pkg-config --cflags --libs kavro`: makes a form with a drop edit on the
// headless screen, shows it, and checks that the edit keeps its text. Exits 0 when it does.
#include <cstdio>

#include "components/kavro_tools/kavro_tools.h"
#include "library/forms/application.h"
#include "library/forms/form.h"
#include "platform/platform.h"

int main() {
  Application->Initialize();
  TForm* form = nullptr;
  Application->CreateForm(form);
  auto* edit = new TKavroDropEdit(form);
  edit->SetParent(form);
  edit->SetText("Quince");
  form->Show();
  const bool kept = edit->Text() == "Quince" && edit->HandleAllocated();

  delete Application;
  Application = nullptr;
  platform::Shutdown();
  std::printf("package: a program built with pkg-config alone %s\n",
              kept ? "shows a drop edit with its text" : "lost the drop edit's text");
  return kept ? 0 : 1;
}
