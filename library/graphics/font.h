// A font as the class library describes it: name, height, style, colour, character set, pitch.
// The platform font (Handle) is made from those on demand and made again after a change.
#pragma once

#include <string>

#include "library/classes/enum_info.h"
#include "library/classes/set.h"
#include "library/graphics/colors.h"
#include "library/graphics/graphics_object.h"
#include "platform/gdi/gdi_api.h"

enum TFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };
KAVRO_ENUM_NAMES(TFontStyle, "fsBold", "fsItalic", "fsUnderline", "fsStrikeOut")
using TFontStyles = TSet<TFontStyle>;

enum TFontPitch { fpDefault, fpVariable, fpFixed };
KAVRO_ENUM_NAMES(TFontPitch, "fpDefault", "fpVariable", "fpFixed")

using TFontCharset = BYTE;

class TFont : public TGraphicsObject {
  KAVRO_CLASS(TFont, TGraphicsObject)

 public:
  TFont();
  ~TFont() override;

  void Assign(TPersistent* source) override;

  // Owned: freed when the font changes or is destroyed. SetHandle adopts a platform font and takes
  // the name, height, style, character set and pitch from it.
  HFONT Handle();
  void SetHandle(HFONT handle);

  const std::string& Name() const { return FName; }
  void SetName(const std::string& value);
  // Negative: the character height in pixels; positive: the cell height.
  int Height() const { return FHeight; }
  void SetHeight(int value);
  // In points at PixelsPerInch.
  int Size() const;
  void SetSize(int value);
  TFontStyles Style() const { return FStyle; }
  void SetStyle(TFontStyles value);
  TColor Color() const { return FColor; }
  void SetColor(TColor value);
  TFontCharset Charset() const { return FCharset; }
  void SetCharset(TFontCharset value);
  TFontPitch Pitch() const { return FPitch; }
  void SetPitch(TFontPitch value);
  // Changes how Size maps to Height, not the font.
  int PixelsPerInch() const { return FPixelsPerInch; }
  void SetPixelsPerInch(int value);

 protected:
  void Changed() override;

 private:
  static void DefineClass(TClassDefinition<TFont>& c);
  // Takes the values the platform font describes, without OnChange.
  void ReadLogFont(const LOGFONT& lf);

  HFONT FHandle = nullptr;
  std::string FName = "MS Sans Serif";
  int FHeight = -11;
  TFontStyles FStyle;
  TColor FColor = clWindowText;
  TFontCharset FCharset = DEFAULT_CHARSET;
  TFontPitch FPitch = fpDefault;
  int FPixelsPerInch = 96;
};
