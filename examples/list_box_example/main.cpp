// A million-item owner-drawn list box on a form: its window holds only the count, and the items
// are drawn from the control's own list as they come into view. Scroll it with the bar, the wheel
// or the keys (Up, Down, Page Up, Page Down, Home, End); the label follows the selection.
//
//   list_box_example [--headless [--png FILE] [--play SCRIPT --out DIR]]
//
// The headless run is the player's (tools/player/README.md), linked into the program.
#include <string>

#include "components/kavro_tools/kavro_tools.h"
#include "library/forms/application.h"
#include "library/stdctrls/label.h"
#include "platform/platform.h"

namespace {

constexpr int kItems = 1000000;

class TfrmListBox : public TForm {
 public:
  explicit TfrmListBox(TComponent* AOwner) : TForm(AOwner, TCreateNew{}) {
    SetName("frmListBox");
    SetCaption("Million-item list box");
    SetBounds(100, 100, 360, 420);
    FList = new TKavroCustomListBox(this);
    FList->SetName("KavroListBox1");
    FList->SetBounds(10, 10, 330, 340);
    FList->SetParent(this);
    TKavroDLBStringList* items = FList->ItemList();
    items->BeginUpdate();
    for (int i = 1; i <= kItems; ++i) items->Add("Item " + std::to_string(i) + " of a million");
    items->EndUpdate();
    FList->SetOnSelChange(TNotifyEvent(this, &TfrmListBox::ListSelChange));
    FLabel = new TLabel(this);
    FLabel->SetName("lblSelected");
    FLabel->SetBounds(10, 360, 330, 20);
    FLabel->SetParent(this);
    FLabel->SetCaption("Nothing selected");
    SetActiveControl(FList);
  }

 private:
  void ListSelChange(TObject*) {
    const int index = FList->ItemIndex();
    FLabel->SetCaption(index < 0 ? std::string("Nothing selected") : "Selected: item " + std::to_string(index + 1));
  }

  TKavroCustomListBox* FList = nullptr;
  TLabel* FLabel = nullptr;
};

}  // namespace

int main() {
  Application->Initialize();
  // The main form: closing it ends the program.
  TfrmListBox* form = nullptr;
  Application->CreateForm(form);
  Application->Run();
  const int exitCode = Application->ExitCode();
  delete Application;
  Application = nullptr;
  platform::Shutdown();
  return exitCode;
}
