// What the user does to a list box: presses and drags, keys, typing, the wheel and the scroll bar.
#pragma once

#include "platform/controls/listbox/list_box_state.h"

namespace listbox {

inline constexpr UINT_PTR kAutoScrollTimerId = 0x4C42;
inline constexpr UINT kAutoScrollIntervalMs = 50;
inline constexpr DWORD kTypeAheadMs = 1000;
inline constexpr int kWheelRows = 3;

void OnButtonDown(ListBoxState& s, POINT pt, WPARAM keys, bool doubleClick);
void OnMouseMove(ListBoxState& s, POINT pt);
void OnButtonUp(ListBoxState& s);
void OnAutoScrollTimer(ListBoxState& s);
// The press ends without a release (capture lost, focus gone, window disabled).
void EndTracking(ListBoxState& s);

void OnKeyDown(ListBoxState& s, WPARAM vk);
void OnChar(ListBoxState& s, WPARAM ch);
void OnWheel(ListBoxState& s, int delta);
void OnVScroll(ListBoxState& s, WORD code);

}  // namespace listbox
