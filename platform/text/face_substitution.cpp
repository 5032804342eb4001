#include <algorithm>
#include <array>
#include <string_view>

#include "platform/text/font.h"

namespace text {

namespace {

struct Substitution {
  std::string_view requested;
  std::string_view family;
};

// fontconfig's own aliases send several of these to faces with other widths, so the classic
// names are settled here before fontconfig sees them.
constexpr std::array kSubstitutions = {
    Substitution{"", "Liberation Sans"},
    Substitution{"MS Sans Serif", "Liberation Sans"},
    Substitution{"Microsoft Sans Serif", "Liberation Sans"},
    Substitution{"MS Shell Dlg", "Liberation Sans"},
    Substitution{"MS Shell Dlg 2", "Liberation Sans"},
    Substitution{"Tahoma", "Liberation Sans"},
    Substitution{"Segoe UI", "Liberation Sans"},
    Substitution{"System", "Liberation Sans"},
    Substitution{"Arial", "Liberation Sans"},
    Substitution{"Helvetica", "Liberation Sans"},
    Substitution{"Times New Roman", "Liberation Serif"},
    Substitution{"Times", "Liberation Serif"},
    Substitution{"MS Serif", "Liberation Serif"},
    Substitution{"Courier New", "Liberation Mono"},
    Substitution{"Courier", "Liberation Mono"},
    Substitution{"Fixedsys", "Liberation Mono"},
    Substitution{"Terminal", "Liberation Mono"},
    Substitution{"Verdana", "DejaVu Sans"},
};

// Face names are ASCII; the C library's tolower would depend on the process locale.
char AsciiLower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

}  // namespace

std::string SubstituteFace(const std::string& face) {
  for (const auto& substitution : kSubstitutions) {
    if (EqualsIgnoreCase(face, substitution.requested)) return std::string(substitution.family);
  }
  return face;
}

}  // namespace text
