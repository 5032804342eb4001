// Focus and tab order of windowed controls.
#include <algorithm>

#include "library/controls/control_errors.h"
#include "library/controls/win_control.h"

namespace {

constexpr const char* kCannotFocus = "Cannot focus a disabled or invisible window";

}  // namespace

// One hidden or disabled control on the way up is enough to refuse. The walk stops before the
// root, so for the root itself the loop does nothing and only the check below it decides.
bool TWinControl::CanFocus() const {
  const TWinControl* root = GetRootControl(this);
  for (const TWinControl* c = this; c && c != root; c = c->Parent()) {
    if (!c->Visible() || !c->Enabled()) return false;
  }
  // A form decides for itself whether it can be focused when one of its controls is.
  if (root && !root->IsForm() && (!root->Visible() || !root->Enabled())) return false;
  return true;
}

bool TWinControl::Focused() const {
  return FHandle && GetFocus() == FHandle;
}

void TWinControl::SetFocus() {
  TWinControl* root = GetRootControl(this);
  if (!root) throw EInvalidOperation(kCannotFocus);
  root->FocusControl(this);
}

void TWinControl::FocusControl(TWinControl* Control) {
  if (!Control->CanFocus()) throw EInvalidOperation(kCannotFocus);
  // Handle() creates missing windows, the parents' included, so a control can take the focus
  // before it was ever shown.
  HWND hwnd = Control->Handle();
  if (!hwnd) throw EInvalidOperation(kCannotFocus);
  ::SetFocus(hwnd);
}

// WndProc drops WM_SETFOCUS when the root answers false; this answer refuses nobody.
bool TWinControl::SetFocusedControl(TWinControl*) {
  return true;
}

void TWinControl::DefocusControl(TWinControl*, bool) {}

void TWinControl::SendCancelMode(TControl*) {}

void TWinControl::RemoveFocus(bool Removing) {
  TWinControl* root = GetRootControl(this);
  if (root && root != this) root->DefocusControl(this, Removing);
}

void TWinControl::CMEnter(TMessage&) {
  DoEnter();
}

void TWinControl::CMExit(TMessage&) {
  DoExit();
}

void TWinControl::DoEnter() {
  if (FOnEnter && !IsDestroying()) FOnEnter(this);
}

void TWinControl::DoExit() {
  if (FOnExit && !IsDestroying()) FOnExit(this);
}

// --- Tab order ---------------------------------------------------------------------------------

int TWinControl::TabOrder() const {
  // The order is the position in the parent's list. FTabOrder only holds a value read from a
  // description until FixupTabList has used it.
  if (!FParent) return -1;
  const auto& list = FParent->FTabList;
  const auto found = std::find(list.begin(), list.end(), this);
  return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

void TWinControl::SetTabOrder(int value) {
  // Siblings may still be missing while reading, so a position would mean nothing yet.
  if (Reading()) {
    FTabOrder = value;
    return;
  }
  UpdateTabOrder(value);
}

void TWinControl::UpdateTabOrder(int value) {
  const int current = TabOrder();
  if (current < 0) return;
  auto& list = FParent->FTabList;
  const int last = static_cast<int>(list.size()) - 1;
  // The control was found, so the list is not empty and last is at least 0. In A, B, C, D, moving
  // A to 2 leaves B, C, D after the erase and B, C, A, D after the insert.
  value = std::clamp(value, 0, last);
  if (value == current) return;
  list.erase(list.begin() + current);
  list.insert(list.begin() + value, this);
}

void TWinControl::FixupTabList() {
  // The orders read from a description, in their stored sequence; the others keep theirs after.
  std::stable_sort(FTabList.begin(), FTabList.end(), [count = static_cast<int>(FTabList.size())](auto* a, auto* b) {
    // A value outside the list counts as count and sorts last. Three children with 2, -1 and 0 get
    // the keys 2, 3 and 0, so the third comes first, then the first, then the second.
    const int ka = a->FTabOrder >= 0 && a->FTabOrder < count ? a->FTabOrder : count;
    const int kb = b->FTabOrder >= 0 && b->FTabOrder < count ? b->FTabOrder : count;
    return ka < kb;
  });
  // Used values are cleared, so a later call leaves the order alone.
  for (TWinControl* child : FTabList) child->FTabOrder = -1;
}

void TWinControl::SetTabStop(bool value) {
  if (FTabStop == value) return;
  FTabStop = value;
  // An existing window gets the style at once; a later one gets it from CreateParams.
  if (FHandle) {
    const LONG style = GetWindowLong(FHandle, GWL_STYLE);
    SetWindowLong(FHandle, GWL_STYLE,
                  value ? (style | static_cast<LONG>(WS_TABSTOP)) : (style & ~static_cast<LONG>(WS_TABSTOP)));
  }
  Perform(CM_TABSTOPCHANGED, 0, 0);
}

void TWinControl::GetTabOrderList(std::vector<TWinControl*>& List) const {
  // Each child comes before its own descendants, so nested containers are walked in place.
  for (TWinControl* child : FTabList) {
    List.push_back(child);
    child->GetTabOrderList(List);
  }
}

TWinControl* TWinControl::FindNextControl(TWinControl* CurControl, bool GoForward, bool CheckTabStop,
                                          bool CheckParent) const {
  std::vector<TWinControl*> list;
  GetTabOrderList(list);
  if (list.empty()) return nullptr;
  const int count = static_cast<int>(list.size());
  const auto found = std::find(list.begin(), list.end(), CurControl);
  // When CurControl is not in the list, the first step must land on an end: forward from count - 1
  // gives 0, backward from 0 gives count - 1.
  int start = found == list.end() ? (GoForward ? count - 1 : 0) : static_cast<int>(found - list.begin());
  int i = start;
  // The start is tested last, so CurControl itself can be the answer when nothing else fits.
  do {
    i = GoForward ? (i + 1) % count : (i + count - 1) % count;
    TWinControl* candidate = list[static_cast<std::size_t>(i)];
    if (candidate->CanFocus() && (!CheckTabStop || candidate->TabStop()) &&
        (!CheckParent || candidate->Parent() == this)) {
      return candidate;
    }
  } while (i != start);
  return nullptr;
}

void TWinControl::SelectNext(TWinControl* CurControl, bool GoForward, bool CheckTabStop) {
  // Without CheckTabStop the search stays among direct children; with it, nested controls count
  // too.
  if (TWinControl* next = FindNextControl(CurControl, GoForward, CheckTabStop, !CheckTabStop)) next->SetFocus();
}
