// Labels on a shown form: wrapping, alignment, transparency and AutoSize by their pixels and
// bounds, and the mnemonic that focuses FocusControl.
#include "library/stdctrls/label.h"

#include <gtest/gtest.h>

#include "library/stdctrls/button.h"
#include "tests/library/stdctrls/standard_controls_fixture.h"

namespace standard_controls_test {
namespace {

// Places labels on a form, lets it paint, and judges the result by screen pixels and bounds. Rgb
// turns a control colour into the pixel format of the captures, so the two can be compared
// directly. Crop cuts a label out of the screen and InkBounds finds the box of what was drawn on
// it; alignment and layout are derived from that box, with LineHeight as the measure for one line
// of text. Pixels are current only after AppPump, whereas the AutoSize tests read bounds straight
// after a setter.
std::uint32_t Rgb(TColor color) {
  const COLORREF c = ColorToRGB(color);
  // A COLORREF has red in its lowest byte and the captures have blue there, so the order is turned
  // round: 0x0000FF becomes 0xFF0000.
  return (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
}

class LabelTest : public StandardControlsTest {
 protected:
  // Copies from the screen and not from the control, so the crop also holds what shows through a
  // transparent label. The control must be painted and uncovered.
  backend::Image Crop(TControl* control) {
    const backend::Image screen = CaptureScreen();
    const POINT origin = ScreenPoint(control, 0, 0);
    backend::Image out(control->Width(), control->Height());
    for (int y = 0; y < out.height; ++y) {
      for (int x = 0; x < out.width; ++x) out.Set(x, y, screen.At(origin.x + x, origin.y + y));
    }
    return out;
  }
  // The box of the pixels that differ from `background`; empty when there are none.
  static TRect InkBounds(const backend::Image& image, std::uint32_t background) {
    // Starts inside out, so the first differing pixel sets all four sides.
    TRect box{image.width, image.height, -1, -1};
    for (int y = 0; y < image.height; ++y) {
      for (int x = 0; x < image.width; ++x) {
        if (image.At(x, y) == background) continue;
        box.Left = std::min(box.Left, x);
        box.Top = std::min(box.Top, y);
        // Right and Bottom are exclusive: a single pixel at (3, 4) gives the box 3, 4, 4, 5.
        box.Right = std::max(box.Right, x + 1);
        box.Bottom = std::max(box.Bottom, y + 1);
      }
    }
    // Right is still -1 if no pixel differed; the inverted start box must not reach the caller.
    return box.Right < 0 ? TRect() : box;
  }
  // Fixes the font, as the place where a caption wraps depends on it.
  static void UseBoldArial(TControl* control) {
    control->Font()->SetName("Arial");
    control->Font()->SetHeight(-13);
    control->Font()->SetStyle({fsBold});
  }
  // Measures the font the control has now, so call it again after a font change. The old font is
  // put back before the DC is released.
  int LineHeight(TControl* control) {
    HDC dc = GetDC(nullptr);
    HGDIOBJ old = SelectObject(dc, control->Font()->Handle());
    TEXTMETRIC metrics;
    GetTextMetrics(dc, &metrics);
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    return metrics.tmHeight;
  }
};

TEST_F(LabelTest, Defaults) {
  TLabel label(nullptr);
  EXPECT_TRUE(label.AutoSize());
  EXPECT_FALSE(label.WordWrap());
  EXPECT_FALSE(label.Transparent());
  EXPECT_TRUE(label.ShowAccelChar());
  EXPECT_EQ(label.Width(), 65);
  EXPECT_EQ(label.Height(), 17);
  EXPECT_EQ(label.Alignment(), taLeftJustify);
  EXPECT_EQ(label.Layout(), tlTop);
}

TEST_F(LabelTest, WrapsIntoTwoLinesAndDrawsADoubledAmpersandOnce) {
  // With ShowAccelChar on, "&&" stands for one drawn ampersand and does not mark a mnemonic.
  const char* caption = "Different Values for List && Field with Auto-Expand";
  // As a description loads it: the caption, the width, then WordWrap.
  auto* wrapped = Add<TLabel>("Wrapped", Bounds(8, 8, 181, 17));
  UseBoldArial(wrapped);
  wrapped->SetCaption(caption);
  // AutoSize is on and has fitted the width to the caption, so 181 must be set again before
  // WordWrap; from then on just the height follows the text.
  wrapped->SetWidth(181);
  wrapped->SetWordWrap(true);
  // The same text with a single '&' taken literally: it must look the same.
  auto* literal = Add<TLabel>("Literal", Bounds(8, 100, 181, 17));
  UseBoldArial(literal);
  literal->SetShowAccelChar(false);
  literal->SetCaption("Different Values for List & Field with Auto-Expand");
  literal->SetWidth(181);
  literal->SetWordWrap(true);
  AppPump();

  EXPECT_EQ(wrapped->Width(), 181) << "with WordWrap the width stays";
  EXPECT_EQ(wrapped->Height(), 2 * LineHeight(wrapped));
  EXPECT_EQ(literal->Height(), wrapped->Height());
  kavro_test::ExpectImagesNear(Crop(wrapped), Crop(literal), 0, "label-ampersand");
  // Two blank labels would also look the same, so some text must have been drawn.
  EXPECT_FALSE(InkBounds(Crop(wrapped), Rgb(clBtnFace)).IsEmpty());
}

TEST_F(LabelTest, AlignmentPlacesTheTextInTheBounds) {
  struct Case {
    TAlignment alignment;
    const char* name;
  };
  for (const Case& c : {Case{taLeftJustify, "left"}, Case{taRightJustify, "right"}, Case{taCenter, "centre"}}) {
    auto* label = Add<TLabel>(std::string("Label_") + c.name, Bounds(8, 8, 200, 17));
    // Before the caption is set: with AutoSize the label would shrink to its text and leave no
    // room to align in.
    label->SetAutoSize(false);
    label->SetAlignment(c.alignment);
    label->SetCaption("Wide text");
    AppPump();
    const TRect ink = InkBounds(Crop(label), Rgb(clBtnFace));
    ASSERT_FALSE(ink.IsEmpty()) << c.name;
    const int leftGap = ink.Left;
    // As ink.Right is exclusive, this is the number of blank columns: ink ending at 198 in a width
    // of 200 leaves 2, the most that passes.
    const int rightGap = label->Width() - ink.Right;
    switch (c.alignment) {
      case taLeftJustify:
        EXPECT_LE(leftGap, 2) << c.name;
        break;
      case taRightJustify:
        EXPECT_LE(rightGap, 2) << c.name;
        break;
      case taCenter:
        EXPECT_NEAR(leftGap, rightGap, 2) << c.name;
        break;
    }
    // The next label takes the same place, and this one would otherwise be in its crop.
    delete label;
  }
}

TEST_F(LabelTest, LayoutPlacesTheTextInTheHeight) {
  struct Case {
    TTextLayout layout;
    const char* name;
  };
  for (const Case& c : {Case{tlTop, "top"}, Case{tlCenter, "centre"}, Case{tlBottom, "bottom"}}) {
    auto* label = Add<TLabel>(std::string("Label_") + c.name, Bounds(8, 8, 100, 60));
    label->SetAutoSize(false);
    label->SetLayout(c.layout);
    label->SetCaption("Text");
    AppPump();
    const TRect ink = InkBounds(Crop(label), Rgb(clBtnFace));
    ASSERT_FALSE(ink.IsEmpty()) << c.name;
    // The top of the text line for the layout. With a label height of 60 and a line of 16 it is 0,
    // 44 for the bottom and 22 for the centre.
    const int lineTop = c.layout == tlTop      ? 0
                        : c.layout == tlBottom ? label->Height() - LineHeight(label)
                                               : (label->Height() - LineHeight(label)) / 2;
    // The ink needs only to lie within the line, not to fill it, because "Text" does not use its
    // full height.
    EXPECT_GE(ink.Top, lineTop) << c.name;
    EXPECT_LE(ink.Bottom, lineTop + LineHeight(label)) << c.name;
    delete label;
  }
}

TEST_F(LabelTest, AnOpaqueLabelFillsWithItsColourATransparentOneOnlyDrawsText) {
  auto* label = Add<TLabel>("Label1", Bounds(8, 8, 120, 20));
  label->SetAutoSize(false);
  label->SetCaption("x");
  label->SetColor(clRed);
  AppPump();
  // Far to the right of the "x" in a label 120 wide, so this pixel shows background and no text.
  const POINT blank = ScreenPoint(label, 100, 10);
  EXPECT_EQ(ScreenPixel(blank.x, blank.y), Rgb(clRed));

  label->SetTransparent(true);
  AppPump();
  EXPECT_EQ(ScreenPixel(blank.x, blank.y), Rgb(clBtnFace)) << "the form shows through";
  EXPECT_FALSE(InkBounds(Crop(label), Rgb(clBtnFace)).IsEmpty()) << "the text is still drawn";
}

TEST_F(LabelTest, AutoSizeFollowsTheText) {
  auto* label = Add<TLabel>("Label1", Bounds(8, 8, 10, 10));
  label->SetCaption("Short");
  const int shortWidth = label->Width();
  EXPECT_EQ(label->Height(), LineHeight(label));
  label->SetCaption("A much longer caption");
  EXPECT_GT(label->Width(), shortWidth);
  label->SetCaption("");
  EXPECT_EQ(label->Height(), LineHeight(label)) << "an empty caption keeps one line";

  // A right-justified label grows to the left.
  auto* right = Add<TLabel>("Right", Bounds(100, 40, 10, 10));
  // Comes before the captions, since it decides which edge stays in place when the width changes.
  right->SetAlignment(taRightJustify);
  right->SetCaption("Short");
  const int rightEdge = right->Left() + right->Width();
  right->SetCaption("A much longer caption");
  EXPECT_EQ(right->Left() + right->Width(), rightEdge);

  // A bigger font makes a taller label; without AutoSize nothing moves.
  label->SetCaption("Short");
  label->Font()->SetHeight(-24);
  // LineHeight reads the new font too, so the expected value grows along with the label.
  EXPECT_EQ(label->Height(), LineHeight(label));
  label->SetAutoSize(false);
  const TRect before = label->BoundsRect();
  label->SetCaption("A much longer caption");
  EXPECT_EQ(label->BoundsRect(), before);
}

TEST_F(LabelTest, TheMnemonicFocusesFocusControlAndIsUnderlined) {
  auto* button = Add<TButton>("Button1", Bounds(200, 8, 75, 25));
  button->SetCaption("OK");
  auto* other = Add<TButton>("Button2", Bounds(200, 40, 75, 25));
  other->SetCaption("Other");
  auto* label = Add<TLabel>("Label1", Bounds(8, 8, 10, 10));
  label->SetCaption("&Name");
  label->SetFocusControl(button);
  // The same visible text without a mnemonic. It serves as the picture to compare with: equal
  // widths show that the "&" takes no room, different pixels show the underline.
  auto* plain = Add<TLabel>("Label2", Bounds(8, 40, 10, 10));
  plain->SetShowAccelChar(false);
  plain->SetCaption("Name");
  // The focus must start somewhere else, or Alt+N could not be seen to move it.
  other->SetFocus();
  AppPump();
  EXPECT_NE(Crop(label), Crop(plain)) << "the N is underlined";
  EXPECT_EQ(label->Width(), plain->Width());

  AppPress('N', backend::kModAlt);
  EXPECT_TRUE(button->Focused());
  // The button gets the focus but is not pressed, so nothing may be logged.
  EXPECT_TRUE(events->Log.empty());

  // Without ShowAccelChar, or disabled, the label has no mnemonic; a freed FocusControl is let go.
  other->SetFocus();
  label->SetShowAccelChar(false);
  AppPress('N', backend::kModAlt);
  EXPECT_TRUE(other->Focused());
  // Switched on again, so that being disabled is the one reason left for the key to do nothing.
  label->SetShowAccelChar(true);
  label->SetEnabled(false);
  AppPress('N', backend::kModAlt);
  EXPECT_TRUE(other->Focused());
  // The label must drop its pointer when the button goes, or it would later focus a deleted
  // control.
  delete button;
  EXPECT_EQ(label->FocusControl(), nullptr);
}

TEST_F(LabelTest, DisabledTextIsEmbossed) {
  auto* label = Add<TLabel>("Label1", Bounds(8, 8, 10, 10));
  label->SetCaption("Embossed");
  label->SetEnabled(false);
  AppPump();
  // Smoothed glyphs: the highlight shows as pixels brighter than the face, and nothing is darker
  // than the shadow, where enabled text is near black.
  const std::uint32_t face = Rgb(clBtnFace) & 0xFF;
  const std::uint32_t shadow = Rgb(clBtnShadow) & 0xFF;
  // Both start at the opposite end of the range, so the first pixel replaces them.
  std::uint32_t brightest = 0;
  std::uint32_t darkest = 0xFF;
  for (std::uint32_t pixel : Crop(label).pixels) {
    brightest = std::max(brightest, pixel & 0xFF);
    darkest = std::min(darkest, pixel & 0xFF);
  }
  EXPECT_GT(brightest, face);
  // The darkest pixel must lie near the shadow colour. With a face of 192 and a shadow of 128 it
  // may be from 120 to 160: the upper limit demands a visible shadow, the lower one rules out the
  // near-black of enabled text.
  EXPECT_LE(darkest, (face + shadow) / 2);
  EXPECT_GE(darkest, shadow - 8);
}

}  // namespace
}  // namespace standard_controls_test
