/*
 * Hosts edit and list box wrappers on a panel inside a plain top-level window, with no form or
 * application object involved. SetUp creates the window first, then an owner component, then the
 * event log and the panel, which is attached to the window by its handle. NewEdit and NewListBox
 * add controls to that panel and connect their events to the log. The owner holds all of these
 * components, so resetting it in TearDown frees them before the base class cleans up.
 */
#include "tests/library/stdctrls/stdctrls_fixture.h"

#include "library/controls/control_publishing.h"
#include "platform/controls/system_controls.h"

KAVRO_IMPLEMENT_CLASS(THostPanel)
KAVRO_IMPLEMENT_CLASS(TTestEdit)
KAVRO_IMPLEMENT_CLASS(TTestListBox)
KAVRO_IMPLEMENT_CLASS(TEventLog)

THostPanel::THostPanel(TComponent* AOwner) : TCustomControl(AOwner) {
  SetControlStyle(ControlStyle() + TControlStyle{csAcceptsControls});
}

void THostPanel::DefineClass(TClassDefinition<THostPanel>& c) {
  c.Method("EditChange", &THostPanel::EditChange);
}

void THostPanel::EditChange(TObject*) {
  ++Changes;
}

// ActiveControl changes before either message is sent, so a handler run by CM_EXIT already sees
// the new control. Focusing the control that is already active, or the panel itself, sends
// nothing.
bool THostPanel::SetFocusedControl(TWinControl* Control) {
  if (Control == ActiveControl || Control == this) return true;
  TWinControl* previous = ActiveControl;
  ActiveControl = Control;
  if (previous != nullptr) previous->Perform(CM_EXIT, 0, 0);
  Control->Perform(CM_ENTER, 0, 0);
  return true;
}

// Only forgets the control if it is the active one, and sends no CM_EXIT, so a later focus change
// does not reach a control that has gone.
void THostPanel::DefocusControl(TWinControl* Control, bool) {
  if (Control == ActiveControl) ActiveControl = nullptr;
}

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
  // Counts the message and still passes it on, so the list box behaves as usual.
  if (Message.Msg == LB_SETCURSEL) ++SetCurSelSent;
  TCustomListBox::WndProc(Message);
}

namespace stdctrls_test {

void StdCtrlsTest::SetUp() {
  HeadlessTest::SetUp();
  RegisterSystemControlClasses();
  WNDCLASS wc;
  wc.lpfnWndProc = &DefWindowProc;
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  wc.lpszClassName = "KavroStdCtrlsTestHost";
  WNDCLASS existing;
  // A window class outlives a single test, so it is registered only when an earlier test has not
  // done so.
  if (!GetClassInfo(nullptr, wc.lpszClassName, &existing)) RegisterClass(&wc);
  host = CreateWindowEx(0, wc.lpszClassName, "host", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 100, 100, 400, 300,
                        nullptr, nullptr, nullptr, nullptr);
  SetActiveWindow(host);
  owner = std::make_unique<TComponent>(nullptr);
  events = new TEventLog(owner.get());
  panel = new THostPanel(owner.get());
  panel->SetBounds(0, 0, 400, 300);
  panel->SetParentWindow(host);
  Pump();
}

void StdCtrlsTest::TearDown() {
  owner.reset();
  HeadlessTest::TearDown();
}

TTestEdit* StdCtrlsTest::NewEdit(const TRect& bounds) {
  auto* edit = new TTestEdit(owner.get());
  edit->SetBoundsRect(bounds);
  edit->SetParent(panel);
  edit->SetOnChange(TNotifyEvent(events, &TEventLog::Change));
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

POINT StdCtrlsTest::ScreenOf(TWinControl* control, int x, int y) {
  POINT p{x, y};
  ClientToScreen(control->Handle(), &p);
  return p;
}

std::uint32_t StdCtrlsTest::ScreenColor(TColor color) {
  // A COLORREF keeps red in the lowest byte and the screen keeps it in the third, so red and blue
  // change places: 0x000080FF becomes 0x00FF8000.
  const COLORREF c = ColorToRGB(color);
  return (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
}

}  // namespace stdctrls_test
