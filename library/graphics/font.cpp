/*
 * Keeps a font's description as plain values and turns it into a platform font only when Handle
 * asks for one. Setters that alter the platform font go through Changed, which drops the cached
 * handle, so the next Handle call builds a new one; colour changes skip that step. SetHandle works
 * the other way, adopting a platform font and reading the values back from it. Height is the
 * stored measure, and Size is computed from it through FPixelsPerInch.
 */
#include "library/graphics/font.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "library/classes/class_definition.h"
#include "library/classes/integer_idents.h"
#include "library/classes/mul_div.h"

namespace {

// The function-local static makes the registration run once, however often this is called.
void RegisterCharsetIdents() {
  static const bool registered = [] {
    RegisterIntegerIdents("TFontCharset", {
                                              {ANSI_CHARSET, "ANSI_CHARSET"},
                                              {DEFAULT_CHARSET, "DEFAULT_CHARSET"},
                                              {SYMBOL_CHARSET, "SYMBOL_CHARSET"},
                                              {77, "MAC_CHARSET"},
                                              {128, "SHIFTJIS_CHARSET"},
                                              {129, "HANGEUL_CHARSET"},
                                              {130, "JOHAB_CHARSET"},
                                              {134, "GB2312_CHARSET"},
                                              {136, "CHINESEBIG5_CHARSET"},
                                              {161, "GREEK_CHARSET"},
                                              {162, "TURKISH_CHARSET"},
                                              {163, "VIETNAMESE_CHARSET"},
                                              {177, "HEBREW_CHARSET"},
                                              {178, "ARABIC_CHARSET"},
                                              {186, "BALTIC_CHARSET"},
                                              {204, "RUSSIAN_CHARSET"},
                                              {222, "THAI_CHARSET"},
                                              {238, "EASTEUROPE_CHARSET"},
                                              {OEM_CHARSET, "OEM_CHARSET"},
                                          });
    return true;
  }();
  (void)registered;
}

// Indexed by TFontPitch, whose order differs from the platform's codes: fpVariable (1) gives 2 and
// fpFixed (2) gives 1. ReadLogFont holds the reverse mapping, so change both together.
constexpr BYTE kPitchFlags[] = {0 /* DEFAULT_PITCH */, 2 /* VARIABLE_PITCH */, 1 /* FIXED_PITCH */};

}  // namespace

KAVRO_IMPLEMENT_CLASS(TFont)

void TFont::DefineClass(TClassDefinition<TFont>& c) {
  RegisterColorIdents();
  RegisterCharsetIdents();
  c.Property("Charset", &TFont::Charset, &TFont::SetCharset).Idents("TFontCharset").AlwaysStored();
  c.Property("Color", &TFont::Color, &TFont::SetColor).Idents("TColor").AlwaysStored();
  c.Property("Height", &TFont::Height, &TFont::SetHeight).AlwaysStored();
  c.Property("Name", &TFont::Name, &TFont::SetName).AlwaysStored();
  c.Property("Pitch", &TFont::Pitch, &TFont::SetPitch).Default(fpDefault);
  // Size is only another view of Height, which is stored.
  c.Property("Size", &TFont::Size, &TFont::SetSize).NotStored();
  c.Property("Style", &TFont::Style, &TFont::SetStyle).AlwaysStored();
}

TFont::TFont() = default;

TFont::~TFont() {
  if (FHandle) DeleteObject(FHandle);
}

// FPixelsPerInch stays the target's own. A source at 96 per inch with height -12 has size 9, so a
// target at 120 gets height -15.
void TFont::Assign(TPersistent* source) {
  auto* font = dynamic_cast<TFont*>(source);
  if (!font) {
    inherited::Assign(source);
    return;
  }
  // The size in points is what is kept between screens of different resolutions.
  const int height = font->FPixelsPerInch == FPixelsPerInch ? font->FHeight : -MulDiv(font->Size(), FPixelsPerInch, 72);
  // An equal font keeps its handle and fires no OnChange.
  if (FName == font->FName && FHeight == height && FStyle == font->FStyle && FColor == font->FColor &&
      FCharset == font->FCharset && FPitch == font->FPitch) {
    return;
  }
  FName = font->FName;
  FHeight = height;
  FStyle = font->FStyle;
  FColor = font->FColor;
  FCharset = font->FCharset;
  FPitch = font->FPitch;
  // One notification covers all the fields, so listeners don't see a half-copied font.
  Changed();
}

HFONT TFont::Handle() {
  if (!FHandle) {
    LOGFONT lf;
    lf.lfHeight = FHeight;
    lf.lfWeight = FStyle.Contains(fsBold) ? FW_BOLD : FW_NORMAL;
    lf.lfItalic = FStyle.Contains(fsItalic) ? 1 : 0;
    lf.lfUnderline = FStyle.Contains(fsUnderline) ? 1 : 0;
    lf.lfStrikeOut = FStyle.Contains(fsStrikeOut) ? 1 : 0;
    lf.lfCharSet = FCharset;
    // The range check keeps a pitch outside the enum from indexing past the table.
    lf.lfPitchAndFamily = FPitch >= fpDefault && FPitch <= fpFixed ? kPitchFlags[FPitch] : 0;
    // A longer name is cut only in the platform font, leaving room for the terminator; FName keeps
    // it whole.
    const std::size_t length = std::min(FName.size(), static_cast<std::size_t>(LF_FACESIZE - 1));
    std::memcpy(lf.lfFaceName, FName.data(), length);
    FHandle = CreateFontIndirect(&lf);
  }
  return FHandle;
}

void TFont::SetHandle(HFONT handle) {
  LOGFONT lf;
  // The same handle, null, or one that doesn't yield a full LOGFONT leaves the font as it was, and
  // ownership is not taken.
  if (handle == FHandle || !handle || GetObject(handle, sizeof lf, &lf) != static_cast<int>(sizeof lf)) return;
  // Whoever shows this font lets go of the old one before it is deleted.
  HFONT old = std::exchange(FHandle, handle);
  ReadLogFont(lf);
  // The base version is called because TFont::Changed would drop the handle just adopted.
  TGraphicsObject::Changed();
  if (old) DeleteObject(old);
}

void TFont::ReadLogFont(const LOGFONT& lf) {
  FName.assign(lf.lfFaceName, strnlen(lf.lfFaceName, LF_FACESIZE));
  FHeight = lf.lfHeight;
  FStyle = TFontStyles();
  // Weight is reduced to bold or not: 600 reads as normal, and a handle remade later would use
  // FW_NORMAL.
  if (lf.lfWeight >= FW_BOLD) FStyle.Include(fsBold);
  if (lf.lfItalic) FStyle.Include(fsItalic);
  if (lf.lfUnderline) FStyle.Include(fsUnderline);
  if (lf.lfStrikeOut) FStyle.Include(fsStrikeOut);
  FCharset = lf.lfCharSet;
  // The low two bits hold the pitch; the family bits above them are dropped.
  switch (lf.lfPitchAndFamily & 3) {
    case 1:
      FPitch = fpFixed;
      break;
    case 2:
      FPitch = fpVariable;
      break;
    default:
      FPitch = fpDefault;
  }
}

// The old handle is deleted after OnChange: a canvas holding it selected lets go of it there.
void TFont::Changed() {
  // Cleared before OnChange, so a listener calling Handle gets a font with the new values.
  HFONT old = std::exchange(FHandle, nullptr);
  TGraphicsObject::Changed();
  if (old) DeleteObject(old);
}

void TFont::SetName(const std::string& value) {
  if (value.empty() || value == FName) return;
  FName = value;
  Changed();
}

void TFont::SetHeight(int value) {
  if (value == FHeight) return;
  FHeight = value;
  Changed();
}

int TFont::Size() const {
  // With the default height -11 at 96 per inch, -11 * 72 / 96 is about -8, giving size 8.
  return -MulDiv(FHeight, 72, FPixelsPerInch);
}

void TFont::SetSize(int value) {
  SetHeight(-MulDiv(value, FPixelsPerInch, 72));
}

void TFont::SetStyle(TFontStyles value) {
  if (value == FStyle) return;
  FStyle = value;
  Changed();
}

void TFont::SetColor(TColor value) {
  if (value == FColor) return;
  FColor = value;
  // The colour is not part of the platform font: keep the handle.
  TGraphicsObject::Changed();
}

void TFont::SetCharset(TFontCharset value) {
  if (value == FCharset) return;
  FCharset = value;
  Changed();
}

void TFont::SetPitch(TFontPitch value) {
  if (value == FPitch) return;
  FPitch = value;
  Changed();
}

void TFont::SetPixelsPerInch(int value) {
  // Zero would make Size divide by zero. Height stays, so no OnChange fires: height -12 is size 9
  // at 96 but 6 at 144.
  if (value > 0) FPixelsPerInch = value;
}
