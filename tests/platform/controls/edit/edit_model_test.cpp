/*
 * Drives the edit model directly, without a window, and checks text, selection, undo, length
 * limit, case conversion, password mask and line layout after each change. The fixture pairs one
 * model with a measurer of fixed character widths, so expected line widths are plain sums. Changes
 * go in through the selection: a test places it, then replaces or deletes, and reads the result
 * back as UTF-8. Positions count code points, not UTF-8 bytes.
 */
#include "platform/controls/edit/edit_model.h"

#include <gtest/gtest.h>

#include "fixed_measurer.h"
#include "platform/text/utf8.h"

namespace edit {
namespace {

class EditModelTest : public ::testing::Test {
 protected:
  void Type(std::u32string_view chars) {
    // One call per character, as keystrokes arrive, so the tests show whether separate Typing
    // changes join into one undo step.
    for (char32_t c : chars) model.ReplaceSelection(std::u32string_view(&c, 1), ChangeKind::Typing, true);
  }
  std::string Text() const { return model.Text().Utf8(); }

  testing::FixedMeasurer measurer;
  // Built from the measurer, which must therefore stay declared above it.
  EditModel model{measurer};
};

TEST_F(EditModelTest, SetTextResetsSelectionUndoAndModified) {
  model.SetText("abc");
  model.SetSelection(1, 3);
  model.ReplaceSelection("x", ChangeKind::Other, true);
  EXPECT_TRUE(model.Modified());
  EXPECT_TRUE(model.CanUndo());
  model.SetText("new text");
  EXPECT_FALSE(model.Modified());
  EXPECT_FALSE(model.CanUndo());
  EXPECT_EQ(model.Sel(), (Selection{0, 0}));
  EXPECT_EQ(model.Length(), 8u);
}

TEST_F(EditModelTest, TypingRunUndoesAsOneAndUndoOfUndoRedoes) {
  model.SetText("ab");
  model.SetSelection(2, 2);
  Type(U"cde");
  EXPECT_EQ(Text(), "abcde");
  ASSERT_TRUE(model.Undo());
  EXPECT_EQ(Text(), "ab");
  ASSERT_TRUE(model.Undo());
  EXPECT_EQ(Text(), "abcde");
  EXPECT_EQ(model.Sel(), (Selection{2, 5}));  // the restored text comes back selected
}

TEST_F(EditModelTest, MovingTheCaretEndsATypingRun) {
  model.SetText("");
  Type(U"ab");
  // The caret is already at 2 after "ab", yet setting the same position still ends the run, so the
  // undo takes back "cd" alone.
  model.SetSelection(2, 2);
  Type(U"cd");
  model.Undo();
  EXPECT_EQ(Text(), "ab");
}

TEST_F(EditModelTest, BackspaceAndDeleteRunsMerge) {
  model.SetText("abcdef");
  model.SetSelection(4, 4);
  model.DeleteBackward(false);
  model.DeleteBackward(false);
  EXPECT_EQ(Text(), "abef");
  model.Undo();
  EXPECT_EQ(Text(), "abcdef");
  model.SetSelection(1, 1);
  model.DeleteForward(false);
  model.DeleteForward(false);
  EXPECT_EQ(Text(), "adef");
  model.Undo();
  EXPECT_EQ(Text(), "abcdef");
}

// The first letter replaces "world" and the rest join that change, so a single undo brings the
// word back, selected.
TEST_F(EditModelTest, TypingReplacesTheSelectionAndUndoRestoresIt) {
  model.SetText("hello world");
  model.SetSelection(6, 11);
  Type(U"there");
  EXPECT_EQ(Text(), "hello there");
  model.Undo();
  EXPECT_EQ(Text(), "hello world");
  EXPECT_EQ(model.Sel(), (Selection{6, 11}));
}

TEST_F(EditModelTest, ChangesThatCannotBeUndoneEmptyTheUndo) {
  model.SetText("abc");
  Type(U"x");
  model.ReplaceSelection("y", ChangeKind::Other, false);
  EXPECT_FALSE(model.CanUndo());
  EXPECT_FALSE(model.Undo());
  EXPECT_EQ(Text(), "xyabc");
}

TEST_F(EditModelTest, DeletionStepsOverGraphemesAndWords) {
  // The accent is two bytes but one code point, so the text ends at 10: eight for "one two ", then
  // the letter and its accent.
  model.SetText("one two e\xCC\x81");
  model.SetSelection(10, 10);
  model.DeleteBackward(false);  // the accent goes with its letter
  EXPECT_EQ(Text(), "one two ");
  model.DeleteBackward(true);
  EXPECT_EQ(Text(), "one ");
  model.SetSelection(0, 0);
  model.DeleteForward(true);
  EXPECT_EQ(Text(), "");
  EXPECT_FALSE(model.DeleteForward(false).changed);
  EXPECT_FALSE(model.DeleteBackward(false).changed);
}

TEST_F(EditModelTest, LimitCutsInsertionsShort) {
  model.SetLimit(5);
  model.SetText("abcdefg");  // setting the text ignores the limit
  EXPECT_EQ(model.Length(), 7u);
  model.SetText("abc");
  model.SetSelection(3, 3);
  // Three of five places are taken, so "de" goes in and "fg" is dropped; the outcome reports both
  // changed and truncated.
  const ChangeOutcome cut = model.ReplaceSelection("defg", ChangeKind::Other, true);
  EXPECT_TRUE(cut.changed);
  EXPECT_TRUE(cut.truncated);
  EXPECT_EQ(Text(), "abcde");
  const ChangeOutcome full = model.ReplaceSelection("z", ChangeKind::Typing, true);
  EXPECT_FALSE(full.changed);
  EXPECT_TRUE(full.truncated);
  model.SetSelection(0, 2);  // a selection makes room
  EXPECT_FALSE(model.ReplaceSelection("XY", ChangeKind::Other, true).truncated);
  EXPECT_EQ(Text(), "XYcde");
  model.SetLimit(0);
  EXPECT_EQ(model.Limit(), EditModel::kDefaultLimit);
}

TEST_F(EditModelTest, LimitNeverLeavesHalfALineBreak) {
  model.SetLimit(3);
  // Cutting at three would keep "ab" and a lone CR, so the cut moves back before the whole CR LF.
  model.ReplaceSelection("ab\r\ncd", ChangeKind::Other, true);
  EXPECT_EQ(Text(), "ab");
}

TEST_F(EditModelTest, CaseConversionAppliesToSetAndTypedText) {
  model.SetCaseMode(CaseMode::Upper);
  // The sharp s uppercases to two letters, turning six characters into seven. The literal is split
  // because the "e" would otherwise be read as another hex digit of the escape.
  model.SetText(
      "stra\xC3\x9F"
      "e");
  EXPECT_EQ(Text(), "STRASSE");
  model.SetSelection(7, 7);
  Type(U"x");
  EXPECT_EQ(Text(), "STRASSEX");
  model.SetCaseMode(CaseMode::Lower);
  model.ReplaceSelection("ABC", ChangeKind::Other, true);
  EXPECT_EQ(Text(), "STRASSEXabc");
}

TEST_F(EditModelTest, PasswordMaskIsLaidOutInsteadOfTheText) {
  // Mask characters are 4 wide and others 6, so six masked characters give 24 and the seven
  // unmasked ones later give 42.
  measurer = testing::FixedMeasurer(6, {{U'*', 4}});
  model.SetText("secret");
  model.SetPasswordChar(U'*');
  EXPECT_EQ(model.Shown().Chars(), U"******");
  EXPECT_EQ(model.Layout().Line(0).width, 24);
  model.SetSelection(6, 6);
  Type(U"!");
  EXPECT_EQ(model.Shown().Chars(), U"*******");
  EXPECT_EQ(Text(), "secret!");
  model.SetPasswordChar(0);
  EXPECT_EQ(model.Layout().Line(0).width, 42);
}

TEST_F(EditModelTest, AFailedChangeLeavesTextAndLinesAsTheyWere) {
  LayoutOptions o;
  o.multiline = true;
  model.SetLayoutOptions(o);
  model.SetText("one\r\ntwo");
  model.SetSelection(3, 3);
  Type(U"!");
  const std::u32string failing(1, testing::FixedMeasurer::kFailing);
  // Measuring the failing character throws midway through the change, and text, lines and undo
  // must all stay as before it.
  EXPECT_THROW(model.ReplaceSelection(U"x\r\n" + failing, ChangeKind::Other, true), std::bad_alloc);
  EXPECT_EQ(Text(), "one!\r\ntwo");
  ASSERT_EQ(model.Layout().LineCount(), 2u);
  EXPECT_EQ(model.Layout().Line(1).start, 6u);
  EXPECT_EQ(model.Layout().Line(1).width, 18);
  EXPECT_THROW(model.SetText("new " + text::EncodeUtf8(failing)), std::bad_alloc);
  EXPECT_EQ(Text(), "one!\r\ntwo");
  EXPECT_TRUE(model.Undo());  // the last change that worked can still be undone
  EXPECT_EQ(Text(), "one\r\ntwo");
}

TEST_F(EditModelTest, SelectionIsClamped) {
  model.SetText("abc");
  model.SetSelection(99, 1);
  // 99 is clamped to 3 but the ends keep their order; Start() gives the lower one.
  EXPECT_EQ(model.Sel(), (Selection{3, 1}));
  EXPECT_EQ(model.Sel().Start(), 1u);
  EXPECT_EQ(model.SelectedUtf8(), "bc");
}

TEST_F(EditModelTest, FormattedTextMarksWraps) {
  LayoutOptions o;
  o.multiline = true;
  o.wrap = true;
  o.wrapWidth = 40;
  model.SetLayoutOptions(o);
  model.SetText("hello world\r\nx");
  // The wrap after "hello " is marked CR CR LF, while the hard break stays CR LF.
  EXPECT_EQ(model.FormattedUtf8(), "hello \r\r\nworld\r\nx");
  EXPECT_EQ(model.Layout().LineCount(), 3u);
}

}  // namespace
}  // namespace edit
