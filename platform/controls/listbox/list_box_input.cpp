/*
 * Turns mouse, keyboard, wheel and scroll bar input into changes of the selection, caret and top
 * row held in one ListBoxState. Presses, drags and keys that select go through UserSelect, which
 * applies the rule of the selection mode, moves the caret and then tells the parent. A press opens
 * a tracking phase with mouse capture and a timer, which the move and timer handlers rely on until
 * EndTracking closes it. A message to the parent may destroy the list and its state, so the order
 * of notifying and touching the state matters throughout.
 */
#include "platform/controls/listbox/list_box_input.h"

#include <algorithm>
#include <string>

#include "platform/controls/listbox/list_box.h"
#include "platform/controls/listbox/list_box_selection.h"
#include "platform/controls/listbox/list_box_view.h"
#include "platform/controls/scrollbar/scroll_bar.h"
#include "platform/core/win_api.h"
#include "platform/text/utf8.h"

namespace listbox {
namespace {

// The high bit of GetKeyState says the key is down; the low bit is only the toggle state, so it is
// masked out.
bool KeyDown(int vk) {
  return (GetKeyState(vk) & 0x8000) != 0;
}

// Moves the selection the way a click or a key does; sends LBN_SELCHANGE when it changed.
// Returns whether the list box still exists.
bool UserSelect(ListBoxState& s, int index, bool extend, bool toggle) {
  // An index outside the items, or a list with LBS_NOSEL, moves the caret at most, and the parent
  // is not notified.
  if (!s.items.Contains(index) || (s.style & LBS_NOSEL) != 0) {
    SetCaret(s, index, true);
    return true;
  }
  bool changed = false;
  switch (s.mode) {
    case SelectionMode::kSingle:
      changed = SelectOnly(s, index);
      break;
    case SelectionMode::kMultiple:
      if (toggle) changed = SetItemSelected(s, index, !IsSelected(s, index));
      break;
    case SelectionMode::kExtended:
      // Shift leaves the anchor in place: with the anchor at 3, Shift presses on rows 7 and then 5
      // pass the ranges 3 to 7 and 3 to 5. A press without Shift makes its own row the new anchor.
      if (extend) {
        changed = toggle ? SelectRange(s, s.anchor, index, true) : SelectOnlyRange(s, s.anchor, index);
      } else if (toggle) {
        changed = SetItemSelected(s, index, !IsSelected(s, index));
        s.anchor = index;
      } else {
        changed = SelectOnlyRange(s, index, index);
        s.anchor = index;
      }
      break;
  }
  // The caret moves before the notification because the parent may ask for it in its handler, or
  // destroy the list, after which s must not be touched.
  SetCaret(s, index, true);
  return !changed || Notify(s, LBN_SELCHANGE);
}

// Capture keeps the moves and the release coming when the pointer leaves the window. The timer has
// no callback, so it arrives as WM_TIMER and leads to OnAutoScrollTimer.
void StartTracking(ListBoxState& s) {
  s.tracking = true;
  SetCapture(s.hwnd);
  SetTimer(s.hwnd, kAutoScrollTimerId, kAutoScrollIntervalMs, nullptr);
}

// While dragging, the selection follows the pointer (a multiple-selection list only toggles on
// presses).
void DragTo(ListBoxState& s, int index) {
  if (s.mode == SelectionMode::kMultiple) {
    SetCaret(s, index, true);
    return;
  }
  // Moves within one row stop here. In single mode the row must also be the selected one, since
  // the caret can rest on a row that is not selected.
  if (index == s.caret && (s.mode == SelectionMode::kExtended || index == s.selected)) return;
  UserSelect(s, index, s.mode == SelectionMode::kExtended, false);
}

int CurrentIndex(const ListBoxState& s) {
  return s.mode == SelectionMode::kSingle ? s.selected : s.caret;
}

// The result may lie outside the list; MoveByKey clamps it. With no current item the arrow and
// page keys go to the caret row instead of stepping. A page keeps one row of overlap: with 10 full
// rows and current row 4, VK_NEXT gives 4 + 9 = 13.
int KeyTarget(const ListBoxState& s, WPARAM vk) {
  int count = s.items.Count();
  int current = CurrentIndex(s);
  int page = std::max(1, FullRows(s) - 1);
  switch (vk) {
    case VK_UP:
    case VK_LEFT:
      return current < 0 ? s.caret : current - 1;
    case VK_DOWN:
    case VK_RIGHT:
      return current < 0 ? s.caret : current + 1;
    case VK_PRIOR:
      return current < 0 ? s.caret : current - page;
    case VK_NEXT:
      return current < 0 ? s.caret : current + page;
    case VK_HOME:
      return 0;
    case VK_END:
      return count - 1;
    default:
      return -1;
  }
}

bool IsNavigationKey(WPARAM vk) {
  return vk == VK_UP || vk == VK_DOWN || vk == VK_LEFT || vk == VK_RIGHT || vk == VK_PRIOR || vk == VK_NEXT ||
         vk == VK_HOME || vk == VK_END;
}

// LBS_WANTKEYBOARDINPUT: the parent's answer -2 ends the key, -1 lets it work as usual, an index
// moves there instead.
bool AskParent(ListBoxState& s, UINT msg, WPARAM key, int* index) {
  // The handle is copied because the state may be deleted during SendMessage. False covers both a
  // key the parent has dealt with and a list that is gone, so callers return without touching s.
  HWND parent = GetParent(s.hwnd);
  HWND hwnd = s.hwnd;
  LRESULT answer =
      parent != nullptr ? SendMessage(parent, msg, MAKEWPARAM(key, s.caret), reinterpret_cast<LPARAM>(hwnd)) : -1;
  if (IsWindow(hwnd) == FALSE || answer == -2) return false;
  *index = static_cast<int>(answer);
  return true;
}

void MoveByKey(ListBoxState& s, int target) {
  if (s.items.Count() == 0) return;
  target = std::clamp(target, 0, s.items.Count() - 1);
  bool ctrl = KeyDown(VK_CONTROL);
  bool shift = KeyDown(VK_SHIFT);
  // These cases move the caret without selecting; Space then toggles the caret's row in OnKeyDown.
  if (s.mode == SelectionMode::kMultiple || (s.mode == SelectionMode::kExtended && ctrl && !shift)) {
    SetCaret(s, target, true);
    return;
  }
  UserSelect(s, target, shift, false);
}

}  // namespace

void OnButtonDown(ListBoxState& s, POINT pt, WPARAM keys, bool doubleClick) {
  HWND hwnd = s.hwnd;
  // Taking the focus notifies the parent through OnFocus, and its handler may destroy the list.
  if (GetFocus() != hwnd) {
    SetFocus(hwnd);
    if (IsWindow(hwnd) == FALSE) return;
  }
  ItemHit hit = ItemAt(s, pt);
  if (s.items.Count() > 0) {
    bool extend = (keys & MK_SHIFT) != 0;
    bool toggle = s.mode == SelectionMode::kMultiple || (keys & MK_CONTROL) != 0;
    if (!UserSelect(s, hit.index, extend, toggle)) return;
  }
  StartTracking(s);
  if (doubleClick) {
    RECT client = ClientRectOf(s);
    if (PtInRect(&client, pt) != FALSE) Notify(s, LBN_DBLCLK);
  }
}

void OnMouseMove(ListBoxState& s, POINT pt) {
  if (!s.tracking || s.items.Count() == 0) return;
  RECT client = ClientRectOf(s);
  // Above and below the list the timer scrolls; here the pointer only picks rows in view.
  if (pt.y < client.top || pt.y >= client.bottom) return;
  DragTo(s, ItemAt(s, pt).index);
}

void OnButtonUp(ListBoxState& s) {
  EndTracking(s);
}

void EndTracking(ListBoxState& s) {
  if (!s.tracking) return;
  // The flag is cleared before ReleaseCapture because that sends WM_CAPTURECHANGED, which leads
  // back here; the nested call then ends at the test above.
  s.tracking = false;
  KillTimer(s.hwnd, kAutoScrollTimerId);
  if (GetCapture() == s.hwnd) ReleaseCapture();
}

void OnAutoScrollTimer(ListBoxState& s) {
  if (!s.tracking || s.items.Count() == 0) return;
  // The cursor is polled because a pointer held still outside the window produces no mouse moves.
  POINT pt{};
  GetCursorPos(&pt);
  ScreenToClient(s.hwnd, &pt);
  RECT client = ClientRectOf(s);
  if (pt.y < client.top && s.caret > 0) {
    DragTo(s, std::min(s.caret, s.top) - 1);
  } else if (pt.y >= client.bottom && s.caret < s.items.Count() - 1) {
    DragTo(s, std::max(s.caret, s.top + FullRows(s) - 1) + 1);
  }
}

void OnKeyDown(ListBoxState& s, WPARAM vk) {
  int target = -1;
  if ((s.style & LBS_WANTKEYBOARDINPUT) != 0) {
    int answer = -1;
    if (!AskParent(s, WM_VKEYTOITEM, vk, &answer)) return;
    if (answer >= 0) {
      MoveByKey(s, answer);
      return;
    }
  }
  if (IsNavigationKey(vk)) {
    target = KeyTarget(s, vk);
    MoveByKey(s, target);
    return;
  }
  if (vk == VK_SPACE && s.items.Contains(s.caret)) {
    if (s.mode == SelectionMode::kMultiple || (s.mode == SelectionMode::kExtended && KeyDown(VK_CONTROL))) {
      UserSelect(s, s.caret, false, true);
    }
  }
}

void OnChar(ListBoxState& s, WPARAM ch) {
  if ((s.style & LBS_WANTKEYBOARDINPUT) != 0 && s.items.kind() != ListItems::Kind::kStrings) {
    int answer = -1;
    if (!AskParent(s, WM_CHARTOITEM, ch, &answer)) return;
    if (answer >= 0) MoveByKey(s, answer);
    return;
  }
  if (s.items.kind() != ListItems::Kind::kStrings || ch < 0x20 || ch == 0x7F) return;
  DWORD now = GetMessageTime();
  // The unsigned difference stays right when the millisecond clock wraps: from 0xFFFFFF00 to 0x100
  // gives 0x200, or 512 ms.
  bool continuing = !s.typed.empty() && now - s.lastTypeTime <= kTypeAheadMs;
  if (!continuing) s.typed.clear();
  s.lastTypeTime = now;
  text::AppendUtf8(s.typed, static_cast<char32_t>(ch));
  // A new search starts after the current item; a longer prefix may still match the current one.
  int current = CurrentIndex(s);
  int after = continuing ? current - 1 : current;
  int found = s.items.Find(after, s.typed, 0, false);
  if (found >= 0) MoveByKey(s, found);
}

void OnWheel(ListBoxState& s, int delta) {
  // Fine-grained wheels send parts of a notch, so the rest is carried over. With WHEEL_DELTA at
  // 120, two deltas of 80 give no notch, then one notch with 40 left. A positive delta scrolls
  // towards the first row.
  s.wheelRemainder += delta;
  int notches = s.wheelRemainder / WHEEL_DELTA;
  s.wheelRemainder -= notches * WHEEL_DELTA;
  if (notches != 0) SetTop(s, s.top - notches * kWheelRows);
}

void OnVScroll(ListBoxState& s, WORD code) {
  int rows = FullRows(s);
  switch (code) {
    case SB_LINEUP:
      SetTop(s, s.top - 1);
      break;
    case SB_LINEDOWN:
      SetTop(s, s.top + 1);
      break;
    case SB_PAGEUP:
      SetTop(s, s.top - rows);
      break;
    case SB_PAGEDOWN:
      SetTop(s, s.top + rows);
      break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: {
      // The 16 bits of the message cannot carry the positions of a long list.
      SCROLLINFO si;
      si.fMask = SIF_TRACKPOS;
      if (GetScrollInfo(s.hwnd, SB_VERT, &si) != FALSE) SetTop(s, si.nTrackPos);
      break;
    }
    case SB_TOP:
      SetTop(s, 0);
      break;
    case SB_BOTTOM:
      SetTop(s, MaxTop(s));
      break;
    default:
      break;
  }
}

}  // namespace listbox
