/*
 * Paints a captioned window's frame into an Image, working from the outside in so that later fills
 * cover earlier ones: two raised edges, the face fill, the caption bar, the close box and the
 * title. ClassicFrameInsets reports the same border and caption sizes that DrawClassicFrame
 * paints, so the two must change together. The title gets only the room left of the close box and
 * is clipped to it pixel by pixel.
 */
#include "platform/backend/headless/classic_frame.h"

#include <algorithm>

#include "platform/text/font.h"
#include "platform/text/utf8.h"

namespace backend {
namespace {

constexpr int kCloseBoxWidth = 16;
constexpr int kCloseBoxHeight = 14;

// The top and left lines stop one pixel short, so the top-right and bottom-left corners take the
// bottomRight color.
void DrawRaisedEdge(Image& img, const Rect& r, std::uint32_t topLeft, std::uint32_t bottomRight) {
  img.FillRect({r.x, r.y, r.w - 1, 1}, topLeft);
  img.FillRect({r.x, r.y, 1, r.h - 1}, topLeft);
  img.FillRect({r.x, r.y + r.h - 1, r.w, 1}, bottomRight);
  img.FillRect({r.x + r.w - 1, r.y, 1, r.h}, bottomRight);
}

Rect Shrunk(const Rect& r, int by) {
  return {r.x + by, r.y + by, r.w - 2 * by, r.h - 2 * by};
}

// Mixes each 8-bit channel by coverage, 0 to 255; adding 127 rounds to nearest. Channel 0x80 under
// 0xFF at coverage 128 gives (128 * 127 + 255 * 128 + 127) / 255 = 192.
std::uint32_t Blend(std::uint32_t under, std::uint32_t over, unsigned coverage) {
  std::uint32_t out = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    const unsigned a = (under >> shift) & 0xFF;
    const unsigned b = (over >> shift) & 0xFF;
    out |= ((a * (255 - coverage) + b * coverage + 127) / 255) << shift;
  }
  return out;
}

void DrawCloseBox(Image& img, int x, int y) {
  const Rect box{x, y, kCloseBoxWidth, kCloseBoxHeight};
  img.FillRect(box, kFaceColor);
  DrawRaisedEdge(img, box, kHighlightColor, kDarkShadowColor);
  DrawRaisedEdge(img, Shrunk(box, 1), kLightColor, kShadowColor);
  // An 8 x 7 cross with strokes two pixels wide.
  const int gx = x + 4;
  // The seven rows sit with 3 free rows above and 4 below in the 14-pixel box.
  const int gy = y + 3;
  for (int i = 0; i < 7; ++i) {
    // Row 0 sets columns 0, 1, 6 and 7; in row 3 both strokes meet on columns 3 and 4.
    for (int dx : {i, i + 1, 6 - i, 7 - i}) img.Set(gx + dx, gy + i, 0x000000);
  }
}

void DrawTitle(Image& img, const std::string& title, const Rect& area) {
  if (title.empty() || area.w <= 0) return;
  const auto font = text::OpenFont({"MS Sans Serif", -11, 700});
  // Without a font the caption simply stays blank.
  if (!font) return;
  const auto& metrics = font->Metrics();
  // Centers the font's line height in the bar, then goes down by the ascent to reach the baseline.
  const int baseline = area.y + (area.h - metrics.height) / 2 + metrics.ascent;
  int penX = area.x;
  for (char32_t cp : text::DecodeUtf8(title)) {
    if (penX >= area.x + area.w) break;
    const text::Glyph& g = font->GetGlyph(cp);
    for (int row = 0; row < g.height; ++row) {
      const int y = baseline - g.top + row;
      for (int col = 0; col < g.width; ++col) {
        const int x = penX + g.left + col;
        const unsigned coverage = g.coverage[static_cast<std::size_t>(row * g.pitch + col)];
        // A glyph may begin inside the area and end outside it, so each pixel is tested; otherwise
        // a long title would run into the close box.
        if (coverage == 0 || x < area.x || x >= area.x + area.w || y < area.y || y >= area.y + area.h) continue;
        // The frame may hang off the image, and the blend has to read the pixel first.
        if (!img.Contains(x, y)) continue;
        img.Set(x, y, Blend(img.At(x, y), kCaptionTextColor, coverage));
      }
    }
    penX += g.advance;
  }
}

}  // namespace

Insets ClassicFrameInsets(unsigned flags) {
  if (!(flags & kSurfaceCaption)) return {};
  // The top inset is 3 + 18 = 21 pixels; the other sides are 3.
  return {kFrameBorder, kFrameBorder + kCaptionHeight, kFrameBorder, kFrameBorder};
}

void DrawClassicFrame(Image& screen, const Rect& frame, const std::string& title, bool active) {
  DrawRaisedEdge(screen, frame, kLightColor, kDarkShadowColor);
  DrawRaisedEdge(screen, Shrunk(frame, 1), kHighlightColor, kShadowColor);
  const Rect inner = Shrunk(frame, 2);
  // The face-coloured third ring, drawn as the whole inner area: the caption and the client cover the rest.
  screen.FillRect(inner, kFaceColor);
  const Rect caption{frame.x + kFrameBorder, frame.y + kFrameBorder, frame.w - 2 * kFrameBorder, kCaptionHeight};
  screen.FillRect(caption, active ? kActiveCaptionColor : kInactiveCaptionColor);
  const int closeX = caption.x + caption.w - 2 - kCloseBoxWidth;
  const int closeY = caption.y + (kCaptionHeight - kCloseBoxHeight) / 2;
  // The box needs its 16 pixels plus 2 on either side; a narrower caption goes without one.
  const bool roomForClose = caption.w >= kCloseBoxWidth + 4;
  if (roomForClose) DrawCloseBox(screen, closeX, closeY);
  const int titleRight = roomForClose ? closeX - 2 : caption.x + caption.w;
  // With a caption at x 3 and 100 wide, the box starts at 85, the title area ends at 83 and is 78
  // wide. The clamp to 0 makes DrawTitle return early on tiny captions.
  DrawTitle(screen, title, {caption.x + 2, caption.y, std::max(titleRight - caption.x - 2, 0), kCaptionHeight});
}

}  // namespace backend
