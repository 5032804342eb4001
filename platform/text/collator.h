// The root collator itself, without the fast path in front of it: the reference that the fast path
// is derived from and checked against, and what serves text outside it.
#pragma once

#include <string_view>

namespace text {

int CollatorCompareIgnoreCase(std::string_view a, std::string_view b);
int CollatorCompareCase(std::string_view a, std::string_view b);

}  // namespace text
