/*
 * Turns scale texts and display resolutions into one of a few allowed percents. A start-up request
 * is kept in one process-wide optional and read before KAVRO_SCALE, which is parsed afresh on each
 * query. Every path to a percent ends in the same table, so callers never see a value outside it.
 */
#include "platform/backend/display_scale.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace backend {

namespace {

constexpr std::array kAllowedPercents = {100, 125, 150, 200};

std::optional<int>& Requested() {
  static std::optional<int> percent;
  return percent;
}

bool IsAllowed(int percent) {
  for (const int allowed : kAllowedPercents) {
    if (percent == allowed) return true;
  }
  return false;
}

}  // namespace

// "1.5" gives 100 + 50 = 150 and "1.25" gives 100 + 25 = 125. "1.3" is well formed but its 130 is
// not in the table.
std::optional<int> ParseScalePercent(std::string_view text) {
  // Digits, then at most one point with up to two more digits: no signs, blanks or exponents.
  const std::size_t point = text.find('.');
  const std::string_view whole = text.substr(0, point);
  const std::string_view fraction = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
  const auto digits = [](std::string_view s) {
    for (const char c : s) {
      if (c < '0' || c > '9') return false;
    }
    return true;
  };
  if (whole.empty() || whole.size() > 1 || !digits(whole) || !digits(fraction)) return std::nullopt;
  // Without this check "1." would pass as 1, because an empty fraction counts as all digits.
  if (point != std::string_view::npos && (fraction.empty() || fraction.size() > 2)) return std::nullopt;
  int percent = (whole[0] - '0') * 100;
  if (!fraction.empty()) percent += (fraction[0] - '0') * 10 + (fraction.size() > 1 ? fraction[1] - '0' : 0);
  if (!IsAllowed(percent)) return std::nullopt;
  return percent;
}

std::string ScaleError(const std::string& origin, std::string_view text) {
  return origin + " must be 1, 1.25, 1.5 or 2, not '" + std::string(text) + "'";
}

void RequestScalePercent(std::optional<int> percent) {
  // Checked before storing, so a refused value leaves the earlier request in force.
  if (percent && !IsAllowed(*percent)) throw std::invalid_argument("scale of " + std::to_string(*percent) + "%");
  Requested() = percent;
}

std::optional<int> RequestedScalePercent() {
  // While a request is set, KAVRO_SCALE is not even read, so a bad value there goes unreported.
  if (Requested()) return Requested();
  const char* text = std::getenv("KAVRO_SCALE");
  if (!text || !*text) return std::nullopt;
  const auto percent = ParseScalePercent(text);
  if (!percent) throw std::invalid_argument(ScaleError("KAVRO_SCALE", text));
  return percent;
}

int ScalePercentForResolution(double pixelsPerInch) {
  // Written as a negation so that NaN is caught along with zero and negative values.
  if (!(pixelsPerInch > 0)) return 100;
  const double wanted = pixelsPerInch * 100.0 / kClassicPixelsPerInch;
  int best = kAllowedPercents.front();
  for (const int allowed : kAllowedPercents) {
    // A tie keeps the smaller percent, as the table ascends: 108 pixels an inch wants 112.5,
    // equally far from 100 and 125, and gets 100.
    if (std::abs(allowed - wanted) < std::abs(best - wanted)) best = allowed;
  }
  return best;
}

}  // namespace backend
