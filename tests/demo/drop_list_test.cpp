// The main window's first drop list as its description stores it: the settings, the glyph, the
// focus at start, and a drop of its sorted wine list, taken by a click.
#include <gmock/gmock.h>

#include "components/kavro_tools/drop_speed_button.h"
#include "tests/demo/demo_fixture.h"

namespace demo_test {
namespace {

TEST_F(DemoTest, TheFirstDropListHasItsStoredSettings) {
  TKavroDropList* list = main->KavroDropList1;
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->Parent(), main->Panel1);
  // Bounds takes left, top, width and height, so the list spans 23 to 155 across and 59 to 105
  // down within the panel.
  EXPECT_EQ(list->BoundsRect(), Bounds(23, 59, 132, 46));
  EXPECT_EQ(list->Text(), "Kavro Drop List");
  EXPECT_EQ(list->Style(), dlsDropDown);
  EXPECT_EQ(list->Cursor(), crIBeam);
  EXPECT_EQ(list->Alignment(), taCenter);
  EXPECT_EQ(list->AlignVertical(), tvCenter);
  EXPECT_TRUE(list->WordWrap());
  EXPECT_FALSE(list->AutoSize());
  EXPECT_TRUE(list->ButtonStayDown());
  EXPECT_EQ(list->ButtonWidth(), 32);
  // Two frames of 24 by 24 side by side, which makes the bitmap twice as wide as it is high.
  EXPECT_EQ(list->ButtonGlyph()->Width(), 48);
  EXPECT_EQ(list->ButtonGlyph()->Height(), 24);
  EXPECT_EQ(list->Font()->Name(), "MS Sans Serif");
  EXPECT_EQ(list->Font()->Height(), -13);
  EXPECT_TRUE(list->Font()->Style().Contains(fsBold));
  EXPECT_FALSE(list->ParentFont());
  EXPECT_EQ(list->TabOrder(), 1);
  TDropLBValues* v = list->List();
  EXPECT_EQ(v->Color(), TColor(15519940));
  EXPECT_EQ(v->ColorSel(), clNavy);
  EXPECT_EQ(v->ColorSelBG(), TColor(11847584));
  EXPECT_EQ(v->DropDownCount(), 6);
  EXPECT_EQ(v->ItemHeight(), 15);
  EXPECT_TRUE(v->Sorted());
  EXPECT_EQ(v->Width(), 125);
  // A wrong count ends the test here, before index 28, the last of 29 items, is read.
  ASSERT_EQ(list->ListItems()->Count(), 29);
  EXPECT_EQ(list->ListItems()->Strings(0), "Beajolais");
  EXPECT_EQ(list->ListItems()->Strings(28), "White Zinfendal");
  // The option controls' starting states are the drop list's.
  EXPECT_EQ(v->DoOnClick(), doDefault);
  EXPECT_EQ(list->DropDownOn(), TDEDropDownOn{DropOnAltArrow});
  EXPECT_FALSE(list->CaretAtEnd());
  EXPECT_EQ(list->ButtonShow(), btnShowYes);
  EXPECT_EQ(list->ButtonAlign(), btnRight);
  EXPECT_TRUE(list->Ctl3D());
}

TEST_F(DemoTest, TheFirstDropListDropsItsWinesBelowItselfAndTakesAClick) {
  TKavroDropList* list = main->KavroDropList1;
  TDropSpeedButton* button = list->DropButton();
  ASSERT_NE(button, nullptr);
  // The button's Left and Top are offsets inside the list, so its centre is converted to screen
  // coordinates through the list.
  AppClick(ScreenPoint(list, button->Left() + button->Width() / 2, button->Top() + button->Height() / 2));
  ASSERT_TRUE(list->IsDropped());
  EXPECT_TRUE(button->Down()) << "ButtonStayDown";
  TDropListLB* box = list->ListBox();
  // DropDownCount 6 times ItemHeight 15 gives 90, and the border adds 2, so 92.
  EXPECT_EQ(box->Height(), 6 * 15 + 2);
  EXPECT_EQ(box->Width(), 125);
  const TPoint below = list->ClientToScreen(TPoint(0, 0));
  EXPECT_GE(box->ClientToScreen(TPoint(0, 0)).Y, below.Y + list->ClientHeight());
  // Dropping must take neither the focus from the drop list nor the activation from the main
  // window.
  EXPECT_EQ(GetFocus(), list->Handle());
  EXPECT_EQ(GetActiveWindow(), main->Handle());

  // Rows are 15 high, so y = 37 falls in the third row (30 to 44), index 2.
  const POINT row = ScreenPoint(box, 20, 2 * 15 + 7);
  // The first move over an open list only arms its tracking, so the pointer goes to the row above
  // (y = 22) before the click lands on the wanted one.
  Headless().InjectMouseMove(row.x, row.y - 15);
  AppPump();
  AppClick(row);
  EXPECT_EQ(list->Text(), "Blush");
  EXPECT_FALSE(list->IsDropped());
  EXPECT_FALSE(button->Down());
}

// The glyph's pixels of one colour in one frame, and on the screen over the drop button.
int GlyphPixels(TBitmap* glyph, int frame, TColor colour) {
  // The frames lie side by side: at a width of 48, frame 0 covers columns 0 to 23 and frame 1
  // columns 24 to 47.
  const int width = glyph->Width() / 2;
  int n = 0;
  for (int y = 0; y < glyph->Height(); ++y) {
    for (int x = frame * width; x < (frame + 1) * width; ++x) n += glyph->Pixel(x, y) == colour ? 1 : 0;
  }
  return n;
}

TEST_F(DemoTest, TheFirstDropListsButtonShowsTheSmilingFaceUpAndTheStartledOneDownAtFullSize) {
  TKavroDropList* list = main->KavroDropList1;
  TDropSpeedButton* button = list->DropButton();
  ASSERT_NE(button, nullptr);
  // Counts the exact matches inside the button's rectangle. Each call captures the screen again,
  // so the same lambda measures the button both up and down. Its colours are 0xRRGGBB, unlike the
  // TColor values passed to GlyphPixels.
  const auto onScreen = [&](std::uint32_t rgb) {
    const backend::Image screen = CaptureScreen();
    int n = 0;
    for (int y = 0; y < button->Height(); ++y) {
      for (int x = 0; x < button->Width(); ++x) {
        const POINT p = ScreenPoint(list, button->Left() + x, button->Top() + y);
        n += screen.At(p.x, p.y) == rgb ? 1 : 0;
      }
    }
    return n;
  };
  TBitmap* glyph = list->ButtonGlyph();
  const int upFace = GlyphPixels(glyph, 0, clYellow);
  const int downFace = GlyphPixels(glyph, 1, clYellow);
  // The yellow count is what tells the frames apart below; with equal counts, a button showing the
  // wrong face would still pass.
  ASSERT_NE(upFace, downFace) << "the two faces differ in their yellow";
  // Drawn 1:1 (32 - 8 = 24), the olive background as the button face.
  EXPECT_EQ(onScreen(0xFFFF00), upFace);
  // No olive may reach the screen: it is the glyph's background and has to be drawn as
  // transparent.
  EXPECT_EQ(onScreen(0x808000), 0);
  // ButtonStayDown keeps the button down after the mouse is released, so the captures that follow
  // see the second frame.
  AppClick(ScreenPoint(list, button->Left() + button->Width() / 2, button->Top() + button->Height() / 2));
  ASSERT_TRUE(button->Down());
  EXPECT_EQ(onScreen(0xFFFF00), downFace);
  EXPECT_EQ(onScreen(0x808000), 0);
}

}  // namespace
}  // namespace demo_test
