// What the drop list tests share: the application fixture of tests/support with a shown form, a
// drop list class that shows its protected state, and a log of the drop list's events.
#pragma once

#include <string>
#include <vector>

#include "components/kavro_drop_lst/kavro_drop_lst.h"
#include "tests/support/app_test.h"
#include "tests/support/control_screen.h"

class TProbeDropList : public TKavroDropList {
  KAVRO_CLASS(TProbeDropList, TKavroDropList)

 public:
  using TKavroDropList::TKavroDropList;
  TForm* SubForm() const { return FSubForm; }
  HHOOK Hook() const { return FHook; }
  bool PendingChange() const { return FPendingChange; }
  void SetPendingChange(bool value) { FPendingChange = value; }
  bool SkipHighlight() const { return FSkipHighlight; }
  TRect LastEraseRect() const { return FLastEraseRect; }
  void Scale(int M, int D) { ChangeScale(M, D); }
  void PrepareListItem(int Index, TCanvas* Canvas) override {
    ++Prepared;
    TKavroDropList::PrepareListItem(Index, Canvas);
  }
  int Prepared = 0;
};

// Records the drop list's events as text.
class TDropListEvents : public TComponent {
  KAVRO_CLASS(TDropListEvents, TComponent)

 public:
  using TComponent::TComponent;
  void Change(TObject*) { Log.push_back("Change"); }
  void NotInList(TObject*) { Log.push_back("NotInList"); }
  void Exit(TObject*) { Log.push_back("Exit"); }
  void DblClick(TObject*) { Log.push_back("DblClick"); }
  void ListClick(TObject* Sender);
  void ListMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void SetFieldValue(TObject* Sender, int Index, std::string& Value, bool& Allowed);
  void AutoExpand(TObject* Sender, bool Hit, bool& Revert, std::string& NewText);

  std::vector<std::string> Log;
  bool Refuse = false;      // SetFieldValue answers Allowed = False
  std::string Replacement;  // SetFieldValue puts this in place of the value when not empty
  bool RevertMisses = false;  // AutoExpand refuses characters that match nothing
  std::string NewText;        // AutoExpand proposes this text when not empty
};

namespace kavro_drop_lst_test {

using kavro_test::ScreenColor;
using kavro_test::ScreenOf;

class DropListTest : public kavro_test::AppTest {
 protected:
  void SetUp() override;

  // On the form at client bounds, its events bound, 12 items "Item 0" .. "Item 11" unless told.
  TProbeDropList* NewList(const TRect& bounds, int items = 12);
  // A drop list 121 x 21 whose top-left corner is at `screen`.
  TProbeDropList* ListAtScreen(POINT screen, int items = 12);
  static void Fill(TKavroDropList* list, int count);
  static std::vector<std::string> StringsOf(const TStrings* strings);
  // Presses and releases the drop button.
  void ClickButton(TKavroDropList* list);
  // The screen point of a row's centre in the open list.
  static POINT OnRow(TKavroDropList* list, int row);
  // The host form's bounds on the screen.
  static TRect HostBounds(TProbeDropList* list);

  TForm* form = nullptr;  // 500 x 400 at (100, 100), shown
  TDropListEvents* events = nullptr;
};

}  // namespace kavro_drop_lst_test
