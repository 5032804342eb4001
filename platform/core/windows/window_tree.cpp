// Walking the window tree: parents, owners, siblings in z-order, children by id, enumeration.
#include <algorithm>

#include "platform/core/windows/window.h"

using platform::core::Desktop;
using platform::core::FromHandle;
using platform::core::HandleOf;
using platform::core::IsTopLevel;
using platform::core::Window;

namespace {

// Collects handles rather than pointers, so that the list can outlive the windows in it.
void CollectDescendants(const Window* w, std::vector<HWND>& out) {
  for (const Window* c : w->children) {
    out.push_back(c->handle);
    CollectDescendants(c, out);
  }
}

}  // namespace

HWND GetParent(HWND hwnd) {
  const Window* w = FromHandle(hwnd);
  if (!w || !w->parent) return nullptr;
  // For a top-level window the answer is its owner, or null without one, and not the desktop.
  if (IsTopLevel(w)) return HandleOf(w->owner);
  return w->parent->handle;
}

HWND GetAncestor(HWND hwnd, UINT flags) {
  Window* w = FromHandle(hwnd);
  if (!w || w == Desktop()) return nullptr;
  switch (flags) {
    case GA_PARENT:
      return HandleOf(w->parent);
    case GA_ROOT:
      return HandleOf(platform::core::RootOf(w));
    case GA_ROOTOWNER: {
      // The climb goes to the top-level window first and then along owners, so a control in an
      // owned dialog leads to the window at the end of the owner chain.
      Window* r = platform::core::RootOf(w);
      while (r->owner) r = r->owner;
      return r->handle;
    }
    default:
      return nullptr;
  }
}

BOOL IsChild(HWND parent, HWND hwnd) {
  const Window* p = FromHandle(parent);
  const Window* w = FromHandle(hwnd);
  if (!p || !w || p == w) return FALSE;
  // The walk ends at the top-level window without testing its parent, so nothing counts as a child
  // of the desktop, and owners play no part.
  for (const Window* c = w; c && !IsTopLevel(c); c = c->parent) {
    if (c->parent == p) return TRUE;
  }
  return FALSE;
}

HWND GetWindow(HWND hwnd, UINT cmd) {
  const Window* w = FromHandle(hwnd);
  if (!w) return nullptr;
  if (cmd == GW_CHILD) return w->children.empty() ? nullptr : w->children.front()->handle;
  if (cmd == GW_OWNER) return HandleOf(w->owner);
  if (!w->parent) return nullptr;
  const auto& list = w->parent->children;
  // A linked window is in its parent's list, so the search finds it. The front of the list is the
  // top of the z-order, which makes GW_HWNDNEXT the sibling below and GW_HWNDPREV the one above.
  const auto it = std::find(list.begin(), list.end(), w);
  switch (cmd) {
    case GW_HWNDFIRST:
      return list.front()->handle;
    case GW_HWNDLAST:
      return list.back()->handle;
    case GW_HWNDNEXT:
      return it + 1 == list.end() ? nullptr : (*(it + 1))->handle;
    case GW_HWNDPREV:
      return it == list.begin() ? nullptr : (*(it - 1))->handle;
    default:
      return nullptr;
  }
}

HWND GetTopWindow(HWND hwnd) {
  // A null handle asks for the topmost top-level window.
  return GetWindow(hwnd ? hwnd : GetDesktopWindow(), GW_CHILD);
}

HWND GetDlgItem(HWND parent, int id) {
  const Window* p = FromHandle(parent);
  if (!p) return nullptr;
  // Only direct children are searched, and among duplicate ids the one highest in z-order wins.
  for (const Window* c : p->children) {
    if (c->id == id) return c->handle;
  }
  return nullptr;
}

int GetDlgCtrlID(HWND hwnd) {
  const Window* w = FromHandle(hwnd);
  // Top-level windows report 0 whatever their id field holds.
  return w && !IsTopLevel(w) ? static_cast<int>(w->id) : 0;
}

BOOL EnumChildWindows(HWND parent, WNDENUMPROC proc, LPARAM lParam) {
  const Window* p = parent ? FromHandle(parent) : Desktop();
  if (!p || !proc) return FALSE;
  // The handles are copied first because the callback may create, destroy or reorder windows;
  // those destroyed meanwhile are skipped by the IsWindow test. A callback that stops the walk
  // still yields TRUE here.
  std::vector<HWND> all;
  CollectDescendants(p, all);
  for (HWND h : all) {
    if (IsWindow(h) && !proc(h, lParam)) break;
  }
  return TRUE;
}

BOOL EnumThreadWindows(DWORD threadId, WNDENUMPROC proc, LPARAM lParam) {
  // Only the calling thread's id is accepted. Unlike EnumChildWindows, this returns FALSE when the
  // callback stops the walk.
  if (threadId != GetCurrentThreadId() || !proc) return FALSE;
  std::vector<HWND> tops;
  for (const Window* t : Desktop()->children) tops.push_back(t->handle);
  for (HWND h : tops) {
    if (IsWindow(h) && !proc(h, lParam)) return FALSE;
  }
  return TRUE;
}
