// String helpers of the class library. Case-insensitive work goes through the platform's Unicode
// services, so every list sorted and searched with these agrees with itself.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

std::string AnsiUpperCase(std::string_view s);
std::string AnsiLowerCase(std::string_view s);
int AnsiCompareText(std::string_view a, std::string_view b);  // ignoring case; <0, 0, >0
int AnsiCompareStr(std::string_view a, std::string_view b);   // case decides ties
bool AnsiSameText(std::string_view a, std::string_view b);
bool AnsiSameStr(std::string_view a, std::string_view b);

// ASCII-only case-insensitive equality, for identifiers.
bool SameText(std::string_view a, std::string_view b);
// A letter or underscore, then letters, digits and underscores (ASCII).
bool IsValidIdent(std::string_view s);

std::string IntToStr(std::int64_t value);
// Decimal with an optional sign, or hexadecimal after '$' or "0x"; leading blanks are skipped.
// Raises EConvertError "'%s' is not a valid integer value".
int StrToInt(std::string_view s);
int StrToIntDef(std::string_view s, int fallback);
bool TryStrToInt(std::string_view s, int& value);
