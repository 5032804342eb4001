/*
 * Keeps a pen's colour, width, style and mode, and makes the platform pen from the first three
 * only when Handle is called. A setter ignores an unchanged or out-of-range value; otherwise it
 * stores it and reports the change. Changed drops the cached handle, so the next Handle call
 * builds one from the new values.
 */
#include "library/graphics/pen.h"

#include <utility>

#include "library/classes/class_definition.h"

KAVRO_IMPLEMENT_CLASS(TPen)

void TPen::DefineClass(TClassDefinition<TPen>& c) {
  RegisterColorIdents();
  c.Property("Color", &TPen::Color, &TPen::SetColor).Idents("TColor").Default(clBlack);
  c.Property("Mode", &TPen::Mode, &TPen::SetMode).Default(pmCopy);
  c.Property("Style", &TPen::Style, &TPen::SetStyle).Default(psSolid);
  c.Property("Width", &TPen::Width, &TPen::SetWidth).Default(1);
}

TPen::~TPen() {
  if (FHandle) DeleteObject(FHandle);
}

void TPen::Assign(TPersistent* source) {
  auto* pen = dynamic_cast<TPen*>(source);
  if (!pen) {
    inherited::Assign(source);
    return;
  }
  // Compared as a whole and copied straight into the fields, so OnChange fires once for all four
  // values, or not at all.
  if (FColor == pen->FColor && FWidth == pen->FWidth && FStyle == pen->FStyle && FMode == pen->FMode) return;
  FColor = pen->FColor;
  FWidth = pen->FWidth;
  FStyle = pen->FStyle;
  FMode = pen->FMode;
  Changed();
}

HPEN TPen::Handle() {
  if (!FHandle) {
    // The enum follows the order of the PS_ codes: psDot, 2, becomes PS_DOT.
    const int style = FStyle == psClear ? PS_NULL : PS_SOLID + (FStyle - psSolid);
    FHandle = CreatePen(style, FWidth, ColorToRGB(FColor));
  }
  return FHandle;
}

// The old handle is deleted after OnChange: a canvas holding it selected lets go of it there.
void TPen::Changed() {
  // Cleared before the handler runs, so a handler that calls Handle gets a pen with the new
  // values.
  HPEN old = std::exchange(FHandle, nullptr);
  TGraphicsObject::Changed();
  if (old) DeleteObject(old);
}

void TPen::SetColor(TColor value) {
  if (value == FColor) return;
  FColor = value;
  Changed();
}

void TPen::SetWidth(int value) {
  if (value == FWidth || value < 0) return;
  FWidth = value;
  Changed();
}

void TPen::SetStyle(TPenStyle value) {
  if (value == FStyle || value < psSolid || value > psInsideFrame) return;
  FStyle = value;
  Changed();
}

void TPen::SetMode(TPenMode value) {
  // The range check keeps PenModeToROP2 within the platform's R2_ codes.
  if (value == FMode || value < pmBlack || value > pmWhite) return;
  FMode = value;
  // The mode is not part of the platform pen: keep the handle.
  TGraphicsObject::Changed();
}
