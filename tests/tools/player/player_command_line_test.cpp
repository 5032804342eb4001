// The player's options on a program's command line: what it takes, what it leaves to the program
// and what it refuses.
#include "tools/player/player_command_line.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// One command line and what parsing it must give. The fields after valid are compared only for an
// accepted line, so the refused rows just fill them with defaults.
struct Case {
  std::vector<std::string> args;
  bool valid;
  bool headless;
  std::string png;
  std::string script;
  std::string outDir;
  bool strict = false;
  // nullopt stands for no --scale at all, which differs from an explicit 1, expected as 100.
  std::optional<int> scalePercent = std::nullopt;
};

TEST(PlayerCommandLine, TakesItsOptionsAndLeavesTheProgramsAlone) {
  // The rows pin order and dependence: --png is accepted before or after --headless but refused
  // without it, and --strict is refused on its own. A repeated --scale keeps the last value, so
  // 1.5 followed by 1 gives 100.
  const Case cases[] = {
      {{}, true, false, "", "", "."},
      {{"--log"}, true, false, "", "", "."},
      {{"--headless"}, true, true, "", "", "."},
      {{"--headless", "--png", "a.png"}, true, true, "a.png", "", "."},
      {{"--check", "--headless", "--png", "a.png"}, true, true, "a.png", "", "."},
      {{"--headless", "--play", "t.script", "--out", "shots"}, true, true, "", "t.script", "shots"},
      {{"--png", "a.png", "--headless"}, true, true, "a.png", "", "."},
      {{"--png", "a.png"}, false, false, "", "", "."},
      {{"--play", "t.script", "--out", "shots"}, false, false, "", "", "."},
      {{"--headless", "--png"}, false, false, "", "", "."},
      {{"--headless", "--play", ""}, false, false, "", "", "."},
      {{"--headless", "--strict", "--play", "t.script"}, true, true, "", "t.script", ".", true},
      {{"--strict"}, false, false, "", "", "."},
      // The scale holds natively too; its value is one of the four factors.
      {{"--scale", "2"}, true, false, "", "", ".", false, 200},
      {{"--headless", "--scale", "1.25", "--png", "a.png"}, true, true, "a.png", "", ".", false, 125},
      {{"--scale", "1.5", "--scale", "1"}, true, false, "", "", ".", false, 100},
      {{"--scale"}, false, false, "", "", "."},
      {{"--scale", ""}, false, false, "", "", "."},
      {{"--scale", "3"}, false, false, "", "", "."},
      {{"--scale", "150%"}, false, false, "", "", "."},
  };
  for (const Case& c : cases) {
    std::string joined;
    // The brackets keep an empty argument visible in a failure message, as in [--scale] [].
    for (const std::string& a : c.args) joined += " [" + a + "]";
    std::string error;
    const auto options = ParsePlayerCommandLine(c.args, &error);
    // A mismatch ends the test here. Past this line an empty options is a refusal that the row
    // expected, and it must come with a message.
    ASSERT_EQ(options.has_value(), c.valid) << joined << ": " << error;
    if (!options) {
      EXPECT_FALSE(error.empty()) << joined;
      continue;
    }
    EXPECT_EQ(options->headless, c.headless) << joined;
    EXPECT_EQ(options->png, c.png) << joined;
    EXPECT_EQ(options->script, c.script) << joined;
    EXPECT_EQ(options->outDir, c.outDir) << joined;
    EXPECT_EQ(options->strict, c.strict) << joined;
    EXPECT_EQ(options->scalePercent, c.scalePercent) << joined;
  }
}

}  // namespace
