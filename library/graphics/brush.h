// How areas are filled: a colour and a solid, hatched or clear style.
#pragma once

#include "library/classes/enum_info.h"
#include "library/graphics/colors.h"
#include "library/graphics/graphics_object.h"
#include "platform/gdi/gdi_api.h"

enum TBrushStyle { bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross, bsDiagCross };
KAVRO_ENUM_NAMES(TBrushStyle, "bsSolid", "bsClear", "bsHorizontal", "bsVertical", "bsFDiagonal", "bsBDiagonal",
                 "bsCross", "bsDiagCross")

class TBrush : public TGraphicsObject {
  KAVRO_CLASS(TBrush, TGraphicsObject)

 public:
  TBrush() = default;
  ~TBrush() override;

  void Assign(TPersistent* source) override;

  // Owned: made on demand, remade after a change.
  HBRUSH Handle();

  TColor Color() const { return FColor; }
  // A clear brush becomes solid: a colour is given to be painted.
  void SetColor(TColor value);
  TBrushStyle Style() const { return FStyle; }
  void SetStyle(TBrushStyle value);

 protected:
  void Changed() override;

 private:
  static void DefineClass(TClassDefinition<TBrush>& c);

  HBRUSH FHandle = nullptr;
  TColor FColor = clWhite;
  TBrushStyle FStyle = bsSolid;
};
