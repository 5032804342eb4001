// The drop button's glyph through ButtonGlyph, at design and at run time, and form descriptions.
#include <gmock/gmock.h>

#include "components/kavro_tools/drop_speed_button.h"
#include "library/streaming/form_loader.h"
#include "library/streaming/form_writer.h"
#include "tests/components/kavro_tools/drop_edit_fixture.h"

namespace kavro_tools_test {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// One solid colour, so a single pixel is enough to recognise the bitmap later. The caller keeps
// ownership and passes get() to the edit.
std::unique_ptr<TBitmap> Glyph(int width, int height, TColor color) {
  auto bitmap = std::make_unique<TBitmap>();
  bitmap->SetSize(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) bitmap->SetPixel(x, y, color);
  }
  return bitmap;
}

using GlyphTest = DropEditTest;

TEST_F(GlyphTest, AtDesignTimeTheGlyphSizesTheEditAndTheButton) {
  TProbeDropEdit* edit = NewEdit(Bounds(10, 10, 121, 26));
  // Automatic sizing is switched off before the height is set, so the edit stays at 26: 22 for the
  // button and 4 for the borders.
  edit->SetAutoSize(false);
  edit->SetHeight(26);
  ASSERT_EQ(edit->DropButton()->Height(), 22);
  edit->SetDesigning(true);
  edit->SetAutoSize(true);
  const auto glyph = Glyph(32, 16, clRed);
  edit->SetButtonGlyph(glyph.get());
  EXPECT_FALSE(edit->AutoSize());
  // The glyph's 16 rows plus 6 make a button of 22, and the 4 pixels around it (26 - 22) bring the
  // edit to 26.
  EXPECT_EQ(edit->Height(), 16 + 6 + 26 - 22);
  EXPECT_EQ(edit->ButtonWidth(), 24);
  EXPECT_EQ(edit->DropButton()->Width(), 24);
  TBitmap empty;
  edit->SetButtonGlyph(&empty);
  // An empty glyph resets the width to 0, which the layout takes as the scroll bar width.
  EXPECT_EQ(edit->ButtonWidth(), 0);
  EXPECT_TRUE(edit->DropButton()->Glyph()->Empty()) << "the edit copies an empty glyph onto the button too";
}

TEST_F(GlyphTest, AtRunTimeTheGlyphChangesOnlyThePicture) {
  TProbeDropEdit* edit = NewEdit(Bounds(10, 10, 121, 26));
  // Taken before the glyph is set. The same 32 x 16 bitmap resizes the edit in the designer, so
  // equal values here show that this sizing is skipped.
  const int height = edit->Height();
  const int width = edit->ButtonWidth();
  const auto glyph = Glyph(32, 16, clRed);
  edit->SetButtonGlyph(glyph.get());
  EXPECT_EQ(edit->Height(), height);
  EXPECT_EQ(edit->ButtonWidth(), width);
  EXPECT_EQ(edit->DropButton()->Glyph()->Width(), 32);
  TBitmap empty;
  edit->SetButtonGlyph(&empty);
  EXPECT_EQ(edit->ButtonWidth(), width);
  EXPECT_TRUE(edit->DropButton()->Glyph()->Empty());
}

TEST_F(GlyphTest, ReadingGivesTheButtonsBitmapWhoseChangesLastUntilTheNextLayout) {
  TProbeDropEdit* edit = NewEdit(Bounds(10, 10, 121, 26));
  EXPECT_EQ(edit->ButtonGlyph(), edit->DropButton()->Glyph());
  const auto glyph = Glyph(16, 16, clRed);
  edit->SetButtonGlyph(glyph.get());
  // Resizes the button's copy only; the edit's stored glyph stays 16 wide, and the next layout
  // brings it back.
  edit->ButtonGlyph()->SetSize(8, 8);
  EXPECT_EQ(edit->DropButton()->Glyph()->Width(), 8);
  edit->UpdateLayout();
  EXPECT_EQ(edit->DropButton()->Glyph()->Width(), 16) << "the stored glyph goes onto the button again";
  edit->SetButtonShow(btnShowNo);
  EXPECT_NE(edit->ButtonGlyph(), nullptr);
  EXPECT_EQ(edit->ButtonGlyph()->Width(), 16) << "without a button, the edit's own bitmap";
  edit->SetButtonShow(btnShowYes);
  EXPECT_EQ(edit->DropButton()->Glyph()->Width(), 16) << "a new button receives the glyph";
}

TEST_F(GlyphTest, FormDescriptionsStoreWhatDiffersAndTheGlyphAsData) {
  // The plain registered class, not the probe, because the loader below has to create the edit
  // from the class name in the text.
  auto* edit = new TKavroDropEdit(form);
  edit->SetName("KavroDropEdit1");
  edit->SetParent(form);
  AppPump();
  std::string text = WriteComponentToText(form);
  EXPECT_THAT(text, HasSubstr("ButtonWidth = 16"));
  EXPECT_THAT(text, HasSubstr("Alignment = taLeftJustify"));
  EXPECT_THAT(text, HasSubstr("Enabled = True"));
  EXPECT_THAT(text, HasSubstr("ReadOnly = False"));
  // An empty glyph and the default drop settings are left out, while Alignment, Enabled and
  // ReadOnly are written even at their initial values.
  EXPECT_THAT(text, Not(HasSubstr("ButtonGlyph")));
  EXPECT_THAT(text, Not(HasSubstr("DropDownOn")));
  EXPECT_THAT(text, Not(HasSubstr("DropModal")));

  const auto glyph = Glyph(8, 4, clBlue);
  edit->SetButtonGlyph(glyph.get());
  // Set after the glyph, so that 0 is the final width whatever the glyph does to it.
  edit->SetButtonWidth(0);
  edit->SetDropDownOn({DropOnGetFocus, DropOnAltArrow});
  edit->SetDropModal(false);
  edit->SetAlignVertical(tvCenter);
  edit->SetDropPosLeft(10);
  text = WriteComponentToText(form);
  EXPECT_THAT(text, HasSubstr("ButtonGlyph.Data = {"));
  EXPECT_THAT(text, Not(HasSubstr("ButtonWidth")));
  EXPECT_THAT(text, HasSubstr("DropDownOn = [DropOnGetFocus, DropOnAltArrow]"));
  EXPECT_THAT(text, HasSubstr("DropModal = False"));
  EXPECT_THAT(text, HasSubstr("AlignVertical = tvCenter"));
  EXPECT_THAT(text, HasSubstr("DropPosLeft = 10"));

  auto* copy = new TForm(Application);
  delete edit;
  // The original Form1 still exists under the same owner, so the copy gets another name. Only the
  // first match is replaced, and the name must be there: replace throws when find returns npos.
  text.replace(text.find("Form1"), 5, "Form3");
  ReadComponentFromText(copy, text);
  auto* loaded = dynamic_cast<TKavroDropEdit*>(copy->FindComponent("KavroDropEdit1"));
  // Stops the test here, since the checks below use the pointer.
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->ButtonWidth(), GetSystemMetrics(SM_CXVSCROLL))
      << "a width of 0 is not written, so the constructor's stays";
  EXPECT_EQ(loaded->ButtonGlyph()->Width(), 8);
  EXPECT_EQ(loaded->ButtonGlyph()->Height(), 4);
  // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
  EXPECT_EQ(loaded->DropDownOn(), (TDEDropDownOn{DropOnGetFocus, DropOnAltArrow}));
  EXPECT_FALSE(loaded->DropModal());
  EXPECT_EQ(loaded->AlignVertical(), tvCenter);
  EXPECT_EQ(loaded->DropPosLeft(), 10);
  ASSERT_NE(loaded->DropButton(), nullptr) << "Loaded runs the first layout";
  EXPECT_EQ(loaded->DropButton()->Glyph()->Width(), 8);
  EXPECT_EQ(loaded->DropButton()->Glyph()->Pixel(1, 1), clBlue);
}

TEST_F(GlyphTest, WhileLoadingTheButtonSideLeavesTheTextOffsetAlone) {
  auto* copy = new TForm(Application);
  // TextOffset stands before ButtonAlign on purpose. Outside loading, a change to btnLeft sets the
  // offset of left-justified text to 5, which would overwrite the 2 just read.
  ReadComponentFromText(copy,
                        "object Form2: TForm\n"
                        "  object KavroDropEdit1: TKavroDropEdit\n"
                        "    Left = 8\n"
                        "    Top = 8\n"
                        "    Width = 121\n"
                        "    Height = 24\n"
                        "    TextOffset = 2\n"
                        "    ButtonAlign = btnLeft\n"
                        "  end\n"
                        "end\n");
  auto* loaded = dynamic_cast<TKavroDropEdit*>(copy->FindComponent("KavroDropEdit1"));
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->ButtonAlign(), btnLeft);
  EXPECT_EQ(loaded->TextOffset(), 2);
}

}  // namespace
}  // namespace kavro_tools_test
