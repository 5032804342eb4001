/*
 * Compares UTF-8 strings in the order of ICU's root collator. The two CompareText functions and
 * StartsWithIgnoreCase first ask the shared AsciiCollation, whose bool return says whether it
 * decided; on false they run the ICU collator. The ByCharacter functions and CharacterSortKey go
 * to AsciiCollation alone, with no fallback to ICU.
 */
#include <unicode/coll.h>
#include <unicode/locid.h>

#include <memory>
#include <stdexcept>

#include "platform/text/ascii_collation.h"
#include "platform/text/collator.h"
#include "platform/text/unicode.h"
#include "platform/text/utf8.h"

namespace text {

namespace {

// Spaces and punctuation stay significant (no "shifted" handling): list order depends on them.
std::unique_ptr<icu::Collator> CreateCollator(icu::Collator::ECollationStrength strength) {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(icu::Locale::getRoot(), status));
  if (U_FAILURE(status) || !collator) {
    throw std::runtime_error(std::string("the root collator is unavailable: ") + u_errorName(status));
  }
  collator->setStrength(strength);
  return collator;
}

int Compare(const icu::Collator& collator, std::string_view a, std::string_view b) {
  UErrorCode status = U_ZERO_ERROR;
  const UCollationResult result =
      collator.compareUTF8(icu::StringPiece(a.data(), static_cast<int32_t>(a.size())),
                           icu::StringPiece(b.data(), static_cast<int32_t>(b.size())), status);
  // If ICU reports an error, byte order still gives a sign, so callers get -1, 0 or 1 and no
  // exception.
  if (U_FAILURE(status)) return a < b ? -1 : (a == b ? 0 : 1);
  return result == UCOL_LESS ? -1 : (result == UCOL_EQUAL ? 0 : 1);
}

}  // namespace

int CollatorCompareIgnoreCase(std::string_view a, std::string_view b) {
  // Secondary strength ignores case but keeps accents: "a" equals "A", while "e" and "é" differ.
  // The static is built on the first call; if CreateCollator throws, the next call tries again.
  static const std::unique_ptr<icu::Collator> collator = CreateCollator(icu::Collator::SECONDARY);
  return Compare(*collator, a, b);
}

int CollatorCompareCase(std::string_view a, std::string_view b) {
  // Tertiary strength lets case decide once letters and accents tie.
  static const std::unique_ptr<icu::Collator> collator = CreateCollator(icu::Collator::TERTIARY);
  return Compare(*collator, a, b);
}

int CompareTextIgnoreCase(std::string_view a, std::string_view b) {
  int result = 0;
  if (AsciiCollation::Get().CompareIgnoreCase(a, b, result)) return result;
  return CollatorCompareIgnoreCase(a, b);
}

int CompareTextCase(std::string_view a, std::string_view b) {
  int result = 0;
  if (AsciiCollation::Get().CompareCase(a, b, result)) return result;
  return CollatorCompareCase(a, b);
}

bool StartsWithIgnoreCase(std::string_view s, std::string_view prefix) {
  if (prefix.empty()) return true;
  bool result = false;
  if (AsciiCollation::Get().StartsWithIgnoreCase(s, prefix, result)) return result;
  // The cut counts code points, not bytes: the prefix "é" is one code point, so both bytes of the
  // "é" in "école" are compared.
  const std::size_t head = ByteOffsetOfCodePoint(s, CodePointCount(prefix));
  return CollatorCompareIgnoreCase(s.substr(0, head), prefix) == 0;
}

bool SortsByCharacter(std::string_view s) {
  return AsciiCollation::Get().Covers(s);
}

int CompareByCharacter(std::string_view a, std::string_view b) {
  return AsciiCollation::Get().ComparePrimary(a, b);
}

bool StartsWithByCharacter(std::string_view s, std::string_view prefix) {
  return AsciiCollation::Get().StartsWithPrimary(s, prefix);
}

std::uint64_t CharacterSortKey(std::string_view s, std::size_t from) {
  return AsciiCollation::Get().PrimaryKey(s, from);
}

}  // namespace text
