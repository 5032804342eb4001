/*
 * Tests the text helpers: Format, conversion between integers and text, case mapping, comparison
 * and the check for identifiers. The conversions are run over tables of accepted and refused
 * texts, and each refused text goes through both StrToInt, which raises, and StrToIntDef, which
 * returns the given default.
 */
#include "library/classes/string_utils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "library/classes/exceptions.h"
#include "library/classes/format.h"

namespace {

TEST(FormatTest, ReplacesDirectivesInOrder) {
  EXPECT_EQ(Format("List index out of bounds (%d)", {-1}), "List index out of bounds (-1)");
  EXPECT_EQ(Format("Cannot assign a %s to a %s", {"TFont", std::string("TPen")}), "Cannot assign a TFont to a TPen");
  // A doubled percent sign gives one sign and uses up no argument, so 3 still goes to %d.
  EXPECT_EQ(Format("100%% of %d", {3}), "100% of 3");
  EXPECT_EQ(Format("%s and %s", {"one"}), "one and %s") << "a directive without an argument stays";
  EXPECT_EQ(Format("ends with %", {}), "ends with %");
}

TEST(StrToIntTest, AcceptsDecimalAndHexWithinRange) {
  struct Case {
    const char* text;
    int value;
  };
  const std::vector<Case> cases = {{"0", 0},
                                   {"-17", -17},
                                   {"+5", 5},
                                   {"  42", 42},
                                   {"$FF", 255},
                                   {"0x1a", 26},
                                   {"2147483647", 2147483647},
                                   {"-2147483648", -2147483647 - 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(StrToInt(c.text), c.value);
  }
}

TEST(StrToIntTest, RejectsOtherTextWithTheMessage) {
  // Leading blanks are accepted above, but "4 " shows that trailing ones are not. 2147483648 and
  // -2147483649 lie one past each end of the range, and "$" and "0x" lack digits.
  for (const char* text : {"", "-", "12a", "4 ", "2147483648", "-2147483649", "$", "0x", "1.5", "$G"}) {
    SCOPED_TRACE(text);
    try {
      StrToInt(text);
      ADD_FAILURE() << "accepted";
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.Message(), std::string("'") + text + "' is not a valid integer value");
    }
    EXPECT_EQ(StrToIntDef(text, -99), -99);
  }
}

TEST(StringUtilsTest, CaseServicesGoThroughUnicode) {
  // In UTF-8 the ç takes two bytes, so a mapping byte by byte over ASCII would leave it unchanged.
  EXPECT_EQ(AnsiUpperCase("cabernet ça"), "CABERNET ÇA");
  EXPECT_EQ(AnsiLowerCase("ÉCLAIR"), "éclair");
  EXPECT_TRUE(AnsiSameText("Cabernet Blanc", "CABERNET BLANC"));
  EXPECT_FALSE(AnsiSameStr("Cabernet", "CABERNET"));
  EXPECT_LT(AnsiCompareText("cabernet", "Cabernet Blanc"), 0);
  EXPECT_NE(AnsiCompareStr("cabernet", "Cabernet"), 0);
  EXPECT_EQ(IntToStr(-12), "-12");
}

TEST(StringUtilsTest, IdentifiersAreAscii) {
  for (const char* good : {"a", "_", "Edit1", "_x_9"}) EXPECT_TRUE(IsValidIdent(good)) << good;
  // The "é" is a letter but not an ASCII one, so it is refused like a blank or a dot.
  for (const char* bad : {"", "1a", "a b", "a.b", "é", "a-b"}) EXPECT_FALSE(IsValidIdent(bad)) << bad;
  EXPECT_TRUE(SameText("ButtonShow", "BUTTONSHOW"));
  EXPECT_FALSE(SameText("Button", "Buttons"));
}

}  // namespace
