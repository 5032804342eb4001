#include "tools/player/player_command_line.h"

std::optional<PlayerRunOptions> ParsePlayerCommandLine(const std::vector<std::string>& args, std::string* error) {
  PlayerRunOptions o;
  bool needsHeadless = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    std::string* value = arg == "--png" ? &o.png : arg == "--play" ? &o.script : arg == "--out" ? &o.outDir : nullptr;
    if (arg == "--headless") {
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
  return "usage: " + program + " [--headless [--png FILE] [--play SCRIPT [--out DIR]] [--strict]]";
}
