// Unicode services: case mapping, collation and text boundaries (ICU behind this face).
// All boundary positions are code point indices, ascending, including 0 and the length.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace text {

std::string ToUpper(std::string_view s);  // lengths may change ("straße" -> "STRASSE")
std::string ToLower(std::string_view s);
// One code point's simple upper-case mapping (one code point to one: "ß" stays "ß").
char32_t ToUpperCodePoint(char32_t cp);

// Collation for sorting and searching lists; one comparator serves both, so a sorted list and
// its binary search agree. Returns <0, 0, >0.
int CompareTextIgnoreCase(std::string_view a, std::string_view b);  // "Cabernet" == "CABERNET"
int CompareTextCase(std::string_view a, std::string_view b);        // case decides ties
// Whether `prefix` begins `s`, ignoring case as CompareTextIgnoreCase does.
bool StartsWithIgnoreCase(std::string_view s, std::string_view prefix);
// Whether the case-blind order of `s` goes character by character, as it does for printable ASCII:
// in a sorted list of such texts, those that begin with one prefix lie together. Accents break
// that, being weighed only after all the letters ("a-c" < "àa" < "ab", yet "àa" does not
// begin with "a").
bool SortsByCharacter(std::string_view s);
// CompareTextIgnoreCase and StartsWithIgnoreCase for texts already known to sort by character,
// without looking at every byte again to make sure.
int CompareByCharacter(std::string_view a, std::string_view b);
bool StartsWithByCharacter(std::string_view s, std::string_view prefix);
// Eight characters of a text that sorts by character, from byte `from`, as one number: their
// case-blind ranks, the first one highest, 0 for places past the end. Two texts whose numbers
// differ at the same `from`, with the heads before it alike, compare as the numbers do; sorting
// long lists on these keys reads each text once instead of at every comparison.
std::uint64_t CharacterSortKey(std::string_view s, std::size_t from);

std::vector<std::size_t> GraphemeBoundaries(std::string_view s);
std::vector<std::size_t> WordBoundaries(std::string_view s);
// Positions where a line may break (the break goes before the code point at that index).
std::vector<std::size_t> LineBreakOpportunities(std::string_view s);
// Whether the code point at `index` starts a word (letters or digits follow a boundary).
bool IsWordCodePoint(char32_t cp);

}  // namespace text
