#include "tools/player/player_session.h"

#include <ostream>
#include <stdexcept>

#include "library/forms/application.h"
#include "platform/backend/headless/headless_backend.h"
#include "platform/platform.h"
#include "tools/player/player_modal_targets.h"

namespace {

// Turns of a loop that waits on after the end: the first go to loops that took WM_QUIT without
// ending; this many mean that nothing ends the run.
constexpr int kMaxTurnsAfterEnd = 100;

}  // namespace

PlayerSession::PlayerSession(std::unique_ptr<PlayerScript> script, backend::HeadlessBackend& headless,
                             std::ostream& err, std::function<void(int status)> ended)
    : FScript(std::move(script)), FHeadless(headless), FErr(err), FOnEnded(std::move(ended)) {}

bool PlayerSession::Turn() {
  if (FEnded) {
    EndAgain();
    return true;
  }
  NoteModalLoop();
  switch (FScript->Step()) {
    case PlayerTurn::Input:
      return true;
    case PlayerTurn::Loop:
      // Back to the loop, which then runs the timers that fell due before it waits again.
      FHeadless.Wake();
      return true;
    case PlayerTurn::Done:
      End();
      return true;
  }
  return true;
}

void PlayerSession::NoteModalLoop() {
  const std::string modal = DescribeModalLoop();
  if (modal != FModalLoop) FModalLine = FScript->LastLine();
  FModalLoop = modal;
}

void PlayerSession::End() {
  FEnded = true;
  NoteModalLoop();
  if (!FModalLoop.empty()) {
    if (FScript->Status() == 0) {
      const int line = FModalLine > 0 ? FModalLine : FScript->LastLine();
      FScript->Fail(line, "the script ended inside a modal loop" +
                              std::string(FModalLine > 0 ? " that this line opened" : "") + ": " + FModalLoop +
                              " still waits for input");
    }
    FUnwinding = true;
    PostQuitMessage(FScript->Status());
  } else {
    FOnEnded(FScript->Status());
  }
  FHeadless.Wake();
}

void PlayerSession::EndAgain() {
  if (++FTurnsAfterEnd > kMaxTurnsAfterEnd) {
    const std::string modal = DescribeModalLoop();
    throw std::runtime_error("line " + std::to_string(FScript->LastLine()) + ": the run does not end: a message loop" +
                             (modal.empty() ? "" : " of " + modal) + " still waits for input after the script ended");
  }
  if (FUnwinding) {
    PostQuitMessage(FScript->Status());
  } else {
    FOnEnded(FScript->Status());
  }
  FHeadless.Wake();
}

void PlayerSession::ProgramEnded() {
  if (FEnded) return;
  FEnded = true;
  const int next = FScript->NextLine();
  FScript->Fail(next > 0 ? next : FScript->LastLine(),
                next > 0 ? "the program ended before this line was played" : "the program ended inside this line");
}

int PlayInCallersLoop(const std::string& scriptText, backend::HeadlessBackend& headless, std::ostream& out,
                      std::ostream& err, const PlayerOptions& options) {
  // A message that makes the loop that waits return, so that this loop can see the end.
  PlayerSession session(std::make_unique<PlayerScript>(scriptText, headless, out, err, options), headless, err,
                        [](int) { PostMessage(nullptr, WM_NULL, 0, 0); });
  headless.SetIdleHandler([&session] { return session.Turn(); });
  struct ResetIdleHandler {
    backend::HeadlessBackend& headless;
    ~ResetIdleHandler() { headless.SetIdleHandler(nullptr); }
  } reset{headless};
  while (!session.Ended()) {
    if (Application != nullptr) {
      if (Application->Terminated()) {
        session.ProgramEnded();
        break;
      }
      Application->HandleMessage();
      continue;
    }
    MSG msg;
    const BOOL got = GetMessage(&msg, nullptr, 0, 0);
    if (got <= 0) {
      if (got == 0) PostQuitMessage(static_cast<int>(msg.wParam));  // the caller's loop is to see it too
      session.ProgramEnded();
      break;
    }
    TranslateMessage(&msg);
    DispatchMessage(&msg);
  }
  // The WM_QUIT that ended the modal loops was the player's own, not the caller's.
  MSG msg;
  if (session.Unwound() && PeekMessage(&msg, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE) && msg.message == WM_QUIT) {
    PeekMessage(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
  }
  return session.Status();
}
