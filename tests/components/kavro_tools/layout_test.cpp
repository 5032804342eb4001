// The drop edit's properties and its layout pass: buttons and formatting rectangles.
#include <gmock/gmock.h>

#include <functional>

#include "components/kavro_tools/drop_speed_button.h"
#include "components/kavro_tools/spin_button.h"
#include "library/streaming/form_loader.h"
#include "library/streaming/form_writer.h"
#include "platform/controls/edit/edit.h"
#include "tests/components/kavro_tools/drop_edit_fixture.h"

namespace kavro_tools_test {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Gives the layout tests edits of a known client size, so that expected rectangles can be written
// as plain numbers. The cases build on 117 x 22 with a 17 pixel button: a button at the right
// starts at 117 - 17 = 100, and the text ends 2 pixels before it, at 98.
class LayoutTest : public DropEditTest {
 protected:
  int TextHeight(TKavroCustomDropEdit* edit) { return GetTextHeight(edit->Font()->Handle()); }
  // An edit with a drop button 17 pixels wide, set up by `configure`, then given a client area of
  // 117 x 22 and laid out.
  TProbeDropEdit* LaidOutEdit(const std::function<void(TProbeDropEdit*)>& configure) {
    TProbeDropEdit* edit = NewEdit(Bounds(10, 10, 121, 26));
    // With AutoSize on, the edit could choose its own height and undo the client height set below.
    edit->SetAutoSize(false);
    edit->SetButtonWidth(17);
    // Must come before the client size is set: border style and Ctl3D change how much of the
    // window the frame takes, and so the client area.
    configure(edit);
    edit->SetClientWidth(117);
    edit->SetClientHeight(22);
    AppPump();
    return edit;
  }
};

TEST_F(LayoutTest, ANewEditHoldsItsDefaultsAndNoButtonsBeforeItsFirstLayout) {
  // Made by hand, since NewEdit would parent and pump it, and the layout pass would already have
  // made the button.
  auto* edit = new TKavroDropEdit(form);
  EXPECT_EQ(edit->ButtonShow(), btnShowYes);
  EXPECT_EQ(edit->ButtonAlign(), btnRight);
  EXPECT_EQ(edit->ButtonWidth(), GetSystemMetrics(SM_CXVSCROLL));
  EXPECT_EQ(edit->DropPosLeft(), -1);
  EXPECT_EQ(edit->DropPosTop(), -1);
  EXPECT_EQ(edit->DropDownOn(), TDEDropDownOn{DropOnAltArrow});
  EXPECT_TRUE(edit->DropModal());
  EXPECT_EQ(edit->AlignVertical(), tvTop);
  EXPECT_FALSE(edit->SpinButtons());
  EXPECT_EQ(edit->DropButton(), nullptr);
  EXPECT_EQ(edit->SpinUpButton(), nullptr);
  edit->SetParent(form);
  AppPump();
  ASSERT_NE(edit->DropButton(), nullptr) << "the window's layout pass makes the button";
  EXPECT_EQ(edit->DropButton()->Width(), GetSystemMetrics(SM_CXVSCROLL));
}

TEST_F(LayoutTest, TheWindowIsAMultiLineEditWithTheStylesOfAlignmentAndWordWrap) {
  TProbeDropEdit* edit = NewEdit(Bounds(10, 10, 121, 26));
  // Asks for the handle and the style afresh on each call, because a property change can replace
  // the window and leave an earlier handle stale.
  auto style = [&] { return static_cast<DWORD>(GetWindowLong(edit->Handle(), GWL_STYLE)); };
  EXPECT_NE(style() & ES_MULTILINE, 0u);
  EXPECT_NE(style() & WS_CLIPCHILDREN, 0u);
  EXPECT_NE(style() & ES_AUTOHSCROLL, 0u);
  // Left alignment has no bit of its own (ES_LEFT is 0), so it shows as the absence of both
  // others.
  EXPECT_EQ(style() & (ES_RIGHT | ES_CENTER), 0u);
  edit->SetAlignment(taRightJustify);
  EXPECT_EQ(style() & (ES_RIGHT | ES_CENTER), ES_RIGHT);
  edit->SetAlignment(taCenter);
  EXPECT_EQ(style() & (ES_RIGHT | ES_CENTER), ES_CENTER);
  edit->SetWordWrap(true);
  // A multi-line edit wraps its lines only when it does not scroll sideways, so word wrap has to
  // take this style away.
  EXPECT_EQ(style() & ES_AUTOHSCROLL, 0u);
  EXPECT_NE(style() & ES_MULTILINE, 0u);
  ASSERT_NE(edit->DropButton(), nullptr) << "the new window keeps its button";
}

struct LayoutCase {
  const char* name;
  bool ctl3D;
  TBorderStyle border;
  TDEBtnShow show;
  TDEBtnAlign side;
  TAlignment alignment;
  int textOffset;
  TRect button;  // empty: no visible drop button
  TRect rect;    // the formatting rectangle with tvTop
};

// Every edit has a client area of 117 x 22 and a drop button 17 pixels wide.
TEST_F(LayoutTest, ButtonBoundsAndFormattingRectangles) {
  // The offset adds to the gap beside the button: right text with offset 6 ends at 117 - 17 - 6 -
  // 2 = 92. An offset above the button width costs a further 17 on the right, 117 - 17 - 20 - 2 -
  // 17 = 61, but gives 17 back on the left, 17 + 20 + 2 - 17 = 22. Centred text ignores it. A flat
  // single border moves the button and the rectangle's top down by 1, and a borderless edit starts
  // its text at (2, 3).
  const LayoutCase cases[] = {
      {"3D right", true, bsSingle, btnShowYes, btnRight, taLeftJustify, 0, Bounds(100, 0, 17, 22), {0, 0, 98, 22}},
      {"3D left", true, bsSingle, btnShowYes, btnLeft, taLeftJustify, 0, Bounds(0, 0, 17, 22), {19, 0, 117, 22}},
      {"3D left offset",
       true,
       bsSingle,
       btnShowYes,
       btnLeft,
       taLeftJustify,
       20,
       Bounds(0, 0, 17, 22),
       {17 + 20 + 2 - 17, 0, 117, 22}},
      {"3D right, right text",
       true,
       bsSingle,
       btnShowYes,
       btnRight,
       taRightJustify,
       6,
       Bounds(100, 0, 17, 22),
       {0, 0, 117 - 17 - 6 - 2, 22}},
      {"flat right", false, bsSingle, btnShowYes, btnRight, taLeftJustify, 0, Bounds(100, 1, 17, 21), {0, 1, 98, 22}},
      {"flat left", false, bsSingle, btnShowYes, btnLeft, taLeftJustify, 0, Bounds(1, 1, 17, 21), {19, 1, 117, 22}},
      {"flat right, wide right offset",
       false,
       bsSingle,
       btnShowYes,
       btnRight,
       taRightJustify,
       20,
       Bounds(100, 1, 17, 21),
       {0, 1, 117 - 17 - 20 - 2 - 17, 22}},
      {"borderless right",
       true,
       bsNone,
       btnShowYes,
       btnRight,
       taLeftJustify,
       0,
       Bounds(100, 0, 17, 22),
       {2, 3, 98, 22}},
      {"flat, no button", false, bsSingle, btnShowNo, btnRight, taLeftJustify, 4, {}, {4, 1, 117, 22}},
      {"borderless, no button", false, bsNone, btnShowNo, btnRight, taRightJustify, 4, {}, {2, 3, 113, 22}},
      {"3D, no button", true, bsSingle, btnShowNo, btnRight, taCenter, 4, {}, {0, 0, 117, 22}},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.name);
    TProbeDropEdit* edit = LaidOutEdit([&](TProbeDropEdit* e) {
      e->SetBorderStyle(c.border);
      e->SetCtl3D(c.ctl3D);
      e->SetAlignment(c.alignment);
      e->SetButtonShow(c.show);
      e->SetButtonAlign(c.side);
      // Set last, because SetButtonAlign may write the offset itself and would overwrite a value
      // given earlier.
      e->SetTextOffset(c.textOffset);
    });
    // Every expected rectangle is worked out from this client area, so the comparisons mean
    // nothing if it differs.
    ASSERT_EQ(edit->ClientWidth(), 117);
    ASSERT_EQ(edit->ClientHeight(), 22);
    // An empty rectangle in the table calls for no button object at all; a hidden one would fail
    // here.
    if (c.button.IsEmpty()) {
      EXPECT_EQ(edit->DropButton(), nullptr);
    } else {
      ASSERT_NE(edit->DropButton(), nullptr);
      EXPECT_EQ(edit->DropButton()->BoundsRect(), c.button);
    }
    EXPECT_EQ(edit->FormattingRect(), c.rect);
    delete edit;
  }
}

// The same client area with the drop button at the right, and the default font, whose line is 13
// pixels high: where the formatting rectangle lies with the line centred and at the bottom.
TEST_F(LayoutTest, VerticalAlignmentMovesTheFormattingRectangle) {
  struct Case {
    const char* name;
    bool ctl3D;
    TBorderStyle border;
    TRect centred, bottom;
  };
  // Bottom alignment puts the top at the rectangle's bottom less the line and 3 pixels: 22 - 13 -
  // 3 = 6, or 21 - 13 - 3 = 5 for the flat edits, whose bottom is 21. Centring leaves the bottom
  // at 22 and starts near (22 - 13) / 2 = 4, one pixel higher when flat with a border and one
  // lower when borderless.
  const Case cases[] = {
      {"3D", true, bsSingle, {0, 4, 98, 22}, {0, 6, 98, 22}},
      {"flat", false, bsSingle, {0, 3, 98, 22}, {0, 5, 98, 21}},
      {"borderless 3D", true, bsNone, {2, 5, 98, 22}, {2, 6, 98, 22}},
      {"borderless flat", false, bsNone, {2, 5, 98, 22}, {2, 5, 98, 21}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TProbeDropEdit* edit = LaidOutEdit([&](TProbeDropEdit* e) {
      e->SetBorderStyle(c.border);
      e->SetCtl3D(c.ctl3D);
    });
    ASSERT_EQ(TextHeight(edit), 13);
    // The setter lays the edit out at once, so the rectangle is read without pumping.
    edit->SetAlignVertical(tvCenter);
    EXPECT_EQ(edit->FormattingRect(), c.centred);
    edit->SetAlignVertical(tvBottom);
    EXPECT_EQ(edit->FormattingRect(), c.bottom);
    delete edit;
  }
}

TEST_F(LayoutTest, ACentredLineOfThirteenPixelsStartsFourPixelsDown) {
  TProbeDropEdit* edit = NewEdit(Bounds(10, 10, 121, 26));
  edit->SetAutoSize(false);
  edit->SetButtonWidth(17);
  edit->SetClientHeight(22);
  // The font whose "W" measures 13 pixels.
  for (int size = 6; size < 30 && TextHeight(edit) != 13; ++size) edit->Font()->SetHeight(-size);
  ASSERT_EQ(TextHeight(edit), 13);
  edit->SetClientHeight(22);
  edit->SetAlignVertical(tvCenter);
  // Of the 22 - 13 = 9 spare pixels, integer halving puts 4 above the line.
  EXPECT_EQ(edit->FormattingRect(), TRect(0, 4, 98, 22));
}

TEST_F(LayoutTest, SpinButtonsShareTheStripAtTheRight) {
  struct Case {
    int height;
    bool dropButton;
    TRect up, down;
  };
  // A 3D edit's client area is 4 pixels lower than the edit.
  const Case cases[] = {
      {21, false, Bounds(104, 0, 16, 9), Bounds(104, 8, 16, 9)},
      {22, false, Bounds(104, 0, 16, 9), Bounds(104, 9, 16, 9)},
      {21, true, Bounds(104 - 17, 0, 16, 9), Bounds(104 - 17, 8, 16, 9)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.height);
    TProbeDropEdit* edit = NewEdit(Bounds(10, 10, 124, c.height));
    edit->SetAutoSize(false);
    // NewEdit made the edit with AutoSize still at its default, so the height is set again now
    // that it is off.
    edit->SetHeight(c.height);
    edit->SetButtonWidth(17);
    edit->SetButtonShow(c.dropButton ? btnShowYes : btnShowNo);
    edit->SetSpinButtons(true);
    AppPump();
    ASSERT_NE(edit->SpinUpButton(), nullptr);
    ASSERT_NE(edit->SpinDnButton(), nullptr);
    EXPECT_TRUE(edit->SpinUpButton()->Up());
    EXPECT_FALSE(edit->SpinDnButton()->Up());
    EXPECT_EQ(edit->SpinUpButton()->BoundsRect(), c.up);
    EXPECT_EQ(edit->SpinDnButton()->BoundsRect(), c.down);
    // The 2 pixel gap is kept only when there is a drop button: the text ends at 87 - 2 = 85 with
    // one, and right at the spin buttons, 104, without.
    EXPECT_EQ(edit->FormattingRect().Right, c.up.Left - (c.dropButton ? 2 : 0));
    edit->SetSpinButtons(false);
    EXPECT_EQ(edit->SpinUpButton(), nullptr);
    EXPECT_EQ(edit->SpinDnButton(), nullptr);
    delete edit;
  }
}

TEST_F(LayoutTest, WidthAndOffsetClampNegativesAndIgnoreTheStoredValue) {
  TProbeDropEdit* edit = NewEdit(Bounds(10, 10, 121, 26));
  // The pointer is kept through the whole test, which relies on layout passes moving this button
  // and not making a new one.
  TDropSpeedButton* button = edit->DropButton();
  edit->SetButtonWidth(0);
  EXPECT_EQ(button->Width(), GetSystemMetrics(SM_CXVSCROLL)) << "0 stands for the scroll bar width";
  // Moving the button shows whether a layout pass ran.
  button->SetLeft(3);
  edit->SetButtonWidth(0);
  EXPECT_EQ(button->Left(), 3) << "the stored value: no layout";
  // The new value is compared with the stored one before it is clamped, so a negative number never
  // matches and always brings a layout pass.
  edit->SetButtonWidth(-5);
  EXPECT_EQ(edit->ButtonWidth(), 0);
  EXPECT_NE(button->Left(), 3) << "-5 differs from 0: stored as 0, with a layout";
  edit->SetTextOffset(-2);
  EXPECT_EQ(edit->TextOffset(), 0);
  button->SetLeft(3);
  edit->SetTextOffset(0);
  EXPECT_EQ(button->Left(), 3);
  edit->SetTextOffset(-1);
  EXPECT_NE(button->Left(), 3);
  edit->SetButtonWidth(30);
  EXPECT_EQ(button->Width(), 30);
}

TEST_F(LayoutTest, AButtonOnTheLeftSetsTheTextOffsetOfLeftJustifiedText) {
  TProbeDropEdit* edit = NewEdit(Bounds(10, 10, 121, 26));
  edit->SetButtonAlign(btnLeft);
  EXPECT_EQ(edit->TextOffset(), 5);
  edit->SetButtonAlign(btnRight);
  EXPECT_EQ(edit->TextOffset(), 0);
  edit->SetAlignment(taRightJustify);
  edit->SetTextOffset(7);
  // Moving the button to the left also replaces the 7 set above, so an offset meant to last has to
  // be set after the side.
  edit->SetButtonAlign(btnLeft);
  EXPECT_EQ(edit->TextOffset(), 0) << "only left-justified text gets the offset";

  edit->SetButtonShow(btnShowNo);
  edit->SetTextOffset(7);
  edit->SetButtonAlign(btnRight);
  EXPECT_EQ(edit->TextOffset(), 7) << "without a drop button only the side changes";
}

TEST_F(LayoutTest, AFocusOnlyButtonShowsWhileTheEditHasTheFocus) {
  TProbeDropEdit* edit = NewEdit(Bounds(10, 10, 121, 26));
  TProbeDropEdit* other = NewEdit(Bounds(10, 50, 121, 26));
  other->SetFocus();
  AppPump();
  edit->SetButtonShow(btnShowFocus);
  ASSERT_NE(edit->DropButton(), nullptr);
  EXPECT_FALSE(edit->DropButton()->Visible());
  // The hidden button takes no room, so this is the wider text area that must come back when the
  // focus leaves.
  const int wide = edit->FormattingRect().Right;
  edit->SetFocus();
  AppPump();
  EXPECT_TRUE(edit->DropButton()->Visible());
  EXPECT_LT(edit->FormattingRect().Right, wide);
  other->SetFocus();
  AppPump();
  EXPECT_FALSE(edit->DropButton()->Visible());
  EXPECT_EQ(edit->FormattingRect().Right, wide);

  // The focus is on the other edit at this point, so only design mode can account for the button
  // being visible.
  edit->SetDesigning(true);
  edit->UpdateLayout();
  EXPECT_TRUE(edit->DropButton()->Visible()) << "the designer always shows it";
}

TEST_F(LayoutTest, InTheDesignerATallEditLosesItsAutoSize) {
  TProbeDropEdit* edit = NewEdit(Bounds(10, 10, 121, 26));
  const int h = GetTextHeight(edit->Font()->Handle());
  edit->SetDesigning(true);
  edit->SetAutoSize(true);
  edit->UpdateLayout();
  // The limit is the text height plus 7. The expected value is computed from the actual client
  // height, because AutoSize may already have changed it.
  EXPECT_EQ(edit->AutoSize(), edit->ClientHeight() <= h + 7) << "a client area near the text keeps it";
  edit->SetAutoSize(false);
  // The 4 is the frame of a 3D edit and the 1 takes the client area just past the limit: with a 13
  // pixel line the edit is 25 high, its client area 21, and the limit 20.
  edit->SetHeight(h + 7 + 4 + 1);
  edit->SetAutoSize(true);
  // Turning AutoSize on may have resized the edit, so the tall height is given once more before
  // the layout.
  edit->SetHeight(h + 7 + 4 + 1);
  edit->UpdateLayout();
  EXPECT_FALSE(edit->AutoSize());
}

TEST_F(LayoutTest, WrappedTextMovesTheBottomAlignedRectangleUp) {
  TProbeDropEdit* edit = NewEdit(Bounds(10, 10, 80, 80));
  edit->SetAutoSize(false);
  edit->SetHeight(80);
  edit->SetWordWrap(true);
  edit->SetAlignVertical(tvBottom);
  const int h = GetTextHeight(edit->Font()->Handle());
  const int bottom = edit->FormattingRect().Bottom;
  // With a 13 pixel line and a bottom of 76, a single line starts at 60; three lines, as below,
  // start at 76 - 39 - 3 = 34.
  EXPECT_EQ(edit->FormattingRect().Top, bottom - h - 3);
  edit->SetText("one two three four five six");
  // In a multi-line edit this message counts lines as wrapped, so text without a line break can
  // still give 3.
  const int lines = static_cast<int>(SendMessage(edit->Handle(), EM_GETLINECOUNT, 0, 0));
  ASSERT_EQ(lines, 3) << "the text should wrap to three lines in this width";
  EXPECT_EQ(edit->FormattingRect().Top, bottom - 3 * h - 3);
}

TEST_F(LayoutTest, EnablingReachesTheDropButtonButNotTheSpinButtons) {
  TProbeDropEdit* edit = NewEdit(Bounds(10, 10, 121, 26));
  edit->SetSpinButtons(true);
  edit->SetEnabled(false);
  EXPECT_FALSE(edit->DropButton()->Enabled());
  // The spin button's own Enabled stays true while the edit is disabled, so it does not tell
  // whether the edit accepts input.
  EXPECT_TRUE(edit->SpinUpButton()->Enabled());
  edit->SetEnabled(true);
  EXPECT_TRUE(edit->DropButton()->Enabled());
}

}  // namespace
}  // namespace kavro_tools_test
