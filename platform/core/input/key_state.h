// Keyboard and mouse button state at three moments: as of the newest event the backend delivered
// (GetAsyncKeyState), as of the newest event turned into messages (what those messages carry), and
// as of the last input message retrieved from the queue (GetKeyState).
#pragma once

#include <array>

#include "platform/api/win_types.h"
#include "platform/backend/backend.h"

namespace platform::core {

// Per virtual key: 0x80 down, 0x01 toggled.
using KeyStates = std::array<BYTE, 256>;

// The backend delivered the event.
void NoteArrivedEvent(const backend::Event& e);
// The event is being turned into messages.
void NoteRoutedEvent(const backend::Event& e);
const KeyStates& RoutedKeys();
void SetRetrievedKeys(const KeyStates& keys);
// The generic key of a side-specific one (VK_LSHIFT -> VK_SHIFT); others stay.
UINT GenericKey(UINT vk);
// MK_ flags from a key state.
WPARAM MouseKeyFlags(const KeyStates& keys);
void ResetKeyState();

}  // namespace platform::core
