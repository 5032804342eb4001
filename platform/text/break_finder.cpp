#include "platform/text/break_finder.h"

#include <algorithm>
#include <array>

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/utext.h>

#include "platform/text/utf8.h"

namespace text {

struct BreakFinder::Iterator {
  BreakFinder::Kind kind;
  std::unique_ptr<icu::BreakIterator> icu;
  std::vector<UChar> units;
  std::vector<std::size_t> codePointOfUnit;  // empty while every code point is one unit
  std::vector<std::size_t> positions;
};

namespace {

// Letters, digits and spaces alone follow three rules of the line breaking algorithm: no break
// before a space, a break after spaces, none between letters and digits. Such text, the most
// common there is, needs no iterator.
bool PlainLineBreaks(std::u32string_view chars, std::vector<std::size_t>& positions) {
  static const auto plain = [] {
    std::array<bool, 128> table{};
    table[' '] = true;
    for (char c = '0'; c <= '9'; ++c) table[static_cast<unsigned char>(c)] = true;
    for (char c = 'a'; c <= 'z'; ++c) table[static_cast<unsigned char>(c)] = table[static_cast<unsigned char>(c - 32)] = true;
    return table;
  }();
  positions.assign(1, 0);
  bool afterSpace = false;
  for (std::size_t i = 0; i < chars.size(); ++i) {
    const char32_t c = chars[i];
    if (c >= 128 || !plain[c]) return false;
    const bool space = c == U' ';
    if (afterSpace && !space) positions.push_back(i);
    afterSpace = space;
  }
  if (!chars.empty()) positions.push_back(chars.size());
  return true;
}

icu::BreakIterator* Create(BreakFinder::Kind kind, UErrorCode& status) {
  const icu::Locale& root = icu::Locale::getRoot();
  switch (kind) {
    case BreakFinder::Kind::Grapheme:
      return icu::BreakIterator::createCharacterInstance(root, status);
    case BreakFinder::Kind::Word:
      return icu::BreakIterator::createWordInstance(root, status);
    case BreakFinder::Kind::Line:
      break;
  }
  return icu::BreakIterator::createLineInstance(root, status);
}

}  // namespace

BreakFinder::BreakFinder(Kind kind) : iterator_(std::make_unique<Iterator>()) {
  iterator_->kind = kind;
  UErrorCode status = U_ZERO_ERROR;
  iterator_->icu.reset(Create(kind, status));
  if (U_FAILURE(status)) iterator_->icu.reset();
}

BreakFinder::~BreakFinder() = default;

const std::vector<std::size_t>& BreakFinder::Find(std::u32string_view chars) {
  Iterator& it = *iterator_;
  if (it.kind == Kind::Line && PlainLineBreaks(chars, it.positions)) return it.positions;
  it.units.clear();
  it.codePointOfUnit.clear();
  it.units.reserve(chars.size());
  for (std::size_t i = 0; i < chars.size(); ++i) {
    const char32_t cp = AsCodePoint(chars[i]);
    if (cp < 0x10000) {
      it.units.push_back(static_cast<UChar>(cp));
      if (!it.codePointOfUnit.empty()) it.codePointOfUnit.push_back(i);
      continue;
    }
    // The first unit past the basic plane: from here on units need their code point written down.
    if (it.codePointOfUnit.empty())
      for (std::size_t u = 0; u < it.units.size(); ++u) it.codePointOfUnit.push_back(u);
    it.units.push_back(static_cast<UChar>(0xD7C0 + (cp >> 10)));
    it.units.push_back(static_cast<UChar>(0xDC00 | (cp & 0x3FF)));
    it.codePointOfUnit.push_back(i);
    it.codePointOfUnit.push_back(i);
  }
  const auto codePointOf = [&](std::size_t unit) {
    if (it.codePointOfUnit.empty()) return unit;
    return unit < it.codePointOfUnit.size() ? it.codePointOfUnit[unit] : chars.size();
  };

  it.positions.assign(1, 0);
  if (it.icu) {
    UErrorCode status = U_ZERO_ERROR;
    UText utext = UTEXT_INITIALIZER;
    utext_openUChars(&utext, it.units.data(), static_cast<int64_t>(it.units.size()), &status);
    // The iterator keeps a shallow copy that reads `units`, which stay until the next call.
    if (U_SUCCESS(status)) it.icu->setText(&utext, status);
    if (U_SUCCESS(status)) {
      for (int32_t unit = it.icu->next(); unit != icu::BreakIterator::DONE; unit = it.icu->next()) {
        const std::size_t position = codePointOf(static_cast<std::size_t>(unit));
        if (position > it.positions.back()) it.positions.push_back(position);
      }
    }
    utext_close(&utext);
  }
  if (it.positions.back() != chars.size()) it.positions.push_back(chars.size());
  return it.positions;
}

}  // namespace text
