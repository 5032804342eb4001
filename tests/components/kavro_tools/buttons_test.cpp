// GetTextHeight, and the drop button's look and events as the headless screen shows them.
#include <gmock/gmock.h>

#include "components/kavro_tools/drop_speed_button.h"
#include "library/graphics/canvas.h"
#include "tests/components/kavro_tools/drop_edit_fixture.h"

namespace kavro_tools_test {
namespace {

using ::testing::ElementsAre;

// Checks the drop button by the pixels the headless screen shows and by the events it logs. Both
// helpers add the button's Left and Top before ScreenOf, so the tests can work in the button's own
// coordinates.
class ButtonsTest : public DropEditTest {
 protected:
  // 0x00RRGGBB of the button's pixel (x, y) on the screen.
  std::uint32_t ButtonPixel(TKavroCustomDropEdit* edit, int x, int y) {
    TDropSpeedButton* b = edit->DropButton();
    const POINT p = ScreenOf(edit, b->Left() + x, b->Top() + y);
    return ScreenPixel(p.x, p.y);
  }
  // The button on the screen against a frame control drawn alone in a bitmap of its size.
  void ExpectButtonLooks(TKavroCustomDropEdit* edit, UINT type, UINT state, const std::string& name) {
    TDropSpeedButton* b = edit->DropButton();
    TBitmap expected;
    expected.SetSize(b->Width(), b->Height());
    RECT r{0, 0, b->Width(), b->Height()};
    // Drawn at the button's exact size, so the two images can be compared pixel by pixel.
    DrawFrameControl(expected.Canvas()->Handle(), &r, type, state);
    backend::Image want(b->Width(), b->Height(), 0);
    backend::Image got(b->Width(), b->Height(), 0);
    // Captured once, so all the pixels compared come from the same state of the screen.
    const backend::Image screen = CaptureScreen();
    const POINT origin = ScreenOf(edit, b->Left(), b->Top());
    for (int y = 0; y < b->Height(); ++y) {
      for (int x = 0; x < b->Width(); ++x) {
        const COLORREF c = static_cast<COLORREF>(ColorToRGB(expected.Pixel(x, y)));
        // A COLORREF holds red in its low byte while the images hold it in the high one, so red
        // 0x0000FF has to become 0xFF0000.
        want.Set(x, y, (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c));
        got.Set(x, y, screen.At(origin.x + x, origin.y + y));
      }
    }
    kavro_test::ExpectImagesNear(got, want, 0, name);
  }
};

// Measures "W" by hand in the screen context and expects GetTextHeight to agree for the same font.
TEST_F(ButtonsTest, TextHeightIsTheHeightOfWAndTheScreenContextKeepsItsFont) {
  TFont font;
  font.SetHeight(-13);
  HDC dc = GetDC(nullptr);
  // Noted first, so that the last check on this context can notice a font left selected in it.
  const HGDIOBJ before = GetCurrentObject(dc, OBJ_FONT);
  SIZE size{};
  HGDIOBJ old = SelectObject(dc, font.Handle());
  GetTextExtentPoint32(dc, "W", 1, &size);
  // The test has to put the old font back itself, or its own selection would spoil the check of
  // the current font.
  SelectObject(dc, old);
  EXPECT_GT(size.cy, 0);
  EXPECT_EQ(GetTextHeight(font.Handle()), size.cy);
  EXPECT_EQ(GetCurrentObject(dc, OBJ_FONT), before);
  ReleaseDC(nullptr, dc);
  // A second, larger font rules out an answer that ignores the font handed in.
  font.SetHeight(-30);
  EXPECT_GT(GetTextHeight(font.Handle()), size.cy);
}

// Runs one button through three states and compares each with the system's own drawing. The states
// share 0x0005; being down adds 0x4200 and being disabled adds 0x0100.
TEST_F(ButtonsTest, AnEmptyGlyphShowsTheComboArrowUpDownAndDisabled) {
  TProbeDropEdit* edit = NewEdit(Bounds(10, 10, 121, 26));
  AppPump();
  ExpectButtonLooks(edit, DFC_SCROLL, 0x0005, "up");
  edit->DropButton()->SetDown(true);
  AppPump();
  ExpectButtonLooks(edit, DFC_SCROLL, 0x4205, "down");
  // Raised again before disabling, so the last picture shows the disabled state alone.
  edit->DropButton()->SetDown(false);
  edit->SetEnabled(false);
  AppPump();
  ExpectButtonLooks(edit, DFC_SCROLL, 0x0105, "disabled");
}

TEST_F(ButtonsTest, AGlyphOfTwoFramesShowsTheRightOneWhileDown) {
  struct Case {
    int width;
    bool downShowsRight;
  };
  // All glyphs are 24 high. Widths 48 and 49 hold two frames, so the width need not be an exact
  // double; at 40 and 24 there is no full second frame and the button keeps the left picture while
  // down.
  const Case cases[] = {{48, true}, {49, true}, {40, false}, {24, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    TProbeDropEdit* edit = NewEdit(Bounds(10, 10, 100, 50));
    // With automatic sizing off, the height of 50 set next stays in force.
    edit->SetAutoSize(false);
    edit->SetHeight(50);
    edit->SetButtonWidth(32);
    // The pixel positions below rest on this height: the frame is centred at (32 - 24) / 2 = 4
    // across and (46 - 24) / 2 = 11 down.
    ASSERT_EQ(edit->DropButton()->Height(), 46);
    // Left frame green with a magenta (transparent) bottom-left corner, the rest blue.
    TBitmap glyph;
    glyph.SetSize(c.width, 24);
    for (int y = 0; y < 24; ++y) {
      for (int x = 0; x < c.width; ++x) glyph.SetPixel(x, y, x < 24 ? clLime : clBlue);
    }
    // Lands on the button at (4 + 0, 11 + 23) = (4, 34), the point compared with the face colour
    // below.
    glyph.SetPixel(0, 23, clFuchsia);
    edit->SetButtonGlyph(&glyph);
    AppPump();
    // The 24 x 24 frame sits 1:1 at (4, 11) to (28, 35).
    EXPECT_EQ(ButtonPixel(edit, 4, 11), 0x00FF00u);
    EXPECT_EQ(ButtonPixel(edit, 27, 33), 0x00FF00u);
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    EXPECT_EQ(ButtonPixel(edit, 4, 34), (GetRValue(face) << 16) | (GetGValue(face) << 8) | GetBValue(face))
        << "the transparent colour shows the button face";
    edit->DropButton()->SetDown(true);
    AppPump();
    // Column 10 - 4 = 6 of the frame: green in the left one, blue in the right one, where it is
    // bitmap column 24 + 6 = 30. The point lies well inside the frame, away from its edges.
    EXPECT_EQ(ButtonPixel(edit, 10, 20), c.downShowsRight ? 0x0000FFu : 0x00FF00u);
    // The next round puts its edit in the same place, so this one has to go first.
    delete edit;
  }
}

TEST_F(ButtonsTest, PressesFireOnTheWayDownAndTheButtonFollowsButtonStayDown) {
  TProbeDropEdit* edit = NewEdit(Bounds(10, 10, 121, 26));
  edit->SetOnButtonClick(TNotifyEvent(events, &TEditEvents::ButtonClick));
  edit->SetOnButtonRClick(TNotifyEvent(events, &TEditEvents::ButtonRClick));
  const POINT at = OnDropButton(edit);
  // Press and release are injected separately, so the log can be read while the mouse button is
  // still held.
  Headless().InjectMouseDown(at.x, at.y, backend::MouseButton::Left);
  AppPump();
  EXPECT_THAT(events->Log, ElementsAre("ButtonClick Edit1")) << "before the release";
  EXPECT_TRUE(edit->DropButton()->Down());
  Headless().InjectMouseUp(at.x, at.y, backend::MouseButton::Left);
  AppPump();
  EXPECT_FALSE(edit->DropButton()->Down());

  edit->SetButtonStayDown(true);
  AppClick(at);
  EXPECT_TRUE(edit->DropButton()->Down()) << "ButtonStayDown keeps it down after the release";
  // Lowered by ButtonStayDown and not raised by the release, so the test raises it itself before
  // the next presses.
  edit->DropButton()->SetDown(false);

  // ButtonStayDown remains on from here, which shows that it does not hold the button after a
  // right or middle release.
  events->Log.clear();
  Headless().InjectMouseDown(at.x, at.y, backend::MouseButton::Right);
  AppPump();
  EXPECT_TRUE(edit->DropButton()->Down());
  Headless().InjectMouseUp(at.x, at.y, backend::MouseButton::Right);
  AppPump();
  EXPECT_FALSE(edit->DropButton()->Down()) << "a right release always raises it";
  Headless().InjectMouseDown(at.x, at.y, backend::MouseButton::Middle);
  AppPump();
  EXPECT_TRUE(edit->DropButton()->Down());
  Headless().InjectMouseUp(at.x, at.y, backend::MouseButton::Middle);
  AppPump();
  EXPECT_FALSE(edit->DropButton()->Down());
  // One entry for both presses: the middle button moves the drop button but fires no click event.
  EXPECT_THAT(events->Log, ElementsAre("ButtonRClick Edit1"));
}

TEST_F(ButtonsTest, ADoubleClickClicksTwiceWithTheDoubleClickBeforeTheSecond) {
  TProbeDropEdit* edit = NewEdit(Bounds(10, 10, 121, 26));
  edit->SetOnButtonClick(TNotifyEvent(events, &TEditEvents::ButtonClick));
  edit->DropButton()->SetOnDblClick(TNotifyEvent(events, &TEditEvents::DblClick));
  const POINT at = OnDropButton(edit);
  Headless().InjectClick(at.x, at.y);
  Headless().InjectClick(at.x, at.y);
  AppPump();
  // The first press logs a click; the second logs the double click and then a click of its own.
  EXPECT_THAT(events->Log, ElementsAre("ButtonClick Edit1", "DblClick", "ButtonClick Edit1"));
}

TEST_F(ButtonsTest, EveryPaintOfTheButtonClearsTheEditsTextRepaint) {
  TProbeDropEdit* edit = NewEdit(Bounds(10, 10, 121, 26));
  // Set by hand, so that a paint of the button is what has to clear it.
  edit->SetTextRepaint(true);
  edit->DropButton()->Invalidate();
  AppPump();
  EXPECT_FALSE(edit->TextRepaint());
  // An empty glyph write keeps the picture.
  const auto before = edit->DropButton()->Glyph()->Empty();
  TBitmap empty;
  edit->DropButton()->SetGlyph(&empty);
  // Compared with the state before the write, so the check does not depend on which picture the
  // button starts with.
  EXPECT_EQ(edit->DropButton()->Glyph()->Empty(), before);
}

}  // namespace
}  // namespace kavro_tools_test
