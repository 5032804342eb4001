/*
 * Pins what OpenFont returns for a request of face, height, weight and style, and what the font
 * then reports through its metrics, advances, run widths and glyph bitmaps. A negative height asks
 * for an em of that many pixels, a positive one for a cell that fits in it. Most exact figures
 * belong to the Liberation and DejaVu families, so those must be installed for the tests to pass.
 * Glyphs are returned by reference from a cache inside the font, which several tests rely on by
 * holding one glyph while fetching others.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <string_view>

#include "platform/text/font.h"
#include "platform/text/utf8.h"

namespace text {
namespace {

// A glyph with no coverage bytes counts as having no ink, as does one whose bytes are all zero.
bool HasInk(const Glyph& glyph) {
  return std::ranges::any_of(glyph.coverage, [](std::uint8_t c) { return c != 0; });
}

// The em size a font was opened at, recovered from its metrics.
int EmPixels(const Font& font) {
  // The cell is the em plus the internal leading: for the UI font 13 - 2 gives 11.
  return font.Metrics().height - font.Metrics().internalLeading;
}

TEST(FontTest, UiFontMeasuresTheClassicW) {
  auto font = OpenFont({.face = "MS Sans Serif", .height = -11});
  EXPECT_EQ(font->MeasureRun(U"W"), 10);
  EXPECT_EQ(font->Metrics().height, 13);
  EXPECT_EQ(font->Metrics().familyName, "Liberation Sans");
}

// Pixel values expected for one request: width is that of the whole run, and cell is the line
// height, which in each row equals ascent plus descent.
struct MeasuredFact {
  const char* face;
  int height;
  int weight;
  const char32_t* run;
  int width;
  int ascent;
  int descent;
  int cell;
};

TEST(FontTest, MatchesMeasuredFacts) {
  // An empty face with height 0 must give the same figures as Liberation Sans at -11. The last row
  // asks for a 13 pixel cell instead of an em and arrives at that same size.
  const MeasuredFact facts[] = {
      {"Liberation Sans", -11, 400, U"W", 10, 10, 3, 13},
      {"Liberation Sans", -11, 400, U"WWW", 30, 10, 3, 13},
      {"", 0, 400, U"WWW", 30, 10, 3, 13},
      {"Liberation Sans", -13, 400, U"W", 12, 12, 3, 15},
      {"Liberation Sans", -13, 700, U"WWW", 36, 12, 3, 15},
      {"Liberation Sans", -13, 700, U"Kavro Drop List", 97, 12, 3, 15},
      {"Liberation Sans", 13, 400, U"WWW", 30, 10, 3, 13},
  };
  for (const auto& fact : facts) {
    auto font = OpenFont({.face = fact.face, .height = fact.height, .weight = fact.weight});
    const FontMetrics& metrics = font->Metrics();
    SCOPED_TRACE(std::string(fact.face) + " height " + std::to_string(fact.height) + " weight " +
                 std::to_string(fact.weight) + " \"" + EncodeUtf8(fact.run) + "\"");
    EXPECT_EQ(font->MeasureRun(fact.run), fact.width);
    EXPECT_EQ(metrics.ascent, fact.ascent);
    EXPECT_EQ(metrics.descent, fact.descent);
    EXPECT_EQ(metrics.height, fact.cell);
  }
  // The same em gives a taller cell in another face, so the cell height must come from the face's
  // metrics and not from the request.
  EXPECT_EQ(OpenFont({.face = "DejaVu Sans", .height = -11})->Metrics().height, 14);
}

TEST(FontTest, SubstitutesClassicFaces) {
  // The rows with changed case, such as "ms sans serif" and "MS SHELL DLG 2", show that the lookup
  // ignores case.
  const std::pair<const char*, const char*> table[] = {
      {"", "Liberation Sans"},
      {"MS Sans Serif", "Liberation Sans"},
      {"ms sans serif", "Liberation Sans"},
      {"Microsoft Sans Serif", "Liberation Sans"},
      {"MS Shell Dlg", "Liberation Sans"},
      {"MS SHELL DLG 2", "Liberation Sans"},
      {"Tahoma", "Liberation Sans"},
      {"Segoe UI", "Liberation Sans"},
      {"System", "Liberation Sans"},
      {"Arial", "Liberation Sans"},
      {"Helvetica", "Liberation Sans"},
      {"Times New Roman", "Liberation Serif"},
      {"Times", "Liberation Serif"},
      {"MS Serif", "Liberation Serif"},
      {"Courier New", "Liberation Mono"},
      {"courier", "Liberation Mono"},
      {"Fixedsys", "Liberation Mono"},
      {"Terminal", "Liberation Mono"},
      {"Verdana", "DejaVu Sans"},
  };
  for (const auto& [requested, family] : table) {
    SCOPED_TRACE(requested);
    EXPECT_EQ(SubstituteFace(requested), family);
    // fontconfig must honour the substituted family, not its own aliases.
    EXPECT_EQ(OpenFont({.face = requested, .height = -11})->Metrics().familyName, family);
  }
  // Names that are not in the table come back unchanged, and matching needs the whole name: "MS
  // Sans" is not taken for "MS Sans Serif".
  EXPECT_EQ(SubstituteFace("DejaVu Sans Mono"), "DejaVu Sans Mono");
  EXPECT_EQ(SubstituteFace("MS Sans"), "MS Sans");
  EXPECT_EQ(OpenFont({.face = "DejaVu Sans Mono", .height = -11})->Metrics().familyName, "DejaVu Sans Mono");
}

TEST(FontTest, SameRequestSharesOneFont) {
  const FontRequest request{.face = "Arial", .height = -12};
  // Requests equal in every field must yield the same font, while a difference in a single field,
  // even underline or one pixel of height, must yield another.
  EXPECT_EQ(OpenFont(request), OpenFont(request));
  EXPECT_NE(OpenFont(request), OpenFont({.face = "Arial", .height = -12, .underline = true}));
  EXPECT_NE(OpenFont(request), OpenFont({.face = "Arial", .height = -13}));
}

TEST(FontTest, PositiveHeightIsTheLargestCellThatFits) {
  for (int height = 1; height <= 40; ++height) {
    SCOPED_TRACE("cell height " + std::to_string(height));
    auto font = OpenFont({.height = height});
    const int em = EmPixels(*font);
    EXPECT_GE(em, 1);
    // An em of 1 is the floor, so for very small heights the cell may be larger than asked and the
    // checks below do not apply.
    if (em == 1) continue;
    EXPECT_LE(font->Metrics().height, height);
    // One em more must overflow the cell, which proves the choice is the largest. For height 13
    // the em is 11, and an em of 12 must give a cell above 13.
    EXPECT_GT(OpenFont({.height = -(em + 1)})->Metrics().height, height);
  }
}

TEST(FontTest, ExtremeHeightsAreClamped) {
  // INT_MIN has no positive counterpart in an int, so it must be limited before its sign is
  // turned.
  for (int height : {INT_MIN, -100000, 100000, INT_MAX}) {
    SCOPED_TRACE(height);
    auto font = OpenFont({.height = height});
    EXPECT_GT(font->Metrics().height, 100);
    EXPECT_LE(EmPixels(*font), 2048);
  }
}

TEST(FontTest, MetricsDescribeTheFace) {
  auto font = OpenFont({.face = "MS Sans Serif", .height = -11});
  const FontMetrics& metrics = font->Metrics();
  EXPECT_EQ(metrics.internalLeading, 2);
  EXPECT_EQ(metrics.avgCharWidth, font->Advance(U'x'));
  EXPECT_GE(metrics.maxCharWidth, font->Advance(U'W'));
  EXPECT_GE(metrics.underlinePosition, 1);
  // The underline has to start within the descent, or it would fall outside the text cell.
  EXPECT_LE(metrics.underlinePosition, metrics.descent);
  EXPECT_GE(metrics.underlineThickness, 1);
  EXPECT_NE(metrics.fileName.find("LiberationSans-Regular"), std::string::npos) << metrics.fileName;
}

TEST(FontTest, BoldAndItalicUseTheRealFaces) {
  auto regular = OpenFont({.height = -13});
  auto bold = OpenFont({.height = -13, .weight = 700});
  auto italic = OpenFont({.height = -13, .italic = true});
  EXPECT_GT(bold->MeasureRun(U"Kavro Drop List"), regular->MeasureRun(U"Kavro Drop List"));
  EXPECT_NE(bold->Metrics().fileName.find("LiberationSans-Bold"), std::string::npos) << bold->Metrics().fileName;
  EXPECT_NE(italic->Metrics().fileName.find("LiberationSans-Italic"), std::string::npos) << italic->Metrics().fileName;
  EXPECT_EQ(OpenFont({.height = -13, .weight = 0}), regular) << "weight 0 means normal";
}

// Adds up coverage instead of counting pixels, so partly covered edge pixels weigh less when two
// weights are compared.
int Ink(const Glyph& glyph) {
  int sum = 0;
  for (std::uint8_t c : glyph.coverage) sum += c;
  return sum;
}

TEST(FontTest, SynthesisesStylesAFamilyLacks) {
  // A family with a single regular face (from the DejaVu extras).
  const std::string family = "DejaVu Math TeX Gyre";
  auto regular = OpenFont({.face = family, .height = -20});
  // When the family is absent another one is opened in its place, and the comparisons below would
  // say nothing about synthesis.
  if (regular->Metrics().familyName != family) GTEST_SKIP() << family << " is not installed";
  auto bold = OpenFont({.face = family, .height = -20, .weight = 700});
  auto italic = OpenFont({.face = family, .height = -20, .italic = true});
  // The same file for all three styles shows that bold and italic are made from the regular
  // outlines and not loaded from other faces.
  EXPECT_EQ(bold->Metrics().fileName, regular->Metrics().fileName);
  EXPECT_EQ(italic->Metrics().fileName, regular->Metrics().fileName);
  // Bold must carry over a fifth more ink: a regular sum of 1000 requires more than 1200.
  EXPECT_GT(Ink(bold->GetGlyph(U'H')), Ink(regular->GetGlyph(U'H')) * 6 / 5);
  EXPECT_GE(bold->Advance(U'H'), regular->Advance(U'H'));
  // Slanting changes the bitmap but must leave the advance alone, so synthesised italic text keeps
  // its width.
  EXPECT_NE(italic->GetGlyph(U'H').coverage, regular->GetGlyph(U'H').coverage);
  EXPECT_EQ(italic->Advance(U'H'), regular->Advance(U'H'));
}

TEST(FontTest, GlyphCoverage) {
  auto font = OpenFont({.height = -11});
  const Glyph& a = font->GetGlyph(U'A');
  EXPECT_TRUE(HasInk(a));
  // Coverage is stored row by row with pitch bytes to a row, so a pixel is found at y * pitch + x.
  EXPECT_EQ(a.coverage.size(), static_cast<std::size_t>(a.pitch) * a.height);
  // The top is counted upwards from the baseline, so a capital has a positive one that stays
  // within the ascent.
  EXPECT_GT(a.top, 0);
  EXPECT_LE(a.top, font->Metrics().ascent);

  const Glyph& space = font->GetGlyph(U' ');
  EXPECT_FALSE(HasInk(space));
  EXPECT_GT(space.advance, 0);

  // Control characters must take no room and draw nothing, not even the box shown for missing
  // glyphs.
  for (char32_t control : {U'\0', U'\t', U'\n', U'\r', char32_t{0x1F}}) {
    SCOPED_TRACE(static_cast<int>(control));
    EXPECT_EQ(font->Advance(control), 0);
    EXPECT_FALSE(HasInk(font->GetGlyph(control)));
  }
  // The tab adds nothing, so the run is as wide as its two letters.
  EXPECT_EQ(font->MeasureRun(U"A\tA"), 2 * a.advance);
}

TEST(FontTest, MonochromeGlyphsAreFullOrEmpty) {
  auto smooth = OpenFont({.height = -11});
  auto mono = OpenFont({.height = -11, .antialias = false});
  const Glyph& glyph = mono->GetGlyph(U'R');
  EXPECT_TRUE(HasInk(glyph));
  EXPECT_TRUE(std::ranges::all_of(glyph.coverage, [](std::uint8_t c) { return c == 0 || c == 255; }));
  // Switching antialiasing off must not change widths, so a layout holds for both kinds of
  // drawing.
  EXPECT_EQ(mono->MeasureRun(U"Kavro Drop List"), smooth->MeasureRun(U"Kavro Drop List"));
}

// The widest run of ink across a glyph's middle row.
int MiddleStem(const Glyph& glyph) {
  int longest = 0;
  int run = 0;
  for (int x = 0; x < glyph.width; ++x) {
    // An empty pixel resets the run: a row of 0, 255, 255, 0, 255 gives 2. For an upright letter
    // such as l this is the thickness of its stem.
    run = glyph.coverage[(glyph.height / 2) * glyph.pitch + x] != 0 ? run + 1 : 0;
    longest = std::max(longest, run);
  }
  return longest;
}

TEST(FontTest, CrispBoldStemsAreHeavierThanRegularOnesAndKeepTheSmoothAdvances) {
  constexpr const char32_t* kRun = U"Kavro Drop List: What it does...";
  struct Case {
    int height;
    int regularStem;
    int boldStem;
  };
  // Stems are whole pixels here, so bold must gain a full one at each size: 1 to 2 at the small
  // heights and 2 to 3 at 20.
  for (const Case& c : {Case{-11, 1, 2}, Case{-12, 1, 2}, Case{-13, 1, 2}, Case{-20, 2, 3}}) {
    SCOPED_TRACE("height " + std::to_string(c.height));
    auto crisp = [&](int weight) {
      return OpenFont({.height = c.height, .weight = weight, .antialias = false, .monoHinting = true});
    };
    auto regular = crisp(400);
    auto bold = crisp(700);
    for (char32_t letter : {U'l', U'I'}) {
      EXPECT_EQ(MiddleStem(regular->GetGlyph(letter)), c.regularStem);
      EXPECT_EQ(MiddleStem(bold->GetGlyph(letter)), c.boldStem);
    }
    // Bold stays on the lines regular text is drawn on.
    for (char32_t letter : {U'x', U'H'}) {
      EXPECT_EQ(bold->GetGlyph(letter).top, regular->GetGlyph(letter).top);
      EXPECT_EQ(bold->GetGlyph(letter).height, regular->GetGlyph(letter).height);
    }
    // The view ends before the terminating zero, so that character is not tested as a glyph.
    for (char32_t cp : std::u32string_view(kRun)) {
      const Glyph& glyph = bold->GetGlyph(cp);
      EXPECT_TRUE(std::ranges::all_of(glyph.coverage, [](std::uint8_t v) { return v == 0 || v == 255; }));
      // The reference is the smooth bold font without monoHinting; equal advances mean that crisp
      // drawing does not move any letter.
      EXPECT_EQ(glyph.advance, OpenFont({.height = c.height, .weight = 700})->Advance(cp));
    }
  }
}

TEST(FontTest, MissingCodePointsComeFromAFallbackFace) {
  constexpr char32_t kCheckMark = 0x2713;  // not in Liberation Sans, in DejaVu Sans
  auto liberation = OpenFont({.height = -11});
  auto dejaVu = OpenFont({.face = "DejaVu Sans", .height = -11});
  // The two fonts have the same em, so the borrowed glyph must match the one DejaVu Sans itself
  // gives, down to the coverage bytes.
  const Glyph& fallback = liberation->GetGlyph(kCheckMark);
  const Glyph& original = dejaVu->GetGlyph(kCheckMark);
  EXPECT_TRUE(HasInk(fallback));
  EXPECT_EQ(fallback.advance, original.advance);
  EXPECT_EQ(fallback.width, original.width);
  EXPECT_EQ(fallback.height, original.height);
  EXPECT_EQ(fallback.coverage, original.coverage);
}

TEST(FontTest, CodePointsNoFaceHasGetTheNotdefBox) {
  auto font = OpenFont({.height = -11});
  // One past the last Unicode code point, 0x10FFFF. It must be handled like a valid but unassigned
  // one: a visible box with a positive advance.
  const Glyph& beyond = font->GetGlyph(0x110000);
  const Glyph& unassigned = font->GetGlyph(0x10FFFD);  // private use, plane 16
  EXPECT_GT(beyond.advance, 0);
  EXPECT_TRUE(HasInk(beyond));
  EXPECT_EQ(beyond.coverage, unassigned.coverage);
}

TEST(FontTest, CachedGlyphsStayPut) {
  auto font = OpenFont({.face = "Times", .height = -15});
  const Glyph* first = &font->GetGlyph(0x0416);
  // Fetches 512 code points, the first one among them, to make the cache grow. References handed
  // out earlier must stay valid, so the cache may not move its glyphs when it grows.
  for (char32_t cp = 0x0400; cp < 0x0600; ++cp) font->GetGlyph(cp);
  EXPECT_EQ(first, &font->GetGlyph(0x0416));
  EXPECT_TRUE(HasInk(*first));
}

}  // namespace
}  // namespace text
