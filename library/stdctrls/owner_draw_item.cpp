/*
 * Lends the request's device context to the control's canvas for one item and detaches it
 * afterwards, also when drawing throws, provided the control still exists.
 */
#include "library/stdctrls/owner_draw_item.h"

#include "library/controls/control_guard.h"

bool DrawOwnerItem(TWinControl* control, TCanvas* canvas, const DRAWITEMSTRUCT* item, const TDrawItemFn& drawItem) {
  if (item == nullptr) return false;
  // An itemID of 0xFFFFFFFF, meaning no item, turns into -1 here and takes the fill branch.
  const int index = static_cast<int>(item->itemID);
  const TOwnerDrawState state = TOwnerDrawState::FromBits(LOWORD(item->itemState));
  // drawItem may destroy the control, so the canvas is touched afterwards only if the guard allows
  // it.
  TControlGuard guard(control);
  canvas->SetHandle(item->hDC);
  try {
    canvas->SetFont(control->Font());
    canvas->SetBrush(control->Brush());
    if (index >= 0 && state.Contains(odSelected)) {
      canvas->Brush()->SetColor(clHighlight);
      canvas->Font()->SetColor(clHighlightText);
    }
    if (index >= 0) {
      drawItem(index, TRect(item->rcItem), state);
    } else {
      canvas->FillRect(TRect(item->rcItem));
    }
  } catch (...) {
    if (guard.Alive()) canvas->SetHandle(nullptr);
    throw;
  }
  if (!guard.Alive()) return false;
  if (state.Contains(odFocused)) DrawFocusRect(item->hDC, &item->rcItem);
  canvas->SetHandle(nullptr);
  return true;
}
