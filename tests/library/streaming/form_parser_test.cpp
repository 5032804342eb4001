#include "library/streaming/form_parser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "library/classes/exceptions.h"

namespace {

// A text that parses gives "no error", so one string comparison covers both outcomes. An exception
// other than EReadError is not caught here and fails the calling test.
std::string ParseError(const std::string& text) {
  try {
    ParseFormText(text);
  } catch (const EReadError& e) {
    return e.Message();
  }
  return "no error";
}

// The result refers into object, which must outlive it; the tests keep the parsed root in a local.
// Names are compared exactly and whole, so "Font.Name" is a single property name, not a path. A
// missing name throws, which fails the test at once.
const TFormValue& ValueOf(const TFormObject& object, const std::string& name) {
  for (const TFormProperty& property : object.Properties) {
    if (property.Name == name) return property.Value;
  }
  throw std::runtime_error("no property " + name);
}

TEST(FormParserTest, ReadsEveryKindOfValue) {
  const TFormObject root = ParseFormText(
      "object Form1: TTestForm\n"
      "  A = 12\n"
      "  B = -7\n"
      "  C = $00ECD0C4\n"
      "  D = 2.5\n"
      "  E = -1.25e2\n"
      "  F = 'It''s'#13#10'ok' +\n"
      "    ' more'\n"
      "  G = #$263A'x'#233\n"
      "  H = clTestRed\n"
      "  Font.Name = Form1.Panel1\n"
      "  J = []\n"
      "  K = [a, b]\n"
      "  L = ('x' 12 y ())\n"
      "  M = {0A 1b\n"
      "    FF}\n"
      "  N = <\n"
      "    item\n"
      "      Width = 1\n"
      "    end>\n"
      "  O = -9223372036854775808\n"
      "  P = ''\n"
      "end\n");
  EXPECT_EQ(root.Name, "Form1");
  EXPECT_EQ(root.ClassName, "TTestForm");
  EXPECT_EQ(ValueOf(root, "A").Integer, 12);
  EXPECT_EQ(ValueOf(root, "B").Integer, -7);
  // A leading $ marks a hex number: $00ECD0C4 is 236 * 65536 + 208 * 256 + 196 = 15519940.
  EXPECT_EQ(ValueOf(root, "C").Integer, 15519940);
  EXPECT_EQ(ValueOf(root, "D").Kind, TFormValueKind::Float);
  EXPECT_DOUBLE_EQ(ValueOf(root, "D").Float, 2.5);
  EXPECT_DOUBLE_EQ(ValueOf(root, "E").Float, -125.0);
  // The doubled quote stands for one quote, #13#10 are CR and LF, and the + joins the string on
  // the next line to this one.
  EXPECT_EQ(ValueOf(root, "F").Text, "It's\r\nok more");
  EXPECT_EQ(ValueOf(root, "G").Text, "\u263Ax\u00E9") << "character codes are code points, stored as UTF-8";
  EXPECT_EQ(ValueOf(root, "H").Kind, TFormValueKind::Identifier);
  EXPECT_EQ(ValueOf(root, "H").Text, "clTestRed");
  EXPECT_EQ(ValueOf(root, "Font.Name").Text, "Form1.Panel1");
  EXPECT_TRUE(ValueOf(root, "J").Names.empty());
  EXPECT_EQ(ValueOf(root, "K").Names, (std::vector<std::string>{"a", "b"}));
  const TFormValue& list = ValueOf(root, "L");
  // A wrong size stops the test here, before the indexing below could run past the end.
  ASSERT_EQ(list.Items.size(), 4u);
  EXPECT_EQ(list.Items[0].Text, "x");
  EXPECT_EQ(list.Items[1].Integer, 12);
  EXPECT_EQ(list.Items[2].Text, "y");
  EXPECT_EQ(list.Items[3].Kind, TFormValueKind::List);
  // Hex digits pair up in either case, and the blank and the line break between pairs do not
  // count.
  EXPECT_EQ(ValueOf(root, "M").Bytes, (TBytes{0x0A, 0x1B, 0xFF}));
  ASSERT_EQ(ValueOf(root, "N").CollectionItems.size(), 1u);
  EXPECT_EQ(ValueOf(root, "N").CollectionItems[0].Properties[0].Name, "Width");
  // The lowest 64-bit integer: its digits without the sign exceed INT64_MAX by one, so the range
  // check has to take the minus into account. The same digits without a minus are among the
  // refused cases below.
  EXPECT_EQ(ValueOf(root, "O").Integer, INT64_MIN);
  EXPECT_EQ(ValueOf(root, "P").Kind, TFormValueKind::String);
  EXPECT_EQ(ValueOf(root, "P").Text, "");
}

TEST(FormParserTest, ReadsNestedObjectsWithTheirPositions) {
  // The text opens with a UTF-8 byte order mark, ends its lines with CR LF, writes some keywords
  // in capitals and stops without a final line break. The inherited keyword and the [2] index are
  // accepted as well.
  const TFormObject root = ParseFormText(
      "\xEF\xBB\xBFobject Form1: TTestForm\r\n"
      "  object Panel1: TTestControl\r\n"
      "    inherited Edit1: TTestControl [2]\r\n"
      "    end\r\n"
      "  end\r\n"
      "  INLINE TTestControl\r\n"
      "  END\r\n"
      "end");
  ASSERT_EQ(root.Children.size(), 2u);
  const TFormObject& panel = root.Children[0];
  EXPECT_EQ(panel.Name, "Panel1");
  EXPECT_EQ(panel.Position.Line, 2);
  EXPECT_EQ(panel.Position.Column, 3);
  // Two blanks and "object Panel1: " fill columns 1 to 17, so the class name starts at 18.
  EXPECT_EQ(panel.ClassPosition.Column, 18);
  ASSERT_EQ(panel.Children.size(), 1u);
  EXPECT_EQ(panel.Children[0].Name, "Edit1");
  EXPECT_EQ(root.Children[1].Name, "") << "an object may be unnamed";
  EXPECT_EQ(root.Children[1].ClassName, "TTestControl");
}

TEST(FormParserTest, MalformedTextNamesLineColumnAndWhatWasExpected) {
  const std::string head = "object F: TTestForm\n";
  struct Case {
    std::string text;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"", "line 1, column 1: expected 'object' at the start of the form description"},
      {"end", "line 1, column 1: expected 'object' at the start of the form description"},
      {"object\n", "line 2, column 1: expected the object's name or class after 'object'"},
      {"object Form1:\n", "line 2, column 1: expected a class name after 'Form1:'"},
      {"object Form1: 5\nend", "line 1, column 15: expected a class name after 'Form1:'"},
      {head + "  Caption 'x'\nend", "line 2, column 11: expected '=' after the property name Caption"},
      {head + "  Left = )\nend", "line 2, column 10: expected a value for the property Left"},
      {head + "  Left =", "line 2, column 9: expected a value for the property Left"},
      {head + "  Caption = 'abc\nend", "line 2, column 13: expected a closing quote before the end of the line"},
      {head + "  Caption = 'a' +\nend", "line 3, column 1: expected a string after '+'"},
      {head + "  Caption = #x", "line 2, column 14: expected a character code after '#'"},
      {head + "  Caption = #1114112", "line 2, column 13: expected a character code up to 1114111"},
      {head + "  Caption = #55296", "line 2, column 13: expected a character code outside the surrogates"},
      {head + "  Options = [toBold toItalic]\nend", "line 2, column 21: expected ',' or ']' in the set"},
      {head + "  Options = [toBold,]\nend", "line 2, column 21: expected a name in the set"},
      {head + "  Lines.Strings = (\n    'a'\n", "line 2, column 19: expected ')' to close the list of Lines.Strings"},
      {head + "  Glyph.Data = {ABC}\nend",
       "line 2, column 20: expected an even number of hex digits in the binary data"},
      {head + "  Glyph.Data = {AZ}\nend", "line 2, column 18: expected a hex digit or '}' in the binary data"},
      {head + "  Glyph.Data = {AB", "line 2, column 16: expected '}' to close the binary data"},
      {head + "  Items = < foo >\nend", "line 2, column 13: expected 'item' or '>' in the collection"},
      {head + "  Left = 5 // note\nend", "line 2, column 12: unexpected character '/'"},
      {head + "  Caption = 'é' ~\nend", "line 2, column 17: unexpected character '~'"},
      {head + "  Left = 5\n", "line 3, column 1: expected 'end' to close the object F"},
      {head + "  object A: TTestControl\n  end\n  Left = 1\nend",
       "line 4, column 3: expected 'object' or 'end' in F (its properties come before its nested objects)"},
      {head + "end\nend", "line 3, column 1: expected the end of the text after the final 'end'"},
      {head + "  Left = 99999999999999999999\nend",
       "line 2, column 10: expected an integer from -9223372036854775808 to 9223372036854775807 for the property Left"},
      {head + "  Left = 9223372036854775808\nend",
       "line 2, column 10: expected an integer from -9223372036854775808 to 9223372036854775807 for the property Left"},
      {head + "  Font.Size = -$FFFFFFFFFFFFFFFFF\nend",
       "line 2, column 16: expected an integer from -9223372036854775808 to 9223372036854775807 for the property "
       "Font.Size"},
      {head + "  Left = 1e999\nend",
       "line 2, column 10: expected a number of at most 1.7976931348623157e308 in magnitude for the property Left"},
      {head + "  Width = 12abc\n  Left = 1\nend", "line 2, column 11: expected a number, not 12abc"},
      {head + "  Tag = $1Fzz\nend", "line 2, column 9: expected a number, not $1Fzz"},
      {head + "  Left = $\nend", "line 2, column 10: expected a hex digit after '$'"},
      {head + "  Left = -x\nend", "line 2, column 11: expected a number after '-'"},
      {head + "  Font. = 1\nend", "line 2, column 9: expected a property name after 'Font.'"},
      {head + "  = 1\nend", "line 2, column 3: expected a property name, 'object' or 'end' in F"},
      {head + "  Left = 1\x01\nend", "line 2, column 11: unexpected character #1"},
      {"object F: TTestForm [x]\nend", "line 1, column 22: expected the object's index inside '[ ]'"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ParseError(c.text), c.message) << c.text;
  }
}

TEST(FormParserTest, DeepNestingIsRefused) {
  std::string objects;
  for (int i = 0; i <= kMaxFormNesting; ++i) objects += "object TTestControl\n";
  for (int i = 0; i <= kMaxFormNesting; ++i) objects += "end\n";
  EXPECT_EQ(ParseError(objects), "line 201, column 1: expected at most 200 levels of nesting");

  std::string lists = "object F: TTestForm\n  L = ";
  // Lists share the limit with objects: the form is level 1, so 199 parentheses reach level 200
  // and the next is refused, long before the end of the text.
  lists += std::string(100000, '(');
  // "  L = " takes 6 columns; the 200th parenthesis opens the 201st level.
  EXPECT_EQ(ParseError(lists), "line 2, column 206: expected at most 200 levels of nesting");

  std::string shallow;
  // Exactly as many levels as the limit still parse, which pins the boundary from the other side.
  for (int i = 0; i < kMaxFormNesting; ++i) shallow += "object TTestControl\n";
  for (int i = 0; i < kMaxFormNesting; ++i) shallow += "end\n";
  EXPECT_EQ(ParseError(shallow), "no error");
}

}  // namespace
