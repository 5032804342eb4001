/*
 * Keeps the drawing state of a context, maps its coordinates and works out the clip that drawing
 * must respect. The current state and each saved one hold their own use counts on the selected
 * objects, so states are retained and released in step as they are saved, restored or reset.
 * Changes to the geometry or the bitmap only mark the clip stale, and Clip() rebuilds it on the
 * next request. The exported functions at the end look the handle up first and fail when it is
 * unknown.
 */
#include "platform/gdi/device_context.h"

#include "platform/gdi/coordinates.h"
#include "platform/gdi/screen_info.h"

namespace gdi {

namespace {

void Use(GdiObject* o) {
  if (o) ++ObjectBook::Uses(o);
}

void Unuse(GdiObject* o) {
  if (o) --ObjectBook::Uses(o);
}

// Records which context holds the bitmap, so that SelectBitmap can refuse it elsewhere. Permanent
// bitmaps get no holder and can therefore be selected into several contexts at once.
void UseBitmap(BitmapImpl* b, DeviceContext* holder) {
  if (!b) return;
  ++ObjectBook::Uses(b);
  if (!ObjectBook::Permanent(b)) b->holder = holder;
}

// The holder is cleared only with the last use: a saved state may still count the bitmap after the
// current state has dropped it.
void UnuseBitmap(BitmapImpl* b) {
  if (!b) return;
  if (--ObjectBook::Uses(b) <= 0) b->holder = nullptr;
}

}  // namespace

DeviceContext::DeviceContext(DcKind kind, PixelBuffer* surface, POINT origin, const Region& visible)
    : kind_(kind), surface_(surface), origin_(origin), visible_(visible) {
  RegisterDC(this);
  ResetState();
}

DeviceContext::~DeviceContext() {
  Release(state_);
  for (DcState& s : saved_) Release(s);
  UnregisterDC(this);
}

void DeviceContext::Retain(DcState& s) {
  Use(s.pen);
  Use(s.brush);
  Use(s.font);
  UseBitmap(s.bitmap, this);
}

void DeviceContext::Release(DcState& s) {
  Unuse(s.pen);
  Unuse(s.brush);
  Unuse(s.font);
  UnuseBitmap(s.bitmap);
}

// Also run by the constructor, where the state's object pointers are still null and releasing them
// does nothing. The new defaults are assigned before Retain, which counts whatever the state holds
// at that moment.
void DeviceContext::ResetState() {
  Release(state_);
  for (DcState& s : saved_) Release(s);
  saved_.clear();
  state_ = DcState{};
  state_.pen = StockPen(BLACK_PEN);
  state_.brush = StockBrush(WHITE_BRUSH);
  state_.font = StockFont(SYSTEM_FONT);
  if (kind_ == DcKind::Memory) state_.bitmap = StockBitmap();
  Retain(state_);
  temporaryClip_.reset();
  ClipChanged();
}

// The visible region is in target coordinates, like the origin; SystemArea shifts it to device
// coordinates.
void DeviceContext::SetSurfaceGeometry(POINT origin, const Region& visible) {
  origin_ = origin;
  visible_ = visible;
  ClipChanged();
}

int DeviceContext::Save() {
  saved_.push_back(state_);
  Retain(saved_.back());
  return static_cast<int>(saved_.size());
}

// Positive levels count from 1 at the oldest, negative ones back from the newest: with three
// saved, 3 and -1 both pick index 2. The chosen level and those above it are removed; level 0 or
// one out of range changes nothing.
bool DeviceContext::Restore(int level) {
  const int count = static_cast<int>(saved_.size());
  const int index = level < 0 ? count + level : level - 1;
  if (level == 0 || index < 0 || index >= count) return false;
  DcState old = std::move(state_);
  state_ = std::move(saved_[index]);  // its use counts pass to the current state
  // Starts above the chosen level, whose object pointers are still set after the move; releasing
  // it too would drop counts the current state now owns.
  for (int i = index + 1; i < count; ++i) Release(saved_[i]);
  saved_.resize(index);
  Release(old);
  ClipChanged();
  return true;
}

// Counts the new pen before dropping the old one, so selecting the same pen again never takes its
// count through zero.
PenImpl* DeviceContext::SelectPen(PenImpl* pen) {
  PenImpl* old = state_.pen;
  Use(pen);
  state_.pen = pen;
  Unuse(old);
  return old;
}

BrushImpl* DeviceContext::SelectBrush(BrushImpl* brush) {
  BrushImpl* old = state_.brush;
  Use(brush);
  state_.brush = brush;
  Unuse(old);
  return old;
}

FontImpl* DeviceContext::SelectFont(FontImpl* font) {
  FontImpl* old = state_.font;
  Use(font);
  state_.font = font;
  Unuse(old);
  return old;
}

// Refuses contexts that are not memory contexts, and bitmaps held by another context. The clip is
// marked stale because the bitmap's size bounds it.
BitmapImpl* DeviceContext::SelectBitmap(BitmapImpl* bitmap) {
  if (kind_ != DcKind::Memory) return nullptr;
  if (!ObjectBook::Permanent(bitmap) && bitmap->holder && bitmap->holder != this) return nullptr;
  BitmapImpl* old = state_.bitmap;
  UseBitmap(bitmap, this);
  state_.bitmap = bitmap;
  UnuseBitmap(old);
  ClipChanged();
  return old;
}

PixelBuffer* DeviceContext::Target() {
  switch (kind_) {
    case DcKind::Memory:
      return &state_.bitmap->pixels;
    case DcKind::Surface:
      return surface_;
    case DcKind::ScreenInfo:
      break;
  }
  return nullptr;
}

POINT DeviceContext::DeviceOffset() const {
  return kind_ == DcKind::Surface ? origin_ : POINT{};
}

// Widened to 64 bits before subtracting, so extreme coordinates reach the clamp without
// overflowing.
POINT DeviceContext::LogicalToDevice(POINT p) const {
  return POINT{ClampCoord(std::int64_t{p.x} - state_.windowOrg.x + state_.viewportOrg.x),
               ClampCoord(std::int64_t{p.y} - state_.windowOrg.y + state_.viewportOrg.y)};
}

POINT DeviceContext::DeviceToLogical(POINT p) const {
  return POINT{ClampCoord(std::int64_t{p.x} + state_.windowOrg.x - state_.viewportOrg.x),
               ClampCoord(std::int64_t{p.y} + state_.windowOrg.y - state_.viewportOrg.y)};
}

POINT DeviceContext::LogicalToTarget(POINT p) const {
  const POINT d = LogicalToDevice(p);
  const POINT o = DeviceOffset();
  return POINT{AddCoord(d.x, o.x), AddCoord(d.y, o.y)};
}

// The corners are mapped separately and not reordered: a rectangle given with right before left
// comes out that way.
RECT DeviceContext::LogicalToDevice(const RECT& r) const {
  const POINT a = LogicalToDevice(POINT{r.left, r.top});
  const POINT b = LogicalToDevice(POINT{r.right, r.bottom});
  return RECT{a.x, a.y, b.x, b.y};
}

RECT DeviceContext::LogicalToTarget(const RECT& r) const {
  const POINT a = LogicalToTarget(POINT{r.left, r.top});
  const POINT b = LogicalToTarget(POINT{r.right, r.bottom});
  return RECT{a.x, a.y, b.x, b.y};
}

Region DeviceContext::SystemArea() const {
  switch (kind_) {
    case DcKind::Memory:
      return Region(RECT{0, 0, state_.bitmap->pixels.Width(), state_.bitmap->pixels.Height()});
    case DcKind::Surface: {
      Region area = visible_;
      area.Intersect(RECT{0, 0, surface_->Width(), surface_->Height()});
      // From target to device coordinates: with the origin at (10, 20), target pixel (10, 20)
      // becomes device (0, 0).
      area.Offset(-origin_.x, -origin_.y);
      return area;
    }
    case DcKind::ScreenInfo: {
      const SIZE screen = ScreenInfoSize();
      return Region(RECT{0, 0, screen.cx, screen.cy});
    }
  }
  return Region();
}

// The target's size is compared on every call, so a resized target rebuilds the clip even if
// nobody called ClipChanged. Without a target the clip is empty. The returned reference is to the
// cached member, which a later rebuild overwrites.
const Region& DeviceContext::Clip() {
  PixelBuffer* target = Target();
  const int w = target ? target->Width() : 0;
  const int h = target ? target->Height() : 0;
  const bool sameSize = w == clipWidth_ && h == clipHeight_;
  if (clipValid_ && sameSize) return clip_;
  // Text clipped to its rectangle changes only the temporary clip: the rest is kept.
  if (!baseClipValid_ || !sameSize) {
    baseClip_.Clear();
    if (target) {
      baseClip_ = SystemArea();
      if (state_.clip) baseClip_.Intersect(*state_.clip);
      const POINT o = DeviceOffset();
      baseClip_.Offset(o.x, o.y);
    }
    baseClipValid_ = true;
  }
  clip_ = baseClip_;
  if (target && temporaryClip_) clip_.Intersect(*temporaryClip_);
  clipValid_ = true;
  clipWidth_ = w;
  clipHeight_ = h;
  return clip_;
}

// Leaves the base clip valid, so only the final intersection is repeated.
void DeviceContext::SetTemporaryClip(const std::optional<RECT>& r) {
  temporaryClip_ = r;
  clipValid_ = false;
}

void DeviceContext::NoteDrawn(const RECT& targetRect) {
  drawn_ = UnionRects(drawn_, targetRect);
}

RECT DeviceContext::TakeDrawn() {
  const RECT r = drawn_;
  drawn_ = RECT{};
  return r;
}

text::Font* SelectedFont(DeviceContext& dc) {
  if (text::Font* f = dc.State().font->Font()) return f;
  return StockFont(DEFAULT_GUI_FONT)->Font();
}

}  // namespace gdi

using gdi::DcKind;
using gdi::DeviceContext;

// Null is accepted, but a non-null handle must be a known context. The new context belongs to the
// caller until DeleteDC.
HDC CreateCompatibleDC(HDC dc) {
  if (dc && !gdi::FindDC(dc)) return nullptr;
  return new DeviceContext(DcKind::Memory, nullptr, POINT{}, gdi::Region());
}

// Surface contexts belong to the windowing core, which frees them with DestroySurfaceDC.
BOOL DeleteDC(HDC dc) {
  DeviceContext* c = gdi::FindDC(dc);
  if (!c || c->Kind() == DcKind::Surface) return FALSE;
  delete c;
  return TRUE;
}

int SaveDC(HDC dc) {
  DeviceContext* c = gdi::FindDC(dc);
  return c ? c->Save() : 0;
}

BOOL RestoreDC(HDC dc, int saved) {
  DeviceContext* c = gdi::FindDC(dc);
  return c && c->Restore(saved) ? TRUE : FALSE;
}
