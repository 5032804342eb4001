// Reads the text of a form description into its tree. Malformed text raises EReadError naming
// the line, the column and what was expected; nesting deeper than kMaxFormNesting and texts larger
// than kMaxFormTextSize are refused the same way.
#pragma once

#include <cstddef>
#include <string_view>

#include "library/streaming/form_syntax.h"

inline constexpr int kMaxFormNesting = 200;
inline constexpr std::size_t kMaxFormTextSize = 64u << 20;

TFormObject ParseFormText(std::string_view text);
// One property on one line, "Name = value" or "Font.Style = [fsBold]", as it stands inside an
// object; EReadError as above, without a position.
TFormProperty ParseFormProperty(std::string_view text);
