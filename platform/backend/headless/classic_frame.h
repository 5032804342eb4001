// The frame the headless screen draws around a captioned surface: a raised 3-pixel border and a
// caption bar with the title and a close box.
#pragma once

#include <string>

#include "platform/backend/backend.h"
#include "platform/backend/headless/image.h"

namespace backend {

inline constexpr int kFrameBorder = 3;
inline constexpr int kCaptionHeight = 18;

inline constexpr std::uint32_t kDesktopColor = 0x008080;
inline constexpr std::uint32_t kActiveCaptionColor = 0x000080;
inline constexpr std::uint32_t kInactiveCaptionColor = 0x808080;
inline constexpr std::uint32_t kFaceColor = 0xC0C0C0;
inline constexpr std::uint32_t kLightColor = 0xC0C0C0;
inline constexpr std::uint32_t kHighlightColor = 0xFFFFFF;
inline constexpr std::uint32_t kShadowColor = 0x808080;
inline constexpr std::uint32_t kDarkShadowColor = 0x404040;
inline constexpr std::uint32_t kCaptionTextColor = 0xFFFFFF;

// Frame and caption sizes of a surface with these flags; zero for surfaces without a caption.
Insets ClassicFrameInsets(unsigned flags);

// Draws the frame whose outer rectangle is `frame` (screen coordinates of `screen`); the client area
// inside it is left alone.
void DrawClassicFrame(Image& screen, const Rect& frame, const std::string& title, bool active);

}  // namespace backend
