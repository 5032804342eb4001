/*
 * Picks the player's options out of a program's arguments in one pass and checks only afterwards
 * that they fit together, so --headless may come last. An option given twice keeps its last value.
 */
#include "tools/player/player_command_line.h"

#include "platform/backend/display_scale.h"

std::optional<PlayerRunOptions> ParsePlayerCommandLine(const std::vector<std::string>& args, std::string* error) {
  PlayerRunOptions o;
  bool needsHeadless = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Null for an argument that is not one of these three; if no other branch knows it either, it
    // is passed over without an error.
    std::string* value = arg == "--png" ? &o.png : arg == "--play" ? &o.script : arg == "--out" ? &o.outDir : nullptr;
    if (arg == "--scale") {
      if (i + 1 == args.size() || args[i + 1].empty()) {
        if (error) *error = arg + " needs a value";
        return std::nullopt;
      }
      // Stepping i over the value keeps it from being read as an option. The flag for --headless
      // is not set, since scaling works without it.
      o.scalePercent = backend::ParseScalePercent(args[++i]);
      if (!o.scalePercent) {
        if (error) *error = backend::ScaleError("--scale", args[i]);
        return std::nullopt;
      }
    } else if (arg == "--headless") {
      o.headless = true;
    } else if (arg == "--strict") {
      o.strict = true;
      needsHeadless = true;
    } else if (value != nullptr) {
      if (i + 1 == args.size() || args[i + 1].empty()) {
        if (error) *error = arg + " needs a value";
        return std::nullopt;
      }
      *value = args[++i];
      needsHeadless = true;
    }
  }
  if (needsHeadless && !o.headless) {
    if (error) *error = "--png, --play, --out and --strict need --headless";
    return std::nullopt;
  }
  return o;
}

std::string PlayerUsage(const std::string& program) {
  return "usage: " + program +
         " [--scale 1|1.25|1.5|2] [--headless [--png FILE] [--play SCRIPT [--out DIR]] [--strict]]";
}
