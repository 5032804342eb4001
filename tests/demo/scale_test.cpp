// The demo on a screen of twice the classic resolution: its forms scale as they load, so the
// controls sit at twice their places and sizes, and their text is drawn in fonts of twice the
// size, where the classic screen shows it at half.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>

#include "components/kavro_drop_lst/drop_lb_values.h"
#include "components/kavro_tools/drop_speed_button.h"
#include "library/forms/screen.h"
#include "platform/controls/tabcontrol/tab_control.h"
#include "tests/demo/demo_fixture.h"

namespace demo_test {
namespace {

// A control as the screen shows it, relative to the main window's client area.
struct Shot {
  TRect bounds;
  std::uint32_t background = 0;  // the colour most of its pixels have
  TRect ink;                     // the pixels of any other colour, away from its border
};

class DemoScale : public DemoTest {
 protected:
  // The demo started afresh on a screen of `percent` of the classic resolution.
  void RestartAt(int percent) {
    TearDown();
    options_ = {1024 * percent / 100, 768 * percent / 100, true, percent};
    SetUp();
  }

  Shot ShotOf(TControl* control, int border) {
    const TPoint origin = main->ClientToScreen(TPoint{0, 0});
    const TPoint corner = control->ClientToScreen(TPoint{0, 0});
    Shot shot;
    shot.bounds = TRect(corner.X - origin.X, corner.Y - origin.Y, corner.X - origin.X + control->Width(),
                        corner.Y - origin.Y + control->Height());
    const backend::Image screen = CaptureScreen();
    std::map<std::uint32_t, int> counts;
    for (int y = border; y < control->Height() - border; ++y) {
      for (int x = border; x < control->Width() - border; ++x) ++counts[screen.At(corner.X + x, corner.Y + y)];
    }
    for (const auto& [colour, count] : counts) {
      if (count > counts[shot.background]) shot.background = colour;
    }
    shot.ink = TRect(control->Width(), control->Height(), -1, -1);
    for (int y = border; y < control->Height() - border; ++y) {
      for (int x = border; x < control->Width() - border; ++x) {
        if (screen.At(corner.X + x, corner.Y + y) == shot.background) continue;
        shot.ink.Left = std::min<int>(shot.ink.Left, x);
        shot.ink.Top = std::min<int>(shot.ink.Top, y);
        shot.ink.Right = std::max<int>(shot.ink.Right, x + 1);
        shot.ink.Bottom = std::max<int>(shot.ink.Bottom, y + 1);
      }
    }
    return shot;
  }

  // The captions: text alone on the window's face.
  std::map<std::string, Shot> Shots() {
    return {
        {"Label1", ShotOf(main->Label1, 0)}, {"Label3", ShotOf(main->Label3, 0)}, {"Label5", ShotOf(main->Label5, 0)}};
  }
  // Places and widths in their parents, and the font heights, of controls whose height follows their font.
  std::map<std::string, std::array<int, 3>> Geometry() {
    std::map<std::string, std::array<int, 3>> geometry;
    for (TControl* control :
         {static_cast<TControl*>(main->Edit2), static_cast<TControl*>(main->ComboBox1),
          static_cast<TControl*>(main->KavroDropEdit1), static_cast<TControl*>(main->PageControl1)}) {
      geometry[control->Name()] = {control->Left(), control->Top(), control->Width()};
    }
    return geometry;
  }
  // The screen's pixels of a rectangle in a control's client coordinates.
  backend::Image Grab(TControl* control, const TRect& r) {
    const TPoint corner = control->ClientToScreen(TPoint{r.Left, r.Top});
    const backend::Image screen = CaptureScreen();
    backend::Image part(r.Width(), r.Height());
    for (int y = 0; y < r.Height(); ++y) {
      for (int x = 0; x < r.Width(); ++x) part.Set(x, y, screen.At(corner.X + x, corner.Y + y));
    }
    return part;
  }
  static std::map<std::uint32_t, int> Colours(const backend::Image& image) {
    std::map<std::uint32_t, int> counts;
    for (std::uint32_t pixel : image.pixels) ++counts[pixel];
    return counts;
  }
  static int Count(const backend::Image& image, std::uint32_t colour) { return Colours(image)[colour]; }
  // The width of the pixels of one colour.
  static int InkWidth(const backend::Image& image, std::uint32_t colour) {
    int left = image.width;
    int right = -1;
    for (int y = 0; y < image.height; ++y) {
      for (int x = 0; x < image.width; ++x) {
        if (image.At(x, y) == colour) left = std::min(left, x), right = std::max(right, x);
      }
    }
    return right - left + 1;
  }
  // The box of a check box or radio button, centred on the left.
  static TRect CheckBox(TControl* button) {
    const int size = GetSystemMetrics(SM_CXMENUCHECK);
    const int top = (button->ClientHeight() - size) / 2;
    return TRect(0, top, size, top + size);
  }
  // The square a drop button draws its glyph frame in.
  static TRect GlyphSquare(TKavroCustomDropEdit* edit) {
    TDropSpeedButton* b = edit->DropButton();
    const int inset = edit->Scaled(4);
    const int t = b->Height() / 2 - b->ClientWidth() / 2;
    return TRect(b->Left() + inset, b->Top() + t + inset, b->Left() + b->ClientWidth() - inset,
                 b->Top() + t + b->ClientWidth() - inset);
  }

  // What is drawn at the screen's scale: the caption, the buttons' boxes and the drop buttons.
  struct Looks {
    int caption = 0;                               // the caption bar's height
    int cross = 0;                                 // black pixels on the caption: the close box's cross
    std::map<std::string, int> buttonWidths;       // of the drop buttons
    std::map<std::string, backend::Image> boxes;   // of radio buttons, whole
    int checkMark = 0;                             // black pixels inside the check box's edges
    std::map<std::string, backend::Image> glyphs;  // the drop buttons' glyph squares
    std::map<std::string, int> arrows;             // the width of the combo arrows
    TSize tab;                                     // the first tab
  };
  Looks LooksNow() {
    Looks looks;
    RECT window{};
    GetWindowRect(main->Handle(), &window);
    const TPoint client = main->ClientToScreen(TPoint{0, 0});
    looks.caption = client.Y - window.top - 3;
    const backend::Image screen = CaptureScreen();
    for (int y = window.top + 3; y < client.Y; ++y) {
      for (int x = window.left; x < window.right; ++x) looks.cross += screen.At(x, y) == 0;
    }
    for (TKavroCustomDropEdit* edit : {static_cast<TKavroCustomDropEdit*>(main->KavroDropList1),
                                       static_cast<TKavroCustomDropEdit*>(main->KavroDropList2),
                                       static_cast<TKavroCustomDropEdit*>(main->KavroDropList3),
                                       static_cast<TKavroCustomDropEdit*>(main->KavroDropEdit1)}) {
      TDropSpeedButton* b = edit->DropButton();
      looks.buttonWidths[edit->Name()] = b->Width();
      if (edit->DropButton()->Glyph()->Empty()) {
        // Inside the face's 2-pixel edges, whose dark lines are not the arrow.
        const TRect r = b->BoundsRect();
        looks.arrows[edit->Name()] = InkWidth(Grab(edit, TRect(r.Left + 2, r.Top + 2, r.Right - 2, r.Bottom - 2)), 0);
      } else {
        looks.glyphs[edit->Name()] = Grab(edit, GlyphSquare(edit));
      }
    }
    looks.boxes["checked radio"] = Grab(main->rgBorderStyle->Buttons(2), CheckBox(main->rgBorderStyle->Buttons(2)));
    looks.boxes["radio"] = Grab(main->rgBorderStyle->Buttons(0), CheckBox(main->rgBorderStyle->Buttons(0)));
    const TRect box = CheckBox(main->cbStayDown);
    const TRect inside(box.Left + 2, box.Top + 2, box.Right - 2, box.Bottom - 2);
    looks.checkMark = Count(Grab(main->cbStayDown, inside), 0);
    RECT tab{};
    SendMessage(main->PageControl1->Handle(), TCM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&tab));
    looks.tab = TSize(tab.right - tab.left, tab.bottom - tab.top);
    return looks;
  }

  static std::map<std::string, std::array<int, 3>> Doubled(std::map<std::string, std::array<int, 3>> geometry) {
    for (auto& [name, values] : geometry) {
      for (int& value : values) value *= 2;
    }
    return geometry;
  }
};

TEST_F(DemoScale, TwiceTheResolutionShowsTheControlsAtTwiceTheSize) {
  const std::map<std::string, Shot> classic = Shots();
  const auto classicGeometry = Geometry();
  const TSize classicClient(main->ClientWidth(), main->ClientHeight());
  RestartAt(200);
  EXPECT_EQ(Screen->PixelsPerInch(), 192);
  EXPECT_EQ(main->PixelsPerInch(), 192);
  EXPECT_EQ(TSize(main->ClientWidth(), main->ClientHeight()), TSize(2 * classicClient.cx, 2 * classicClient.cy));
  EXPECT_EQ(main->Font()->Height(), -22);
  EXPECT_EQ(main->Label1->Font()->Height(), -26) << "a font of its own scales too";
  // Places and widths in their parents double; heights follow the fonts.
  EXPECT_EQ(Geometry(), Doubled(classicGeometry));
  const std::map<std::string, Shot> twice = Shots();
  for (const auto& [name, one] : classic) {
    SCOPED_TRACE(name);
    const Shot& two = twice.at(name);
    EXPECT_EQ(two.bounds, TRect(2 * one.bounds.Left, 2 * one.bounds.Top, 2 * one.bounds.Right, 2 * one.bounds.Bottom));
    EXPECT_EQ(two.background, one.background);
    ASSERT_LT(one.ink.Left, one.ink.Right) << "no text seen";
    // Text in a font of twice the size is not the classic text doubled pixel by pixel: a few
    // pixels either way.
    EXPECT_NEAR(two.ink.Left, 2 * one.ink.Left, 4);
    EXPECT_NEAR(two.ink.Right, 2 * one.ink.Right, 4);
    EXPECT_NEAR(two.ink.Top, 2 * one.ink.Top, 4);
    EXPECT_NEAR(two.ink.Bottom, 2 * one.ink.Bottom, 4);
  }
}

TEST_F(DemoScale, TwiceTheResolutionDrawsTheCaptionButtonsAndGlyphsAtTwiceTheSize) {
  const Looks one = LooksNow();
  ASSERT_EQ(main->cbStayDown->Checked(), true);
  ASSERT_EQ(main->rgBorderStyle->ItemIndex(), 2);
  RestartAt(200);
  const Looks two = LooksNow();
  EXPECT_EQ(GetSystemMetrics(SM_CYCAPTION), 36);
  EXPECT_EQ(two.caption, 2 * one.caption);
  EXPECT_EQ(two.caption, GetSystemMetrics(SM_CYCAPTION)) << "the headless frame and the metric agree";
  // Pictures grown pixel for pixel have four times the pixels of each colour; lines of the edges
  // stay one pixel, so only what lies inside them is counted.
  ASSERT_GT(one.cross, 0);
  EXPECT_EQ(two.cross, 4 * one.cross);
  ASSERT_GT(one.checkMark, 0);
  EXPECT_EQ(two.checkMark, 4 * one.checkMark);
  for (const auto& [name, box] : one.boxes) {
    SCOPED_TRACE(name);
    std::map<std::uint32_t, int> four = Colours(box);
    for (auto& [colour, count] : four) count *= 4;
    EXPECT_EQ(Colours(two.boxes.at(name)), four);
  }
  for (const auto& [name, width] : one.buttonWidths) EXPECT_EQ(two.buttonWidths.at(name), 2 * width) << name;
  // The glyphs drawn 1:1 at the classic scale are drawn doubled, nearest neighbour.
  for (const auto& [name, glyph] : one.glyphs) {
    SCOPED_TRACE(name);
    const backend::Image& doubled = two.glyphs.at(name);
    ASSERT_EQ(doubled.width, 2 * glyph.width);
    ASSERT_EQ(doubled.height, 2 * glyph.height);
    int wrong = 0;
    for (int y = 0; y < doubled.height; ++y) {
      for (int x = 0; x < doubled.width; ++x) wrong += doubled.At(x, y) != glyph.At(x / 2, y / 2);
    }
    EXPECT_EQ(wrong, 0);
  }
  // Arrows are triangles of odd widths: doubled within a pixel. (The combo box's is not among them:
  // its height follows its font and keeps its classic edges, and its arrow fits that height.)
  for (const auto& [name, width] : one.arrows) {
    ASSERT_GT(width, 0) << name;
    EXPECT_NEAR(two.arrows.at(name), 2 * width, 1) << name;
  }
  // The tabs follow their captions' text, which is not the classic text doubled exactly.
  EXPECT_NEAR(two.tab.cx, 2 * one.tab.cx, 4);
  EXPECT_NEAR(two.tab.cy, 2 * one.tab.cy, 2);
}

TEST_F(DemoScale, TwiceTheResolutionScalesTheListsPlacementAsItLoads) {
  auto settings = [this]() {
    TDropLBValues* list = main->KavroDropList2->List();
    return std::array<int, 4>{list->Left(), list->Top(), list->Width(), list->ItemHeight()};
  };
  EXPECT_EQ(settings(), (std::array<int, 4>{30, -8, 85, 30}));
  RestartAt(200);
  EXPECT_EQ(settings(), (std::array<int, 4>{60, -16, 170, 60}));
}

}  // namespace
}  // namespace demo_test
