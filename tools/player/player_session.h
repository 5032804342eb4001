// A script played at the moments the program's message loops wait for input: the headless
// screen's idle handler gives the script a turn, so each command runs once the loop that waits
// has handled everything before it, whether that is the program's own loop or a modal one that an
// earlier command opened (a message box, a modal form, a popup menu).
//
// A script that ends while a modal loop still runs has left the run stuck there: the session
// reports the line that opened the loop, and ends every loop with WM_QUIT and the status 1.
#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>

#include "tools/player/player_script.h"

class PlayerSession {
 public:
  // `ended` is called with the status when the script has ended outside any modal loop; it is to
  // give the loop that waits a message that ends it. It is called again should that loop wait on.
  PlayerSession(std::unique_ptr<PlayerScript> script, backend::HeadlessBackend& headless, std::ostream& err,
                std::function<void(int status)> ended);

  // The idle handler's turn: true, as the loop always gets something to do. Throws when loops keep
  // waiting long after the script ended, as nothing could end the run then.
  bool Turn();
  bool Ended() const { return FEnded; }
  // Whether the end had to close modal loops with WM_QUIT.
  bool Unwound() const { return FUnwinding; }
  int Status() const { return FScript->Status(); }
  int LastLine() const { return FScript->LastLine(); }
  // The program's loops ended by themselves: an error unless the script had ended too.
  void ProgramEnded();

 private:
  void NoteModalLoop();
  void End();
  void EndAgain();

  std::unique_ptr<PlayerScript> FScript;
  backend::HeadlessBackend& FHeadless;
  std::ostream& FErr;
  std::function<void(int)> FOnEnded;
  std::string FModalLoop;  // the innermost modal loop at the last turn
  int FModalLine = 0;      // the line after which it was first seen
  bool FEnded = false;
  bool FUnwinding = false;  // WM_QUIT ends the modal loops that the script left open
  int FTurnsAfterEnd = 0;
};

// Plays the script in a loop of the caller's own (RunPlayerScript).
int PlayInCallersLoop(const std::string& scriptText, backend::HeadlessBackend& headless, std::ostream& out,
                      std::ostream& err, const PlayerOptions& options);
