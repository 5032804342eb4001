// The demo on a screen of twice the classic resolution: its forms scale as they load, so the
// controls sit at twice their places and sizes, and their text is drawn in fonts of twice the
// size, where the classic screen shows it at half.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>

#include "library/forms/screen.h"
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

}  // namespace
}  // namespace demo_test
