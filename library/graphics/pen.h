// How lines and outlines are drawn: colour, width, dash style and how the pen mixes with the pixels.
#pragma once

#include "library/classes/enum_info.h"
#include "library/graphics/colors.h"
#include "library/graphics/graphics_object.h"
#include "platform/gdi/gdi_api.h"

enum TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };
KAVRO_ENUM_NAMES(TPenStyle, "psSolid", "psDash", "psDot", "psDashDot", "psDashDotDot", "psClear", "psInsideFrame")

// In the order of the platform's R2_ codes (pmBlack is R2_BLACK, 1).
enum TPenMode {
  pmBlack,
  pmNotMerge,
  pmMaskNotPen,
  pmNotCopy,
  pmMaskPenNot,
  pmNot,
  pmXor,
  pmNotMask,
  pmMask,
  pmNotXor,
  pmNop,
  pmMergeNotPen,
  pmCopy,
  pmMergePenNot,
  pmMerge,
  pmWhite
};
KAVRO_ENUM_NAMES(TPenMode, "pmBlack", "pmNotMerge", "pmMaskNotPen", "pmNotCopy", "pmMaskPenNot", "pmNot", "pmXor",
                 "pmNotMask", "pmMask", "pmNotXor", "pmNop", "pmMergeNotPen", "pmCopy", "pmMergePenNot", "pmMerge",
                 "pmWhite")

// The raster operation SetROP2 takes for a mode.
inline int PenModeToROP2(TPenMode mode) {
  return static_cast<int>(mode) + R2_BLACK;
}

class TPen : public TGraphicsObject {
  KAVRO_CLASS(TPen, TGraphicsObject)

 public:
  TPen() = default;
  ~TPen() override;

  void Assign(TPersistent* source) override;

  // Owned: made on demand, remade after a change.
  HPEN Handle();

  TColor Color() const { return FColor; }
  void SetColor(TColor value);
  int Width() const { return FWidth; }
  void SetWidth(int value);
  TPenStyle Style() const { return FStyle; }
  void SetStyle(TPenStyle value);
  // Not part of the handle: the canvas applies it to its device context.
  TPenMode Mode() const { return FMode; }
  void SetMode(TPenMode value);

 protected:
  void Changed() override;

 private:
  static void DefineClass(TClassDefinition<TPen>& c);

  HPEN FHandle = nullptr;
  TColor FColor = clBlack;
  int FWidth = 1;
  TPenStyle FStyle = psSolid;
  TPenMode FMode = pmCopy;
};
