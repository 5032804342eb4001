// Caret stepping over the text: whole graphemes, words, word ranges. Boundaries come from the
// platform's Unicode services and never cross a hard line, except that a line's break is one step.
#pragma once

#include <cstddef>
#include <utility>

#include "platform/controls/edit/edit_text.h"

namespace edit {

std::size_t NextGrapheme(const EditText& text, std::size_t pos);
std::size_t PrevGrapheme(const EditText& text, std::size_t pos);
// The grapheme boundary at or before `pos` (a position inside a cluster moves to its start).
std::size_t SnapToGrapheme(const EditText& text, std::size_t pos);

// The start of the next word after `pos`, else the end of its line, else the next line's start.
std::size_t NextWordStart(const EditText& text, std::size_t pos);
// The start of the word before `pos`, else its line's start, else the previous line's last word.
std::size_t PrevWordStart(const EditText& text, std::size_t pos);
// The word (or run of spaces or punctuation) under `pos`: [first, second).
std::pair<std::size_t, std::size_t> WordAt(const EditText& text, std::size_t pos);

}  // namespace edit
