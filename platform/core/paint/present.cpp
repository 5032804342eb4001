/*
 * Collects drawn areas into one dirty rectangle per top-level window, clipped to its framebuffer,
 * and passes it to the backend together with the pixels. The rectangle is emptied just before it
 * is handed over, and a surface that is not shown keeps it for later.
 */
#include "platform/core/paint/present.h"

#include "platform/core/paint/caption_frame.h"
#include "platform/core/system/platform_init.h"

namespace platform::core {

void MarkDirty(Window* top, const RECT& r) {
  if (!top || !top->top) return;
  TopLevelSurface& s = *top->top;
  const RECT bounds{0, 0, s.frame->Width(), s.frame->Height()};
  RECT clipped;
  if (!IntersectRect(&clipped, &r, &bounds)) return;
  // Only a bounding box is kept: (0, 0, 10, 10) and (90, 90, 100, 100) become (0, 0, 100, 100).
  UnionRect(&s.dirty, &s.dirty, &clipped);
}

void MarkAllDirty(Window* top) {
  if (!top || !top->top) return;
  MarkDirty(top, RECT{0, 0, top->top->frame->Width(), top->top->frame->Height()});
}

void PresentTopLevel(Window* top) {
  PresentCaptionFrame(top);
  if (!top || !top->top || !top->top->shown || IsRectEmpty(&top->top->dirty)) return;
  TopLevelSurface& s = *top->top;
  const RECT d = s.dirty;
  s.dirty = RECT{};
  CurrentBackend().Present(s.id, s.frame->Data(), s.frame->Width(), s.frame->Height(), s.frame->Width(),
                           backend::Rect{d.left, d.top, Width(d), Height(d)});
}

void PresentAll() {
  for (Window* w : Desktop()->children) PresentTopLevel(w);
}

}  // namespace platform::core
