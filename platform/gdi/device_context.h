// A device context: where drawing goes (a window's framebuffer, a bitmap, or nowhere), the
// attributes and objects drawing uses, and the clip.
//
// Coordinates: logical -> device by (- window origin + viewport origin); device -> target by the
// context's offset (a surface context's origin, zero otherwise). The application clip is kept in
// device coordinates, the effective clip in target coordinates.
#pragma once

#include <optional>
#include <vector>

#include "platform/gdi/gdi_objects.h"
#include "platform/gdi/pixel_buffer.h"
#include "platform/gdi/region.h"

namespace gdi {

enum class DcKind { Memory, Surface, ScreenInfo };

struct DcState {
  COLORREF textColor = 0;
  COLORREF bkColor = 0xFFFFFF;
  int bkMode = OPAQUE;
  UINT textAlign = TA_LEFT | TA_TOP;
  int rop2 = R2_COPYPEN;
  COLORREF dcBrushColor = 0xFFFFFF;
  COLORREF dcPenColor = 0;
  PenImpl* pen = nullptr;
  BrushImpl* brush = nullptr;
  FontImpl* font = nullptr;
  BitmapImpl* bitmap = nullptr;  // memory contexts only
  POINT viewportOrg;
  POINT windowOrg;
  POINT brushOrg;
  POINT currentPos;
  std::optional<Region> clip;  // application clip, device coordinates
};

class DeviceContext {
 public:
  DeviceContext(DcKind kind, PixelBuffer* surface, POINT origin, const Region& visible);
  ~DeviceContext();
  DeviceContext(const DeviceContext&) = delete;
  DeviceContext& operator=(const DeviceContext&) = delete;

  DcKind Kind() const { return kind_; }
  DcState& State() { return state_; }
  const DcState& State() const { return state_; }

  // Puts back the state of a new context (default objects, no clip, nothing saved).
  void ResetState();
  void SetSurfaceGeometry(POINT origin, const Region& visible);

  int Save();
  bool Restore(int level);

  // Selection with use counts kept right; returns the previous object of that kind.
  PenImpl* SelectPen(PenImpl* pen);
  BrushImpl* SelectBrush(BrushImpl* brush);
  FontImpl* SelectFont(FontImpl* font);
  BitmapImpl* SelectBitmap(BitmapImpl* bitmap);  // null when refused

  // The pixels drawing goes into; null for a screen information context.
  PixelBuffer* Target();
  // Where the context's device (0, 0) lies in the target.
  POINT DeviceOffset() const;
  POINT LogicalToDevice(POINT p) const;
  POINT DeviceToLogical(POINT p) const;
  POINT LogicalToTarget(POINT p) const;
  RECT LogicalToTarget(const RECT& r) const;
  RECT LogicalToDevice(const RECT& r) const;
  // The area the context may touch before any application clip, in device coordinates.
  Region SystemArea() const;
  // The clip every drawing call respects, target coordinates.
  const Region& Clip();
  void ClipChanged() {
    clipValid_ = false;
    baseClipValid_ = false;
  }
  // An extra rectangle (target coordinates) that narrows the clip while text is clipped to a box.
  void SetTemporaryClip(const std::optional<RECT>& r);

  void NoteDrawn(const RECT& targetRect);
  RECT TakeDrawn();

 private:
  void Retain(DcState& s);
  void Release(DcState& s);

  DcKind kind_;
  DcState state_;
  std::vector<DcState> saved_;
  PixelBuffer* surface_ = nullptr;
  POINT origin_;
  Region visible_;
  std::optional<RECT> temporaryClip_;
  Region clip_;
  bool clipValid_ = false;
  bool baseClipValid_ = false;
  Region baseClip_;  // the clip without the temporary one
  int clipWidth_ = -1;
  int clipHeight_ = -1;
  RECT drawn_{};
};

// The font a context measures and draws with; null when none can be loaded.
text::Font* SelectedFont(DeviceContext& dc);

}  // namespace gdi
