// Keyboard and mouse button state: the newest (async) state, and the state as of the last input
// message retrieved from the queue (what GetKeyState answers).
#pragma once

#include <array>

#include "platform/backend/backend.h"
#include "platform/core/win_types.h"

namespace platform::core {

// Per virtual key: 0x80 down, 0x01 toggled.
using KeyStates = std::array<BYTE, 256>;

const KeyStates& AsyncKeys();
// Applies a backend input event to the async state.
void TrackInputEvent(const backend::Event& e);
void SetRetrievedKeys(const KeyStates& keys);
bool AsyncDown(UINT vk);
// The generic key of a side-specific one (VK_LSHIFT -> VK_SHIFT); others stay.
UINT GenericKey(UINT vk);
// MK_ flags from a key state.
WPARAM MouseKeyFlags(const KeyStates& keys);
void ResetKeyState();

}  // namespace platform::core
