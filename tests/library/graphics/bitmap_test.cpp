/*
 * Checks a bitmap in three settings: as pixels in memory, as a BMP file and as the length-prefixed
 * bytes of its Data property. The usual path is to paint a small picture from text with PaintArt,
 * act on the bitmap and read it back with PixelArt, so a failure shows both pictures. Files for
 * the reader come from BuildBmp, which is independent of the writer, so an error shared by reader
 * and writer cannot hide in a round trip.
 */
#include "library/graphics/bitmap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <sstream>

#include "library/classes/class_definition.h"
#include "library/graphics/canvas.h"
#include "library/graphics/graphics_errors.h"
#include "tests/library/graphics/bmp_builder.h"
#include "tests/library/graphics/pixel_art.h"

namespace {

// White is '.', the colour that growth fills in, so new area shows as dots. Raw file colours hit
// entries exactly: 0x000080 reads as 'n' and 0x808080 as '-'.
const TLegend kLegend = {{clWhite, '.'}, {clBlack, '#'}, {clRed, 'r'}, {clBlue, 'b'},
                         {clLime, 'g'},  {clNavy, 'n'},  {clGray, '-'}};

class TChangeCounter : public TObject {
 public:
  void Changed(TObject*) { ++Count; }
  int Count = 0;
};

TEST(Bitmap, ANewBitmapIsEmpty) {
  TBitmap bitmap;
  EXPECT_TRUE(bitmap.Empty());
  EXPECT_EQ(bitmap.Handle(), nullptr);
  EXPECT_EQ(bitmap.PixelFormat(), pf24bit);
  EXPECT_EQ(bitmap.TransparentColor(), clNone);
  EXPECT_TRUE(bitmap.WriteData().empty());
  EXPECT_TRUE(bitmap.SaveToBytes().empty());
  bitmap.SetWidth(16);
  EXPECT_TRUE(bitmap.Empty());
  bitmap.SetHeight(8);
  EXPECT_FALSE(bitmap.Empty());
  EXPECT_EQ(bitmap.Width(), 16);
  EXPECT_EQ(bitmap.Height(), 8);
}

TEST(Bitmap, ResizingKeepsTheSharedPixelsAndWhitensTheRest) {
  TBitmap bitmap;
  PaintArt(bitmap, {"rb", "gn"}, kLegend);
  bitmap.SetSize(3, 3);
  EXPECT_EQ(PixelArt(bitmap, kLegend), JoinRows({"rb.", "gn.", "..."}));
  bitmap.Canvas()->Pixels(0, 0);  // the canvas holds the bitmap while it is resized
  // Shrinking keeps the top-left part, here the left column of "rb." and "gn.". The canvas fetched
  // before this must then draw on the new pixels, which the black pixel below proves.
  bitmap.SetSize(1, 2);
  EXPECT_EQ(PixelArt(bitmap, kLegend), JoinRows({"r", "g"}));
  bitmap.Canvas()->SetPixels(0, 1, clBlack);
  EXPECT_EQ(PixelArt(bitmap, kLegend), JoinRows({"r", "#"}));
  // 10,000,000,000 pixels are more than a 32-bit count can hold. A negative width, further down,
  // is no error and gives an empty bitmap instead.
  EXPECT_THROW(bitmap.SetSize(100000, 100000), EInvalidGraphicOperation);
  EXPECT_EQ(bitmap.Width(), 1) << "a refused size changes nothing";
  bitmap.SetSize(-5, 2);
  EXPECT_TRUE(bitmap.Empty());
}

TEST(Bitmap, PixelsOutsideAreAnError) {
  TBitmap bitmap;
  bitmap.SetSize(2, 2);
  EXPECT_THROW(bitmap.Pixel(2, 0), EInvalidGraphicOperation);
  EXPECT_THROW(bitmap.SetPixel(0, -1, clRed), EInvalidGraphicOperation);
}

TEST(Bitmap, AssignIsADeepCopy) {
  TBitmap source;
  PaintArt(source, {"rb", "gn"}, kLegend);
  source.SetTransparent(true);
  source.SetPixelFormat(pf32bit);
  TBitmap copy;
  copy.Assign(&source);
  // Painting the source after the copy tells a deep copy from a shared one: with shared pixels the
  // copy would show '#' in its first place.
  source.SetPixel(0, 0, clBlack);
  EXPECT_EQ(PixelArt(copy, kLegend), JoinRows({"rb", "gn"}));
  EXPECT_TRUE(copy.Transparent());
  EXPECT_EQ(copy.PixelFormat(), pf32bit);
  EXPECT_NE(copy.Handle(), source.Handle());
  copy.Assign(nullptr);
  EXPECT_TRUE(copy.Empty());
  TBitmap empty;
  source.Assign(&empty);
  EXPECT_TRUE(source.Empty());
}

TEST(Bitmap, DrawingOnTheCanvasChangesTheBitmap) {
  TBitmap bitmap;
  bitmap.SetSize(4, 2);
  TChangeCounter counter;
  bitmap.SetOnChange(TNotifyEvent(&counter, &TChangeCounter::Changed));
  // The handler is already set when the brush gets its colour, yet the count ends at 1: only the
  // drawing is announced. The rectangle's right and bottom edges are exclusive, so 1 to 3 fills
  // columns 1 and 2.
  bitmap.Canvas()->Brush()->SetColor(clNavy);
  bitmap.Canvas()->FillRect(Rect(1, 0, 3, 2));
  EXPECT_EQ(counter.Count, 1);
  EXPECT_EQ(PixelArt(bitmap, kLegend), JoinRows({".nn.", ".nn."}));
}

TEST(Bitmap, TransparentColourIsTheBottomLeftPixelUnlessFixed) {
  TBitmap bitmap;
  PaintArt(bitmap, {"rb", "gn"}, kLegend);
  EXPECT_EQ(bitmap.TransparentMode(), tmAuto);
  // The bottom-left pixel of two rows is (0, 1), the 'g' that the legend maps to lime. In
  // automatic mode the answer follows when that pixel is repainted.
  EXPECT_EQ(bitmap.TransparentColor(), clLime);
  bitmap.SetPixel(0, 1, clGray);
  EXPECT_EQ(bitmap.TransparentColor(), clGray);
  bitmap.SetTransparentColor(clRed);
  EXPECT_EQ(bitmap.TransparentMode(), tmFixed);
  EXPECT_EQ(bitmap.TransparentColor(), clRed);
  bitmap.SetPixel(0, 1, clBlue);
  EXPECT_EQ(bitmap.TransparentColor(), clRed);
  bitmap.SetTransparentMode(tmAuto);
  EXPECT_EQ(bitmap.TransparentColor(), clBlue);
  // Switching the mode alone takes over the automatic colour, blue at this point, so the black
  // painted next has no effect. clDefault is the way back to automatic mode.
  bitmap.SetTransparentMode(tmFixed);
  bitmap.SetPixel(0, 1, clBlack);
  EXPECT_EQ(bitmap.TransparentColor(), clBlue) << "fixing keeps the colour of the moment";
  bitmap.SetTransparentColor(clDefault);
  EXPECT_EQ(bitmap.TransparentMode(), tmAuto);
  EXPECT_EQ(bitmap.TransparentColor(), clBlack);
}

TEST(BitmapFiles, HandWrittenFilesOfEveryDepthLoad) {
  // Rows are given as seen, so the expected art does not depend on the sign of the height. Index 0
  // is navy and 1 is white here: 0, 1, 0 reads as "n.n". With a width of 3, rows need padding to a
  // multiple of four bytes at every depth but 32: 9 bytes become 12 at 24 bits.
  BmpFields one{.width = 3, .height = 2, .bitsPerPixel = 1, .palette = {0x000080, 0xFFFFFF}};
  one.rows = {{0, 1, 0}, {1, 1, 0}};
  BmpFields four{.width = 3, .height = -2, .bitsPerPixel = 4, .colorsUsed = 3};
  four.palette = {0xFF0000, 0x00FF00, 0x0000FF};
  four.rows = {{0, 1, 2}, {2, 1, 0}};
  BmpFields eight{.width = 3, .height = 2, .bitsPerPixel = 8, .colorsUsed = 2, .palette = {0x808080, 0x000000}};
  eight.rows = {{1, 0, 1}, {0, 0, 1}};
  BmpFields twentyFour{.width = 3, .height = -2, .bitsPerPixel = 24};
  twentyFour.rows = {{0xFF0000, 0x0000FF, 0x00FF00}, {0xFFFFFF, 0x000000, 0x000080}};
  // The same pixels with a positive height are stored bottom-up, so an equal picture shows that
  // the reader honours the sign.
  BmpFields thirtyTwo = twentyFour;
  thirtyTwo.bitsPerPixel = 32;
  thirtyTwo.height = 2;

  const struct {
    BmpFields fields;
    TPixelFormat format;
    std::string art;
  } cases[] = {
      {one, pf1bit, JoinRows({"n.n", "..n"})},        {four, pf4bit, JoinRows({"rgb", "bgr"})},
      {eight, pf8bit, JoinRows({"#-#", "--#"})},      {twentyFour, pf24bit, JoinRows({"rbg", ".#n"})},
      {thirtyTwo, pf32bit, JoinRows({"rbg", ".#n"})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fields.bitsPerPixel);
    TBitmap bitmap;
    bitmap.LoadFromBytes(BuildBmp(c.fields));
    EXPECT_EQ(bitmap.PixelFormat(), c.format);
    EXPECT_EQ(PixelArt(bitmap, kLegend), c.art);

    // Written back at the depth it came with, and read the same.
    const auto written = bitmap.SaveToBytes();
    EXPECT_EQ(written[28], c.fields.bitsPerPixel);
    TBitmap again;
    again.LoadFromBytes(written);
    EXPECT_EQ(again.PixelFormat(), c.format);
    EXPECT_EQ(PixelArt(again, kLegend), c.art);
  }
}

TEST(BitmapFiles, PaletteDepthsKeepTheirPaletteAndIndices) {
  BmpFields eight{.width = 4, .height = 1, .bitsPerPixel = 8, .colorsUsed = 3};
  eight.palette = {0x00FF00, 0x808080, 0xFF0000};
  eight.rows = {{2, 2, 0, 1}};
  TBitmap bitmap;
  bitmap.LoadFromBytes(BuildBmp(eight));
  const auto written = bitmap.SaveToBytes();
  const auto original = BuildBmp(eight);
  // Both files are 70 bytes long: 54 of headers, 3 palette entries of 4 bytes and one row of 4
  // indices, which needs no padding. The size is asserted first because the comparisons below
  // index into both.
  ASSERT_EQ(written.size(), original.size());
  EXPECT_TRUE(std::equal(written.begin() + 54, written.begin() + 66, original.begin() + 54)) << "the palette";
  EXPECT_EQ(written[46], 3) << "colours used";
  EXPECT_EQ(std::vector<std::uint8_t>(written.end() - 4, written.end()), (std::vector<std::uint8_t>{2, 2, 0, 1}));
}

TEST(BitmapFiles, AllDepthsRoundTripThroughTheWriter) {
  // The picture has seven colours, which fit a 16-entry palette but not the two of pf1bit; that
  // depth gets its own black and white picture below.
  for (TPixelFormat format : {pf4bit, pf8bit, pf24bit, pf32bit}) {
    SCOPED_TRACE(format);
    TBitmap bitmap;
    PaintArt(bitmap, {"rb.#", "gn-r", "...."}, kLegend);
    bitmap.SetPixelFormat(format);
    std::stringstream stream;
    bitmap.SaveToStream(stream);
    TBitmap back;
    back.LoadFromStream(stream);
    EXPECT_EQ(back.PixelFormat(), format);
    EXPECT_EQ(PixelArt(back, kLegend), JoinRows({"rb.#", "gn-r", "...."}));
  }
  TBitmap mono;
  PaintArt(mono, {"#.", ".#"}, kLegend);
  mono.SetPixelFormat(pf1bit);
  TBitmap back;
  back.LoadFromBytes(mono.SaveToBytes());
  EXPECT_EQ(PixelArt(back, kLegend), JoinRows({"#.", ".#"}));
}

TEST(BitmapFiles, ARefusedFileLeavesTheBitmapAsItWas) {
  TBitmap bitmap;
  PaintArt(bitmap, {"rb"}, kLegend);
  BmpFields rle{.width = 2, .height = 1, .bitsPerPixel = 8, .compression = 1, .palette = {0, 0xFFFFFF}};
  rle.rows = {{0, 1}};
  try {
    bitmap.LoadFromBytes(BuildBmp(rle));
    ADD_FAILURE() << "RLE accepted";
  } catch (const EInvalidGraphic& e) {
    EXPECT_NE(e.Message().find("RLE"), std::string::npos) << e.Message();
  }
  EXPECT_EQ(PixelArt(bitmap, kLegend), JoinRows({"rb"}));
  std::istringstream empty("");
  bitmap.LoadFromStream(empty);
  EXPECT_TRUE(bitmap.Empty()) << "an empty stream is an empty bitmap";
}

TEST(BitmapFiles, FilesOnDisk) {
  const auto path = (std::filesystem::temp_directory_path() / "kavro_graphics_test.bmp").string();
  TBitmap bitmap;
  PaintArt(bitmap, {"rgb", "n.#"}, kLegend);
  bitmap.SaveToFile(path);
  TBitmap back;
  back.LoadFromFile(path);
  // Deleted before any check, so a failed comparison leaves no file behind and the next load meets
  // a missing path.
  std::remove(path.c_str());
  EXPECT_EQ(PixelArt(back, kLegend), JoinRows({"rgb", "n.#"}));
  EXPECT_THROW(back.LoadFromFile(path), EInvalidGraphicOperation);
  const std::string folder = std::filesystem::temp_directory_path().string();
  try {
    back.LoadFromFile(folder);
    ADD_FAILURE() << "a folder loaded";
  } catch (const EInvalidGraphicOperation& e) {
    EXPECT_EQ(e.Message(), "Cannot open file \"" + folder + "\": it is a directory");
  }
  EXPECT_EQ(back.Width(), 3);
}

TEST(BitmapData, HoldsALengthThenTheFile) {
  TBitmap bitmap;
  PaintArt(bitmap, {"rgb", "n.#"}, kLegend);
  const TBytes data = bitmap.WriteData();
  const auto file = bitmap.SaveToBytes();
  ASSERT_EQ(data.size(), file.size() + 4);
  // The length is little-endian and does not count its own four bytes.
  EXPECT_EQ(data[0] | (data[1] << 8) | (data[2] << 16) | (data[3] << 24), static_cast<int>(file.size()));
  EXPECT_EQ(TBytes(data.begin() + 4, data.end()), file);

  TBitmap back;
  back.ReadData(data);
  EXPECT_EQ(PixelArt(back, kLegend), JoinRows({"rgb", "n.#"}));
  back.ReadData(TBytes{0, 0, 0, 0});
  EXPECT_TRUE(back.Empty());
}

TEST(BitmapData, ALengthThatDoesNotMatchIsRefused) {
  TBitmap bitmap;
  PaintArt(bitmap, {"rg"}, kLegend);
  TBytes data = bitmap.WriteData();
  // In turn: no bytes, too few for a length, one byte less than the length says, and a length of
  // 0x7FFFFFFF followed by a single byte. One byte too many follows after the loop.
  for (TBytes bad :
       {TBytes{}, TBytes{1, 0}, TBytes(data.begin(), data.end() - 1), TBytes{0xFF, 0xFF, 0xFF, 0x7F, 'B'}}) {
    EXPECT_THROW(bitmap.ReadData(bad), EInvalidGraphic) << bad.size() << " bytes";
  }
  data.push_back(0);
  EXPECT_THROW(bitmap.ReadData(data), EInvalidGraphic) << "trailing bytes";
  EXPECT_EQ(PixelArt(bitmap, kLegend), JoinRows({"rg"}));
}

TEST(BitmapData, IsThePublishedBinaryProperty) {
  const TPropInfo* data = TBitmap::StaticClass()->FindProperty("Data");
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->Kind, TPropKind::Binary);
  TBitmap bitmap;
  EXPECT_TRUE(data->IsDefaultValue(&bitmap)) << "an empty bitmap is not written";
  TBitmap source;
  PaintArt(source, {"#.", "rb"}, kLegend);
  // The registry entry alone moves the picture here: its getter reads the source and its setter
  // fills the target, which then no longer counts as default.
  data->SetBytes(&bitmap, data->GetBytes(&source));
  EXPECT_FALSE(data->IsDefaultValue(&bitmap));
  EXPECT_EQ(PixelArt(bitmap, kLegend), JoinRows({"#.", "rb"}));
}

}  // namespace
