// Colours, modes and text alignment of a context.
#include <utility>

#include "platform/gdi/device_context.h"

using gdi::DeviceContext;

namespace {

// Looks the context up once for all the accessors below: an unknown handle yields the failure
// value, otherwise the callback runs on the live state. The return type is deduced from the
// failure argument, and the callback's result converts to it.
template <class T, class F>
T Exchange(HDC dc, T failure, F&& member) {
  DeviceContext* c = gdi::FindDC(dc);
  if (!c) return failure;
  return member(c->State());
}

}  // namespace

// Only the low 24 bits are stored, so a top byte in the argument is dropped and never comes back
// from the getter.
COLORREF SetTextColor(HDC dc, COLORREF color) {
  return Exchange(dc, CLR_INVALID, [&](gdi::DcState& s) { return std::exchange(s.textColor, color & 0xFFFFFF); });
}
COLORREF GetTextColor(HDC dc) {
  return Exchange(dc, CLR_INVALID, [](gdi::DcState& s) { return s.textColor; });
}
COLORREF SetBkColor(HDC dc, COLORREF color) {
  return Exchange(dc, CLR_INVALID, [&](gdi::DcState& s) { return std::exchange(s.bkColor, color & 0xFFFFFF); });
}
COLORREF GetBkColor(HDC dc) {
  return Exchange(dc, CLR_INVALID, [](gdi::DcState& s) { return s.bkColor; });
}

// A bad mode is refused before the lookup, so 0 stands for both a bad mode and a bad handle and
// the state stays unchanged.
int SetBkMode(HDC dc, int mode) {
  if (mode != TRANSPARENT && mode != OPAQUE) return 0;
  return Exchange(dc, 0, [&](gdi::DcState& s) { return std::exchange(s.bkMode, mode); });
}
int GetBkMode(HDC dc) {
  return Exchange(dc, 0, [](gdi::DcState& s) { return s.bkMode; });
}

int SetROP2(HDC dc, int mode) {
  if (mode < R2_BLACK || mode > R2_WHITE) return 0;
  return Exchange(dc, 0, [&](gdi::DcState& s) { return std::exchange(s.rop2, mode); });
}
int GetROP2(HDC dc) {
  return Exchange(dc, 0, [](gdi::DcState& s) { return s.rop2; });
}

COLORREF SetDCBrushColor(HDC dc, COLORREF color) {
  return Exchange(dc, CLR_INVALID, [&](gdi::DcState& s) { return std::exchange(s.dcBrushColor, color & 0xFFFFFF); });
}
COLORREF SetDCPenColor(HDC dc, COLORREF color) {
  return Exchange(dc, CLR_INVALID, [&](gdi::DcState& s) { return std::exchange(s.dcPenColor, color & 0xFFFFFF); });
}

UINT SetTextAlign(HDC dc, UINT align) {
  // TA_CENTER includes the TA_RIGHT bit and TA_BASELINE the TA_BOTTOM bit, so this mask of 31
  // admits those too. Any higher bit, such as 32, makes the call fail.
  constexpr UINT kKnown = TA_UPDATECP | TA_CENTER | TA_BASELINE;
  if (align & ~kKnown) return CLR_INVALID;
  return Exchange(dc, CLR_INVALID, [&](gdi::DcState& s) { return std::exchange(s.textAlign, align); });
}
UINT GetTextAlign(HDC dc) {
  return Exchange(dc, CLR_INVALID, [](gdi::DcState& s) { return s.textAlign; });
}
