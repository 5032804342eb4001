/*
 * Keeps one opaque state pointer per window beside an owner tag, and gives it back only to a
 * caller that presents the same tag.
 */
#include "platform/core/system/platform_extensions.h"
#include "platform/core/windows/window.h"

namespace platform {

void SetControlState(HWND hwnd, const void* owner, void* state) {
  core::Window* w = core::FromHandle(hwnd);
  if (!w) return;
  w->controlState = state;
  w->controlStateOwner = state ? owner : nullptr;
}

void* FindControlState(HWND hwnd, const void* owner) {
  const core::Window* w = core::FromHandle(hwnd);
  return w && w->controlStateOwner == owner ? w->controlState : nullptr;
}

}  // namespace platform
