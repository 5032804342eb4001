// Surfaces, composition and the small services of the headless backend; input and the clock are in
// headless_input.cpp.
#include "platform/backend/headless/headless_backend.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "platform/backend/display_scale.h"

namespace backend {
namespace {

constexpr std::uint32_t kUnpaintedColor = 0xFFFFFF;
// Bounds each side of a size given in KAVRO_HEADLESS_SIZE.
constexpr int kMaxScreenSide = 16384;
// The room around a captioned surface's client: a 3-pixel border and a caption bar (at the classic
// scale).
constexpr int kFrameBorder = 3;
// At 100 percent; FrameInsets scales it.
constexpr int kCaptionHeight = 18;

// A bad KAVRO_SCALE or KAVRO_HEADLESS_SIZE throws std::invalid_argument, so the default
// constructor fails instead of running at a size nobody asked for.
HeadlessBackend::Options OptionsFromEnvironment() {
  HeadlessBackend::Options options;
  options.scalePercent = RequestedScalePercent().value_or(100);
  const char* size = std::getenv("KAVRO_HEADLESS_SIZE");
  if (!size || !*size) {
    // Only the default size grows with the scale: at 125 percent it becomes 1280 x 960. A size
    // from the environment is taken as pixels and left unscaled.
    options.width = options.width * options.scalePercent / 100;
    options.height = options.height * options.scalePercent / 100;
    return options;
  }
  const std::string text = size;
  const auto bad = [&text]() {
    return std::invalid_argument("KAVRO_HEADLESS_SIZE must be WIDTHxHEIGHT (1.." + std::to_string(kMaxScreenSide) +
                                 " each), not '" + text + "'");
  };
  const auto x = text.find('x');
  if (x == std::string::npos) throw bad();
  try {
    std::size_t usedW = 0;
    std::size_t usedH = 0;
    const int w = std::stoi(text.substr(0, x), &usedW);
    const int h = std::stoi(text.substr(x + 1), &usedH);
    // std::stoi stops at the first character it cannot use, so the counts must cover both parts
    // whole. In "1024x768x2" the second part is "768x2", of which only 3 of 5 characters are read.
    if (usedW != x || usedH != text.size() - x - 1) throw bad();
    options.width = w;
    options.height = h;
  } catch (const std::logic_error&) {
    // std::stoi throws std::invalid_argument for no number and std::out_of_range for one too big.
    // Both are logic errors and end in the same message, as does the bad() thrown inside the try
    // block.
    throw bad();
  }
  if (options.width < 1 || options.height < 1 || options.width > kMaxScreenSide || options.height > kMaxScreenSide) {
    throw bad();
  }
  return options;
}

// Zero sizes are allowed; only negative ones are refused, before they could turn into huge
// unsigned pixel counts in Image.
void CheckSize(int w, int h, const char* call) {
  if (w < 0 || h < 0) {
    throw std::invalid_argument(std::string("headless backend: ") + call + " with a negative size " +
                                std::to_string(w) + "x" + std::to_string(h));
  }
}

}  // namespace

HeadlessBackend::HeadlessBackend() : HeadlessBackend(OptionsFromEnvironment()) {}

HeadlessBackend::HeadlessBackend(const Options& options) : options_(options) {
  if (options_.width < 1 || options_.height < 1) {
    throw std::invalid_argument("headless backend: screen size must be positive, not " +
                                std::to_string(options_.width) + "x" + std::to_string(options_.height));
  }
}

HeadlessBackend::~HeadlessBackend() = default;

// Shares the const lookup. Casting const away is sound because this overload is only reached
// through a non-const backend.
HeadlessBackend::Surface& HeadlessBackend::Get(SurfaceId id, const char* call) {
  return const_cast<Surface&>(static_cast<const HeadlessBackend*>(this)->Get(id, call));
}

// `call` names the operation for the error text. The reference holds until that surface is erased,
// since std::map does not move its elements.
const HeadlessBackend::Surface& HeadlessBackend::Get(SurfaceId id, const char* call) const {
  auto it = surfaces_.find(id);
  if (it == surfaces_.end()) {
    throw std::invalid_argument(std::string("headless backend: ") + call + " of unknown surface " + std::to_string(id));
  }
  return it->second;
}

// The new surface is hidden and filled with white until ShowSurface and Present are called. Both
// checks come before an id is taken, so a refused call changes nothing. Ids count upwards and are
// not reused after a destroy.
SurfaceId HeadlessBackend::CreateSurface(const SurfaceParams& params) {
  CheckSize(params.client.w, params.client.h, "CreateSurface");
  if (params.owner != kNoSurface) Get(params.owner, "CreateSurface owned by");
  const SurfaceId id = nextId_++;
  Surface s;
  s.params = params;
  s.pixels = Image(params.client.w, params.client.h, kUnpaintedColor);
  surfaces_.emplace(id, std::move(s));
  // surfaces_ and stack_ must hold the same ids: Capture and SurfaceAt look up each stacked id
  // with at(), which throws if it is missing.
  stack_.Add(id, params.owner, (params.flags & kSurfaceTopmost) != 0);
  return id;
}

// Destroying twice is harmless: the core may tear down in any order.
void HeadlessBackend::DestroySurface(SurfaceId id) {
  if (surfaces_.erase(id) == 0) return;
  stack_.Remove(id);
  // Owned surfaces outlive their owner here. They are made ownerless so that none keeps an id that
  // Get would refuse.
  for (auto& [otherId, other] : surfaces_) {
    if (other.params.owner == id) other.params.owner = kNoSurface;
  }
  if (active_ == id) active_ = kNoSurface;
}

// A pure move keeps the pixels as they are. A new size keeps the overlapping top-left part and
// leaves the rest white: going from 100 x 50 to 80 x 60 copies 80 x 50 and leaves the 10 bottom
// rows white.
void HeadlessBackend::MoveSurface(SurfaceId id, const Rect& client) {
  CheckSize(client.w, client.h, "MoveSurface");
  Surface& s = Get(id, "MoveSurface");
  if (client.w != s.params.client.w || client.h != s.params.client.h) {
    Image resized(client.w, client.h, kUnpaintedColor);
    resized.Blit(0, 0, s.pixels.pixels.data(), std::min(s.pixels.width, client.w), std::min(s.pixels.height, client.h),
                 s.pixels.width);
    s.pixels = std::move(resized);
  }
  s.params.client = client;
}

void HeadlessBackend::SetSurfaceTitle(SurfaceId id, const std::string& title) {
  Get(id, "SetSurfaceTitle").params.title = title;
}

// Showing also raises the surface, even one already visible. Hiding leaves its place in the stack
// alone and, if it was active, leaves no surface active; no successor is picked. Neither queues an
// event.
void HeadlessBackend::ShowSurface(SurfaceId id, bool show, bool activate) {
  Surface& s = Get(id, "ShowSurface");
  s.visible = show;
  if (!show) {
    if (active_ == id) active_ = kNoSurface;
    return;
  }
  stack_.Raise(id);
  if (activate) active_ = id;
}

void HeadlessBackend::RaiseSurface(SurfaceId id) {
  Get(id, "RaiseSurface");
  stack_.Raise(id);
}

// Both ids are checked before anything changes. The owner is recorded twice, in the stack for
// ordering and in params for SurfaceInfo, and the two must agree.
void HeadlessBackend::SetSurfaceOwner(SurfaceId id, SurfaceId owner) {
  Surface& s = Get(id, "SetSurfaceOwner");
  if (owner != kNoSurface) Get(owner, "SetSurfaceOwner to");
  stack_.SetOwner(id, owner);
  s.params.owner = owner;
}

Insets HeadlessBackend::FrameInsets(unsigned flags) const {
  if (!(flags & kSurfaceCaption)) return {};
  // The caption grows with the scale, rounded as the system metrics round it; the border is lines.
  const int caption = (kCaptionHeight * PixelsPerInch() + 48) / 96;
  return {kFrameBorder, kFrameBorder + caption, kFrameBorder, kFrameBorder};
}

// Source and surface share the client's coordinates, so `dirty` picks the same rectangle in both.
// It is clipped to the buffer given and to the stored pixels: x = -5 with a width of 20 copies
// columns 0 to 14.
void HeadlessBackend::Present(SurfaceId id, const std::uint32_t* pixels, int w, int h, int stride, const Rect& dirty) {
  Surface& s = Get(id, "Present");
  CheckSize(w, h, "Present");
  if (stride < w) {
    throw std::invalid_argument("headless backend: Present with a stride of " + std::to_string(stride) +
                                " pixels for rows of " + std::to_string(w));
  }
  const int left = std::max(dirty.x, 0);
  const int top = std::max(dirty.y, 0);
  const int right = std::min({dirty.x + dirty.w, w, s.pixels.width});
  const int bottom = std::min({dirty.y + dirty.h, h, s.pixels.height});
  if (left >= right || top >= bottom) return;
  // Tested only after clipping, so a null buffer is accepted when there is nothing to copy.
  if (!pixels) throw std::invalid_argument("headless backend: Present without pixels");
  s.pixels.Blit(left, top, pixels + static_cast<std::ptrdiff_t>(top) * stride + left, right - left, bottom - top,
                stride);
}

// Replaces the whole frame image, with no dirty rectangle. All checks come before the stored frame
// is touched, so a refused call keeps the old one.
void HeadlessBackend::PresentFrame(SurfaceId id, const std::uint32_t* pixels, int w, int h, int stride) {
  Surface& s = Get(id, "PresentFrame");
  CheckSize(w, h, "PresentFrame");
  if (stride < w) {
    throw std::invalid_argument("headless backend: PresentFrame with a stride of " + std::to_string(stride) +
                                " pixels for rows of " + std::to_string(w));
  }
  if (w > 0 && h > 0 && !pixels) throw std::invalid_argument("headless backend: PresentFrame without pixels");
  // Rows are copied straight into the stored frame, which keeps its storage from one frame to the next.
  s.frame.width = w;
  s.frame.height = h;
  s.frame.pixels.clear();
  s.frame.pixels.reserve(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
  // Padding beyond `w` is dropped, so the stored rows are tightly packed and ComposeOnto can use
  // the frame's width as its stride.
  for (int row = 0; row < h; ++row) {
    const std::uint32_t* from = pixels + static_cast<std::ptrdiff_t>(row) * stride;
    s.frame.pixels.insert(s.frame.pixels.end(), from, from + w);
  }
}

// The outer rectangle in screen coordinates, worked out from the current client on each call.
// Without a caption the insets are zero and it equals the client.
Rect HeadlessBackend::FrameOf(const Surface& s) const {
  const Insets in = FrameInsets(s.params.flags);
  const Rect& c = s.params.client;
  return {c.x - in.left, c.y - in.top, c.w + in.left + in.right, c.h + in.top + in.bottom};
}

// The origin is added to screen coordinates to get positions in `img`. The client goes on after
// the frame, because the frame image is a full rectangle and would otherwise cover it.
void HeadlessBackend::ComposeOnto(Image& img, const Surface& s, int originX, int originY, bool withFrame) const {
  if (withFrame && (s.params.flags & kSurfaceCaption)) {
    // A frame presented for an older size shows only as far as the current frame reaches.
    const Rect frame = FrameOf(s);
    img.Blit(frame.x + originX, frame.y + originY, s.frame.pixels.data(), std::min(s.frame.width, frame.w),
             std::min(s.frame.height, frame.h), s.frame.width);
  }
  img.Blit(s.params.client.x + originX, s.params.client.y + originY, s.pixels.pixels.data(), s.pixels.width,
           s.pixels.height, s.pixels.width);
}

// Painting from bottom to top lets higher surfaces overwrite lower ones.
Image HeadlessBackend::Capture() const {
  Image screen(options_.width, options_.height, kDesktopColor);
  for (SurfaceId id : stack_.BottomToTop()) {
    const Surface& s = surfaces_.at(id);
    if (s.visible) ComposeOnto(screen, s, 0, 0, true);
  }
  return screen;
}

// Works for hidden surfaces too, and ignores whatever covers them on screen.
Image HeadlessBackend::CaptureSurface(SurfaceId id, bool withFrame) const {
  const Surface& s = Get(id, "CaptureSurface");
  const Rect area = withFrame ? FrameOf(s) : s.params.client;
  Image img(area.w, area.h, kDesktopColor);
  // The negative origin brings the area's corner to (0, 0). With a caption at 100 percent, a
  // client at (100, 80) has its frame at (97, 59), so the client lands at (3, 21).
  ComposeOnto(img, s, -area.x, -area.y, withFrame);
  return img;
}

// An unknown id gives nothing instead of throwing, so this can also be used to ask whether a
// surface still exists.
std::optional<HeadlessSurfaceInfo> HeadlessBackend::SurfaceInfo(SurfaceId id) const {
  auto it = surfaces_.find(id);
  if (it == surfaces_.end()) return std::nullopt;
  const Surface& s = it->second;
  const auto order = stack_.BottomToTop();
  // The position counts hidden surfaces as well, since they stay in the stack.
  const auto z = std::find(order.begin(), order.end(), id) - order.begin();
  return HeadlessSurfaceInfo{s.params.client, FrameOf(s),     s.visible,          s.params.flags,
                             s.params.title,  s.params.owner, static_cast<int>(z)};
}

// Searches from the top down, so the first hit is the one seen at that point. Right and bottom
// edges are outside, so surfaces placed side by side do not both claim the shared edge.
SurfaceId HeadlessBackend::SurfaceAt(int x, int y) const {
  const auto order = stack_.BottomToTop();
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    const Surface& s = surfaces_.at(*it);
    const Rect f = FrameOf(s);
    if (s.visible && x >= f.x && y >= f.y && x < f.x + f.w && y < f.y + f.h) return *it;
  }
  return kNoSurface;
}

std::string HeadlessBackend::GetClipboardText() {
  return clipboard_;
}
void HeadlessBackend::SetClipboardText(const std::string& text) {
  clipboard_ = text;
}
void HeadlessBackend::SetCursor(CursorShape shape) {
  cursor_ = shape;
}
Rect HeadlessBackend::ScreenBounds() const {
  return {0, 0, options_.width, options_.height};
}
void HeadlessBackend::Beep(unsigned type) {
  // Nothing sounds; the types pile up in call order until ClearBeeps.
  beeps_.push_back(type);
}

}  // namespace backend
