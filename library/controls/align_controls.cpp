// Alignment: the children with an Align other than alNone take the client area's edges in the
// order top, bottom, left, right, and the client-aligned ones the rest. Among the controls of one
// alignment, the nearest to its edge comes first; the control being placed wins a tie.
#include <algorithm>
#include <vector>

#include "library/controls/control_guard.h"
#include "library/controls/win_control.h"

namespace {

// Whether `a` goes before `b` among the controls aligned to `align`.
bool GoesBefore(const TControl* a, const TControl* b, TAlign align) {
  switch (align) {
    case alTop:
      return a->Top() < b->Top();
    case alBottom:
      return a->Top() + a->Height() >= b->Top() + b->Height();
    case alLeft:
      return a->Left() < b->Left();
    case alRight:
      return a->Left() + a->Width() >= b->Left() + b->Width();
    default:
      return false;
  }
}

void Place(TControl* control, TAlign align, TRect& rect) {
  int left = rect.Left;
  int top = rect.Top;
  int width = rect.Width();
  int height = rect.Height();
  switch (align) {
    case alTop:
      height = control->Height();
      rect.Top += height;
      break;
    case alBottom:
      height = control->Height();
      top = rect.Bottom - height;
      rect.Bottom -= height;
      break;
    case alLeft:
      width = control->Width();
      rect.Left += width;
      break;
    case alRight:
      width = control->Width();
      left = rect.Right - width;
      rect.Right -= width;
      break;
    default:
      break;
  }
  control->SetBounds(left, top, width, height);
}

}  // namespace

void TWinControl::EnableAlign() {
  if (FAlignLevel > 0) --FAlignLevel;
  if (FAlignLevel == 0 && FControlState.Contains(csAlignmentNeeded)) Realign();
}

void TWinControl::AlignControl(TControl* AControl) {
  if (IsDestroying()) return;
  if (FAlignLevel > 0 || ComponentState().Contains(csLoading)) {
    FControlState.Include(csAlignmentNeeded);
    return;
  }
  TControlGuard guard(this);
  DisableAlign();
  try {
    TRect rect = ClientRect();
    AlignControls(AControl, rect);
  } catch (...) {
    if (guard.Alive()) {
      FControlState.Exclude(csAlignmentNeeded);
      EnableAlign();
    }
    throw;
  }
  if (!guard.Alive()) return;
  FControlState.Exclude(csAlignmentNeeded);
  EnableAlign();
}

void TWinControl::AlignControls(TControl* AControl, TRect& Rect) {
  const bool anyAligned =
      std::any_of(FControls.begin(), FControls.end(), [](const TControl* c) { return c->Align() != alNone; });
  if (!anyAligned) return;
  for (TAlign align : {alTop, alBottom, alLeft, alRight, alClient}) {
    std::vector<TControl*> list;
    const auto takes = [align](const TControl* c) { return c->Align() == align && c->IsControlVisible(); };
    if (AControl && takes(AControl) && AControl->Parent() == this) list.push_back(AControl);
    for (TControl* control : FControls) {
      if (control == AControl || !takes(control)) continue;
      auto at = list.begin();
      while (at != list.end() && !GoesBefore(control, *at, align)) ++at;
      list.insert(at, control);
    }
    for (TControl* control : list) Place(control, align, Rect);
  }
}
