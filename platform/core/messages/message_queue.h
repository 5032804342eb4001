// The thread's message queue: posted messages, input messages made from backend events, and the
// backend events taken while waiting.
#pragma once

#include "platform/api/win_types.h"
#include "platform/backend/backend.h"
#include "platform/core/input/key_state.h"

namespace platform::core {

struct InputMessage {
  MSG msg;
  KeyStates keys{};  // the key state once this input happened
};

void QueueInput(const InputMessage& m);
// The next backend event: those taken while waiting first, then the backend's own queue.
bool NextBackendEvent(backend::Event& out);
// Blocks until a backend event arrives or the next timer or caret blink is due; true with an event
// (it stays queued for the next retrieval).
bool WaitForBackendEvent();
// Waits for a backend event until `deadlineMs` without presenting; true with an event (queued).
bool WaitForBackendEventUntil(std::uint64_t deadlineMs);
void DropMessagesFor(HWND hwnd);
void ResetMessageQueue();

}  // namespace platform::core
