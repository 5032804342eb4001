/*
 * Turns keys, typed characters and wheel turns into a new item index, which goes to
 * UserSelectItem. Keys and characters start from the highlight while the list is dropped and from
 * the selection while it is closed. The key handler returns whether the key was used, so the
 * caller knows whether to pass it on.
 */
#include "platform/controls/combobox/combo_box_keys.h"

#include <algorithm>

#include "platform/controls/combobox/combo_box_dropdown.h"
#include "platform/controls/combobox/combo_box_selection.h"
#include "platform/controls/listbox/list_box.h"
#include "platform/core/win_api.h"
#include "platform/text/utf8.h"

namespace combobox {
namespace {

int Count(const ComboBoxState& s) {
  return static_cast<int>(SendMessage(s.list, LB_GETCOUNT, 0, 0));
}

bool Toggle(ComboBoxState& s) {
  return s.dropped ? CloseUp(s, CloseReason::kChoose) : DropDown(s);
}

// Where a navigation key moves from `current`; false for keys that do not navigate here.
bool KeyTarget(const ComboBoxState& s, WPARAM vk, int current, int* target) {
  // One row less than minVisible, so a row of context remains: 30 gives a step of 29, and 1 still
  // gives 1.
  int page = std::max(1, s.minVisible - 1);
  bool all = s.dropped || IsDropDownList(s);  // an edit keeps Home/End and the sideways arrows
  switch (vk) {
    // With nothing selected (-1), either direction lands on item 0. Results may fall outside the
    // list here; HandleComboKey clamps them.
    case VK_UP:
      *target = current < 0 ? 0 : current - 1;
      return true;
    case VK_DOWN:
      *target = current < 0 ? 0 : current + 1;
      return true;
    case VK_LEFT:
      *target = current < 0 ? 0 : current - 1;
      return IsDropDownList(s);
    case VK_RIGHT:
      *target = current < 0 ? 0 : current + 1;
      return IsDropDownList(s);
    case VK_PRIOR:
      *target = current < 0 ? 0 : current - page;
      return all;
    case VK_NEXT:
      *target = current < 0 ? 0 : current + page;
      return all;
    case VK_HOME:
      *target = 0;
      return all;
    case VK_END:
      *target = Count(s) - 1;
      return all;
    default:
      return false;
  }
}

}  // namespace

bool HandleComboKey(ComboBoxState& s, UINT msg, WPARAM vk) {
  if (msg == WM_SYSKEYDOWN) {
    if (vk != VK_DOWN && vk != VK_UP) return false;
    Toggle(s);
    return true;
  }
  if (msg != WM_KEYDOWN) return false;
  if (vk == VK_F4) {
    Toggle(s);
    return true;
  }
  if (vk == VK_ESCAPE || vk == VK_RETURN) {
    if (!s.dropped) return false;
    // Set before closing, so that the WM_CHAR made from this same key press can be recognised once
    // the list is shut.
    s.swallowChar = true;
    CloseUp(s, vk == VK_RETURN ? CloseReason::kChoose : CloseReason::kCancel);
    return true;
  }
  int current = s.dropped ? Highlighted(s) : s.selected;
  int target = 0;
  if (!KeyTarget(s, vk, current, &target)) return false;
  int count = Count(s);
  // An empty list still uses up the key; the clamp below needs a count of at least 1.
  if (count == 0) return true;
  target = std::clamp(target, 0, count - 1);
  if (s.dropped) SetHighlight(s, target);
  UserSelectItem(s, target);
  return true;
}

void HandleComboChar(ComboBoxState& s, WPARAM ch) {
  if (!IsDropDownList(s) || !ItemsHaveText(s) || ch < 0x20 || ch == 0x7F) return;
  std::string letter;
  text::AppendUtf8(letter, static_cast<char32_t>(ch));
  int current = s.dropped ? Highlighted(s) : s.selected;
  // The search begins after `current` and wraps round, so repeating a letter steps through the
  // items that share it.
  LRESULT found =
      SendMessage(s.list, LB_FINDSTRING, static_cast<WPARAM>(current), reinterpret_cast<LPARAM>(letter.c_str()));
  if (found == LB_ERR) return;
  if (s.dropped) SetHighlight(s, static_cast<int>(found));
  UserSelectItem(s, static_cast<int>(found));
}

void HandleComboWheel(ComboBoxState& s, WPARAM wParam, LPARAM lParam) {
  if (s.dropped) {
    SendMessage(s.list, WM_MOUSEWHEEL, wParam, lParam);
    return;
  }
  // Small deltas add up until they make a full notch: with WHEEL_DELTA 120, turns of 50 and 80
  // give one notch and leave 10.
  s.wheelRemainder += GET_WHEEL_DELTA_WPARAM(wParam);
  int notches = s.wheelRemainder / WHEEL_DELTA;
  s.wheelRemainder -= notches * WHEEL_DELTA;
  int count = Count(s);
  if (notches == 0 || count == 0) return;
  int target = std::clamp((s.selected < 0 ? 0 : s.selected) - notches, 0, count - 1);
  UserSelectItem(s, target);
}

}  // namespace combobox
