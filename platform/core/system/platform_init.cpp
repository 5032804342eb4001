// The backend the core runs on, and tearing everything down.
#include "platform/core/system/platform_init.h"

#include <utility>
#include <vector>

#include "platform/core/focus/caret.h"
#include "platform/core/focus/focus_activation.h"
#include "platform/core/input/cursor.h"
#include "platform/core/input/input_routing.h"
#include "platform/core/input/key_state.h"
#include "platform/core/input/key_text.h"
#include "platform/core/messages/hooks.h"
#include "platform/core/messages/message_queue.h"
#include "platform/core/messages/timers.h"
#include "platform/core/paint/dc_registry.h"
#include "platform/core/win_api.h"
#include "platform/core/windows/window.h"
#include "platform/gdi/gdi_extensions.h"

namespace platform {
namespace core {
void ResetClipboard();
// KAVRO_FONT_SMOOTHING: on (also when unset) or off; throws std::invalid_argument for anything else.
bool FontSmoothingFromEnvironment();
}  // namespace core

namespace {

// Null before the first Install and again after Shutdown; CurrentBackend then fills it on demand.
std::unique_ptr<backend::Backend>& Installed() {
  static std::unique_ptr<backend::Backend> b;
  return b;
}

// The screen's size and resolution are handed to the drawing layer here, once per backend. A null
// backend skips that and leaves the slot empty for CurrentBackend to fill.
void Install(std::unique_ptr<backend::Backend> b) {
  // Refused before anything changes, so that a wrong setting leaves the platform as it was.
  const bool smooth = core::FontSmoothingFromEnvironment();
  Installed() = std::move(b);
  if (Installed()) {
    const backend::Rect screen = Installed()->ScreenBounds();
    gdi::SetScreenInfoSize(screen.w, screen.h);
    gdi::SetScreenPixelsPerInch(Installed()->PixelsPerInch());
    gdi::SetFontSmoothing(smooth);
  }
}

// Destroys the top-level windows until none is left (a destroy handler may create new ones).
void DestroyAllWindows() {
  using namespace core;
  // The limit keeps a handler that creates a new window on every destroy from looping forever.
  for (int round = 0; round < 16; ++round) {
    std::vector<HWND> tops;
    // Handles are copied first because destroying windows changes the list being walked.
    for (const Window* t : Desktop()->children) tops.push_back(t->handle);
    if (tops.empty()) return;
    for (auto it = tops.rbegin(); it != tops.rend(); ++it) DestroyWindow(*it);
  }
}

std::function<void()>& ShutdownCheck() {
  static std::function<void()> check;
  return check;
}

}  // namespace

void SetBackend(std::unique_ptr<backend::Backend> b) {
  if (Installed()) Shutdown();
  Install(std::move(b));
}

// The reference holds only until the next Shutdown or SetBackend, so fetch it again for each use.
backend::Backend& CurrentBackend() {
  if (!Installed()) Install(backend::CreateDefaultBackend());
  return *Installed();
}

LiveObjects CountLiveObjects() {
  constexpr int kClassesNamed = 8;
  LiveObjects live;
  const std::vector<HWND> windows = core::AllWindows();
  live.windows = static_cast<int>(windows.size());
  // At most eight classes are named: ten windows give eight names followed by ", ...", while the
  // count still says ten.
  for (int i = 0; i < live.windows && i < kClassesNamed; ++i) {
    live.windowClasses += (i > 0 ? ", " : "") + GetClassNameOf(windows[static_cast<std::size_t>(i)]);
  }
  if (live.windows > kClassesNamed) live.windowClasses += ", ...";
  live.hooks = core::LiveHookCount();
  live.timers = core::LiveTimerCount();
  return live;
}

void SetShutdownCheck(std::function<void()> check) {
  ShutdownCheck() = std::move(check);
}

void Shutdown() {
  using namespace core;
  // The slot is emptied before the check runs, so the check runs once, even if it calls Shutdown
  // itself.
  if (auto check = std::exchange(ShutdownCheck(), nullptr)) check();
  // Windows go first, while timers, hooks, focus state and the backend still exist for their
  // destroy handlers. The window table is reset only after the other core state.
  if (Installed()) DestroyAllWindows();
  ResetTimers();
  ResetHooks();
  ResetCaret();
  ResetDCs();
  ResetMessageQueue();
  ResetFocusState();
  ResetInputRouting();
  ResetKeyState();
  ResetKeyText();
  ResetCursor();
  ResetClipboard();
  ResetWindowTable();
  // The backend goes last: if a step above called CurrentBackend after it was dropped, a new
  // default backend would be installed in the middle of the teardown.
  Installed().reset();
}

}  // namespace platform
