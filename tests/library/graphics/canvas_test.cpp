/*
 * Draws on small bitmaps through TCanvas and compares the resulting pixels, mostly as rows of
 * letters. CanvasFixture supplies a bitmap, its canvas and pixel counts for text, whose exact
 * shapes are not spelled out. The CanvasHandle tests work with device contexts directly: they
 * check who selects and restores GDI objects, and when a context is created.
 */
#include "library/graphics/canvas.h"

#include <gtest/gtest.h>

#include <array>
#include <map>

#include "library/graphics/bitmap.h"
#include "library/graphics/graphics_errors.h"
#include "tests/library/graphics/pixel_art.h"

namespace {

// One letter for each colour, shared by PaintArt, which draws from letters, and PixelArt, which
// turns pixels back into them.
const TLegend kLegend = {{clWhite, '.'}, {clBlack, '#'}, {clRed, 'r'}, {clBlue, 'b'}, {clYellow, 'y'}, {clLime, 'g'}};

// Appends to one string, so a test sees the order of the events as well as their number.
class TEventLog : public TObject {
 public:
  void Changing(TObject*) { Log += "changing "; }
  void Changed(TObject*) { Log += "changed "; }
  std::string Log;
};

// A bitmap of the given size in one colour, to draw on.
struct CanvasFixture : ::testing::Test {
  // Must run before a test uses canvas, which is null until then. It leaves the brush solid in the
  // given colour, so a test sets its own brush afterwards; the pen and font keep their settings.
  void Make(int width, int height, TColor color) {
    bitmap.SetSize(width, height);
    canvas = bitmap.Canvas();
    canvas->Brush()->SetColor(color);
    canvas->FillRect(Rect(0, 0, width, height));
  }
  // How many pixels of `rect` have each colour.
  std::map<TColor, int> Census(const TRect& rect) {
    std::map<TColor, int> counts;
    for (int y = rect.Top; y < rect.Bottom; ++y) {
      for (int x = rect.Left; x < rect.Right; ++x) ++counts[bitmap.Pixel(x, y)];
    }
    return counts;
  }
  // Counts the pixels beyond rect that lost their colour; zero means that drawing stayed inside.
  int Outside(const TRect& rect, TColor color) {
    int wrong = 0;
    for (int y = 0; y < bitmap.Height(); ++y) {
      for (int x = 0; x < bitmap.Width(); ++x) {
        if (!rect.Contains(TPoint(x, y)) && bitmap.Pixel(x, y) != color) ++wrong;
      }
    }
    return wrong;
  }
  TBitmap bitmap;
  // Belongs to the bitmap above and is not freed here.
  TCanvas* canvas = nullptr;
};

using Canvas = CanvasFixture;

TEST_F(Canvas, FillRectAndFrameRectUseTheBrush) {
  Make(6, 4, clWhite);
  canvas->Brush()->SetColor(clRed);
  canvas->FillRect(Rect(1, 1, 3, 3));
  canvas->Brush()->SetColor(clBlue);
  // Right and bottom edges are exclusive: the frame covers columns 3 to 5 and leaves its middle
  // white.
  canvas->FrameRect(Rect(3, 0, 6, 4));
  EXPECT_EQ(PixelArt(bitmap, kLegend), JoinRows({"...bbb", ".rrb.b", ".rrb.b", "...bbb"}));
}

TEST_F(Canvas, RectangleOutlinesWithThePenAndFillsWithTheBrush) {
  Make(5, 4, clWhite);
  canvas->Pen()->SetColor(clBlue);
  canvas->Brush()->SetColor(clRed);
  canvas->Rectangle(0, 0, 5, 4);
  EXPECT_EQ(PixelArt(bitmap, kLegend), JoinRows({"bbbbb", "brrrb", "brrrb", "bbbbb"}));
  canvas->Brush()->SetStyle(bsClear);
  canvas->Pen()->SetColor(clBlack);
  // This rectangle is three by two pixels, so its outline alone covers it.
  canvas->Rectangle(1, 1, 4, 3);
  EXPECT_EQ(PixelArt(bitmap, kLegend), JoinRows({"bbbbb", "b###b", "b###b", "bbbbb"}));
}

TEST_F(Canvas, LinesMoveThePenAndHonourItsMode) {
  Make(5, 3, clWhite);
  canvas->MoveTo(0, 1);
  // The end point is not drawn: columns 0 to 3 turn black and (4, 1) stays white, although the pen
  // position moves there.
  canvas->LineTo(4, 1);
  EXPECT_EQ(canvas->PenPos(), TPoint(4, 1));
  canvas->Pen()->SetMode(pmNot);
  canvas->MoveTo(0, 2);
  canvas->LineTo(3, 2);
  EXPECT_EQ(PixelArt(bitmap, kLegend), JoinRows({".....", "####.", "###.."}));
  const std::array<TPoint, 3> points = {TPoint(0, 0), TPoint(2, 0), TPoint(2, 2)};
  canvas->Pen()->SetMode(pmCopy);
  canvas->Pen()->SetColor(clRed);
  // The last point is left out here too, so (2, 2) keeps the black of the inverted line.
  canvas->Polyline(points);
  EXPECT_EQ(PixelArt(bitmap, kLegend), JoinRows({"rrr..", "##r#.", "###.."}));
}

TEST_F(Canvas, TextHeightOfTheDefaultFontIsThirteen) {
  Make(10, 10, clWhite);
  EXPECT_EQ(canvas->TextHeight("W"), 13);
  EXPECT_GT(canvas->TextWidth("WW"), canvas->TextWidth("W"));
  EXPECT_EQ(canvas->TextExtent("W"), TSize(canvas->TextWidth("W"), 13));
  EXPECT_EQ(canvas->TextWidth(""), 0);
}

TEST_F(Canvas, TextOutPaintsOnTheBrushColourUnlessTheBrushIsClear) {
  Make(60, 20, clYellow);
  canvas->Font()->SetColor(clBlack);
  canvas->Brush()->SetColor(clRed);
  canvas->TextOut(2, 3, "Wi");
  const TRect cell = Bounds(2, 3, canvas->TextWidth("Wi"), canvas->TextHeight("Wi"));
  // TextOut moves the pen to the right end of the text and keeps its top.
  EXPECT_EQ(canvas->PenPos(), TPoint(cell.Right, 3));
  auto counts = Census(cell);
  EXPECT_EQ(counts[clYellow], 0);
  EXPECT_GT(counts[clRed], 0);
  EXPECT_GT(counts[clBlack], 0);
  EXPECT_EQ(Outside(cell, clYellow), 0);

  canvas->Brush()->SetStyle(bsClear);
  canvas->TextOut(30, 3, "Wi");
  // The text and font are the same as before, so the first cell's size serves again.
  counts = Census(Bounds(30, 3, cell.Width(), cell.Height()));
  EXPECT_EQ(counts[clRed], 0);
  EXPECT_GT(counts[clYellow], 0);
  EXPECT_GT(counts[clBlack], 0);
}

TEST_F(Canvas, TextRectFillsTheRectangleAndClipsTheText) {
  Make(60, 24, clYellow);
  canvas->Font()->SetColor(clBlack);
  canvas->Brush()->SetColor(clWhite);
  const TRect box = Rect(4, 4, 24, 12);
  // The text starts at y 2, above the box, and at 13 pixels high would reach below its bottom at
  // 12; ten letters also overrun the right side. Clipping is thus tested on three sides.
  canvas->TextRect(box, 6, 2, "WWWWWWWWWW");
  auto counts = Census(box);
  EXPECT_EQ(counts[clYellow], 0) << "filled with the white brush";
  EXPECT_GT(counts[clWhite], 0);
  EXPECT_GT(counts[clBlack], 0);
  EXPECT_EQ(Outside(box, clYellow), 0) << "nothing drawn outside the rectangle";

  Make(60, 24, clYellow);
  // Has to follow Make, since setting a colour there turns a clear brush solid again.
  canvas->Brush()->SetStyle(bsClear);
  canvas->TextRect(box, 6, 2, "WWWWWWWWWW");
  counts = Census(box);
  EXPECT_EQ(counts[clWhite], 0) << "a clear brush leaves the background";
  EXPECT_GT(counts[clYellow], 0);
  EXPECT_GT(counts[clBlack], 0);
  EXPECT_EQ(Outside(box, clYellow), 0);
}

TEST_F(Canvas, AFontChangedWhileSelectedIsTakenUpByTheNextCall) {
  Make(10, 10, clWhite);
  EXPECT_EQ(canvas->TextHeight("W"), 13);
  // The first measurement has already put the font to use, so this tests a change to a font in
  // use. SetFont below replaces all its settings at once.
  canvas->Font()->SetHeight(-24);
  EXPECT_GT(canvas->TextHeight("W"), 20);
  TFont big;
  big.SetHeight(-40);
  canvas->SetFont(&big);
  EXPECT_GT(canvas->TextHeight("W"), 40);
}

TEST(CanvasHandle, AnOutsideContextGetsItsOwnObjectsBack) {
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP pixels = CreateBitmap(8, 8, 1, 32, nullptr);
  // A new memory context holds a single monochrome pixel, so a bitmap is needed to draw on.
  HGDIOBJ bitmapBefore = SelectObject(dc, pixels);
  const HGDIOBJ fontBefore = GetCurrentObject(dc, OBJ_FONT);
  const HGDIOBJ brushBefore = GetCurrentObject(dc, OBJ_BRUSH);
  const HGDIOBJ penBefore = GetCurrentObject(dc, OBJ_PEN);
  {
    TCanvas canvas;
    EXPECT_FALSE(canvas.HandleAllocated());
    canvas.SetHandle(dc);
    EXPECT_EQ(canvas.Handle(), dc);
    canvas.Brush()->SetColor(clRed);
    canvas.Rectangle(0, 0, 8, 8);
    // Lies outside the 8 x 8 bitmap and leaves no mark, but makes the canvas select its font.
    canvas.TextOut(100, 100, "x");
    EXPECT_NE(GetCurrentObject(dc, OBJ_FONT), fontBefore);
    // Letting go of the context must put back the font, brush and pen found in it, while the
    // drawing stays.
    canvas.SetHandle(nullptr);
    EXPECT_EQ(GetCurrentObject(dc, OBJ_FONT), fontBefore);
    EXPECT_EQ(GetCurrentObject(dc, OBJ_BRUSH), brushBefore);
    EXPECT_EQ(GetCurrentObject(dc, OBJ_PEN), penBefore);
    EXPECT_EQ(GetPixel(dc, 4, 4), RGB(255, 0, 0));
    // Attached again and drawn on, so that the destructor has objects to put back when the scope
    // ends.
    canvas.SetHandle(dc);
    canvas.FillRect(Rect(0, 0, 1, 1));
  }
  EXPECT_EQ(GetCurrentObject(dc, OBJ_BRUSH), brushBefore) << "a canvas destroyed with a context lets go of it";
  // A bitmap cannot be deleted properly while selected, so the old one goes back first.
  SelectObject(dc, bitmapBefore);
  DeleteObject(pixels);
  DeleteDC(dc);
}

TEST_F(Canvas, RefreshSelectsTheObjectsAgainAndClipRectIsTheReachableArea) {
  Make(6, 4, clWhite);
  EXPECT_EQ(canvas->ClipRect(), Rect(0, 0, 6, 4));
  HDC dc = canvas->Handle();
  // Changes the context without the canvas knowing; Refresh is what tells it to stop relying on
  // its earlier selection.
  SelectObject(dc, GetStockObject(BLACK_BRUSH));
  canvas->Refresh();
  // Make already left the brush white, so this is no change to it.
  canvas->Brush()->SetColor(clWhite);
  canvas->FillRect(Rect(0, 0, 6, 4));
  EXPECT_EQ(canvas->Pixels(2, 2), clWhite) << "the canvas's own brush, not the one selected behind its back";
  IntersectClipRect(dc, 1, 1, 3, 3);
  EXPECT_EQ(canvas->ClipRect(), Rect(1, 1, 3, 3));
}

TEST(CanvasHandle, ACanvasWithoutAContextCannotDraw) {
  TCanvas canvas;
  // With no context set and none created on demand, both drawing and asking for the handle throw.
  EXPECT_THROW(canvas.FillRect(Rect(0, 0, 1, 1)), EInvalidGraphicOperation);
  EXPECT_THROW(canvas.Handle(), EInvalidGraphicOperation);
}

// A canvas that makes its context when drawing starts, as the canvases of windows do.
class TOnDemandCanvas : public TCanvas {
 public:
  ~TOnDemandCanvas() override {
    // Comes first so that the canvas puts its objects back while the context still exists; the
    // base destructor would run too late. FDC stays null if nothing was ever drawn, and then there
    // is nothing to free.
    SetHandle(nullptr);
    if (FDC) {
      SelectObject(FDC, FOld);
      DeleteDC(FDC);
      DeleteObject(FBitmap);
    }
  }
  int Created = 0;

 protected:
  void CreateHandle() override {
    ++Created;
    FDC = CreateCompatibleDC(nullptr);
    FBitmap = CreateBitmap(4, 4, 1, 32, nullptr);
    FOld = SelectObject(FDC, FBitmap);
    // Hands the context to the canvas, which is how the call that asked for it can go on.
    SetHandle(FDC);
  }

 private:
  HDC FDC = nullptr;
  HBITMAP FBitmap = nullptr;
  HGDIOBJ FOld = nullptr;
};

TEST(CanvasHandle, CreateHandleIsAskedOnceWhenDrawingStarts) {
  TOnDemandCanvas canvas;
  EXPECT_EQ(canvas.Created, 0);
  // The first use of the context creates it; the later calls find it in place, so Created stays at
  // 1.
  canvas.SetPixels(1, 1, clLime);
  canvas.Brush()->SetColor(clBlue);
  canvas.FillRect(Rect(2, 2, 4, 4));
  EXPECT_EQ(canvas.Created, 1);
  EXPECT_EQ(canvas.Pixels(1, 1), clLime);
  EXPECT_EQ(canvas.Pixels(3, 3), clBlue);
  EXPECT_EQ(canvas.Pixels(9, 9), static_cast<TColor>(CLR_INVALID)) << "outside the context";
}

TEST_F(Canvas, EveryDrawingCallIsBracketedByOnChangingAndOnChange) {
  Make(4, 4, clWhite);
  TEventLog log;
  // Attached after Make, so its fill is not logged. Measuring text and reading a pixel change
  // nothing and add no events.
  canvas->SetOnChanging(TNotifyEvent(&log, &TEventLog::Changing));
  canvas->SetOnChange(TNotifyEvent(&log, &TEventLog::Changed));
  canvas->FillRect(Rect(0, 0, 1, 1));
  canvas->TextWidth("abc");
  canvas->Pixels(0, 0);
  EXPECT_EQ(log.Log, "changing changed ");
}

TEST_F(Canvas, LockNests) {
  Make(1, 1, clWhite);
  canvas->Lock();
  canvas->Lock();
  EXPECT_EQ(canvas->LockCount(), 2);
  // Each Lock needs its own Unlock; the count returns to zero only after the second.
  canvas->Unlock();
  canvas->Unlock();
  EXPECT_EQ(canvas->LockCount(), 0);
}

TEST_F(Canvas, DrawFocusRectTwiceLeavesThePixels) {
  Make(8, 6, clRed);
  canvas->DrawFocusRect(Rect(1, 1, 7, 5));
  EXPECT_NE(PixelArt(bitmap, kLegend),
            JoinRows({"rrrrrrrr", "rrrrrrrr", "rrrrrrrr", "rrrrrrrr", "rrrrrrrr", "rrrrrrrr"}));
  // The focus rectangle is drawn by XOR, so drawing it again at the same place restores the
  // pixels.
  canvas->DrawFocusRect(Rect(1, 1, 7, 5));
  EXPECT_EQ(PixelArt(bitmap, kLegend),
            JoinRows({"rrrrrrrr", "rrrrrrrr", "rrrrrrrr", "rrrrrrrr", "rrrrrrrr", "rrrrrrrr"}));
}

TEST_F(Canvas, DrawCopiesABitmapAndLeavesOutItsTransparentColour) {
  TBitmap picture;
  PaintArt(picture, {"rb", "gr"}, kLegend);
  Make(4, 2, clYellow);
  canvas->Draw(0, 0, &picture);
  picture.SetTransparent(true);  // bottom-left: green
  // The green pixel is skipped, so the yellow beneath shows at (2, 1).
  canvas->Draw(2, 0, &picture);
  EXPECT_EQ(PixelArt(bitmap, kLegend), JoinRows({"rbrb", "gryr"}));
  // A null picture is accepted and draws nothing.
  canvas->Draw(0, 0, nullptr);
}

TEST_F(Canvas, StretchDrawScalesToTheRectangle) {
  TBitmap picture;
  PaintArt(picture, {"rb", "gr"}, kLegend);
  Make(4, 4, clYellow);
  // Each source pixel becomes a block of two by two.
  canvas->StretchDraw(Rect(0, 0, 4, 4), &picture);
  EXPECT_EQ(PixelArt(bitmap, kLegend), JoinRows({"rrbb", "rrbb", "ggrr", "ggrr"}));
}

TEST_F(Canvas, BrushCopyPaintsExactlyTheTransparentPixelsWithTheBrush) {
  TBitmap glyph;
  PaintArt(glyph, {"gbbg", "g#bg", "bggr"}, kLegend);
  Make(6, 3, clYellow);
  canvas->Brush()->SetColor(clWhite);
  canvas->BrushCopy(Rect(1, 0, 5, 3), &glyph, Rect(0, 0, 4, 3), glyph.TransparentColor());
  EXPECT_EQ(PixelArt(bitmap, kLegend), JoinRows({"yg..gy", "yg#.gy", "y.ggry"}))
      << "the transparent colour is the bottom-left pixel (blue)";

  Make(6, 3, clYellow);
  canvas->Brush()->SetColor(clBlack);
  // Takes the right half of the glyph and names green instead of blue as transparent. Its rows bg,
  // bg, gr become b#, b#, #r, and blue is now copied like any other colour.
  canvas->BrushCopy(Rect(0, 0, 2, 3), &glyph, Rect(2, 0, 4, 3), clLime);
  EXPECT_EQ(PixelArt(bitmap, kLegend), JoinRows({"b#yyyy", "b#yyyy", "#ryyyy"}));
}

TEST_F(Canvas, CopyRectGoesThroughTheCopyMode) {
  TBitmap source;
  PaintArt(source, {"rb", "#."}, kLegend);
  Make(4, 2, clWhite);
  canvas->CopyRect(Rect(0, 0, 2, 2), source.Canvas(), Rect(0, 0, 2, 2));
  EXPECT_EQ(canvas->CopyMode(), cmSrcCopy);
  canvas->SetCopyMode(cmNotSrcCopy);
  // The source is the single row "#.", inverted to ".#" and stretched over two rows.
  canvas->CopyRect(Rect(2, 0, 4, 2), source.Canvas(), Rect(0, 1, 2, 2));
  EXPECT_EQ(PixelArt(bitmap, kLegend), JoinRows({"rb.#", "#..#"}));
}

}  // namespace
