// What the owner-drawn list box tests share: the application fixture with a shown form, a list box
// class that counts the messages its window is sent, and a log of its events.
#pragma once

#include <string>
#include <vector>

#include "components/kavro_tools/kavro_list_box.h"
#include "library/forms/form.h"
#include "platform/controls/listbox/list_box.h"
#include "tests/support/app_test.h"
#include "tests/support/control_screen.h"

class TProbeListBox : public TKavroCustomListBox {
  KAVRO_CLASS(TProbeListBox, TKavroCustomListBox)

 public:
  using TKavroCustomListBox::TKavroCustomListBox;
  int LastIndex() const { return FLastIndex; }
  int WindowCount() { return static_cast<int>(SendMessage(Handle(), LB_GETCOUNT, 0, 0)); }
  int WindowSelection() { return static_cast<int>(SendMessage(Handle(), LB_GETCURSEL, 0, 0)); }
  void ResetCounts() { SetCounts = Paints = Erases = 0; }

  int SetCounts = 0;  // LB_SETCOUNT messages
  int Paints = 0;     // WM_PAINT messages
  int Erases = 0;     // WM_ERASEBKGND messages

 protected:
  void WndProc(TMessage& Message) override;
};

// Records the list box's events and provides items on request.
class TListEvents : public TComponent {
  KAVRO_CLASS(TListEvents, TComponent)

 public:
  using TComponent::TComponent;
  void SelChange(TObject* Sender);
  void Click(TObject*) { Log.push_back("Click"); }
  int GetCount() { return ProvidedCount; }
  void GetItem(int Index, std::string& S) { S = "provided " + std::to_string(Index); }

  std::vector<std::string> Log;
  int ProvidedCount = 0;
};

namespace kavro_tools_test {

using kavro_test::ScreenColor;
using kavro_test::ScreenOf;

class ListBoxTest : public kavro_test::AppTest {
 protected:
  void SetUp() override;

  // On the form at client bounds, shown, with the events bound.
  TProbeListBox* NewListBox(const TRect& bounds);
  static void Fill(TKavroCustomListBox* list, int count, const std::string& prefix = "item ");
  static std::vector<std::string> Items(TKavroCustomListBox* list);
  // The screen point of a row's centre.
  static POINT OnRow(TKavroCustomListBox* list, int row);

  TForm* form = nullptr;  // 400 x 300 at (100, 100), shown
  TListEvents* events = nullptr;
};

}  // namespace kavro_tools_test
