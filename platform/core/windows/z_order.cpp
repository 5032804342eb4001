/*
 * Keeps each parent's child list in stacking order, front of the list on top, and makes the
 * backend surfaces follow it. Top-level windows form two bands, topmost before ordinary, and an
 * insertion first picks a place in the right band and then repairs the owner order. When
 * PlaceInZOrder or KeepAboveOwner changes the order, surfaces are raised again from the lowest
 * changed place upward. A window needs its parent set before it is linked.
 */
#include "platform/core/windows/z_order.h"

#include <algorithm>

#include "platform/core/paint/top_level_surface.h"

namespace platform::core {
namespace {

bool Topmost(const Window* w) {
  return IsTopLevel(w) && (w->exStyle & WS_EX_TOPMOST);
}

// Returns the list's size when the window is not in it.
std::size_t IndexOf(const std::vector<Window*>& list, const Window* w) {
  return static_cast<std::size_t>(std::find(list.begin(), list.end(), w) - list.begin());
}

// Index of the first window that is not topmost: the top of the ordinary band.
std::size_t TopOfOrdinaryBand(const std::vector<Window*>& list) {
  std::size_t i = 0;
  while (i < list.size() && Topmost(list[i])) ++i;
  return i;
}

std::size_t BandTop(const std::vector<Window*>& list, const Window* w) {
  return Topmost(w) ? 0 : TopOfOrdinaryBand(list);
}

bool Owns(const Window* owner, const Window* w) {
  // Follows the whole owner chain, so indirect ownership counts, but a window does not own itself.
  for (const Window* o = w->owner; o; o = o->owner) {
    if (o == owner) return true;
  }
  return false;
}

// Owned windows that ended up below `w` move just above it, in their order; and `w` itself goes
// above its owner.
void KeepOwnedAbove(std::vector<Window*>& list, Window* w) {
  if (w->owner) {
    const std::size_t me = IndexOf(list, w);
    const std::size_t owner = IndexOf(list, w->owner);
    // A larger index is lower on the screen. With W owned by O in [A, O, B, W], W goes from index
    // 3 to index 1, giving [A, W, O, B]; erasing first is harmless because O sits before W.
    if (owner < me) {
      list.erase(list.begin() + static_cast<std::ptrdiff_t>(me));
      list.insert(list.begin() + static_cast<std::ptrdiff_t>(owner), w);
    }
  }
  // The owned windows are gathered before any is removed, which keeps their relative order, and
  // w's index is looked up again after the removals.
  std::vector<Window*> below;
  for (std::size_t i = IndexOf(list, w) + 1; i < list.size(); ++i) {
    if (Owns(w, list[i])) below.push_back(list[i]);
  }
  for (Window* o : below) list.erase(std::find(list.begin(), list.end(), o));
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(IndexOf(list, w)), below.begin(), below.end());
}

}  // namespace

void LinkWindow(Window* w, LinkAt at) {
  auto& list = w->parent->children;
  if (at == LinkAt::Bottom && !IsTopLevel(w)) {
    list.push_back(w);
    return;
  }
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(BandTop(list, w)), w);
  if (IsTopLevel(w)) KeepOwnedAbove(list, w);
}

void UnlinkWindow(Window* w) {
  if (!w->parent) return;
  auto& list = w->parent->children;
  // Removing a window that is not in the list does nothing.
  list.erase(std::remove(list.begin(), list.end(), w), list.end());
}

bool PlaceInZOrder(Window* w, HWND insertAfter) {
  auto& list = w->parent->children;
  const std::vector<Window*> before = list;
  const bool topLevel = IsTopLevel(w);
  if (topLevel && insertAfter == HWND_TOPMOST) w->exStyle |= WS_EX_TOPMOST;
  if (topLevel && (insertAfter == HWND_NOTOPMOST || insertAfter == HWND_BOTTOM)) {
    // HWND_NOTOPMOST on a window that is already ordinary leaves its position alone.
    if (insertAfter == HWND_NOTOPMOST && !Topmost(w)) return false;
    w->exStyle &= ~WS_EX_TOPMOST;
  }
  // From here on, indexes refer to the list without w.
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(IndexOf(list, w)));
  std::size_t at;
  if (insertAfter == HWND_TOP || insertAfter == HWND_TOPMOST || insertAfter == HWND_NOTOPMOST) {
    at = BandTop(list, w);
  } else if (insertAfter == HWND_BOTTOM) {
    at = list.size();
  } else {
    Window* after = FromHandle(insertAfter);
    // An insert-after window that is unknown or has another parent falls back to the top of w's
    // band.
    at = after && after->parent == w->parent ? IndexOf(list, after) + 1 : BandTop(list, w);
    // The place is held inside w's band. An ordinary window put after T1 in [T1, T2, A] asks for
    // index 1 and gets 2.
    if (topLevel) at = Topmost(w) ? std::min(at, TopOfOrdinaryBand(list)) : std::max(at, TopOfOrdinaryBand(list));
  }
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), w);
  if (topLevel) KeepOwnedAbove(list, w);
  if (list == before) return false;
  if (topLevel) {
    // Everything from the lowest window that moved upward is restacked.
    std::size_t lowest = 0;
    // Places below the last difference already match, so raising from there to the top is enough.
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (list[i] != before[i]) lowest = i;
    }
    SyncSurfaceStack(list[lowest]);
  }
  return true;
}

void KeepAboveOwner(Window* w) {
  if (!IsTopLevel(w)) return;
  auto& list = w->parent->children;
  const std::vector<Window*> before = list;
  KeepOwnedAbove(list, w);
  // The surface's owner is updated even when the order turns out unchanged.
  SyncSurfaceOwner(w);
  for (std::size_t i = list.size(); i-- > 0;) {
    if (list[i] != before[i]) {
      SyncSurfaceStack(list[i]);
      return;
    }
  }
}

void SyncSurfaceStack(Window* w) {
  if (!IsTopLevel(w)) return;
  const auto& list = w->parent->children;
  // Surfaces are raised from w's place towards the front, so the front window is raised last and
  // ends on top.
  for (std::size_t i = IndexOf(list, w) + 1; i-- > 0;) RaiseTopLevelSurface(list[i]);
}

}  // namespace platform::core
