/*
 * Sets up a shown form with an event recorder and makes list boxes on it whose window messages are
 * counted. The application owns the form and the recorder, and the form owns each list box.
 * Pending messages are pumped after the form is shown and after each list box is placed, so a test
 * starts with a settled window.
 */
#include "tests/components/kavro_tools/list_box_fixture.h"

#include "library/classes/class_definition.h"

KAVRO_IMPLEMENT_CLASS(TProbeListBox)
KAVRO_IMPLEMENT_CLASS(TListEvents)

void TProbeListBox::WndProc(TMessage& Message) {
  // Counted before the inherited handler runs, so a message counts whatever that handler does with
  // it.
  if (Message.Msg == LB_SETCOUNT) ++SetCounts;
  if (Message.Msg == WM_PAINT) ++Paints;
  if (Message.Msg == WM_ERASEBKGND) ++Erases;
  TKavroCustomListBox::WndProc(Message);
}

void TListEvents::SelChange(TObject* Sender) {
  auto* list = static_cast<TKavroCustomListBox*>(Sender);
  Log.push_back("SelChange " + std::to_string(list->ItemIndex()));
}

namespace kavro_tools_test {

void ListBoxTest::SetUp() {
  AppTest::SetUp();
  events = new TListEvents(Application);
  form = new TForm(Application);
  form->SetName("Form1");
  form->SetBounds(100, 100, 400, 300);
  form->Show();
  AppPump();
}

TProbeListBox* ListBoxTest::NewListBox(const TRect& bounds) {
  auto* list = new TProbeListBox(form);
  list->SetName("List" + std::to_string(form->ComponentCount()));
  list->SetBoundsRect(bounds);
  list->SetParent(form);
  list->SetOnSelChange(TNotifyEvent(events, &TListEvents::SelChange));
  list->SetOnClick(TNotifyEvent(events, &TListEvents::Click));
  AppPump();
  return list;
}

void ListBoxTest::Fill(TKavroCustomListBox* list, int count, const std::string& prefix) {
  // The bracket turns many additions into one reported change.
  list->ItemList()->BeginUpdate();
  for (int i = 0; i < count; ++i) list->ItemList()->Add(prefix + std::to_string(i));
  list->ItemList()->EndUpdate();
}

std::vector<std::string> ListBoxTest::Items(TKavroCustomListBox* list) {
  std::vector<std::string> items;
  for (int i = 0; i < list->ItemList()->Count(); ++i) items.push_back(list->ItemList()->Strings(i));
  return items;
}

POINT ListBoxTest::OnRow(TKavroCustomListBox* list, int row) {
  // Rows count from the top of the client area, not from item 0: at height 16, row 1 gives y = 24.
  return ScreenOf(list, list->ClientWidth() / 2, row * list->ItemHeight() + list->ItemHeight() / 2);
}

}  // namespace kavro_tools_test
