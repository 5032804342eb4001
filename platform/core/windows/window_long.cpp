// GetWindowLong / SetWindowLong and window properties.
#include <algorithm>

#include "platform/core/windows/window.h"
#include "platform/core/windows/z_order.h"

using platform::core::FromHandle;
using platform::core::Window;

namespace {

char AsciiLower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c;
}

// Property names are atoms: the same whatever the case of their ASCII letters, and whatever the
// locale. Every message a control's window gets looks one up, so this stays a plain loop.
bool SameName(const std::string& a, const char* b) {
  std::size_t i = 0;
  for (; i < a.size() && b[i] != '\0'; ++i) {
    // The plain comparison comes first, so equal characters cost no folding.
    if (a[i] != b[i] && AsciiLower(a[i]) != AsciiLower(b[i])) return false;
  }
  // Both names must end together, so a mere prefix does not match: "Foo" is not "FooBar".
  return i == a.size() && b[i] == '\0';
}

// Style changes go through WM_STYLECHANGING (which may alter them) and WM_STYLECHANGED. Visibility
// and the enabled state change only through ShowWindow and EnableWindow, so only the bits are stored.
LONG_PTR SetStyle(HWND hwnd, int index, DWORD value) {
  // Not checked for null: SetWindowLongPtr has just resolved the same handle.
  Window* w = FromHandle(hwnd);
  // This reference is good only until the message below, whose handler may destroy the window; the
  // field is therefore chosen afresh for the write.
  DWORD& field = index == GWL_STYLE ? w->style : w->exStyle;
  const DWORD old = field;
  STYLESTRUCT ss{old, value};
  SendMessage(hwnd, WM_STYLECHANGING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&ss));
  w = FromHandle(hwnd);
  if (!w) return 0;
  (index == GWL_STYLE ? w->style : w->exStyle) = ss.styleNew;
  // Carries the value as stored, including what the WM_STYLECHANGING handler altered.
  SendMessage(hwnd, WM_STYLECHANGED, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&ss));
  return static_cast<LONG_PTR>(old);
}

}  // namespace

// 0 is returned for a stale handle and an unknown index, and may equally be the stored value.
LONG_PTR GetWindowLongPtr(HWND hwnd, int index) {
  const Window* w = FromHandle(hwnd);
  if (!w) return 0;
  switch (index) {
    case GWLP_WNDPROC:
      return reinterpret_cast<LONG_PTR>(w->proc);
    case GWL_HINSTANCE:
      return reinterpret_cast<LONG_PTR>(w->instance);
    case GWLP_HWNDPARENT:
      return reinterpret_cast<LONG_PTR>(GetParent(hwnd));
    case GWL_STYLE:
      return static_cast<LONG_PTR>(w->style);
    case GWL_EXSTYLE:
      return static_cast<LONG_PTR>(w->exStyle);
    case GWLP_USERDATA:
      return w->userData;
    case GWLP_ID:
      return w->id;
    default:
      return 0;
  }
}

// Returns the previous value, or 0 on failure; a previous value of 0 looks the same. The desktop's
// values cannot be changed.
LONG_PTR SetWindowLongPtr(HWND hwnd, int index, LONG_PTR value) {
  Window* w = FromHandle(hwnd);
  if (!w || w == platform::core::Desktop()) return 0;
  switch (index) {
    case GWLP_WNDPROC: {
      // A window must keep a procedure, so null is refused and the current one stays.
      if (!value) return 0;
      const auto old = reinterpret_cast<LONG_PTR>(w->proc);
      w->proc = reinterpret_cast<WNDPROC>(value);
      return old;
    }
    case GWL_HINSTANCE:
      return reinterpret_cast<LONG_PTR>(std::exchange(w->instance, reinterpret_cast<HINSTANCE>(value)));
    case GWLP_HWNDPARENT: {
      // For top-level windows this is the owner.
      if (!platform::core::IsTopLevel(w)) return 0;
      const HWND old = platform::core::HandleOf(w->owner);
      Window* owner = value ? FromHandle(reinterpret_cast<HWND>(value)) : nullptr;
      // Zero removes the owner, whereas a handle that does not resolve changes nothing.
      if (value && !owner) return 0;
      // Given a child, its top-level window becomes the owner, as in CreateWindowEx.
      owner = owner ? platform::core::RootOf(owner) : nullptr;
      // A window never ends up owning itself, through any chain.
      for (const Window* o = owner; o; o = o->owner) {
        // If A owns B, making B the owner of A walks from B to A and is refused. Without this,
        // loops that follow `owner` would not end.
        if (o == w) return 0;
      }
      w->owner = owner;
      // Must follow the assignment, as it is given only the window and has to find the new owner
      // there.
      platform::core::KeepAboveOwner(w);
      return reinterpret_cast<LONG_PTR>(old);
    }
    case GWL_STYLE:
    case GWL_EXSTYLE:
      return SetStyle(hwnd, index, static_cast<DWORD>(value));
    case GWLP_USERDATA:
      return std::exchange(w->userData, value);
    case GWLP_ID:
      return std::exchange(w->id, value);
    default:
      return 0;
  }
}

// Narrows to LONG, so pointers and handles may lose bits; GetWindowLongPtr returns them whole.
LONG GetWindowLong(HWND hwnd, int index) {
  return static_cast<LONG>(GetWindowLongPtr(hwnd, index));
}

LONG SetWindowLong(HWND hwnd, int index, LONG value) {
  // Styles are bit sets, so they go through DWORD and a set top bit is not sign-extended; other
  // values keep their sign, and -1 stays -1.
  const LONG_PTR wide = (index == GWL_STYLE || index == GWL_EXSTYLE) ? static_cast<LONG_PTR>(static_cast<DWORD>(value))
                                                                     : static_cast<LONG_PTR>(value);
  return static_cast<LONG>(SetWindowLongPtr(hwnd, index, wide));
}

// Setting an existing name replaces its value, so a name occurs at most once. The data is not
// owned: FinishWindow drops the entries without freeing what they point to.
BOOL SetProp(HWND hwnd, const char* name, void* data) {
  Window* w = FromHandle(hwnd);
  if (!w || !name || !*name) return FALSE;
  for (auto& [key, value] : w->props) {
    if (SameName(key, name)) {
      value = data;
      return TRUE;
    }
  }
  w->props.emplace_back(name, data);
  return TRUE;
}

// Null means either that there is no such property or that null was stored under it.
void* GetProp(HWND hwnd, const char* name) {
  const Window* w = FromHandle(hwnd);
  if (!w || !name) return nullptr;
  for (const auto& [key, value] : w->props) {
    if (SameName(key, name)) return value;
  }
  return nullptr;
}

// Hands the pointer back so that the caller can release what it refers to. Erasing one entry is
// enough, since SetProp keeps names unique.
void* RemoveProp(HWND hwnd, const char* name) {
  Window* w = FromHandle(hwnd);
  if (!w || !name) return nullptr;
  auto it = std::find_if(w->props.begin(), w->props.end(), [&](const auto& p) { return SameName(p.first, name); });
  if (it == w->props.end()) return nullptr;
  void* data = it->second;
  w->props.erase(it);
  return data;
}
