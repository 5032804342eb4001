// The drop edit scaled with its form: the pixel sizes it stores grow with it, and its glyph is drawn
// at its scale, each pixel of a frame drawn 1:1 on the classic screen growing to a square.
#include <gmock/gmock.h>

#include "components/kavro_tools/drop_speed_button.h"
#include "tests/components/kavro_tools/drop_edit_fixture.h"

namespace kavro_tools_test {
namespace {

using ScaleTest = DropEditTest;

TEST_F(ScaleTest, ChangeScaleScalesButtonWidthAndTextOffset) {
  const int system = GetSystemMetrics(SM_CXVSCROLL);
  struct Case {
    bool written;  // ButtonWidth and TextOffset written, as a form description does
    int m, d;
    int buttonWidth, textOffset;
  };
  for (const Case c :
       {Case{true, 2, 1, 48, 6}, Case{true, 3, 2, 36, 5}, Case{true, 1, 2, 12, 2}, Case{false, 2, 1, system, 0}}) {
    SCOPED_TRACE(testing::Message() << "written " << c.written << ", " << c.m << "/" << c.d);
    TProbeDropEdit* edit = NewEdit(Bounds(10, 10, 100, 24));
    if (c.written) {
      edit->SetButtonWidth(24);
      edit->SetTextOffset(3);
    }
    edit->Scale(c.m, c.d);
    EXPECT_EQ(edit->ButtonWidth(), c.buttonWidth) << "the constructor's system width is the screen's already";
    EXPECT_EQ(edit->TextOffset(), c.textOffset);
    EXPECT_EQ(edit->DropButton()->Width(), c.buttonWidth) << "the layout follows";
    EXPECT_EQ(edit->Scaled(4), MulDiv(4, c.m, c.d));
    delete edit;
  }
}

TEST_F(ScaleTest, TwiceTheScaleDrawsEachGlyphPixelAsATwoByTwoSquare) {
  TProbeDropEdit* edit = NewEdit(Bounds(10, 10, 100, 50));
  edit->SetAutoSize(false);
  edit->SetHeight(50);
  edit->SetButtonWidth(32);
  // A checker of single pixels (any stretch but an exact doubling breaks it), its bottom-left
  // corner the transparent colour.
  TBitmap glyph;
  glyph.SetSize(24, 24);
  for (int y = 0; y < 24; ++y) {
    for (int x = 0; x < 24; ++x) glyph.SetPixel(x, y, (x + y) % 2 ? clLime : clBlue);
  }
  glyph.SetPixel(0, 23, clFuchsia);
  edit->SetButtonGlyph(&glyph);
  edit->Scale(2, 1);
  AppPump();
  TDropSpeedButton* b = edit->DropButton();
  ASSERT_EQ(b->Width(), 64);
  const int top = b->Height() / 2 - b->ClientWidth() / 2 + 8;
  const COLORREF face = GetSysColor(COLOR_BTNFACE);
  const std::uint32_t faceRgb = (GetRValue(face) << 16) | (GetGValue(face) << 8) | GetBValue(face);
  const backend::Image screen = CaptureScreen();
  int wrong = 0;
  for (int y = 0; y < 48; ++y) {
    for (int x = 0; x < 48; ++x) {
      const int gx = x / 2;
      const int gy = y / 2;
      const std::uint32_t want = gx == 0 && gy == 23 ? faceRgb : (gx + gy) % 2 ? 0x00FF00u : 0x0000FFu;
      const POINT p = ScreenOf(edit, b->Left() + 8 + x, b->Top() + top + y);
      if (screen.At(p.x, p.y) != want) ++wrong;
    }
  }
  EXPECT_EQ(wrong, 0) << "pixels of the 48 x 48 square at (8, " << top << ") that are not the glyph doubled";
  delete edit;
}

}  // namespace
}  // namespace kavro_tools_test
