/*
 * Routes requests about a bar by its kind: SB_CTL goes to the functions of the control, other bar
 * ids to those of the window's own bar. Values are read the same way for both, so the tracker and
 * the painter can hold a BarRef without asking which kind it is.
 */
#include "platform/controls/scrollbar/scroll_bar_access.h"

#include "platform/core/system/platform_extensions.h"

namespace scrollbar {

std::optional<BarFrame> FrameOf(BarRef ref) {
  if (IsWindow(ref.hwnd) == FALSE) return std::nullopt;
  return ref.bar == SB_CTL ? ControlFrame(ref.hwnd) : WindowBarFrame(ref.hwnd, ref.bar);
}

ScrollValues ValuesOf(BarRef ref) {
  SCROLLINFO si;
  si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
  // A failed read yields the ScrollValues defaults: range 0 to 100, page and position 0.
  if (GetScrollInfo(ref.hwnd, ref.bar, &si) == FALSE) return ScrollValues{};
  return ScrollValues{si.nMin, si.nMax, si.nPage, si.nPos};
}

void SetTrackPos(BarRef ref, int pos) {
  platform::SetScrollTrackPos(ref.hwnd, ref.bar, pos);
}

void SendScroll(BarRef ref, WORD code, int pos) {
  if (IsWindow(ref.hwnd) == FALSE) return;
  std::optional<BarFrame> frame = FrameOf(ref);
  bool vertical = frame ? frame->vertical : ref.bar == SB_VERT;
  UINT msg = vertical ? WM_VSCROLL : WM_HSCROLL;
  // Only the low 16 bits of the position fit here: 70000 goes out as 4464.
  WPARAM wParam = MAKEWPARAM(code, pos);
  if (ref.bar == SB_CTL) {
    HWND parent = GetParent(ref.hwnd);
    if (parent != nullptr) SendMessage(parent, msg, wParam, reinterpret_cast<LPARAM>(ref.hwnd));
  } else {
    SendMessage(ref.hwnd, msg, wParam, 0);
  }
}

void RedrawBar(BarRef ref) {
  if (IsWindow(ref.hwnd) == FALSE) return;
  if (ref.bar == SB_CTL) {
    RedrawControl(ref.hwnd);
  } else {
    RedrawWindowBar(ref.hwnd, ref.bar);
  }
}

}  // namespace scrollbar
