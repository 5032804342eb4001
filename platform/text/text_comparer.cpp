/*
 * Classifies the fixed text once at construction; Compare then classifies each other string and
 * picks ASCII ranks or ICU.
 */
#include "platform/text/text_comparer.h"

#include "platform/text/ascii_collation.h"
#include "platform/text/collator.h"

namespace text {

// The initialiser of covered_ uses ascii_, so ascii_ must stay declared first.
TextComparer::TextComparer(std::string_view text, bool caseSensitive)
    : ascii_(AsciiCollation::Get()), text_(text), caseSensitive_(caseSensitive), covered_(ascii_.Covers(text)) {}

int TextComparer::Compare(std::string_view other) const {
  if (covered_ && ascii_.Covers(other)) {
    return caseSensitive_ ? ascii_.CompareCaseCovered(other, text_) : ascii_.ComparePrimary(other, text_);
  }
  return caseSensitive_ ? CollatorCompareCase(other, text_) : CollatorCompareIgnoreCase(other, text_);
}

}  // namespace text
