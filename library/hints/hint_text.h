// A hint may hold two texts, "short|long": the short one pops up, the long one is for a status line.
#pragma once

#include <string>
#include <string_view>

std::string GetShortHint(std::string_view hint);
// The part after the '|', or the whole hint when it has none.
std::string GetLongHint(std::string_view hint);
