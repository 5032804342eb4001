// The calls of the drawing layer: device contexts, objects, regions, shapes, blits, text,
// frame controls and 3-D edges. Colours are COLORREF (0x00BBGGRR).
#pragma once

#include <string_view>

#include "platform/api/win_types.h"
#include "platform/gdi/gdi_handles.h"

// Stock objects
inline constexpr int WHITE_BRUSH = 0;
inline constexpr int LTGRAY_BRUSH = 1;
inline constexpr int GRAY_BRUSH = 2;
inline constexpr int DKGRAY_BRUSH = 3;
inline constexpr int BLACK_BRUSH = 4;
inline constexpr int NULL_BRUSH = 5;
// Two names for one value, so a switch over stock numbers cannot have a case for both.
inline constexpr int HOLLOW_BRUSH = NULL_BRUSH;
inline constexpr int WHITE_PEN = 6;
inline constexpr int BLACK_PEN = 7;
inline constexpr int NULL_PEN = 8;
inline constexpr int SYSTEM_FONT = 13;
inline constexpr int DEFAULT_GUI_FONT = 17;
inline constexpr int DC_BRUSH = 18;  // paints with the context's SetDCBrushColor
inline constexpr int DC_PEN = 19;    // draws with the context's SetDCPenColor
// The numbers above have gaps (9 to 12 and 14 to 16), so they cannot be walked as a dense range.
// Stock objects are shared and permanent, not the caller's to free.
HGDIOBJ GetStockObject(int which);

// Objects
inline constexpr int BS_SOLID = 0;
inline constexpr int BS_NULL = 1;
inline constexpr int BS_HOLLOW = BS_NULL;
inline constexpr int BS_HATCHED = 2;
inline constexpr int BS_PATTERN = 3;
inline constexpr int HS_HORIZONTAL = 0;
inline constexpr int HS_VERTICAL = 1;
inline constexpr int HS_FDIAGONAL = 2;
inline constexpr int HS_BDIAGONAL = 3;
inline constexpr int HS_CROSS = 4;
inline constexpr int HS_DIAGCROSS = 5;
// Default-constructed, this describes a solid black brush. lbHatch is pointer-sized because its
// meaning follows lbStyle: an HS_ value for BS_HATCHED, a bitmap handle for BS_PATTERN.
struct LOGBRUSH {
  UINT lbStyle = BS_SOLID;
  COLORREF lbColor = 0;
  LONG_PTR lbHatch = 0;
};
HBRUSH CreateSolidBrush(COLORREF color);
// The hatch comes before the colour. Both are integers, so swapped arguments still compile.
HBRUSH CreateHatchBrush(int hatch, COLORREF color);
HBRUSH CreateBrushIndirect(const LOGBRUSH* lb);
HBRUSH CreatePatternBrush(HBITMAP bitmap);

inline constexpr int PS_SOLID = 0;
inline constexpr int PS_DASH = 1;
inline constexpr int PS_DOT = 2;
inline constexpr int PS_DASHDOT = 3;
inline constexpr int PS_DASHDOTDOT = 4;
inline constexpr int PS_NULL = 5;
inline constexpr int PS_INSIDEFRAME = 6;
HPEN CreatePen(int style, int width, COLORREF color);

// Counts the terminating zero, so a face name has room for 31 bytes.
inline constexpr int LF_FACESIZE = 32;
inline constexpr LONG FW_DONTCARE = 0;
inline constexpr LONG FW_THIN = 100;
inline constexpr LONG FW_LIGHT = 300;
inline constexpr LONG FW_NORMAL = 400;
inline constexpr LONG FW_MEDIUM = 500;
inline constexpr LONG FW_SEMIBOLD = 600;
inline constexpr LONG FW_BOLD = 700;
inline constexpr LONG FW_HEAVY = 900;
// The default is 1 and ANSI is 0. A LOGFONT cleared with memset therefore asks for ANSI_CHARSET
// and FW_DONTCARE, while one built by its initializers asks for DEFAULT_CHARSET and FW_NORMAL.
inline constexpr BYTE DEFAULT_CHARSET = 1;
inline constexpr BYTE ANSI_CHARSET = 0;
inline constexpr BYTE SYMBOL_CHARSET = 2;
inline constexpr BYTE OEM_CHARSET = 255;
inline constexpr BYTE DEFAULT_QUALITY = 0;
inline constexpr BYTE NONANTIALIASED_QUALITY = 3;
inline constexpr BYTE ANTIALIASED_QUALITY = 4;
inline constexpr BYTE CLEARTYPE_QUALITY = 5;
// DEFAULT_QUALITY (and the other qualities below ANTIALIASED_QUALITY but NONANTIALIASED_QUALITY)
// follow the system's font smoothing (SPI_SETFONTSMOOTHING): smooth, or crisp black and white.
// lfHeight < 0: character height (em) in pixels; > 0: cell height (ascent + descent) in pixels.
struct LOGFONT {
  LONG lfHeight = 0;
  LONG lfWidth = 0;
  LONG lfEscapement = 0;
  LONG lfOrientation = 0;
  LONG lfWeight = FW_NORMAL;
  BYTE lfItalic = 0;
  BYTE lfUnderline = 0;
  BYTE lfStrikeOut = 0;
  BYTE lfCharSet = DEFAULT_CHARSET;
  BYTE lfOutPrecision = 0;
  BYTE lfClipPrecision = 0;
  BYTE lfQuality = DEFAULT_QUALITY;
  BYTE lfPitchAndFamily = 0;
  char lfFaceName[LF_FACESIZE] = {};
};
HFONT CreateFontIndirect(const LOGFONT* lf);
// The parameters follow LOGFONT's fields in order, from lfHeight to lfFaceName. All but the last
// are integers, so a skipped or swapped one is easy to miss.
HFONT CreateFont(int height, int width, int escapement, int orientation, int weight, DWORD italic, DWORD underline,
                 DWORD strikeOut, DWORD charSet, DWORD outPrecision, DWORD clipPrecision, DWORD quality,
                 DWORD pitchAndFamily, const char* faceName);

HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits);
HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height);
// Pixels in bmBits have red and blue the other way round from COLORREF: pure red is 0x00FF0000 in
// a row but 0x000000FF as a COLORREF. Swap the two bytes when moving colours between them.
// bmWidthBytes is the distance from one row to the next, in bytes.
struct BITMAP {
  LONG bmType = 0;
  LONG bmWidth = 0;
  LONG bmHeight = 0;
  LONG bmWidthBytes = 0;
  WORD bmPlanes = 1;
  WORD bmBitsPixel = 32;
  void* bmBits = nullptr;  // 32-bit rows of 0x00RRGGBB, top row first
};

// These are plain numbers with gaps, not bits: compare them with ==, and do not combine them.
inline constexpr int OBJ_PEN = 1;
inline constexpr int OBJ_BRUSH = 2;
inline constexpr int OBJ_DC = 3;
inline constexpr int OBJ_FONT = 6;
inline constexpr int OBJ_BITMAP = 7;
inline constexpr int OBJ_REGION = 8;
int GetObject(HGDIOBJ obj, int size, void* out);  // LOGBRUSH, LOGFONT, BITMAP
DWORD GetObjectType(HGDIOBJ obj);
// The use count behind this covers saved selections as well as current ones, so an object that a
// SaveDC level still holds counts as in use even after another has been selected over it.
BOOL DeleteObject(HGDIOBJ obj);  // refused (FALSE) while selected into a context
// Returns the object that was selected before. Keep it and select it back before deleting your own
// object, since DeleteObject refuses one that is still selected.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ obj);
HGDIOBJ GetCurrentObject(HDC dc, UINT type);

// Memory contexts
HDC CreateCompatibleDC(HDC dc);
// The screen's: its size in pixels, 32 bits a pixel, one plane and its resolution (96 pixels an
// inch times the screen's scale). 0 for an unknown context or index.
inline constexpr int HORZRES = 8;
inline constexpr int VERTRES = 10;
inline constexpr int BITSPIXEL = 12;
inline constexpr int PLANES = 14;
inline constexpr int LOGPIXELSX = 88;
inline constexpr int LOGPIXELSY = 90;
// At a screen scale of 1.5 the two LOGPIXELS indexes give 144 (96 x 1.5).
int GetDeviceCaps(HDC dc, int index);
BOOL DeleteDC(HDC dc);
// The number returned names the saved state; hand it to RestoreDC to come back to exactly that
// one, even if more states were saved in between.
int SaveDC(HDC dc);
BOOL RestoreDC(HDC dc, int saved);

// Regions (sets of pixels made of rectangles)
inline constexpr int ERROR = 0;
// The region calls that return int use these as their result. ERROR is 0 and an empty region is 1,
// so testing the result for non-zero does not tell whether pixels are left; compare with
// NULLREGION.
inline constexpr int NULLREGION = 1;
inline constexpr int SIMPLEREGION = 2;
inline constexpr int COMPLEXREGION = 3;
inline constexpr int RGN_AND = 1;
inline constexpr int RGN_OR = 2;
inline constexpr int RGN_XOR = 3;
inline constexpr int RGN_DIFF = 4;
inline constexpr int RGN_COPY = 5;
HRGN CreateRectRgn(int left, int top, int right, int bottom);
HRGN CreateRectRgnIndirect(const RECT* rect);
// dst is a handle passed by value, so the call cannot hand back a new region: create one first,
// for example with CreateRectRgn(0, 0, 0, 0), and it is overwritten with the result.
int CombineRgn(HRGN dst, HRGN a, HRGN b, int mode);
BOOL SetRectRgn(HRGN region, int left, int top, int right, int bottom);
int OffsetRgn(HRGN region, int dx, int dy);
int GetRgnBox(HRGN region, RECT* box);
BOOL PtInRegion(HRGN region, int x, int y);
BOOL RectInRegion(HRGN region, const RECT* rect);
BOOL EqualRgn(HRGN a, HRGN b);

// Clipping: in logical coordinates of the context
int SelectClipRgn(HDC dc, HRGN region);  // null: no clipping beyond the context's own area
// mode is one of the RGN_ values above; RGN_AND narrows the present clip, while RGN_COPY replaces
// it.
int ExtSelectClipRgn(HDC dc, HRGN region, int mode);
int ExcludeClipRect(HDC dc, int left, int top, int right, int bottom);
int IntersectClipRect(HDC dc, int left, int top, int right, int bottom);
int OffsetClipRgn(HDC dc, int dx, int dy);
int GetClipBox(HDC dc, RECT* rect);
int GetClipRgn(HDC dc, HRGN region);  // 1 with a clip region, 0 without
BOOL PtVisible(HDC dc, int x, int y);
BOOL RectVisible(HDC dc, const RECT* rect);

// Coordinates
BOOL SetViewportOrgEx(HDC dc, int x, int y, POINT* old);
BOOL GetViewportOrgEx(HDC dc, POINT* out);
BOOL OffsetViewportOrgEx(HDC dc, int dx, int dy, POINT* old);
// The window origin is subtracted from a logical point and the viewport origin added: with window
// origin (10, 0) and viewport origin (100, 50), logical (15, 5) lands on (105, 55). Moving the two
// origins by the same amount cancels out.
BOOL SetWindowOrgEx(HDC dc, int x, int y, POINT* old);
BOOL GetWindowOrgEx(HDC dc, POINT* out);
// Fixes where hatches and patterns start, so that neighbouring areas painted separately line up.
BOOL SetBrushOrgEx(HDC dc, int x, int y, POINT* old);

// Attributes
inline constexpr int TRANSPARENT = 1;
inline constexpr int OPAQUE = 2;
COLORREF SetTextColor(HDC dc, COLORREF color);
COLORREF GetTextColor(HDC dc);
COLORREF SetBkColor(HDC dc, COLORREF color);
COLORREF GetBkColor(HDC dc);
int SetBkMode(HDC dc, int mode);
int GetBkMode(HDC dc);
inline constexpr int R2_BLACK = 1;
inline constexpr int R2_NOT = 6;
// Exclusive-or undoes itself, which suits rubber bands and drag outlines: a white pen turns
// 0x0000FF into 0xFFFF00, and the same line drawn again brings 0x0000FF back. R2_NOT is reversible
// in the same way.
inline constexpr int R2_XORPEN = 7;
inline constexpr int R2_COPYPEN = 13;
inline constexpr int R2_WHITE = 16;
int SetROP2(HDC dc, int mode);
int GetROP2(HDC dc);
// Takes effect through the stock DC_BRUSH; a brush made by CreateSolidBrush keeps its own colour.
COLORREF SetDCBrushColor(HDC dc, COLORREF color);
COLORREF SetDCPenColor(HDC dc, COLORREF color);

// Shapes
int FillRect(HDC dc, const RECT* rect, HBRUSH brush);  // brush may be (HBRUSH)(COLOR_xxx + 1)
int FrameRect(HDC dc, const RECT* rect, HBRUSH brush);
BOOL InvertRect(HDC dc, const RECT* rect);
BOOL Rectangle(HDC dc, int left, int top, int right, int bottom);
BOOL Ellipse(HDC dc, int left, int top, int right, int bottom);
BOOL Polygon(HDC dc, const POINT* points, int count);
BOOL Polyline(HDC dc, const POINT* points, int count);
BOOL MoveToEx(HDC dc, int x, int y, POINT* old);
// Draws from the current position, which MoveToEx sets, and moves it to (x, y). The end pixel
// itself is left out, so joined lines do not paint a corner twice; that matters with R2_XORPEN.
BOOL LineTo(HDC dc, int x, int y);
COLORREF SetPixel(HDC dc, int x, int y, COLORREF color);
COLORREF GetPixel(HDC dc, int x, int y);
BOOL FillRgn(HDC dc, HRGN region, HBRUSH brush);
BOOL FrameRgn(HDC dc, HRGN region, HBRUSH brush, int width, int height);
BOOL PatBlt(HDC dc, int x, int y, int w, int h, DWORD rop);
BOOL DrawFocusRect(HDC dc, const RECT* rect);  // dotted and inverting: twice restores the pixels

// Blits
inline constexpr DWORD SRCCOPY = 0x00CC0020;
// Bits 16 to 23 of each code are a truth table over pattern 0xF0, source 0xCC and destination
// 0xAA. SRCPAINT is 0xCC | 0xAA = 0xEE, SRCAND is 0xCC & 0xAA = 0x88, and PATINVERT is 0xF0 ^ 0xAA
// = 0x5A.
inline constexpr DWORD SRCPAINT = 0x00EE0086;
inline constexpr DWORD SRCAND = 0x008800C6;
inline constexpr DWORD SRCINVERT = 0x00660046;
inline constexpr DWORD NOTSRCCOPY = 0x00330008;
inline constexpr DWORD DSTINVERT = 0x00550009;
inline constexpr DWORD PATCOPY = 0x00F00021;
inline constexpr DWORD PATINVERT = 0x005A0049;
inline constexpr DWORD BLACKNESS = 0x00000042;
inline constexpr DWORD WHITENESS = 0x00FF0062;
BOOL BitBlt(HDC dst, int x, int y, int w, int h, HDC src, int sx, int sy, DWORD rop);
BOOL StretchBlt(HDC dst, int x, int y, int w, int h, HDC src, int sx, int sy, int sw, int sh, DWORD rop);
// Copies src to dst, painting the pixels of colour `transparent` with the context's selected brush.
BOOL BrushCopyBlt(HDC dst, const RECT* dstRect, HDC src, const RECT* srcRect, COLORREF transparent);
BOOL TransparentBlt(HDC dst, int x, int y, int w, int h, HDC src, int sx, int sy, int sw, int sh, COLORREF transparent);

// Text
inline constexpr UINT TA_NOUPDATECP = 0;
inline constexpr UINT TA_UPDATECP = 1;
inline constexpr UINT TA_LEFT = 0;
inline constexpr UINT TA_RIGHT = 2;
// Contains the TA_RIGHT bit (6 = 4 + 2), just as TA_BASELINE contains TA_BOTTOM (24 = 16 + 8).
// Mask with the larger value and compare: align & TA_RIGHT is also non-zero for centred text.
inline constexpr UINT TA_CENTER = 6;
inline constexpr UINT TA_TOP = 0;
inline constexpr UINT TA_BOTTOM = 8;
inline constexpr UINT TA_BASELINE = 24;
UINT SetTextAlign(HDC dc, UINT align);
UINT GetTextAlign(HDC dc);
inline constexpr UINT ETO_OPAQUE = 0x0002;
inline constexpr UINT ETO_CLIPPED = 0x0004;
// Text is UTF-8; count is in bytes (-1: up to the terminating zero).
BOOL TextOut(HDC dc, int x, int y, const char* text, int count);
BOOL ExtTextOut(HDC dc, int x, int y, UINT options, const RECT* rect, const char* text, int count, const int* dx);
BOOL GetTextExtentPoint32(HDC dc, const char* text, int count, SIZE* size);
// Fits as many code points as go into maxExtent; fills `fit` and the partial extents (one per code point).
BOOL GetTextExtentExPoint(HDC dc, const char* text, int count, int maxExtent, int* fit, int* dx, SIZE* size);
// tmHeight is ascent plus descent and includes the internal leading; the external leading is extra
// space between lines. The em size is tmHeight - tmInternalLeading: a height of 16 with leading 3
// is the font that lfHeight = -13 asks for.
struct TEXTMETRIC {
  LONG tmHeight = 0;
  LONG tmAscent = 0;
  LONG tmDescent = 0;
  LONG tmInternalLeading = 0;
  LONG tmExternalLeading = 0;
  LONG tmAveCharWidth = 0;
  LONG tmMaxCharWidth = 0;
  LONG tmWeight = 0;
  LONG tmOverhang = 0;
  BYTE tmItalic = 0;
  BYTE tmUnderlined = 0;
  BYTE tmStruckOut = 0;
  BYTE tmPitchAndFamily = 0;
  BYTE tmCharSet = 0;
};
BOOL GetTextMetrics(HDC dc, TEXTMETRIC* tm);
int GetTextFace(HDC dc, int size, char* name);

// DT_TOP and DT_LEFT are 0 and cannot be tested as bits; they hold when the bits for the other
// alignments are absent.
inline constexpr UINT DT_TOP = 0x00000000;
inline constexpr UINT DT_LEFT = 0x00000000;
inline constexpr UINT DT_CENTER = 0x00000001;
inline constexpr UINT DT_RIGHT = 0x00000002;
inline constexpr UINT DT_VCENTER = 0x00000004;
inline constexpr UINT DT_BOTTOM = 0x00000008;
inline constexpr UINT DT_WORDBREAK = 0x00000010;
inline constexpr UINT DT_SINGLELINE = 0x00000020;
inline constexpr UINT DT_EXPANDTABS = 0x00000040;
inline constexpr UINT DT_TABSTOP = 0x00000080;
inline constexpr UINT DT_NOCLIP = 0x00000100;
inline constexpr UINT DT_EXTERNALLEADING = 0x00000200;
inline constexpr UINT DT_CALCRECT = 0x00000400;
inline constexpr UINT DT_NOPREFIX = 0x00000800;
inline constexpr UINT DT_EDITCONTROL = 0x00002000;
inline constexpr UINT DT_PATH_ELLIPSIS = 0x00004000;
inline constexpr UINT DT_END_ELLIPSIS = 0x00008000;
inline constexpr UINT DT_MODIFYSTRING = 0x00010000;
inline constexpr UINT DT_RTLREADING = 0x00020000;
inline constexpr UINT DT_WORD_ELLIPSIS = 0x00040000;
inline constexpr UINT DT_HIDEPREFIX = 0x00100000;
inline constexpr UINT DT_PREFIXONLY = 0x00200000;
// The default for cbSize may name the struct itself because member initializers are compiled as if
// the struct were complete. Clearing the struct with memset would lose it, along with the tab
// length of 8.
struct DRAWTEXTPARAMS {
  UINT cbSize = sizeof(DRAWTEXTPARAMS);
  int iTabLength = 8;
  int iLeftMargin = 0;
  int iRightMargin = 0;
  UINT uiLengthDrawn = 0;
};
// Returns the height of the text drawn (or measured with DT_CALCRECT, which also sets rect).
int DrawText(HDC dc, const char* text, int count, RECT* rect, UINT format);
int DrawTextEx(HDC dc, const char* text, int count, RECT* rect, UINT format, DRAWTEXTPARAMS* params);

// Frame controls and edges, in the classic 3-D look
inline constexpr UINT DFC_CAPTION = 1;
inline constexpr UINT DFC_MENU = 2;
inline constexpr UINT DFC_SCROLL = 3;
inline constexpr UINT DFC_BUTTON = 4;
// The low byte is the part, and its meaning depends on the DFC_ type passed along: 1 is minimize
// for a caption, the down arrow for a scroll bar and a radio image for a button.
inline constexpr UINT DFCS_CAPTIONCLOSE = 0x0000;
inline constexpr UINT DFCS_CAPTIONMIN = 0x0001;
inline constexpr UINT DFCS_CAPTIONMAX = 0x0002;
inline constexpr UINT DFCS_SCROLLUP = 0x0000;
inline constexpr UINT DFCS_SCROLLDOWN = 0x0001;
inline constexpr UINT DFCS_SCROLLLEFT = 0x0002;
inline constexpr UINT DFCS_SCROLLRIGHT = 0x0003;
inline constexpr UINT DFCS_SCROLLCOMBOBOX = 0x0005;
inline constexpr UINT DFCS_SCROLLSIZEGRIP = 0x0008;
// Zero, so a check box is what remains when no other button bit is set. DrawFrameButton tests for
// a push button first and the radio kinds next; DFCS_BUTTON3STATE alone therefore reaches the
// check box code.
inline constexpr UINT DFCS_BUTTONCHECK = 0x0000;
inline constexpr UINT DFCS_BUTTONRADIOIMAGE = 0x0001;
inline constexpr UINT DFCS_BUTTONRADIOMASK = 0x0002;
inline constexpr UINT DFCS_BUTTONRADIO = 0x0004;
inline constexpr UINT DFCS_BUTTON3STATE = 0x0008;
inline constexpr UINT DFCS_BUTTONPUSH = 0x0010;
// State flags start above the low byte, so state & 0xFF gives the part alone: 0x0201 on a scroll
// bar is a pushed down arrow.
inline constexpr UINT DFCS_INACTIVE = 0x0100;
inline constexpr UINT DFCS_PUSHED = 0x0200;
inline constexpr UINT DFCS_CHECKED = 0x0400;
inline constexpr UINT DFCS_TRANSPARENT = 0x0800;
inline constexpr UINT DFCS_HOT = 0x1000;
inline constexpr UINT DFCS_ADJUSTRECT = 0x2000;
inline constexpr UINT DFCS_FLAT = 0x4000;
inline constexpr UINT DFCS_MONO = 0x8000;
BOOL DrawFrameControl(HDC dc, RECT* rect, UINT type, UINT state);

inline constexpr UINT BDR_RAISEDOUTER = 0x0001;
inline constexpr UINT BDR_SUNKENOUTER = 0x0002;
inline constexpr UINT BDR_RAISEDINNER = 0x0004;
inline constexpr UINT BDR_SUNKENINNER = 0x0008;
// Both outer bits at once. The frame controls pass it with BF_MONO or BF_FLAT to get one border
// line, then paint inside the adjusted rectangle.
inline constexpr UINT BDR_OUTER = 0x0003;
inline constexpr UINT BDR_INNER = 0x000C;
// An edge is two nested rings, and each style picks one outer and one inner bit: raised is 1 | 4 =
// 5, sunken 2 | 8 = 10, etched 2 | 4 = 6 and bump 1 | 8 = 9.
inline constexpr UINT EDGE_RAISED = BDR_RAISEDOUTER | BDR_RAISEDINNER;
inline constexpr UINT EDGE_SUNKEN = BDR_SUNKENOUTER | BDR_SUNKENINNER;
inline constexpr UINT EDGE_ETCHED = BDR_SUNKENOUTER | BDR_RAISEDINNER;
inline constexpr UINT EDGE_BUMP = BDR_RAISEDOUTER | BDR_SUNKENINNER;
inline constexpr UINT BF_LEFT = 0x0001;
inline constexpr UINT BF_TOP = 0x0002;
inline constexpr UINT BF_RIGHT = 0x0004;
inline constexpr UINT BF_BOTTOM = 0x0008;
inline constexpr UINT BF_TOPLEFT = BF_TOP | BF_LEFT;
inline constexpr UINT BF_BOTTOMRIGHT = BF_BOTTOM | BF_RIGHT;
inline constexpr UINT BF_RECT = BF_LEFT | BF_TOP | BF_RIGHT | BF_BOTTOM;
inline constexpr UINT BF_MIDDLE = 0x0800;
inline constexpr UINT BF_SOFT = 0x1000;
// Writes the rectangle inside the border back through rect, so callers that still need the outer
// one pass a copy, as DrawButtonFace does.
inline constexpr UINT BF_ADJUST = 0x2000;
inline constexpr UINT BF_FLAT = 0x4000;
// The upper BF_ bits share values with DFCS_ flags, not always with the same meaning: 0x0800 is
// BF_MIDDLE here but DFCS_TRANSPARENT there. Translate a control state flag by flag rather than
// passing it on as edge flags.
inline constexpr UINT BF_MONO = 0x8000;
BOOL DrawEdge(HDC dc, RECT* rect, UINT edge, UINT flags);

// Icons of the message box (drawn by the platform, not loaded from files).
inline constexpr int IDI_HAND = 32513;
// IDI_ERROR, IDI_WARNING and IDI_INFORMATION are second names, so the seven constants stand for
// four icons.
inline constexpr int IDI_ERROR = IDI_HAND;
inline constexpr int IDI_QUESTION = 32514;
inline constexpr int IDI_EXCLAMATION = 32515;
inline constexpr int IDI_WARNING = IDI_EXCLAMATION;
inline constexpr int IDI_ASTERISK = 32516;
inline constexpr int IDI_INFORMATION = IDI_ASTERISK;
BOOL DrawStandardIcon(HDC dc, int x, int y, int iconId);  // 32 x 32
