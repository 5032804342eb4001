/*
 * Builds the form, the drop lists and the event recorder that the tests work with, and turns
 * buttons and rows into screen points to click. SetUp must run first, since NewList takes the form
 * as owner and parent and binds its handlers to the recorder. Events raised by a list end up as
 * lines in the recorder's Log, in the order they fire, and the recorder's switches decide how it
 * answers them. ListAtScreen goes through NewList, so its lists are wired the same way.
 */
#include "tests/components/kavro_drop_lst/drop_list_fixture.h"

#include "components/kavro_tools/drop_speed_button.h"
#include "library/classes/class_definition.h"
#include "library/classes/class_registry.h"

KAVRO_IMPLEMENT_CLASS(TProbeDropList)
KAVRO_IMPLEMENT_CLASS(TDropListEvents)

void TDropListEvents::ListClick(TObject* Sender) {
  // The index can only be logged when the sender is the list box itself; another sender shows up
  // as "?".
  const auto* list = dynamic_cast<TDropListLB*>(Sender);
  Log.push_back(std::string("ListClick") +
                (list ? " " + std::to_string(const_cast<TDropListLB*>(list)->ItemIndex()) : " ?"));
}

void TDropListEvents::ListMouseMove(TObject* Sender, TShiftState, int, int) {
  auto* list = dynamic_cast<TDropListLB*>(Sender);
  Log.push_back("ListMouseMove " + (list ? std::to_string(list->ItemIndex()) : std::string("?")));
}

void TDropListEvents::SetFieldValue(TObject*, int Index, std::string& Value, bool& Allowed) {
  // Logged before the value is replaced, so the line shows what the drop list offered, not what
  // the test answered.
  Log.push_back("SetFieldValue " + std::to_string(Index) + " " + Value);
  // Allowed is only ever cleared here; otherwise the caller's value stands.
  if (Refuse) Allowed = false;
  if (!Replacement.empty()) Value = Replacement;
}

void TDropListEvents::AutoExpand(TObject*, bool Hit, bool& Revert, std::string& Text) {
  // Text is logged as it came in, before NewText overwrites it: the completed item on a hit, the
  // bare typed text on a miss.
  Log.push_back(std::string("AutoExpand ") + (Hit ? "hit " : "miss ") + Text);
  if (RevertMisses && !Hit) Revert = true;
  if (!NewText.empty()) Text = NewText;
}

namespace kavro_drop_lst_test {

void DropListTest::SetUp() {
  AppTest::SetUp();
  RegisterKavroDropLstClasses();
  events = new TDropListEvents(Application);
  form = new TForm(Application);
  form->SetName("Form1");
  form->SetBounds(100, 100, 500, 400);
  form->Show();
  AppPump();
}

void DropListTest::Fill(TKavroDropList* list, int count) {
  list->ListItems()->BeginUpdate();
  for (int i = 0; i < count; ++i) list->ListItems()->Add("Item " + std::to_string(i));
  list->ListItems()->EndUpdate();
}

std::vector<std::string> DropListTest::StringsOf(const TStrings* strings) {
  std::vector<std::string> out;
  for (int i = 0; i < strings->Count(); ++i) out.push_back(strings->Strings(i));
  return out;
}

TProbeDropList* DropListTest::NewList(const TRect& bounds, int items) {
  auto* list = new TProbeDropList(form);
  // The component count grows with each list added, so one made beside another gets a different
  // name.
  list->SetName("DropList" + std::to_string(form->ComponentCount()));
  list->SetBoundsRect(bounds);
  list->SetParent(form);
  list->SetOnChange(TNotifyEvent(events, &TDropListEvents::Change));
  list->SetOnExit(TNotifyEvent(events, &TDropListEvents::Exit));
  list->SetOnDblClick(TNotifyEvent(events, &TDropListEvents::DblClick));
  list->SetOnListClick(TNotifyEvent(events, &TDropListEvents::ListClick));
  list->SetOnListMouseMove(TMouseMoveEvent(events, &TDropListEvents::ListMouseMove));
  list->SetOnSetFieldValue(TSetFieldValueEvent(events, &TDropListEvents::SetFieldValue));
  Fill(list, items);
  AppPump();
  return list;
}

TProbeDropList* DropListTest::ListAtScreen(POINT screen, int items) {
  const TPoint origin = form->ClientOrigin();
  TProbeDropList* list = NewList(Bounds(screen.x - origin.X, screen.y - origin.Y, 121, 21), items);
  // Automatic sizing goes off before the height is set, or the font could decide the height
  // instead of the 21 asked for.
  list->SetAutoSize(false);
  list->SetHeight(21);
  AppPump();
  return list;
}

void DropListTest::ClickButton(TKavroDropList* list) {
  TDropSpeedButton* button = list->DropButton();
  AppClick(ScreenOf(list, button->Left() + button->Width() / 2, button->Top() + button->Height() / 2));
}

POINT DropListTest::OnRow(TKavroDropList* list, int row) {
  TDropListLB* box = list->ListBox();
  const int top = box->TopIndex();
  // Rows count from the first one in view: with rows of 16 and row 4 on top, row 11 is centred at
  // 7 * 16 + 8 = 120. A row scrolled out of view gives a point outside the box.
  return ScreenOf(box, box->ClientWidth() / 2, (row - top) * box->ItemHeight() + box->ItemHeight() / 2);
}

TRect DropListTest::HostBounds(TProbeDropList* list) {
  TForm* host = list->SubForm();
  // An empty rectangle stands for a list that has no host form.
  return host ? host->BoundsRect() : TRect{};
}

}  // namespace kavro_drop_lst_test
