// Names for integer values of a type, such as colour names (clWindow) for TColor. A property says
// which map it uses; the map may be registered later than the property. Numbers are always valid.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct TIdentMapEntry {
  std::int64_t Value;
  std::string Name;
};

// Adds to the map of `typeName` (a later entry with the same name or value does not replace an
// earlier one).
void RegisterIntegerIdents(std::string_view typeName, const std::vector<TIdentMapEntry>& entries);
// Ignoring case.
bool IdentToInt(std::string_view typeName, std::string_view ident, std::int64_t& value);
bool IntToIdent(std::string_view typeName, std::int64_t value, std::string& ident);
