/*
 * Stores names in value order, so a value doubles as an index and a name's position is its value.
 */
#include "library/classes/enum_info.h"

#include "library/classes/string_utils.h"

TEnumInfo::TEnumInfo(std::string typeName, std::initializer_list<const char*> names)
    : FTypeName(std::move(typeName)), FNames(names.begin(), names.end()) {}

std::string_view TEnumInfo::Name(int value) const {
  if (value < 0 || value >= Count()) return {};
  return FNames[static_cast<std::size_t>(value)];
}

int TEnumInfo::ValueOf(std::string_view name) const {
  for (std::size_t i = 0; i < FNames.size(); ++i) {
    // The first match wins if names differ only in case.
    if (SameText(FNames[i], name)) return static_cast<int>(i);
  }
  return -1;
}
