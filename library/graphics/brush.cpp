/*
 * Keeps a fill colour and style and makes the matching GDI brush only when Handle is asked for it.
 * Assign and the setters update the fields and then call Changed, which drops the cached brush, so
 * the next Handle call builds one from the new values.
 */
#include "library/graphics/brush.h"

#include <utility>

#include "library/classes/class_definition.h"

KAVRO_IMPLEMENT_CLASS(TBrush)

void TBrush::DefineClass(TClassDefinition<TBrush>& c) {
  RegisterColorIdents();
  c.Property("Color", &TBrush::Color, &TBrush::SetColor).Idents("TColor").Default(clWhite);
  c.Property("Style", &TBrush::Style, &TBrush::SetStyle).Default(bsSolid);
}

TBrush::~TBrush() {
  if (FHandle) DeleteObject(FHandle);
}

void TBrush::Assign(TPersistent* source) {
  auto* brush = dynamic_cast<TBrush*>(source);
  if (!brush) {
    inherited::Assign(source);
    return;
  }
  if (FColor == brush->FColor && FStyle == brush->FStyle) return;
  FColor = brush->FColor;
  FStyle = brush->FStyle;
  Changed();
}

HBRUSH TBrush::Handle() {
  if (!FHandle) {
    LOGBRUSH lb;
    lb.lbColor = ColorToRGB(FColor);
    switch (FStyle) {
      case bsSolid:
        lb.lbStyle = BS_SOLID;
        break;
      case bsClear:
        lb.lbStyle = BS_NULL;
        break;
      default:
        lb.lbStyle = BS_HATCHED;
        // Relies on both sets having the same order: bsVertical is one past bsHorizontal, giving
        // HS_HORIZONTAL + 1, which is HS_VERTICAL.
        lb.lbHatch = HS_HORIZONTAL + (FStyle - bsHorizontal);
    }
    FHandle = CreateBrushIndirect(&lb);
  }
  return FHandle;
}

// The old handle is deleted after OnChange: a canvas holding it selected lets go of it there.
void TBrush::Changed() {
  // Cleared before the notification, so a Handle call made during OnChange builds the new brush
  // instead of returning the old one.
  HBRUSH old = std::exchange(FHandle, nullptr);
  TGraphicsObject::Changed();
  if (old) DeleteObject(old);
}

void TBrush::SetColor(TColor value) {
  // A clear brush goes on even with the same colour, because it still has to become solid.
  if (value == FColor && FStyle != bsClear) return;
  FColor = value;
  if (FStyle == bsClear) FStyle = bsSolid;
  Changed();
}

void TBrush::SetStyle(TBrushStyle value) {
  if (value == FStyle || value < bsSolid || value > bsDiagCross) return;
  FStyle = value;
  Changed();
}
