// The handle table: handles are numbers that are never reused, so a stale handle cannot reach a
// newer window.
#include <unordered_map>

#include "platform/core/system/platform_init.h"
#include "platform/core/windows/window.h"

namespace platform::core {
namespace {

// Far from the small values that mean HWND_TOP, HWND_BOTTOM, HWND_TOPMOST, HWND_NOTOPMOST.
constexpr std::uintptr_t kFirstHandle = 0x10000;

// Owns the windows through counted references, while the one-entry cache holds a plain pointer.
struct Table {
  std::unordered_map<std::uintptr_t, WindowRef> windows;
  std::uintptr_t next = kFirstHandle;
  WindowRef desktop;
  // The last handle looked up: a message's handling asks for the same window many times over.
  std::uintptr_t lastHandle = 0;
  // Meaningful only while lastHandle matches, so whatever removes a window must clear lastHandle.
  // Zero works as the empty mark because FromHandle turns null away before it compares.
  Window* lastWindow = nullptr;
};

Table& TheTable() {
  static Table t;
  return t;
}

// Lists each window before its descendants, with siblings in z-order from the top.
void Collect(const Window* w, std::vector<HWND>& out) {
  for (const Window* c : w->children) {
    out.push_back(c->handle);
    Collect(c, out);
  }
}

}  // namespace

// For callers that must keep the object across messages; the pointer from FromHandle does not
// extend its life.
WindowRef RefFromHandle(HWND h) {
  if (!h) return nullptr;
  auto& t = TheTable();
  auto it = t.windows.find(reinterpret_cast<std::uintptr_t>(h));
  return it == t.windows.end() ? nullptr : it->second;
}

Window* FromHandle(HWND h) {
  if (!h) return nullptr;
  auto& t = TheTable();
  const auto value = reinterpret_cast<std::uintptr_t>(h);
  if (value == t.lastHandle) return t.lastWindow;
  auto it = t.windows.find(value);
  // Failed lookups are not cached, so the previous cache entry stays in place.
  if (it == t.windows.end()) return nullptr;
  t.lastHandle = value;
  t.lastWindow = it->second.get();
  return t.lastWindow;
}

bool IsAlive(const WindowRef& w) {
  return w && !w->dead;
}

WindowRef NewWindow() {
  auto& t = TheTable();
  auto w = std::make_shared<Window>();
  // Values only go up: the first window gets 0x10000, the next 0x10004.
  const std::uintptr_t value = t.next;
  t.next += 4;
  w->handle = reinterpret_cast<HWND>(value);
  t.windows.emplace(value, w);
  return w;
}

void RetireWindow(Window* w) {
  if (!w) return;
  // Code still holding a WindowRef learns of the end through this flag, so it is set before the
  // table lets go. The erase may free the object, so w must not be touched after it.
  w->dead = true;
  auto& t = TheTable();
  const auto value = reinterpret_cast<std::uintptr_t>(w->handle);
  if (t.lastHandle == value) t.lastHandle = 0;
  t.windows.erase(value);
}

std::vector<HWND> AllWindows() {
  std::vector<HWND> out;
  // The desktop itself is not in the result, and asking does not create it.
  if (TheTable().desktop) Collect(TheTable().desktop.get(), out);
  return out;
}

Window* Desktop() {
  auto& t = TheTable();
  // The desktop is made on first use and is the one window here set up without a parent, which the
  // tree walks below use as their stopping point.
  if (!t.desktop) {
    t.desktop = NewWindow();
    const backend::Rect screen = CurrentBackend().ScreenBounds();
    t.desktop->window = RECT{screen.x, screen.y, screen.x + screen.w, screen.y + screen.h};
    t.desktop->client = t.desktop->window;
    t.desktop->style = WS_VISIBLE | WS_CLIPCHILDREN;
    t.desktop->proc = DefWindowProc;
  }
  return t.desktop.get();
}

// The next handle value is not reset, so handles from before the reset do not match windows
// created later.
void ResetWindowTable() {
  auto& t = TheTable();
  if (t.desktop) RetireWindow(t.desktop.get());
  t.desktop.reset();
  t.windows.clear();
  t.lastHandle = 0;
}

// Top-level means a direct child of the desktop: there is a parent, and that parent has none. The
// desktop itself does not qualify.
bool IsTopLevel(const Window* w) {
  return w && w->parent && !w->parent->parent;
}

Window* RootOf(Window* w) {
  while (w && w->parent && w->parent->parent) w = w->parent;
  return w;
}

// The walk starts at w itself, so a window counts as its own descendant.
bool IsDescendantOf(const Window* w, const Window* ancestor) {
  for (; w; w = w->parent) {
    if (w == ancestor) return true;
  }
  return false;
}

bool IsShown(const Window* w) {
  if (!w || w->dead) return false;
  // The loop stops at the desktop, whose own style is not tested.
  for (; w && w->parent; w = w->parent) {
    if (!(w->style & WS_VISIBLE)) return false;
  }
  return w != nullptr;
}

bool IsDrawable(const Window* w) {
  if (!IsShown(w)) return false;
  // Unlike the visibility walk this one includes the desktop, so redrawOff at any level stops
  // drawing.
  for (; w; w = w->parent) {
    if (w->redrawOff) return false;
  }
  return true;
}

bool IsEnabledChain(const Window* w) {
  if (!w || w->dead) return false;
  for (; w && w->parent; w = w->parent) {
    if (w->style & WS_DISABLED) return false;
  }
  return true;
}

// Sums the client offsets up to, but not including, the desktop. A child client at (10, 20) in a
// top-level client at (104, 130) gives (114, 150).
POINT ClientOrigin(const Window* w) {
  POINT p{0, 0};
  for (; w && w->parent; w = w->parent) {
    p.x += w->client.left;
    p.y += w->client.top;
  }
  return p;
}

POINT WindowOrigin(const Window* w) {
  if (!w || !w->parent) return POINT{};
  // A window rectangle is relative to the parent's client area, so its own client offset must not
  // be added.
  const POINT parentOrigin = ClientOrigin(w->parent);
  return POINT{parentOrigin.x + w->window.left, parentOrigin.y + w->window.top};
}

RECT WindowRectOnScreen(const Window* w) {
  if (!w) return RECT{};
  if (!w->parent) return w->window;
  const POINT o = WindowOrigin(w);
  return RECT{o.x, o.y, o.x + Width(w->window), o.y + Height(w->window)};
}

RECT ClientRectOnScreen(const Window* w) {
  if (!w) return RECT{};
  if (!w->parent) return w->client;
  const POINT o = ClientOrigin(w);
  return RECT{o.x, o.y, o.x + Width(w->client), o.y + Height(w->client)};
}

}  // namespace platform::core

BOOL IsWindow(HWND hwnd) {
  return platform::core::FromHandle(hwnd) != nullptr;
}
HWND GetDesktopWindow() {
  return platform::core::Desktop()->handle;
}
