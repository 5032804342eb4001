/*
 * Changes the case of UTF-8 text by converting it to ICU's UTF-16 string, mapping it under the
 * root locale, so the user's language has no influence, and converting it back.
 */
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include "platform/text/unicode.h"

namespace text {

namespace {

icu::UnicodeString FromUtf8(std::string_view s) {
  return icu::UnicodeString::fromUTF8(icu::StringPiece(s.data(), static_cast<int32_t>(s.size())));
}

std::string ToUtf8(const icu::UnicodeString& s) {
  std::string out;
  s.toUTF8String(out);
  return out;
}

}  // namespace

std::string ToUpper(std::string_view s) {
  // The result can differ in length: "ß" becomes "SS".
  return ToUtf8(FromUtf8(s).toUpper(icu::Locale::getRoot()));
}

std::string ToLower(std::string_view s) {
  return ToUtf8(FromUtf8(s).toLower(icu::Locale::getRoot()));
}

}  // namespace text
