// Composition of the headless screen: stacking, frames, and what Present copies.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "platform/backend/headless/headless_backend.h"

namespace {

using backend::HeadlessBackend;
using backend::SurfaceId;
using backend::SurfaceParams;

constexpr std::uint32_t kRed = 0xFF0000;
constexpr std::uint32_t kGreen = 0x00FF00;
constexpr std::uint32_t kBlue = 0x0000FF;

class HeadlessScreen : public ::testing::Test {
 protected:
  // A 200 by 150 screen on the virtual clock, new for each test, so stacking order and activation
  // start out empty.
  HeadlessBackend b{{200, 150, true}};

  // Creates a surface, presents one solid colour over its whole client area and shows it without
  // activating it. Pixels may be presented while the surface is still hidden. The client size must
  // not be negative, because the product of width and height becomes the buffer length. An owner
  // of 0 means none.
  SurfaceId Filled(backend::Rect client, std::uint32_t color, unsigned flags = 0, SurfaceId owner = 0) {
    SurfaceParams p;
    p.client = client;
    p.flags = flags;
    p.owner = owner;
    p.title = "Form";
    const SurfaceId id = b.CreateSurface(p);
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(client.w * client.h), color);
    b.Present(id, pixels.data(), client.w, client.h, client.w, {0, 0, client.w, client.h});
    b.ShowSurface(id, true, false);
    return id;
  }
};

TEST_F(HeadlessScreen, EmptyScreenIsDesktopColour) {
  const auto img = b.Capture();
  ASSERT_EQ(img.width, 200);
  ASSERT_EQ(img.height, 150);
  EXPECT_EQ(img.At(0, 0), 0x008080u);
  EXPECT_EQ(img.At(199, 149), 0x008080u);
  EXPECT_EQ((b.ScreenBounds()), (backend::Rect{0, 0, 200, 150}));
}

TEST_F(HeadlessScreen, StackingBandsAndOwners) {
  const SurfaceId top = Filled({10, 10, 40, 40}, kBlue, backend::kSurfaceTopmost);
  const SurfaceId owner = Filled({20, 20, 40, 40}, kRed);
  const SurfaceId owned = Filled({30, 30, 40, 40}, kGreen, 0, owner);
  const SurfaceId other = Filled({0, 0, 5, 5}, kRed);
  // The topmost surface was created and shown first, yet it is listed last: the band decides
  // before the order of showing does. Within the normal band the later surface lies higher.
  EXPECT_EQ(b.SurfacesBottomToTop(), (std::vector<SurfaceId>{owner, owned, other, top}));

  // Raising the owner brings its owned surface along, still above it; the topmost band stays on top.
  b.RaiseSurface(owner);
  EXPECT_EQ(b.SurfacesBottomToTop(), (std::vector<SurfaceId>{other, owner, owned, top}));
  // Raising the owned surface raises its owner's group.
  b.RaiseSurface(other);
  b.RaiseSurface(owned);
  EXPECT_EQ(b.SurfacesBottomToTop(), (std::vector<SurfaceId>{other, owner, owned, top}));

  // The surfaces cover 10..49 (top), 20..59 (owner) and 30..69 (owned) on both axes. So (25,25) is
  // shared by top and owner, (55,55) by owner and owned, and (22,55) belongs to the owner alone,
  // being left of owned and below top.
  const auto img = b.Capture();
  EXPECT_EQ(img.At(15, 15), kBlue) << "topmost covers the normal surfaces";
  EXPECT_EQ(img.At(25, 25), kBlue);
  EXPECT_EQ(img.At(55, 55), kGreen) << "owned above its owner";
  EXPECT_EQ(img.At(22, 55), kRed);
  EXPECT_EQ(b.SurfaceAt(55, 55), owned);
  // The index counts from 0 at the bottom: other 0, owner 1, owned 2, top 3.
  EXPECT_EQ(b.SurfaceInfo(owned)->zIndex, 2);
}

TEST_F(HeadlessScreen, OwnedSurfaceOfTopmostOwnerSharesItsBand) {
  const SurfaceId popupOwner = Filled({0, 0, 10, 10}, kBlue, backend::kSurfaceTopmost);
  const SurfaceId normal = Filled({0, 0, 10, 10}, kRed);
  // This surface has no topmost flag of its own; it gets the band from its owner, so raising the
  // normal surface cannot put that one above it.
  const SurfaceId owned = Filled({0, 0, 10, 10}, kGreen, 0, popupOwner);
  b.RaiseSurface(normal);
  EXPECT_EQ(b.SurfacesBottomToTop(), (std::vector<SurfaceId>{normal, popupOwner, owned}));
}

TEST_F(HeadlessScreen, HiddenAndDestroyedSurfacesAreNotDrawn) {
  const SurfaceId a = Filled({10, 10, 20, 20}, kRed);
  const SurfaceId c = Filled({50, 10, 20, 20}, kGreen);
  b.ShowSurface(a, false, false);
  b.DestroySurface(c);
  b.DestroySurface(c);  // twice is harmless
  const auto img = b.Capture();
  EXPECT_EQ(img.At(15, 15), backend::kDesktopColor);
  EXPECT_EQ(img.At(55, 15), backend::kDesktopColor);
  // Hiding keeps a surface's place in the stacking list, while destroying removes it. After that
  // the id gives no info and Present throws, though a second DestroySurface is accepted quietly.
  EXPECT_EQ(b.SurfacesBottomToTop(), (std::vector<SurfaceId>{a}));
  EXPECT_FALSE(b.SurfaceInfo(c).has_value());
  EXPECT_THROW(b.Present(c, nullptr, 0, 0, 0, {}), std::invalid_argument);
}

TEST_F(HeadlessScreen, ShowBringsToTopAndActivates) {
  const SurfaceId a = Filled({10, 10, 20, 20}, kRed);
  const SurfaceId c = Filled({10, 10, 20, 20}, kGreen);
  // Filled shows surfaces without activating them, so nothing is active until the call below asks
  // for it.
  EXPECT_EQ(b.ActiveSurface(), backend::kNoSurface);
  b.ShowSurface(a, true, true);
  EXPECT_EQ(b.SurfacesBottomToTop(), (std::vector<SurfaceId>{c, a}));
  EXPECT_EQ(b.ActiveSurface(), a);
  b.ShowSurface(a, false, false);
  EXPECT_EQ(b.ActiveSurface(), backend::kNoSurface) << "a hidden surface is not active";
}

TEST_F(HeadlessScreen, CaptionFrameAroundClient) {
  EXPECT_TRUE(b.WantsFramePixels());
  EXPECT_EQ(b.FrameInsets(backend::kSurfaceCaption).top, 21);
  EXPECT_EQ(b.FrameInsets(backend::kSurfaceCaption | backend::kSurfaceResizable).left, 3);
  EXPECT_EQ(b.FrameInsets(backend::kSurfaceCaption).right, 3);
  EXPECT_EQ(b.FrameInsets(backend::kSurfaceCaption).bottom, 3);
  EXPECT_EQ(b.FrameInsets(backend::kSurfacePopup).top, 0);

  const SurfaceId form = Filled({20, 40, 120, 50}, kRed, backend::kSurfaceCaption);
  b.SetSurfaceTitle(form, "Title");
  const auto info = *b.SurfaceInfo(form);
  EXPECT_EQ(info.frame, (backend::Rect{17, 19, 126, 74}));
  EXPECT_EQ(info.title, "Title");
  EXPECT_EQ(b.Capture().At(17, 19), backend::kDesktopColor) << "no frame until one is presented";

  // The frame's pixels cover the frame rectangle; the client's own pixels lie on top.
  std::vector<std::uint32_t> frame(static_cast<std::size_t>(126 * 74), kBlue);
  frame[0] = kGreen;
  b.PresentFrame(form, frame.data(), 126, 74, 126);
  auto img = b.Capture();
  EXPECT_EQ(img.At(17, 19), kGreen);
  EXPECT_EQ(img.At(17 + 125, 19 + 73), kBlue);
  EXPECT_EQ(img.At(19, 60), kBlue);
  EXPECT_EQ(img.At(20, 40), kRed) << "client starts right below the caption";

  const auto alone = b.CaptureSurface(form, true);
  EXPECT_EQ(alone.width, 126);
  EXPECT_EQ(alone.At(0, 0), kGreen);
  EXPECT_EQ(alone.At(3, 21), kRed);
  EXPECT_EQ(b.CaptureSurface(form, false).At(0, 0), kRed);

  // A frame of an older, larger size shows only within the current frame.
  b.MoveSurface(form, {20, 40, 60, 30});
  img = b.Capture();
  EXPECT_EQ(img.At(17 + 65, 19 + 53), kBlue);
  EXPECT_EQ(img.At(17 + 66, 19 + 53), backend::kDesktopColor);
  EXPECT_THROW(b.PresentFrame(form, frame.data(), 126, 74, 100), std::invalid_argument);
}

TEST_F(HeadlessScreen, PresentCopiesOnlyTheDirtyRectangle) {
  const SurfaceId s = Filled({0, 0, 10, 8}, kRed);
  // A buffer wider than the surface (stride 12): only columns 2..5 of rows 3..4 come across.
  std::vector<std::uint32_t> blue(12 * 8, kBlue);
  // The arguments after the buffer are width 10, height 8 and stride 12, then the dirty rectangle
  // as x, y, width, height. Source and target use the same coordinates, so the rectangle selects
  // the pixels in both.
  b.Present(s, blue.data(), 10, 8, 12, {2, 3, 4, 2});
  const auto img = b.CaptureSurface(s, false);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 10; ++x) {
      const bool inside = x >= 2 && x < 6 && y >= 3 && y < 5;
      EXPECT_EQ(img.At(x, y), inside ? kBlue : kRed) << "at " << x << "," << y;
    }
  }
  // Rectangles reaching outside are clipped; empty ones touch nothing.
  b.Present(s, blue.data(), 10, 8, 12, {-5, -5, 7, 6});
  b.Present(s, blue.data(), 10, 8, 12, {4, 4, 0, 3});
  const auto clipped = b.CaptureSurface(s, false);
  // {-5,-5,7,6} ends before column 2 and row 1, so after clipping only (0,0) and (1,0) turn blue.
  // (4,6) lies on the rows of the second rectangle, whose width is 0, and stays red.
  EXPECT_EQ(clipped.At(1, 0), kBlue);
  EXPECT_EQ(clipped.At(2, 0), kRed);
  EXPECT_EQ(clipped.At(4, 6), kRed);
  // A stride of 9 cannot hold rows 10 pixels wide, so the call is rejected even though the dirty
  // rectangle is a single pixel.
  EXPECT_THROW(b.Present(s, blue.data(), 10, 8, 9, {0, 0, 1, 1}), std::invalid_argument);
}

TEST_F(HeadlessScreen, MoveKeepsPixelsThatStayInside) {
  const SurfaceId s = Filled({0, 0, 10, 10}, kRed);
  // Going from 10x10 to 20x5 keeps the 10x5 part common to both sizes. It moves along to x 50..59
  // and y 60..64; column 60 is the first new one and shows white.
  b.MoveSurface(s, {50, 60, 20, 5});
  const auto img = b.Capture();
  EXPECT_EQ(img.At(50, 60), kRed);
  EXPECT_EQ(img.At(59, 64), kRed);
  EXPECT_EQ(img.At(60, 60), 0xFFFFFFu) << "new area is unpainted";
  EXPECT_THROW(b.MoveSurface(s, {0, 0, -1, 4}), std::invalid_argument);
}

// A backend built without options takes its screen size from the environment at construction. The
// variable belongs to the whole process, so it must be unset at the end, or later default-built
// backends would get the last bad value and throw.
TEST(HeadlessOptions, ScreenSizeFromEnvironment) {
  ::setenv("KAVRO_HEADLESS_SIZE", "640x480", 1);
  EXPECT_EQ((HeadlessBackend().ScreenBounds()), (backend::Rect{0, 0, 640, 480}));
  // Both numbers must be present and nonzero, with nothing after them. A width of 99999 is refused
  // as well, and a bad value throws instead of falling back to the default size.
  for (const char* bad : {"640", "640x", "x480", "0x480", "640x480x", "axb", "99999x10"}) {
    ::setenv("KAVRO_HEADLESS_SIZE", bad, 1);
    EXPECT_THROW(HeadlessBackend(), std::invalid_argument) << bad;
  }
  ::unsetenv("KAVRO_HEADLESS_SIZE");
  EXPECT_EQ((HeadlessBackend().ScreenBounds()), (backend::Rect{0, 0, 1024, 768}));
}

}  // namespace
