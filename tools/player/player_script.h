// The interpreter of one input script. It never runs the message loop itself: each Step runs the
// script's commands up to one that gives the loop something to do and returns, so the commands
// that follow feed whichever loop waits next, a modal one included (player_session.h drives it).
#pragma once

#include <iosfwd>
#include <memory>
#include <string>

#include "tools/player/player.h"

namespace backend {
class HeadlessBackend;
}

enum class PlayerTurn {
  Input,  // input is queued for the loop
  Loop,   // the loop is to run what is due (time moved on, or the script asked for a pump)
  Done,   // the script ended, or stopped at an error (Status() is then 1)
};

class PlayerScript {
 public:
  PlayerScript(const std::string& scriptText, backend::HeadlessBackend& headless, std::ostream& out, std::ostream& err,
               const PlayerOptions& options);
  ~PlayerScript();
  PlayerScript(const PlayerScript&) = delete;
  PlayerScript& operator=(const PlayerScript&) = delete;

  // To be called while every message loop has handled what it had.
  PlayerTurn Step();
  // 0 while the script runs and after it went through; 1 after an error.
  int Status() const;
  // The number of the line that ran last, 0 before the first.
  int LastLine() const;
  // The number of the next line with a command, 0 when none is left.
  int NextLine() const;
  // Reports `message` for `line` on the error stream; the status becomes 1.
  void Fail(int line, const std::string& message);

 private:
  class Impl;
  std::unique_ptr<Impl> FImpl;
};
