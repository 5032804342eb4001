// Colours, fonts, brushes, pens and bitmaps as published properties of a component, through the
// form reader and writer.
#include <gtest/gtest.h>

#include <string>

#include "library/classes/class_definition.h"
#include "library/classes/exceptions.h"
#include "library/graphics/bitmap.h"
#include "library/graphics/brush.h"
#include "library/graphics/font.h"
#include "library/graphics/pen.h"
#include "library/streaming/form_loader.h"
#include "library/streaming/form_writer.h"
#include "tests/library/graphics/pixel_art.h"

namespace {

// A component with one plain property and four graphic objects. The objects are held by value and
// live as long as the holder; they are registered with a getter only, so the reader changes them
// in place through the returned pointer, reached by dotted names such as Font.Color.
class TGraphicHolder : public TComponent {
  KAVRO_CLASS(TGraphicHolder, TComponent)

 public:
  explicit TGraphicHolder(TComponent* owner) : TComponent(owner) {}

  TColor Color() const { return FColor; }
  void SetColor(TColor value) { FColor = value; }
  TFont* Font() { return &FFont; }
  TBrush* Brush() { return &FBrush; }
  TPen* Pen() { return &FPen; }
  TBitmap* Glyph() { return &FGlyph; }

 private:
  static void DefineClass(TClassDefinition<TGraphicHolder>& c);

  // Has to equal the Default given in DefineClass: the writer omits a Color with that value, so a
  // fresh holder must already have it when the text is read back.
  TColor FColor = clWindow;
  TFont FFont;
  TBrush FBrush;
  TPen FPen;
  TBitmap FGlyph;
};

}  // namespace

KAVRO_IMPLEMENT_CLASS(TGraphicHolder)

void TGraphicHolder::DefineClass(TClassDefinition<TGraphicHolder>& c) {
  // Idents lets the text hold a name such as clBtnFace instead of a number, and Default keeps
  // clWindow out of the written text.
  c.Property("Color", &TGraphicHolder::Color, &TGraphicHolder::SetColor).Idents("TColor").Default(clWindow);
  c.Property("Font", &TGraphicHolder::Font);
  c.Property("Brush", &TGraphicHolder::Brush);
  c.Property("Pen", &TGraphicHolder::Pen);
  c.Property("Glyph", &TGraphicHolder::Glyph);
}

namespace {

const TLegend kLegend = {{clWhite, '.'}, {clBlack, '#'}, {clRed, 'r'}, {clNavy, 'n'}};

// Gives two uppercase digits per byte, high half first, as binary data stands between braces in a
// form: 0x2A becomes 2A.
std::string Hex(const TBytes& bytes) {
  static const char kDigits[] = "0123456789ABCDEF";
  std::string out;
  for (std::uint8_t b : bytes) {
    out += kDigits[b >> 4];
    out += kDigits[b & 15];
  }
  return out;
}

TEST(FormProperties, ColoursFontsAndGlyphsLoad) {
  TBitmap picture;
  PaintArt(picture, {"rn#", "..r"}, kLegend);
  // The glyph bytes come from the bitmap painted above rather than from a literal, so the text
  // follows whatever format WriteData produces.
  const std::string text =
      "object Holder: TGraphicHolder\n"
      "  Color = clBtnFace\n"
      "  Font.Charset = ANSI_CHARSET\n"
      "  Font.Color = clRed\n"
      "  Font.Height = -13\n"
      "  Font.Name = 'Arial'\n"
      "  Font.Style = [fsBold, fsItalic]\n"
      "  Brush.Color = 16777088\n"
      "  Brush.Style = bsClear\n"
      "  Pen.Mode = pmXor\n"
      "  Glyph.Data = {" +
      Hex(picture.WriteData()) +
      "}\n"
      "end\n";
  TGraphicHolder holder(nullptr);
  ReadComponentFromText(&holder, text);
  EXPECT_EQ(holder.Color(), clBtnFace);
  EXPECT_EQ(holder.Font()->Charset(), ANSI_CHARSET);
  EXPECT_EQ(holder.Font()->Color(), clRed);
  EXPECT_EQ(holder.Font()->Height(), -13);
  EXPECT_EQ(holder.Font()->Name(), "Arial");
  EXPECT_EQ(holder.Font()->Style(), (TFontStyles{fsBold, fsItalic}));
  EXPECT_EQ(holder.Brush()->Color(), 16777088);
  EXPECT_EQ(holder.Brush()->Style(), bsClear);
  EXPECT_EQ(holder.Pen()->Mode(), pmXor);
  EXPECT_EQ(PixelArt(*holder.Glyph(), kLegend), JoinRows({"rn#", "..r"}));
}

TEST(FormProperties, TheWriterUsesNamesAndLeavesOutDefaults) {
  TGraphicHolder holder(nullptr);
  holder.SetName("Holder");
  std::string text = WriteComponentToText(&holder);
  // Only Font appears: its five properties are written even when unchanged, while the colour,
  // brush, pen and empty glyph are at their defaults.
  EXPECT_EQ(text,
            "object Holder: TGraphicHolder\n"
            "  Font.Charset = DEFAULT_CHARSET\n"
            "  Font.Color = clWindowText\n"
            "  Font.Height = -11\n"
            "  Font.Name = 'MS Sans Serif'\n"
            "  Font.Style = []\n"
            "end\n");

  holder.SetColor(clBtnFace);
  holder.Font()->SetStyle({fsUnderline});
  // This value has no colour name, so the writer falls back to the decimal number.
  holder.Font()->SetColor(33023);
  holder.Pen()->SetWidth(2);
  PaintArt(*holder.Glyph(), {"r.", "#n"}, kLegend);
  text = WriteComponentToText(&holder);
  EXPECT_NE(text.find("  Color = clBtnFace\n"), std::string::npos) << text;
  EXPECT_NE(text.find("  Font.Color = 33023\n"), std::string::npos) << text;
  EXPECT_NE(text.find("  Font.Style = [fsUnderline]\n"), std::string::npos) << text;
  EXPECT_NE(text.find("  Pen.Width = 2\n"), std::string::npos) << text;
  EXPECT_NE(text.find("  Glyph.Data = {"), std::string::npos) << text;
  // Size would repeat Font.Height, and the brush was not touched, so neither may appear.
  EXPECT_EQ(text.find("Size"), std::string::npos) << text;
  EXPECT_EQ(text.find("Brush"), std::string::npos) << text;

  TGraphicHolder back(nullptr);
  ReadComponentFromText(&back, text);
  EXPECT_EQ(back.Color(), clBtnFace);
  EXPECT_EQ(back.Font()->Style(), TFontStyles{fsUnderline});
  EXPECT_EQ(back.Font()->Color(), 33023);
  EXPECT_EQ(back.Pen()->Width(), 2);
  EXPECT_EQ(PixelArt(*back.Glyph(), kLegend), JoinRows({"r.", "#n"}));
  // Writing the loaded copy must give the same text, which also covers properties not compared one
  // by one above.
  EXPECT_EQ(WriteComponentToText(&back), text);
}

TEST(FormProperties, BadGlyphDataIsAReadError) {
  TGraphicHolder holder(nullptr);
  const char* const cases[] = {
      "object Holder: TGraphicHolder\n  Glyph.Data = {0100000042}\nend\n",
      "object Holder: TGraphicHolder\n  Glyph.Data = {0200000042}\nend\n",
      "object Holder: TGraphicHolder\n  Glyph.Data = {0200000042580000}\nend\n",
      "object Holder: TGraphicHolder\n  Color = clMauve\nend\n",
  };
  // One holder serves the whole list, so the check after the loop shows that no failed read left a
  // picture behind. An unknown colour name ends in the same error type as bad glyph data.
  for (const char* text : cases) EXPECT_THROW(ReadComponentFromText(&holder, text), EReadError) << text;
  EXPECT_TRUE(holder.Glyph()->Empty());
}

}  // namespace
