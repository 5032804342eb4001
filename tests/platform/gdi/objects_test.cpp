/*
 * Checks the lifetime and description of drawing objects: when a handle may be deleted, when it is
 * rejected, and what GetObject reports about it. An object is held by the context it is selected
 * into and by that context's saved states, so tests must select the old object back or delete the
 * context before deletion can succeed. Stock objects and system colour brushes are shared and
 * survive a delete call. The remaining tests cover arguments that creation must refuse and how
 * bitmap bits are laid out.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "platform/api/win_constants.h"
#include "platform/gdi/gdi_api.h"
#include "platform/gdi/sys_colors.h"
#include "tests/platform/gdi/gdi_test_support.h"

namespace {

TEST(Objects, DeleteIsRefusedWhileSelectedAndAllowedAfter) {
  HDC dc = CreateCompatibleDC(nullptr);
  HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
  HPEN pen = CreatePen(PS_SOLID, 1, RGB(4, 5, 6));
  HGDIOBJ oldBrush = SelectObject(dc, brush);
  HGDIOBJ oldPen = SelectObject(dc, pen);
  EXPECT_EQ(oldBrush, GetStockObject(WHITE_BRUSH));
  EXPECT_EQ(oldPen, GetStockObject(BLACK_PEN));
  EXPECT_FALSE(DeleteObject(brush));
  EXPECT_FALSE(DeleteObject(pen));
  EXPECT_EQ(GetCurrentObject(dc, OBJ_BRUSH), brush);  // still alive and selected
  // Putting the previous objects back releases the brush and pen; the deletes below depend on it.
  SelectObject(dc, oldBrush);
  SelectObject(dc, oldPen);
  EXPECT_TRUE(DeleteObject(brush));
  EXPECT_TRUE(DeleteObject(pen));
  DeleteDC(dc);
}

TEST(Objects, SavedStatesKeepTheirObjectsAlive) {
  HDC dc = CreateCompatibleDC(nullptr);
  HFONT font = CreateFont(-13, 0, 0, 0, FW_BOLD, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
  SelectObject(dc, font);
  const int level = SaveDC(dc);
  EXPECT_EQ(level, 1);
  // The font is no longer current after this, so the saved state is all that holds it.
  SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
  EXPECT_FALSE(DeleteObject(font));  // a saved state still holds it
  // Makes the font current again and uses up the one saved state, which is why a second restore
  // fails.
  EXPECT_TRUE(RestoreDC(dc, -1));
  EXPECT_EQ(GetCurrentObject(dc, OBJ_FONT), font);
  EXPECT_FALSE(RestoreDC(dc, -1));  // nothing saved any more
  DeleteDC(dc);                     // deleting the context lets go of it
  EXPECT_TRUE(DeleteObject(font));
}

TEST(Objects, StaleAndForeignHandlesAreRejected) {
  gdi_test::Canvas canvas(4, 4, RGB(0, 0, 0));
  HBRUSH brush = CreateSolidBrush(RGB(255, 0, 0));
  ASSERT_TRUE(DeleteObject(brush));
  const RECT all{0, 0, 4, 4};
  EXPECT_EQ(FillRect(canvas.dc(), &all, brush), 0);
  EXPECT_EQ(SelectObject(canvas.dc(), brush), nullptr);
  EXPECT_FALSE(DeleteObject(brush));
  EXPECT_EQ(GetObjectType(brush), 0u);
  // The address of a local int is a pointer that was never handed out as a handle, so it must be
  // turned down without being treated as an object.
  int notAnObject = 0;
  auto* foreign = reinterpret_cast<HBRUSH>(&notAnObject);
  EXPECT_EQ(FillRect(canvas.dc(), &all, foreign), 0);
  EXPECT_FALSE(DeleteObject(reinterpret_cast<HGDIOBJ>(&notAnObject)));
  // Neither of the refused fills changed a pixel.
  EXPECT_EQ(canvas.PixelsNot(RGB(0, 0, 0)).size(), 0u);
  // Contexts too.
  HDC dc = CreateCompatibleDC(nullptr);
  DeleteDC(dc);
  EXPECT_FALSE(DeleteDC(dc));
  // A deleted context fails in each function's own way: CLR_INVALID for a colour, 0 for a fill.
  EXPECT_EQ(SetTextColor(dc, 0), CLR_INVALID);
  EXPECT_EQ(FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH))), 0);
  EXPECT_EQ(SaveDC(nullptr), 0);
}

TEST(Objects, StockAndSystemColourBrushesIgnoreDelete) {
  for (int stock : {WHITE_BRUSH, BLACK_BRUSH, NULL_BRUSH, BLACK_PEN, NULL_PEN, SYSTEM_FONT, DEFAULT_GUI_FONT}) {
    HGDIOBJ o = GetStockObject(stock);
    ASSERT_NE(o, nullptr) << stock;
    // The call reports success but destroys nothing: the same handle comes back afterwards and
    // still has a type.
    EXPECT_TRUE(DeleteObject(o));
    EXPECT_EQ(GetStockObject(stock), o);
    EXPECT_NE(GetObjectType(o), 0u) << stock;
  }
  HBRUSH face = GetSysColorBrush(COLOR_BTNFACE);
  EXPECT_TRUE(DeleteObject(face));
  EXPECT_EQ(GetObjectType(face), static_cast<DWORD>(OBJ_BRUSH));
  EXPECT_EQ(GetStockObject(12345), nullptr);
}

TEST(Objects, SystemColourBrushFollowsSetSysColors) {
  gdi_test::Canvas canvas(2, 1);
  const RECT r{0, 0, 1, 1};
  const RECT r2{1, 0, 2, 1};
  FillRect(canvas.dc(), &r, GetSysColorBrush(COLOR_BTNFACE));
  EXPECT_EQ(canvas.At(0, 0), RGB(192, 192, 192));
  const int index = COLOR_BTNFACE;
  const COLORREF green = RGB(0, 200, 0);
  ASSERT_TRUE(SetSysColors(1, &index, &green));
  FillRect(canvas.dc(), &r, GetSysColorBrush(COLOR_BTNFACE));
  // Win32 lets a colour index plus one stand in for a brush; the one keeps index 0 from looking
  // like a null handle. This form must pick up the new colour too.
  FillRect(canvas.dc(), &r2, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
  EXPECT_EQ(canvas.At(0, 0), green);
  EXPECT_EQ(canvas.At(1, 0), green);
  const COLORREF classic = RGB(192, 192, 192);
  // System colours are shared by the whole process, so the change would otherwise carry over into
  // tests that run later.
  SetSysColors(1, &index, &classic);
  EXPECT_EQ(GetSysColor(COLOR_BTNFACE), classic);
  const int bad = 999;
  // An index outside the table makes the call fail.
  EXPECT_FALSE(SetSysColors(1, &bad, &classic));
  EXPECT_EQ(GetSysColorBrush(-1), nullptr);
}

TEST(Objects, ClassicSchemeColours) {
  EXPECT_EQ(GetSysColor(COLOR_BACKGROUND), RGB(0, 128, 128));
  EXPECT_EQ(GetSysColor(COLOR_HIGHLIGHT), RGB(0, 0, 128));
  EXPECT_EQ(GetSysColor(COLOR_3DLIGHT), RGB(223, 223, 223));
  EXPECT_EQ(GetSysColor(COLOR_INFOBK), RGB(255, 255, 225));
  EXPECT_EQ(GetSysColor(COLOR_GRADIENTACTIVECAPTION), RGB(16, 132, 208));
}

TEST(Objects, DescribeThemselves) {
  HBRUSH hatch = CreateHatchBrush(HS_CROSS, RGB(9, 8, 7));
  LOGBRUSH lb;
  ASSERT_EQ(GetObject(hatch, sizeof lb, &lb), static_cast<int>(sizeof lb));
  EXPECT_EQ(lb.lbStyle, static_cast<UINT>(BS_HATCHED));
  EXPECT_EQ(lb.lbHatch, HS_CROSS);
  EXPECT_EQ(lb.lbColor, RGB(9, 8, 7));
  EXPECT_EQ(GetObject(hatch, 2, &lb), 0);  // too small
  // A null buffer asks for the size needed, whereas a buffer that is too small gets 0 and no
  // partial copy is reported.
  EXPECT_EQ(GetObject(hatch, 0, nullptr), static_cast<int>(sizeof lb));

  const char* longName = "A face name much longer than thirty-one characters";
  HFONT font = CreateFont(-12, 0, 0, 0, FW_NORMAL, 1, 0, 0, 0, 0, 0, 0, 0, longName);
  LOGFONT lf;
  ASSERT_EQ(GetObject(font, sizeof lf, &lf), static_cast<int>(sizeof lf));
  EXPECT_EQ(lf.lfHeight, -12);
  EXPECT_EQ(lf.lfItalic, 1);
  // The name is cut to 31 characters, because the last of the LF_FACESIZE places holds the
  // terminator.
  EXPECT_EQ(std::strlen(lf.lfFaceName), static_cast<std::size_t>(LF_FACESIZE - 1));

  const std::uint32_t bits[6] = {0x112233, 0x445566, 0x778899, 0xAABBCC, 0xDDEEFF, 0x000001};
  HBITMAP bmp = CreateBitmap(3, 2, 1, 32, bits);
  BITMAP bm;
  ASSERT_EQ(GetObject(bmp, sizeof bm, &bm), static_cast<int>(sizeof bm));
  EXPECT_EQ(bm.bmWidth, 3);
  EXPECT_EQ(bm.bmHeight, 2);
  // Three pixels of four bytes each, with no padding at this depth.
  EXPECT_EQ(bm.bmWidthBytes, 12);
  // Row 1, column 1: 1 * 3 + 1 = 4.
  EXPECT_EQ(static_cast<const std::uint32_t*>(bm.bmBits)[4], 0xDDEEFFu);
  // The handle types differ, and a braced list in a loop needs a single type, hence the casts.
  for (HGDIOBJ o : {static_cast<HGDIOBJ>(hatch), static_cast<HGDIOBJ>(font), static_cast<HGDIOBJ>(bmp)})
    EXPECT_TRUE(DeleteObject(o));
}

TEST(Objects, BadArgumentsFailCleanly) {
  EXPECT_EQ(CreateHatchBrush(42, 0), nullptr);
  EXPECT_EQ(CreatePen(99, 1, 0), nullptr);
  // A width of 1,048,576 is beyond what a pen accepts.
  EXPECT_EQ(CreatePen(PS_SOLID, 1 << 20, 0), nullptr);
  EXPECT_EQ(CreateBitmap(-1, 4, 1, 32, nullptr), nullptr);
  // Two colour planes are refused here, and a depth of 8 bits on the next line.
  EXPECT_EQ(CreateBitmap(4, 4, 2, 32, nullptr), nullptr);
  EXPECT_EQ(CreateBitmap(4, 4, 1, 8, nullptr), nullptr);
  // 2^40 pixels: a size computed in 32 bits would wrap round to 0 and seem to fit. The 100000 x
  // 100000 bitmap below overflows 32 bits as well.
  EXPECT_EQ(CreateBitmap(1 << 20, 1 << 20, 1, 32, nullptr), nullptr);
  EXPECT_EQ(CreateCompatibleBitmap(nullptr, 100000, 100000), nullptr);
  EXPECT_EQ(CreateFontIndirect(nullptr), nullptr);
  EXPECT_EQ(CreatePatternBrush(nullptr), nullptr);
  EXPECT_EQ(CreateBrushIndirect(nullptr), nullptr);
  EXPECT_FALSE(DeleteObject(nullptr));
}

TEST(Objects, MonochromeBitmapBitsAreWordAlignedMostSignificantFirst) {
  // 3 x 2: rows of 16 bits; row 0 = 1 0 1, row 1 = 0 1 0.
  const unsigned char bits[4] = {0xA0, 0x00, 0x40, 0x00};
  HBITMAP mono = CreateBitmap(3, 2, 1, 1, bits);
  BITMAP bm;
  GetObject(mono, sizeof bm, &bm);
  EXPECT_EQ(bm.bmBitsPixel, 1);
  const auto* px = static_cast<const std::uint32_t*>(bm.bmBits);
  // Although the bitmap reports one bit per pixel, bmBits gives a 32-bit value for each: a set bit
  // reads as white and a clear one as black. 0xA0 is 1010 0000, so the first three pixels are
  // white, black, white.
  EXPECT_EQ(px[0], 0xFFFFFFu);
  EXPECT_EQ(px[1], 0u);
  EXPECT_EQ(px[2], 0xFFFFFFu);
  // Row 1 starts at index 3, straight after the three pixels of row 0; the padding bits of the
  // source rows are not stored.
  EXPECT_EQ(px[3], 0u);
  EXPECT_EQ(px[4], 0xFFFFFFu);
  DeleteObject(mono);
}

TEST(Objects, BitmapBelongsToOneContextAtATime) {
  HDC a = CreateCompatibleDC(nullptr);
  HDC b = CreateCompatibleDC(nullptr);
  HBITMAP bmp = CreateCompatibleBitmap(a, 8, 8);
  HGDIOBJ old = SelectObject(a, bmp);
  ASSERT_NE(old, nullptr);
  // The second context is refused while the first holds the bitmap; selecting the old one back
  // into the first is what lets the same call succeed below.
  EXPECT_EQ(SelectObject(b, bmp), nullptr);
  EXPECT_FALSE(DeleteObject(bmp));
  SelectObject(a, old);
  EXPECT_NE(SelectObject(b, bmp), nullptr);
  DeleteDC(b);  // lets go of it
  EXPECT_TRUE(DeleteObject(bmp));
  DeleteDC(a);
}

}  // namespace
