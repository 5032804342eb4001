/*
 * Finds grapheme, word and line break positions in UTF-8 text with ICU's break iterators for the
 * root locale. The three public functions differ in the iterator factory they pass to Boundaries,
 * which decodes the text, rebuilds it as UTF-16 for ICU and maps the offsets that come back to
 * code point indices. IsWordCodePoint stands apart and classifies a single code point.
 */
#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <memory>

#include "platform/text/unicode.h"
#include "platform/text/utf8.h"

namespace text {

namespace {

using IteratorFactory = icu::BreakIterator* (*)(const icu::Locale&, UErrorCode&);

// ICU counts UTF-16 units; our positions count code points. Decoding with our own UTF-8 reader
// keeps the count of replacement characters the same as everywhere else.
struct Utf16Text {
  icu::UnicodeString units;
  std::vector<std::size_t> codePointOfUnit;  // one entry per unit, plus the end
};

Utf16Text ToUtf16(std::string_view s) {
  Utf16Text text;
  const std::u32string codePoints = DecodeUtf8(s);
  for (std::size_t i = 0; i < codePoints.size(); ++i) {
    text.units.append(static_cast<UChar32>(codePoints[i]));
    // The units just added take the index of their code point. For "a", U+1F600, "b" the map
    // becomes 0, 1, 1, 2, and the end entry adds 3.
    text.codePointOfUnit.resize(static_cast<std::size_t>(text.units.length()), i);
  }
  text.codePointOfUnit.push_back(codePoints.size());
  return text;
}

std::vector<std::size_t> Boundaries(std::string_view s, IteratorFactory create) {
  const Utf16Text text = ToUtf16(s);
  std::vector<std::size_t> positions{0};
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::BreakIterator> iterator(create(icu::Locale::getRoot(), status));
  if (U_SUCCESS(status) && iterator) {
    iterator->setText(text.units);
    for (int32_t unit = iterator->next(); unit != icu::BreakIterator::DONE; unit = iterator->next()) {
      const std::size_t position = text.codePointOfUnit[static_cast<std::size_t>(unit)];
      // Keeps the list strictly ascending even where two units map to the same code point.
      if (position > positions.back()) positions.push_back(position);
    }
  }
  const std::size_t length = text.codePointOfUnit.back();
  // Also serves when ICU gives no iterator: the result is then 0 and the length. Empty text yields
  // the single position 0.
  if (positions.back() != length) positions.push_back(length);
  return positions;
}

}  // namespace

std::vector<std::size_t> GraphemeBoundaries(std::string_view s) {
  return Boundaries(s, &icu::BreakIterator::createCharacterInstance);
}

std::vector<std::size_t> WordBoundaries(std::string_view s) {
  return Boundaries(s, &icu::BreakIterator::createWordInstance);
}

std::vector<std::size_t> LineBreakOpportunities(std::string_view s) {
  return Boundaries(s, &icu::BreakIterator::createLineInstance);
}

bool IsWordCodePoint(char32_t cp) {
  const auto c = static_cast<UChar32>(cp);
  // Combining marks and connector punctuation such as "_" count along with letters and digits.
  return u_isalnum(c) || (U_GET_GC_MASK(c) & (U_GC_M_MASK | U_GC_PC_MASK)) != 0;
}

}  // namespace text
