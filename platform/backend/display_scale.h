// The scale the user asks the screen to be drawn at: 1, 1.25, 1.5 or 2 times the classic 96 pixels
// an inch. A program's start-up sets it from its command line; otherwise KAVRO_SCALE gives it;
// otherwise the native backend takes the display's own resolution.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace backend {

inline constexpr int kClassicPixelsPerInch = 96;

// The scale in percent (100, 125, 150 or 200) that `text` ("1", "1.25", "1.5", "2", "2.0", ...)
// names, or nothing for any other text.
std::optional<int> ParseScalePercent(std::string_view text);

// What a wrong scale is told: the allowed values and the text given.
std::string ScaleError(const std::string& origin, std::string_view text);

// Set by a program's start-up (an option on its command line); wins over KAVRO_SCALE. Nothing
// forgets it again. Takes only the allowed percents.
void RequestScalePercent(std::optional<int> percent);

// The requested scale: the start-up's, else KAVRO_SCALE's, else nothing. Throws
// std::invalid_argument when KAVRO_SCALE holds anything but an allowed value.
std::optional<int> RequestedScalePercent();

// The allowed percent nearest to a display's resolution (96 -> 100, 144 -> 150, 192 -> 200).
int ScalePercentForResolution(double pixelsPerInch);

}  // namespace backend
