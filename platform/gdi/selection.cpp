// Selecting objects into contexts.
#include "platform/gdi/device_context.h"

using gdi::DeviceContext;
using gdi::GdiObject;

HGDIOBJ SelectObject(HDC dc, HGDIOBJ obj) {
  DeviceContext* c = gdi::FindDC(dc);
  GdiObject* o = gdi::FindObject(obj);
  if (!c || !o) return nullptr;
  // The type tag decides which downcast is valid, so a new object type needs its own case here.
  // Pens, brushes, fonts and bitmaps are handed to the context, whose answer is returned as it is.
  switch (o->Type()) {
    case OBJ_PEN:
      return c->SelectPen(static_cast<gdi::PenImpl*>(o));
    case OBJ_BRUSH:
      return c->SelectBrush(static_cast<gdi::BrushImpl*>(o));
    case OBJ_FONT:
      return c->SelectFont(static_cast<gdi::FontImpl*>(o));
    case OBJ_BITMAP:
      return c->SelectBitmap(static_cast<gdi::BitmapImpl*>(o));
    case OBJ_REGION: {
      // As the classic call does, a region answers with the kind of the new clip.
      const int kind = SelectClipRgn(dc, static_cast<HRGN>(o));
      // This is a small number in a pointer's clothing: it must not be dereferenced or selected
      // back later.
      return kind == ERROR ? nullptr : reinterpret_cast<HGDIOBJ>(static_cast<std::intptr_t>(kind));
    }
    default:
      return nullptr;
  }
}

HGDIOBJ GetCurrentObject(HDC dc, UINT type) {
  DeviceContext* c = gdi::FindDC(dc);
  if (!c) return nullptr;
  const gdi::DcState& s = c->State();
  switch (type) {
    case OBJ_PEN:
      return s.pen;
    case OBJ_BRUSH:
      return s.brush;
    case OBJ_FONT:
      return s.font;
    case OBJ_BITMAP:
      return s.bitmap;
    // A region ends up here too, although SelectObject accepts one.
    default:
      return nullptr;
  }
}
