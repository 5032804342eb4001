/*
 * Checks the font object against the platform font it makes and the change notifications it sends.
 * Setters alter the stored description and fire OnChange if the value differs; Handle turns that
 * description into a platform font and returns the same one until a part of it changes. Size is a
 * view of Height through the pixels per inch, so setting either one moves the other.
 */
#include "library/graphics/font.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "library/classes/class_definition.h"
#include "library/classes/integer_idents.h"

namespace {

// Counts OnChange calls of the objects it watches.
class TChangeCounter : public TObject {
 public:
  void Changed(TObject*) { ++Count; }
  TNotifyEvent Handler() { return TNotifyEvent(this, &TChangeCounter::Changed); }
  int Count = 0;
};

LOGFONT Describe(HFONT font) {
  LOGFONT lf;
  EXPECT_EQ(GetObject(font, sizeof lf, &lf), static_cast<int>(sizeof lf));
  return lf;
}

TEST(Font, Defaults) {
  TFont font;
  EXPECT_EQ(font.Name(), "MS Sans Serif");
  EXPECT_EQ(font.Height(), -11);
  EXPECT_EQ(font.Size(), 8);
  EXPECT_TRUE(font.Style().Empty());
  EXPECT_EQ(font.Color(), clWindowText);
  EXPECT_EQ(font.Charset(), DEFAULT_CHARSET);
  EXPECT_EQ(font.Pitch(), fpDefault);
  EXPECT_EQ(font.PixelsPerInch(), 96);
}

// Height is minus size times pixels per inch over 72, rounded to nearest: 8 points at 96 give
// 10.67, so -11, and 10 points give 13.33, so -13.
TEST(Font, SizeAndHeightConvertAtPixelsPerInch) {
  TFont font;
  const struct {
    int size;
    int height;
  } cases[] = {{8, -11}, {10, -13}, {12, -16}, {9, -12}, {14, -19}, {0, 0}};
  for (const auto& c : cases) {
    font.SetSize(c.size);
    EXPECT_EQ(font.Height(), c.height) << c.size << " points";
    EXPECT_EQ(font.Size(), c.size);
  }
  font.SetHeight(-15);
  // Back from the height, 15 * 72 / 96 is 11.25, read as 11 points. At 120 the same height is 9
  // points, and 12 points become 20 pixels.
  EXPECT_EQ(font.Size(), 11);
  font.SetPixelsPerInch(120);
  EXPECT_EQ(font.Height(), -15) << "the resolution changes only the conversion";
  EXPECT_EQ(font.Size(), 9);
  font.SetSize(12);
  EXPECT_EQ(font.Height(), -20);
}

TEST(Font, EveryChangingSetterFiresOnChangeOnce) {
  TFont font;
  TChangeCounter counter;
  font.SetOnChange(counter.Handler());
  const std::vector<std::function<void()>> changes = {
      [&] { font.SetName("Arial"); },  [&] { font.SetHeight(-13); },
      [&] { font.SetSize(12); },       [&] { font.SetStyle({fsBold, fsItalic}); },
      [&] { font.SetColor(clRed); },   [&] { font.SetCharset(ANSI_CHARSET); },
      [&] { font.SetPitch(fpFixed); },
  };
  // The entries run in order on one font, so a value has to differ from what earlier entries left:
  // SetSize(12) means height -16, not the -13 set just before. The second call repeats the value
  // and must stay silent.
  for (std::size_t i = 0; i < changes.size(); ++i) {
    changes[i]();
    EXPECT_EQ(counter.Count, 1) << "change " << i;
    changes[i]();
    EXPECT_EQ(counter.Count, 1) << "the same value again, change " << i;
    counter.Count = 0;
  }
  // An empty name is ignored and a new resolution leaves the height alone, so neither reports a
  // change.
  font.SetName("");
  font.SetPixelsPerInch(72);
  EXPECT_EQ(counter.Count, 0);
  EXPECT_EQ(font.Name(), "Arial");
}

TEST(Font, HandleDescribesTheFontAndIsRemadeAfterAChange) {
  TFont font;
  LOGFONT lf = Describe(font.Handle());
  EXPECT_EQ(lf.lfHeight, -11);
  EXPECT_STREQ(lf.lfFaceName, "MS Sans Serif");
  EXPECT_EQ(lf.lfWeight, FW_NORMAL);
  EXPECT_EQ(font.Handle(), font.Handle()) << "cached";

  font.SetStyle({fsBold, fsUnderline});
  font.SetHeight(-20);
  font.SetPitch(fpFixed);
  lf = Describe(font.Handle());
  EXPECT_EQ(lf.lfHeight, -20);
  EXPECT_EQ(lf.lfWeight, FW_BOLD);
  EXPECT_EQ(lf.lfUnderline, 1);
  EXPECT_EQ(lf.lfItalic, 0);
  // The low two bits hold the pitch and the higher ones the family, so the mask keeps the family
  // out of the comparison.
  EXPECT_EQ(lf.lfPitchAndFamily & 3, 1) << "fixed pitch";

  HFONT before = font.Handle();
  font.SetColor(clBlue);
  EXPECT_EQ(font.Handle(), before) << "the colour is not part of the platform font";
}

TEST(Font, SetHandleAdoptsAPlatformFont) {
  TFont font;
  TChangeCounter counter;
  font.SetOnChange(counter.Handler());
  font.SetColor(clRed);
  // The three flags after the weight are italic, underline and strikeout, and the 2 before the
  // name asks for variable pitch.
  HFONT adopted = CreateFont(-17, 0, 0, 0, FW_BOLD, 1, 0, 1, SYMBOL_CHARSET, 0, 0, 0, 2, "Courier New");
  font.SetHandle(adopted);
  EXPECT_EQ(font.Handle(), adopted);
  EXPECT_EQ(font.Name(), "Courier New");
  EXPECT_EQ(font.Height(), -17);
  EXPECT_EQ(font.Style(), (TFontStyles{fsBold, fsItalic, fsStrikeOut}));
  EXPECT_EQ(font.Charset(), SYMBOL_CHARSET);
  EXPECT_EQ(font.Pitch(), fpVariable);
  // A platform font carries no colour, so the red set earlier survives. The count is 2 because
  // SetColor fired once and SetHandle once for all it changed.
  EXPECT_EQ(font.Color(), clRed);
  EXPECT_EQ(counter.Count, 2);
}

TEST(Font, AssignCopiesEverythingAndFiresOnlyWhenSomethingDiffers) {
  TFont source;
  source.SetName("Arial");
  source.SetHeight(-13);
  source.SetStyle({fsBold});
  source.SetColor(clNavy);
  source.SetCharset(ANSI_CHARSET);
  source.SetPitch(fpVariable);

  TFont font;
  TChangeCounter counter;
  font.SetOnChange(counter.Handler());
  font.Assign(&source);
  // Six properties change but the listener hears of it once.
  EXPECT_EQ(counter.Count, 1);
  EXPECT_EQ(font.Name(), "Arial");
  EXPECT_EQ(font.Height(), -13);
  EXPECT_EQ(font.Style(), TFontStyles{fsBold});
  EXPECT_EQ(font.Color(), clNavy);
  EXPECT_EQ(font.Charset(), ANSI_CHARSET);
  EXPECT_EQ(font.Pitch(), fpVariable);
  font.Assign(&source);
  EXPECT_EQ(counter.Count, 1);

  TFont printer;
  printer.SetPixelsPerInch(192);
  printer.Assign(&source);
  EXPECT_EQ(printer.Size(), source.Size()) << "points are kept across resolutions";
  // The source's 13 pixels at 96 are 9.75 points, rounded to 10, and 10 points at 192 are 26.67
  // pixels, so -27. Doubling the height would give -26.
  EXPECT_EQ(printer.Height(), -27);
}

TEST(Font, PublishesItsPropertiesForForms) {
  const TMetaClass* meta = TFont::StaticClass();
  std::vector<std::string> names;
  for (const TPropInfo& p : meta->Properties()) names.push_back(p.Name);
  EXPECT_EQ(names, (std::vector<std::string>{"Charset", "Color", "Height", "Name", "Pitch", "Size", "Style"}));

  TFont font;
  for (const char* always : {"Charset", "Color", "Height", "Name", "Style"}) {
    const TPropInfo* p = meta->FindProperty(always);
    // These are written even when untouched: they count as stored and no value of theirs counts as
    // default. Size is not stored, as Height already determines it.
    EXPECT_TRUE(p->IsStored(&font) && !p->IsDefaultValue(&font)) << always;
  }
  EXPECT_FALSE(meta->FindProperty("Size")->IsStored(&font));
  EXPECT_TRUE(meta->FindProperty("Pitch")->IsDefaultValue(&font));
  EXPECT_EQ(meta->FindProperty("Color")->IdentMap, "TColor");

  meta->FindProperty("Style")->SetOrdinal(&font, TFontStyles{fsItalic}.Bits());
  EXPECT_EQ(font.Style(), TFontStyles{fsItalic});
  std::int64_t charset = 0;
  ASSERT_TRUE(IdentToInt(meta->FindProperty("Charset")->IdentMap, "DEFAULT_CHARSET", charset));
  EXPECT_EQ(charset, DEFAULT_CHARSET);
}

}  // namespace
