// Time, sleeping, the thread, and sound.
#include "platform/core/system/clock.h"

#include <chrono>
#include <thread>

#include "platform/core/messages/message_queue.h"
#include "platform/core/system/platform_init.h"
#include "platform/core/win_api.h"

namespace platform::core {

std::uint64_t NowMs() {
  return CurrentBackend().NowMs();
}

}  // namespace platform::core

// The one GUI thread has a fixed id.
DWORD GetCurrentThreadId() {
  return 1;
}

DWORD GetTickCount() {
  return static_cast<DWORD>(platform::core::NowMs());
}

// Waits on the backend's clock, so a virtual clock advances instead of the program stalling. Events
// that arrive meanwhile stay queued.
void Sleep(DWORD ms) {
  using platform::core::NowMs;
  const std::uint64_t deadline = NowMs() + ms;
  while (NowMs() < deadline) {
    const std::uint64_t before = NowMs();
    if (!platform::core::WaitForBackendEventUntil(deadline) && NowMs() == before) {
      std::this_thread::sleep_for(std::chrono::milliseconds(deadline - before));
      return;
    }
  }
}

BOOL MessageBeep(UINT type) {
  platform::CurrentBackend().Beep(type);
  return TRUE;
}
