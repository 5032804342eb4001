// How the form writer spells values: quoted strings with #nn codes, sets, lists, binary data.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "library/classes/meta_class.h"

class TEnumInfo;

// 'It''s'#13#10'done': printable ASCII and UTF-8 inside quotes, control characters as #nn.
std::string QuotedText(std::string_view s);
// 'x', or #nn for control characters (and for byte characters above 127).
std::string CharText(char32_t code, bool unicode);
std::string SetText(const TEnumInfo& info, std::uint64_t bits);
// Shortest text that reads back as the same double, always with a '.' or an exponent.
std::string FloatText(double value);
// ( then one quoted item a line, `indent` + 2 in, and ) after the last.
std::string ListText(const std::vector<std::string>& items, int indent);
// { then 64 hex digits a line, `indent` + 2 in, and } after the last.
std::string BinaryText(const TBytes& bytes, int indent);
