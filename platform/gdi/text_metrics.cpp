// Measuring text and describing the selected font.
#include <algorithm>
#include <cstring>

#include "platform/gdi/text_render.h"

using gdi::DeviceContext;

BOOL GetTextExtentPoint32(HDC dc, const char* text, int count, SIZE* size) {
  // A maxExtent of -1 means no limit, so the whole run is measured.
  return GetTextExtentExPoint(dc, text, count, -1, nullptr, nullptr, size);
}

BOOL GetTextExtentExPoint(HDC dc, const char* text, int count, int maxExtent, int* fit, int* dx, SIZE* size) {
  DeviceContext* c = gdi::FindDC(dc);
  std::u32string run;
  if (!c || !gdi::DecodeText(text, count, run)) return FALSE;
  text::Font* font = gdi::SelectedFont(*c);
  if (!font) return FALSE;
  long long extent = 0;
  int fitted = 0;
  for (std::size_t i = 0; i < run.size(); ++i) {
    extent += font->Advance(run[i]);
    // Receives running totals, one per decoded code point and not per byte. ExtTextOut's dx
    // differs: it takes separate advances, so this array cannot be passed there as it is.
    if (dx) dx[i] = static_cast<int>(extent);
    // The count grows just while the code points before this one have fitted too. With advances 6,
    // 6, 6 and maxExtent 13 the totals are 6, 12, 18, so fitted ends at 2. The loop goes on past
    // the limit because size and dx cover the whole run.
    if (maxExtent >= 0 && extent <= maxExtent && fitted == static_cast<int>(i)) fitted = static_cast<int>(i) + 1;
  }
  if (fit) *fit = maxExtent >= 0 ? fitted : static_cast<int>(run.size());
  if (size) *size = SIZE{static_cast<LONG>(extent), font->Metrics().height};
  return TRUE;
}

BOOL GetTextMetrics(HDC dc, TEXTMETRIC* tm) {
  DeviceContext* c = gdi::FindDC(dc);
  if (!c || !tm) return FALSE;
  text::Font* font = gdi::SelectedFont(*c);
  if (!font) return FALSE;
  const text::FontMetrics& m = font->Metrics();
  const text::FontRequest& r = font->Request();
  constexpr BYTE kVariablePitch = 0x01;
  constexpr BYTE kVector = 0x02;
  constexpr BYTE kTrueType = 0x04;
  *tm = TEXTMETRIC{};
  tm->tmHeight = m.height;
  tm->tmAscent = m.ascent;
  tm->tmDescent = m.descent;
  tm->tmInternalLeading = m.internalLeading;
  tm->tmExternalLeading = m.externalLeading;
  tm->tmAveCharWidth = m.avgCharWidth;
  tm->tmMaxCharWidth = m.maxCharWidth;
  tm->tmWeight = r.weight;
  tm->tmItalic = r.italic ? 1 : 0;
  tm->tmUnderlined = r.underline ? 1 : 0;
  tm->tmStruckOut = r.strikeout ? 1 : 0;
  tm->tmPitchAndFamily = kVariablePitch | kVector | kTrueType;
  // The charset comes from the selected logical font, not from the opened face; anything but
  // SYMBOL_CHARSET is reported as ANSI_CHARSET.
  tm->tmCharSet = c->State().font->logFont.lfCharSet == SYMBOL_CHARSET ? SYMBOL_CHARSET : ANSI_CHARSET;
  return TRUE;
}

// The family actually used (after substitution). Without a buffer: the size one needs.
int GetTextFace(HDC dc, int size, char* name) {
  DeviceContext* c = gdi::FindDC(dc);
  if (!c) return 0;
  text::Font* font = gdi::SelectedFont(*c);
  const std::string face = font ? font->Metrics().familyName : std::string();
  // Counts the terminator, unlike the result after a copy, which leaves it out.
  if (!name) return static_cast<int>(face.size()) + 1;
  if (size <= 0) return 0;
  // Reserves a byte for the terminator, then steps back while the cut falls on a UTF-8
  // continuation byte, so no character is split. With size 3 and a three-byte name "aé", n starts
  // at 2, finds the second byte of "é" there and drops to 1.
  std::size_t n = std::min(face.size(), static_cast<std::size_t>(size - 1));
  while (n > 0 && n < face.size() && (static_cast<unsigned char>(face[n]) & 0xC0) == 0x80) --n;
  std::memcpy(name, face.data(), n);
  name[n] = '\0';
  return static_cast<int>(n);
}
