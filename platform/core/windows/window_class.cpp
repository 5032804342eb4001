// RegisterClass and friends. A class is shared by its windows, so unregistering one that still has
// windows is refused, as is registering a name twice.
#include "platform/core/windows/window_class.h"

#include <algorithm>
#include <cstring>
#include <map>

namespace platform::core {
namespace {

// Makes the map key for a class name. The lambda takes unsigned char because tolower is undefined
// for negative values.
std::string Folded(const char* name) {
  std::string s = name ? name : "";
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// Created on first use, so it is ready however early a caller runs. Keys are folded names; the
// value keeps the spelling given at registration.
std::map<std::string, std::shared_ptr<WindowClass>>& Classes() {
  static std::map<std::string, std::shared_ptr<WindowClass>> classes;
  return classes;
}

// Stays at 0xFFFF once there instead of wrapping to 0, which RegisterClass returns for failure.
WORD NextAtom() {
  static WORD atom = 0xC000;
  return atom == 0xFFFF ? atom : atom++;
}

}  // namespace

std::shared_ptr<WindowClass> FindClass(const char* name) {
  if (!name || !*name) return nullptr;
  auto it = Classes().find(Folded(name));
  return it == Classes().end() ? nullptr : it->second;
}

// Windows hold their own shared pointer to their class, so those still existing keep it after the
// table is emptied.
void ResetClasses() {
  Classes().clear();
}

}  // namespace platform::core

using platform::core::Classes;
using platform::core::FindClass;
using platform::core::Folded;
using platform::core::NextAtom;

WORD RegisterClass(const WNDCLASS* wc) {
  if (!wc || !wc->lpfnWndProc || !wc->lpszClassName || !*wc->lpszClassName) return 0;
  const std::string key = Folded(wc->lpszClassName);
  // The key is already folded, so "Edit" and "EDIT" collide; the first registration stands and the
  // second gets 0.
  if (Classes().count(key)) return 0;
  auto cls = std::make_shared<platform::core::WindowClass>();
  cls->name = wc->lpszClassName;
  cls->style = wc->style;
  cls->proc = wc->lpfnWndProc;
  cls->instance = wc->hInstance;
  cls->icon = wc->hIcon;
  cls->cursor = wc->hCursor;
  cls->background = wc->hbrBackground;
  // Strings are copied, so the caller's WNDCLASS need not outlive this call.
  cls->menuName = wc->lpszMenuName ? wc->lpszMenuName : "";
  Classes().emplace(key, std::move(cls));
  return NextAtom();
}

BOOL UnregisterClass(const char* className, HINSTANCE) {
  auto it = Classes().find(Folded(className));
  // The count is raised in CreateWindowEx and lowered in FinishWindow, so a class stays registered
  // until its last window is finished.
  if (it == Classes().end() || it->second->windows > 0) return FALSE;
  Classes().erase(it);
  return TRUE;
}

BOOL GetClassInfo(HINSTANCE, const char* className, WNDCLASS* out) {
  auto cls = FindClass(className);
  if (!cls || !out) return FALSE;
  *out = WNDCLASS{};
  out->style = cls->style;
  out->lpfnWndProc = cls->proc;
  out->hInstance = cls->instance;
  out->hIcon = cls->icon;
  out->hCursor = cls->cursor;
  out->hbrBackground = cls->background;
  // Both string pointers lead into the class object; they must not be used after the class is
  // unregistered.
  out->lpszMenuName = cls->menuName.empty() ? nullptr : cls->menuName.c_str();
  out->lpszClassName = cls->name.c_str();
  return TRUE;
}

std::string GetClassNameOf(HWND hwnd) {
  auto* w = platform::core::FromHandle(hwnd);
  return w && w->cls ? w->cls->name : std::string();
}

int GetClassName(HWND hwnd, char* buffer, int size) {
  if (!buffer || size <= 0) return 0;
  const std::string name = GetClassNameOf(hwnd);
  // One byte is reserved for the terminator: "Button" into a buffer of 4 gives "But" and returns
  // 3.
  const int n = std::min<int>(static_cast<int>(name.size()), size - 1);
  std::memcpy(buffer, name.data(), static_cast<std::size_t>(n));
  buffer[n] = '\0';
  return n;
}

DWORD GetClassLong(HWND hwnd, int index) {
  auto* w = platform::core::FromHandle(hwnd);
  if (!w || !w->cls) return 0;
  switch (index) {
    case GCL_STYLE:
      return w->cls->style;
    default:
      return 0;  // handles do not fit in 32 bits: GetClassInfo gives them
  }
}

// Gives 0 for an index not listed here as well as for a stale handle, so 0 alone does not tell
// which.
LONG_PTR GetClassLongPtr(HWND hwnd, int index) {
  auto* w = platform::core::FromHandle(hwnd);
  if (!w || !w->cls) return 0;
  switch (index) {
    case GCL_STYLE:
      return static_cast<LONG_PTR>(w->cls->style);
    case GCLP_HBRBACKGROUND:
      return reinterpret_cast<LONG_PTR>(w->cls->background);
    case GCLP_HCURSOR:
      return reinterpret_cast<LONG_PTR>(w->cls->cursor);
    default:
      return 0;
  }
}
