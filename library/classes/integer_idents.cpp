/*
 * Keeps identifier tables per type name and searches them in both directions. Type names match
 * exactly, while identifiers match without regard to case; a failed lookup returns false and
 * leaves the output argument unchanged.
 */
#include "library/classes/integer_idents.h"

#include <map>

#include "library/classes/string_utils.h"

namespace {

std::map<std::string, std::vector<TIdentMapEntry>, std::less<>>& IdentMaps() {
  static std::map<std::string, std::vector<TIdentMapEntry>, std::less<>> maps;
  return maps;
}

const std::vector<TIdentMapEntry>* FindMap(std::string_view typeName) {
  const auto found = IdentMaps().find(typeName);
  return found == IdentMaps().end() ? nullptr : &found->second;
}

}  // namespace

void RegisterIntegerIdents(std::string_view typeName, const std::vector<TIdentMapEntry>& entries) {
  // The first call for a type creates its table and later calls append to it, so in lookups
  // earlier entries win over duplicates.
  auto& map = IdentMaps()[std::string(typeName)];
  map.insert(map.end(), entries.begin(), entries.end());
}

bool IdentToInt(std::string_view typeName, std::string_view ident, std::int64_t& value) {
  if (const auto* map = FindMap(typeName)) {
    for (const TIdentMapEntry& entry : *map) {
      if (SameText(entry.Name, ident)) {
        value = entry.Value;
        return true;
      }
    }
  }
  return false;
}

bool IntToIdent(std::string_view typeName, std::int64_t value, std::string& ident) {
  if (const auto* map = FindMap(typeName)) {
    for (const TIdentMapEntry& entry : *map) {
      if (entry.Value == value) {
        ident = entry.Name;
        return true;
      }
    }
  }
  return false;
}
