// The screen's scale: the factors a user may give, where they come from, and what the headless
// screen makes of them.
#include "platform/backend/display_scale.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/backend/headless/headless_backend.h"

namespace backend {
namespace {

// Sets or clears an environment variable for one scope, and the start-up's request with it.
class ScaleEnvironment {
 public:
  explicit ScaleEnvironment(const char* scale, const char* size = nullptr) {
    Set("KAVRO_SCALE", scale);
    Set("KAVRO_HEADLESS_SIZE", size);
  }
  ~ScaleEnvironment() {
    ::unsetenv("KAVRO_SCALE");
    ::unsetenv("KAVRO_HEADLESS_SIZE");
    RequestScalePercent(std::nullopt);
  }

 private:
  static void Set(const char* name, const char* value) {
    if (value) {
      ::setenv(name, value, 1);
    } else {
      ::unsetenv(name);
    }
  }
};

TEST(DisplayScale, TakesTheFourFactorsAndNothingElse) {
  const std::pair<const char*, std::optional<int>> table[] = {
      {"1", 100},
      {"1.0", 100},
      {"1.25", 125},
      {"1.5", 150},
      {"1.50", 150},
      {"2", 200},
      {"2.00", 200},
      {"", std::nullopt},
      {"0", std::nullopt},
      {"3", std::nullopt},
      {"1.3", std::nullopt},
      {"1.", std::nullopt},
      {".5", std::nullopt},
      {"1.250", std::nullopt},
      {"+2", std::nullopt},
      {" 2", std::nullopt},
      {"2x", std::nullopt},
      {"200%", std::nullopt},
      {"1e0", std::nullopt},
      {"10", std::nullopt},
  };
  for (const auto& [text, percent] : table) EXPECT_EQ(ParseScalePercent(text), percent) << "'" << text << "'";
}

TEST(DisplayScale, TheStartUpsRequestWinsOverTheEnvironment) {
  const ScaleEnvironment env("1.5");
  EXPECT_EQ(RequestedScalePercent(), 150);
  RequestScalePercent(200);
  EXPECT_EQ(RequestedScalePercent(), 200);
  RequestScalePercent(std::nullopt);
  ::unsetenv("KAVRO_SCALE");
  EXPECT_EQ(RequestedScalePercent(), std::nullopt);
  EXPECT_THROW(RequestScalePercent(130), std::invalid_argument);
}

TEST(DisplayScale, AWrongEnvironmentIsRefusedWithWhatWasGiven) {
  const ScaleEnvironment env("1.3");
  try {
    RequestedScalePercent();
    FAIL() << "KAVRO_SCALE=1.3 was taken";
  } catch (const std::invalid_argument& e) {
    EXPECT_EQ(std::string(e.what()), "KAVRO_SCALE must be 1, 1.25, 1.5 or 2, not '1.3'");
  }
  EXPECT_THROW(HeadlessBackend(), std::invalid_argument);
}

TEST(DisplayScale, TheHeadlessScreenGrowsWithTheScale) {
  // The caption bar grows with the scale (18 pixels at 1, rounded); the 3-pixel border does not.
  const std::tuple<const char*, const char*, Rect, int, int> table[] = {
      {nullptr, nullptr, {0, 0, 1024, 768}, 96, 18}, {"1.25", nullptr, {0, 0, 1280, 960}, 120, 23},
      {"1.5", nullptr, {0, 0, 1536, 1152}, 144, 27}, {"2", nullptr, {0, 0, 2048, 1536}, 192, 36},
      {"2", "800x600", {0, 0, 800, 600}, 192, 36},  // a size given is the size
  };
  for (const auto& [scale, size, bounds, pixelsPerInch, caption] : table) {
    const ScaleEnvironment env(scale, size);
    SCOPED_TRACE(std::string(scale ? scale : "unset") + " " + (size ? size : ""));
    const HeadlessBackend headless;
    EXPECT_EQ(headless.ScreenBounds(), bounds);
    EXPECT_EQ(headless.PixelsPerInch(), pixelsPerInch);
    const Insets in = headless.FrameInsets(kSurfaceCaption);
    EXPECT_EQ(in.top, 3 + caption);
    EXPECT_EQ(in.left, 3);
    EXPECT_EQ(in.bottom, 3);
  }
}

TEST(DisplayScale, ADisplaysResolutionGoesToTheNearestFactor) {
  const std::pair<double, int> table[] = {{0, 100},   {-5, 100},  {72, 100},  {96, 100},  {105, 100}, {115, 125},
                                          {120, 125}, {144, 150}, {160, 150}, {180, 200}, {192, 200}, {288, 200}};
  for (const auto& [pixelsPerInch, percent] : table) {
    EXPECT_EQ(ScalePercentForResolution(pixelsPerInch), percent) << pixelsPerInch;
  }
}

}  // namespace
}  // namespace backend
