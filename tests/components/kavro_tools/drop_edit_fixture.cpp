/*
 * Builds the shared setting for the drop edit tests: a visible form, edits placed on it, forms for
 * them to drop, and one recorder that turns events into text. SetUp has to run before NewEdit,
 * which parents the edit to the form and binds its handlers to the recorder. Tests then set the
 * recorder's fields to steer the answers and compare its Log with the expected order. The
 * remaining helpers turn control positions into screen points for clicks and compare drawn
 * controls with the screen pixel by pixel.
 */
#include "tests/components/kavro_tools/drop_edit_fixture.h"

#include "components/kavro_tools/drop_speed_button.h"
#include "library/classes/class_definition.h"
#include "library/classes/class_registry.h"
#include "library/graphics/canvas.h"

KAVRO_IMPLEMENT_CLASS(TProbeDropEdit)
KAVRO_IMPLEMENT_CLASS(TEditEvents)

void TEditEvents::Add(const std::string& what, TObject* Sender) {
  // The cast gives null for a null Sender as well as for one that is no component, and both are
  // logged with " ?" in place of a name.
  const auto* component = dynamic_cast<TComponent*>(Sender);
  Log.push_back(what + (component ? " " + component->Name() : std::string(" ?")));
}

void TEditEvents::WantForm(TObject* Sender, TForm*& SubForm, bool& DestroyOnClose) {
  // Logged before the assignments below, so the entry tells which DestroyOnClose the edit passed
  // in, not the answer it gets back.
  Add(std::string("WantForm") + (DestroyOnClose ? " destroy" : ""), Sender);
  SubForm = Supply;
  DestroyOnClose = DestroyIt;
}

void TEditEvents::SpinUp(TObject* Sender) {
  Add("SpinUp", Sender);
  ++SpinUps;
  SpinTimes.push_back(GetTickCount());
  if (CountInto) CountInto->SetText(std::to_string(SpinUps));
}

void TEditEvents::KeyDown(TObject*, WORD& Key, TShiftState) {
  // Modifiers are left out so that Shift+Left leaves one entry, "KeyDown 37", and not a second one
  // for the Shift key.
  if (Key == VK_SHIFT || Key == VK_CONTROL || Key == VK_MENU) return;
  Log.push_back("KeyDown " + std::to_string(Key));
}

namespace kavro_tools_test {

void DropEditTest::SetUp() {
  AppTest::SetUp();
  RegisterKavroToolsClasses();
  events = new TEditEvents(Application);
  form = new TForm(Application);
  form->SetName("Form1");
  form->SetBounds(100, 100, 500, 400);
  form->Show();
  AppPump();
}

TProbeDropEdit* DropEditTest::NewEdit(const TRect& bounds) {
  auto* edit = new TProbeDropEdit(form);
  edit->SetName("Edit" + std::to_string(form->ComponentCount()));
  edit->SetBoundsRect(bounds);
  edit->SetParent(form);
  edit->SetOnWantForm(TWantFormEvent(events, &TEditEvents::WantForm));
  edit->SetOnFormShow(TNotifyEvent(events, &TEditEvents::FormShow));
  edit->SetOnFormClose(TNotifyEvent(events, &TEditEvents::FormClose));
  // Lets the layout pass run, so a caller can use the drop button and the formatting rectangle at
  // once.
  AppPump();
  return edit;
}

TForm* DropEditTest::NewDropForm(int width, int height) {
  auto* drop = new TForm(Application);
  drop->SetName("Drop" + std::to_string(Application->ComponentCount()));
  drop->SetBorderStyle(bsNone);
  drop->SetBounds(0, 0, width, height);
  return drop;
}

POINT DropEditTest::OnDropButton(TKavroCustomDropEdit* edit) {
  // Needs an edit that has a drop button, since the pointer is null under btnShowNo. A button at
  // Left 100 and 17 wide gives x = 100 + 8 = 108 in the edit's client area.
  TDropSpeedButton* button = edit->DropButton();
  return ScreenOf(edit, button->Left() + button->Width() / 2, button->Top() + button->Height() / 2);
}

POINT DropEditTest::CenterOfChild(TControl* child) {
  return ScreenOf(child->Parent(), child->Left() + child->Width() / 2, child->Top() + child->Height() / 2);
}

void DropEditTest::ExpectLooks(TControl* child, UINT type, UINT state, const std::string& name) {
  TBitmap expected;
  expected.SetSize(child->Width(), child->Height());
  RECT r{0, 0, child->Width(), child->Height()};
  DrawFrameControl(expected.Canvas()->Handle(), &r, type, state);
  backend::Image want(child->Width(), child->Height(), 0);
  backend::Image got(child->Width(), child->Height(), 0);
  // The screen is captured once and as it stands, so the caller must have pumped any pending
  // painting first.
  const backend::Image screen = CaptureScreen();
  const POINT origin = ScreenOf(child->Parent(), child->Left(), child->Top());
  for (int y = 0; y < child->Height(); ++y) {
    for (int x = 0; x < child->Width(); ++x) {
      const COLORREF c = static_cast<COLORREF>(ColorToRGB(expected.Pixel(x, y)));
      // A COLORREF keeps red in its low byte, while the image wants it in the high one: pure red
      // 0x0000FF is stored as 0xFF0000.
      want.Set(x, y, (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c));
      got.Set(x, y, screen.At(origin.x + x, origin.y + y));
    }
  }
  kavro_test::ExpectImagesNear(got, want, 0, name);
}

}  // namespace kavro_tools_test
