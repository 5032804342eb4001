/*
 * Publishes the properties of the edit and list box wrappers and builds the scene their tests run
 * in. SetUp makes the event log and the panel, and the two factories rely on both: the new control
 * is owned by the fixture's owner, shown on the panel and wired to the counters in the log.
 */
#include "tests/library/stdctrls/stdctrls_fixture.h"

#include "library/controls/control_publishing.h"
#include "platform/controls/listbox/list_box.h"

KAVRO_IMPLEMENT_CLASS(TTestEdit)
KAVRO_IMPLEMENT_CLASS(TTestListBox)
KAVRO_IMPLEMENT_CLASS(TEventLog)

void TTestEdit::DefineClass(TClassDefinition<TTestEdit>& c) {
  publish::edit::AutoSelect(c);
  publish::edit::AutoSize(c);
  publish::edit::BorderStyle(c);
  publish::edit::CharCase(c);
  publish::Color(c);
  publish::Ctl3D(c);
  publish::edit::HideSelection(c);
  publish::edit::MaxLength(c);
  publish::edit::OEMConvert(c);
  // The false is the declared default, which a test can compare with what the constructor sets.
  publish::ParentColor(c, false);
  publish::edit::PasswordChar(c);
  publish::edit::ReadOnly(c);
  publish::TabStop(c, true);
  publish::Text(c);
  publish::edit::OnChange(c);
}

void TTestListBox::DefineClass(TClassDefinition<TTestListBox>& c) {
  publish::list_box::BorderStyle(c);
  publish::Color(c);
  publish::list_box::IntegralHeight(c);
  publish::list_box::ItemHeight(c);
  publish::list_box::Items(c);
  publish::ParentColor(c, false);
  publish::list_box::Sorted(c);
  publish::list_box::Style(c);
  publish::TabStop(c, true);
  publish::OnClick(c);
  publish::OnDblClick(c);
  publish::list_box::OnDrawItem(c);
  publish::list_box::OnMeasureItem(c);
}

void TTestListBox::WndProc(TMessage& Message) {
  // Counted before being passed on, so a message is counted whether or not the window accepts its
  // index.
  if (Message.Msg == LB_SETCURSEL) ++SetCurSelSent;
  TCustomListBox::WndProc(Message);
}

namespace stdctrls_test {

void StdCtrlsTest::SetUp() {
  HostWindowTest::SetUp();
  SetActiveWindow(host);
  events = new TEventLog(owner.get());
  panel = NewStandInForm();
  Pump();
}

TTestEdit* StdCtrlsTest::NewEdit(const TRect& bounds) {
  auto* edit = new TTestEdit(owner.get());
  edit->SetBoundsRect(bounds);
  edit->SetParent(panel);
  edit->SetOnChange(TNotifyEvent(events, &TEventLog::Change));
  // Works off the messages that creating and showing the control left behind, so a test starts
  // from a settled window.
  Pump();
  return edit;
}

TTestListBox* StdCtrlsTest::NewListBox(const TRect& bounds) {
  auto* list = new TTestListBox(owner.get());
  list->SetBoundsRect(bounds);
  list->SetParent(panel);
  list->SetOnClick(TNotifyEvent(events, &TEventLog::Click));
  list->SetOnDblClick(TNotifyEvent(events, &TEventLog::DblClick));
  Pump();
  return list;
}

}  // namespace stdctrls_test
