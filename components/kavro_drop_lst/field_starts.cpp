/*
 * Begin must come before the Adds: it empties the set and already marks it valid for the given
 * key.
 */
#include "components/kavro_drop_lst/field_starts.h"

void TFieldStarts::Begin(std::uint64_t changeCount, char32_t separator) {
  FAscii.reset();
  FOther = false;
  FValid = true;
  FChangeCount = changeCount;
  FSeparator = separator;
}

void TFieldStarts::Add(char32_t upperFirst) {
  if (upperFirst < 128) {
    FAscii.set(upperFirst);
  } else {
    FOther = true;
  }
}
