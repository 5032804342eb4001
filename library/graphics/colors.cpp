/*
 * Translates colours between values, RGB and text, with one table of names behind both directions.
 * ColorToString writes a name or else "$" hex, and StringToColor accepts both again as well as
 * decimal numbers. The same table is registered once as the "TColor" identifiers, at start-up or
 * earlier if a class asks first.
 */
#include "library/graphics/colors.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <string>
#include <vector>

#include "library/classes/exceptions.h"
#include "library/classes/integer_idents.h"
#include "platform/gdi/sys_colors.h"

namespace {

struct ColorName {
  TColor value;
  std::string_view name;
};

// Order matters for aliases: a value is written with its first name.
constexpr std::array<ColorName, 45> kColorNames = {{
    {clBlack, "clBlack"},
    {clMaroon, "clMaroon"},
    {clGreen, "clGreen"},
    {clOlive, "clOlive"},
    {clNavy, "clNavy"},
    {clPurple, "clPurple"},
    {clTeal, "clTeal"},
    {clGray, "clGray"},
    {clSilver, "clSilver"},
    {clRed, "clRed"},
    {clLime, "clLime"},
    {clYellow, "clYellow"},
    {clBlue, "clBlue"},
    {clFuchsia, "clFuchsia"},
    {clAqua, "clAqua"},
    {clWhite, "clWhite"},
    {clScrollBar, "clScrollBar"},
    {clBackground, "clBackground"},
    {clActiveCaption, "clActiveCaption"},
    {clInactiveCaption, "clInactiveCaption"},
    {clMenu, "clMenu"},
    {clWindow, "clWindow"},
    {clWindowFrame, "clWindowFrame"},
    {clMenuText, "clMenuText"},
    {clWindowText, "clWindowText"},
    {clCaptionText, "clCaptionText"},
    {clActiveBorder, "clActiveBorder"},
    {clInactiveBorder, "clInactiveBorder"},
    {clAppWorkSpace, "clAppWorkSpace"},
    {clHighlight, "clHighlight"},
    {clHighlightText, "clHighlightText"},
    {clBtnFace, "clBtnFace"},
    {clBtnShadow, "clBtnShadow"},
    {clGrayText, "clGrayText"},
    {clBtnText, "clBtnText"},
    {clInactiveCaptionText, "clInactiveCaptionText"},
    {clBtnHighlight, "clBtnHighlight"},
    {cl3DDkShadow, "cl3DDkShadow"},
    {cl3DLight, "cl3DLight"},
    {clInfoText, "clInfoText"},
    {clInfoBk, "clInfoBk"},
    {clNone, "clNone"},
    {clDefault, "clDefault"},
    {clLtGray, "clLtGray"},
    {clDkGray, "clDkGray"},
}};

// Folds only ASCII letters, so the result does not depend on the locale: "CLRED" matches "clRed".
bool SameIdent(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// "$" hex wraps into the signed range, as colours above $7FFFFFFF are system colours.
std::optional<TColor> ParseNumber(std::string_view text) {
  // A lone "$" fails this test and is then refused as a decimal number.
  if (text.size() > 1 && text.front() == '$') {
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data() + 1, end, value, 16);
    // Refuses trailing characters, as in "$12G", and values beyond 32 bits.
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return static_cast<TColor>(value);
  }
  // from_chars accepts no leading plus, so it is removed; a lone "+" stays and fails below.
  if (text.size() > 1 && text.front() == '+') text.remove_prefix(1);
  TColor value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value, 10);
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

}  // namespace

COLORREF ColorToRGB(TColor color) {
  // System colours have the top bit set and so are negative; the low byte is the index. clBtnFace
  // is 0xFF00000F, which asks for index 15. clNone and clDefault are positive and pass through
  // unchanged.
  if (color < 0) return GetSysColor(color & 0xFF);
  return static_cast<COLORREF>(color);
}

std::optional<std::string> ColorToIdent(TColor color) {
  // The first match wins: 0xC0C0C0 gives "clSilver", although "clLtGray" is read as the same
  // value.
  for (const ColorName& entry : kColorNames) {
    if (entry.value == color) return std::string(entry.name);
  }
  return std::nullopt;
}

std::optional<TColor> IdentToColor(std::string_view ident) {
  for (const ColorName& entry : kColorNames) {
    if (SameIdent(entry.name, ident)) return entry.value;
  }
  return std::nullopt;
}

std::string ColorToString(TColor color) {
  if (auto name = ColorToIdent(color)) return *name;
  // Needs 10 places: "$", eight digits and the null. 0x123456 becomes "$00123456", which
  // ParseNumber reads back.
  std::array<char, 12> hex{};
  std::snprintf(hex.data(), hex.size(), "$%.8X", static_cast<unsigned>(color));
  return hex.data();
}

// Empty text is neither a name nor a number and so throws.
TColor StringToColor(std::string_view text) {
  if (auto value = IdentToColor(text)) return *value;
  if (auto value = ParseNumber(text)) return *value;
  throw EConvertError("'" + std::string(text) + "' is not a valid colour");
}

void RegisterColorIdents() {
  // The static's initialiser runs once, so further calls register nothing.
  static const bool registered = [] {
    std::vector<TIdentMapEntry> entries;
    for (const ColorName& entry : kColorNames) entries.push_back({entry.value, std::string(entry.name)});
    RegisterIntegerIdents("TColor", entries);
    return true;
  }();
  (void)registered;
}

namespace {
// kColorNames is constexpr and therefore ready whatever the order of start-up initialisers.
[[maybe_unused]] const bool kColorIdentsAtStartUp = (RegisterColorIdents(), true);
}  // namespace
