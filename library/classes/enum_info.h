// The value names of an enumeration, given once per enumeration type:
//   enum TDEBtnShow { btnShowNo, btnShowYes, btnShowFocus };
//   KAVRO_ENUM_NAMES(TDEBtnShow, "btnShowNo", "btnShowYes", "btnShowFocus")
// Values run from 0 in the order of the names. Properties of the type (and sets of it) find the
// names through EnumInfoOf(value).
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

class TEnumInfo {
 public:
  TEnumInfo(std::string typeName, std::initializer_list<const char*> names);

  const std::string& TypeName() const { return FTypeName; }
  int Count() const { return static_cast<int>(FNames.size()); }
  // Empty for a value outside the enumeration.
  std::string_view Name(int value) const;
  // The value of a name, ignoring case; -1 when there is none.
  int ValueOf(std::string_view name) const;

 private:
  std::string FTypeName;
  std::vector<std::string> FNames;
};

#define KAVRO_ENUM_NAMES(Type, ...)                    \
  inline const TEnumInfo& EnumInfoOf(Type) {           \
    static const TEnumInfo info(#Type, {__VA_ARGS__}); \
    return info;                                       \
  }
