/*
 * Checks the conversions between colour values, their names and number strings, and the scheme
 * colours behind the system values. Names and strings are tried in both directions, so a value
 * written as text has to read back unchanged. The last test reaches the same names through the
 * identifier tables under the key TColor.
 */
#include "library/graphics/colors.h"

#include <gtest/gtest.h>

#include "library/classes/exceptions.h"
#include "library/classes/integer_idents.h"

namespace {

TEST(Colors, ValuesHoldRedInTheLowestByte) {
  // 33023 is 0x0080FF: the low byte 255 is red, the next byte 128 is green and the third is 0 for
  // blue.
  EXPECT_EQ(ColorToRGB(33023), RGB(255, 128, 0));
  EXPECT_EQ(ColorToRGB(clRed), RGB(255, 0, 0));
  EXPECT_EQ(ColorToRGB(clNavy), RGB(0, 0, 128));
  EXPECT_EQ(clBtnFace, static_cast<TColor>(0xFF00000F));
}

TEST(Colors, SystemColoursComeFromTheScheme) {
  const struct {
    TColor color;
    COLORREF rgb;
  } cases[] = {
      {clBtnFace, RGB(192, 192, 192)}, {clWindow, RGB(255, 255, 255)},    {clWindowText, RGB(0, 0, 0)},
      {clHighlight, RGB(0, 0, 128)},   {clBtnShadow, RGB(128, 128, 128)}, {clHighlightText, RGB(255, 255, 255)},
  };
  for (const auto& c : cases) EXPECT_EQ(ColorToRGB(c.color), c.rgb) << ColorToString(c.color);
}

TEST(Colors, NamesRoundTrip) {
  for (TColor color :
       {clBlack, clMaroon, clAqua, clWhite, clScrollBar, clBtnFace, clInfoBk, cl3DDkShadow, clNone, clDefault}) {
    const std::string name = ColorToString(color);
    EXPECT_EQ(name.substr(0, 2), "cl");
    EXPECT_EQ(StringToColor(name), color) << name;
  }
  // Aliases are accepted when reading, but writing settles on one name, clSilver for clLtGray.
  EXPECT_EQ(ColorToString(clLtGray), "clSilver");
  EXPECT_EQ(StringToColor("clDkGray"), clGray);
  EXPECT_EQ(IdentToColor("CLWINDOW"), clWindow);
  EXPECT_FALSE(IdentToColor("clMauve"));
  EXPECT_FALSE(ColorToIdent(33023));
}

TEST(Colors, StringsWithoutANameAreNumbers) {
  const struct {
    const char* text;
    TColor color;
  } cases[] = {
      {"clWindow", clWindow}, {"$0000FF", clRed},       {"33023", 33023},
      {"16777088", 16777088}, {"$FF00000F", clBtnFace}, {"-16777201", clBtnFace},
  };
  // The signed and the hexadecimal spelling give the same 32 bits: -16777201 is 0xFF00000F, the
  // value of clBtnFace.
  for (const auto& c : cases) EXPECT_EQ(StringToColor(c.text), c.color) << c.text;
  EXPECT_EQ(ColorToString(33023), "$000080FF");
  EXPECT_EQ(StringToColor(ColorToString(16777088)), 16777088);
}

TEST(Colors, NonsenseIsAConversionError) {
  // The last two are well-formed numbers that do not fit in 32 bits, so the range is checked as
  // well as the digits.
  for (const char* text : {"", "clMauve", "$", "$12G4", "12abc", "99999999999", "$1FFFFFFFF"}) {
    EXPECT_THROW(StringToColor(text), EConvertError) << text;
  }
}

TEST(Colors, TheFormReaderKnowsTheNames) {
  std::int64_t value = 0;
  ASSERT_TRUE(IdentToInt("TColor", "clBtnFace", value));
  EXPECT_EQ(value, clBtnFace);
  std::string name;
  ASSERT_TRUE(IntToIdent("TColor", clSilver, name));
  EXPECT_EQ(name, "clSilver");
  EXPECT_FALSE(IntToIdent("TColor", 16777088, name));
}

}  // namespace
