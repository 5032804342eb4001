// Cursor shapes and position. The shapes are shared handles: LoadCursor of a system shape always
// gives the same one, and SetCursor passes its shape to the backend.
#include "platform/core/input/cursor.h"

#include <array>

#include "platform/core/system/platform_init.h"
#include "platform/core/win_api.h"

// Holds a fixed table of shapes, whose element addresses serve as the cursor handles, and one
// record with the pointer position, the current handle and the show count. LoadCursor hands out
// table entries and SetCursor accepts only those before it passes the shape to the backend. Input
// routing writes the position that GetCursorPos reads.
struct HCURSOR__ {
  int id;
  backend::CursorShape shape;
};

namespace platform::core {
namespace {

std::array<HCURSOR__, 14> kShapes{{
    {IDC_ARROW, backend::CursorShape::Arrow},
    {IDC_IBEAM, backend::CursorShape::IBeam},
    {IDC_WAIT, backend::CursorShape::Wait},
    {IDC_CROSS, backend::CursorShape::Cross},
    {IDC_UPARROW, backend::CursorShape::UpArrow},
    {IDC_SIZENWSE, backend::CursorShape::SizeNWSE},
    {IDC_SIZENESW, backend::CursorShape::SizeNESW},
    {IDC_SIZEWE, backend::CursorShape::SizeWE},
    {IDC_SIZENS, backend::CursorShape::SizeNS},
    {IDC_SIZEALL, backend::CursorShape::SizeAll},
    {IDC_NO, backend::CursorShape::No},
    {IDC_HAND, backend::CursorShape::Hand},
    {IDC_APPSTARTING, backend::CursorShape::Wait},
    {IDC_HELP, backend::CursorShape::Arrow},
}};

struct CursorState {
  POINT pos;
  HCURSOR current = &kShapes[0];
  int showCount = 0;
};

CursorState& State() {
  static CursorState s;
  return s;
}

// Compares addresses only, so a foreign handle is rejected without being dereferenced.
HCURSOR__* Known(HCURSOR c) {
  for (auto& s : kShapes) {
    if (&s == c) return &s;
  }
  return nullptr;
}

}  // namespace

POINT CursorPosition() {
  return State().pos;
}
void SetCursorPosition(POINT screen) {
  State().pos = screen;
}
void ResetCursor() {
  State() = CursorState{};
}

}  // namespace platform::core

HCURSOR LoadCursor(HINSTANCE instance, HCURSOR name) {
  if (instance) return nullptr;  // no cursor resources of our own
  // The name is a small integer id carried in a pointer type, so it is converted back and not
  // followed.
  const auto id = reinterpret_cast<std::intptr_t>(name);
  for (auto& s : platform::core::kShapes) {
    if (s.id == id) return &s;
  }
  return nullptr;
}

HCURSOR SetCursor(HCURSOR cursor) {
  auto& s = platform::core::State();
  HCURSOR old = s.current;
  if (cursor && !platform::core::Known(cursor)) return old;
  s.current = cursor;
  if (cursor) platform::CurrentBackend().SetCursor(cursor->shape);
  return old;
}

HCURSOR GetCursor() {
  return platform::core::State().current;
}

int ShowCursor(BOOL show) {
  auto& s = platform::core::State();
  // Calls are counted, not just the last one: starting from 0, two hides give -2 and one show then
  // gives -1.
  s.showCount += show ? 1 : -1;
  return s.showCount;
}

BOOL GetCursorPos(POINT* pt) {
  if (!pt) return FALSE;
  *pt = platform::core::CursorPosition();
  return TRUE;
}

BOOL SetCursorPos(int x, int y) {
  // Recorded at once, so GetCursorPos right after this call answers the new point without waiting
  // for a backend event.
  platform::core::SetCursorPosition(POINT{x, y});
  platform::CurrentBackend().WarpPointer(x, y);
  return TRUE;
}
