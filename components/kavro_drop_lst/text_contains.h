// Whether a text contains another, ignoring case: each code point compared by its simple upper
// case, as the drop list's other matching does. Texts in ASCII are compared in place, byte by
// byte; a text with other characters is upper-cased code point by code point first.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class TTextContains {
 public:
  explicit TTextContains(std::string_view Needle);

  // Whether Text contains the needle; Prefix tells whether it begins with it. An empty needle is
  // in every text, at its beginning.
  bool Test(std::string_view Text, bool& Prefix) const;

 private:
  bool TestUnicode(std::string_view Text, bool& Prefix) const;

  std::u32string FNeedle;    // upper-cased code points
  std::string FAsciiNeedle;  // the same in bytes when all of them are ASCII, else empty
  bool FAscii = false;
};
