// Frames of captioned top-level windows on the headless screen: drawn by the platform in the system
// colours around the client, redrawn when activation, title or colours change.
#include <gtest/gtest.h>

#include "platform/core/system/platform_extensions.h"
#include "platform/core/system/platform_init.h"
#include "platform/gdi/pixel_buffer.h"
#include "tests/support/headless_test.h"
#include "tests/support/message_recorder.h"

namespace {

using kavro_test::HeadlessTest;
using kavro_test::MessageRecorder;

// The frame's colours in the default scheme.
constexpr std::uint32_t kLight = 0xC0C0C0;
constexpr std::uint32_t kHighlight = 0xFFFFFF;
constexpr std::uint32_t kShadow = 0x808080;
constexpr std::uint32_t kOutline = 0x404040;
constexpr std::uint32_t kFace = 0xC0C0C0;
constexpr std::uint32_t kActiveCaption = 0x000080;
constexpr std::uint32_t kInactiveCaption = 0x808080;
// Same value as kHighlight, so TitlePixels has to keep clear of the frame's border and of the
// close box.
constexpr std::uint32_t kCaptionText = 0xFFFFFF;

// Each test starts with the window shown but not activated, so the caption has its inactive colour
// until the test calls SetActiveWindow.
class CaptionFrame : public HeadlessTest {
 protected:
  MessageRecorder rec;
  HWND form = nullptr;
  RECT frame{};

  void SetUp() override {
    HeadlessTest::SetUp();
    form = rec.Create("Title", WS_OVERLAPPEDWINDOW, RECT{17, 19, 143, 93});
    ShowWindow(form, SW_SHOWNOACTIVATE);
    Pump();
    GetWindowRect(form, &frame);
  }

  // White title pixels in the left part of the caption.
  int TitlePixels(const backend::Image& img) const {
    int white = 0;
    for (int y = frame.top + 3; y < frame.top + 21; ++y) {
      // The comparison adds 1 or 0 for each pixel. With the left edge at 17 the columns run from
      // 22 to 59, well short of the close box at 122.
      for (int x = frame.left + 5; x < frame.left + 43; ++x) white += img.At(x, y) == kCaptionText;
    }
    return white;
  }
};

TEST_F(CaptionFrame, RaisedBorderCaptionTitleAndCloseBox) {
  ASSERT_EQ(frame, (RECT{17, 19, 143, 93}));
  auto img = CaptureScreen();
  EXPECT_EQ(img.At(17, 19), kLight);
  EXPECT_EQ(img.At(18, 20), kHighlight);
  EXPECT_EQ(img.At(17 + 125, 19 + 73), kOutline);
  EXPECT_EQ(img.At(17 + 124, 19 + 72), kShadow);
  EXPECT_EQ(img.At(19, 60), kFace);
  EXPECT_EQ(img.At(100, 30), kInactiveCaption) << "shown without activation";
  EXPECT_GT(TitlePixels(img), 10);
  // From the right edge at 143, 3 pixels of border lead to 140; a gap of 2 and a box 16 wide then
  // give 122. Row 24 is the top at 19 plus the same 3 and 2.
  const int closeLeft = 140 - 2 - 16;
  EXPECT_EQ(img.At(closeLeft, 24), kHighlight);
  EXPECT_EQ(img.At(closeLeft + 2, 26), kFace);

  SetActiveWindow(form);
  Pump();
  img = CaptureScreen();
  EXPECT_EQ(img.At(100, 30), kActiveCaption);
  // back() is the topmost surface. Its image is the whole window with its frame, and its pixels
  // count from the window's corner: screen (100, 30) is (83, 11) here.
  const auto alone = Headless().CaptureSurface(Headless().SurfacesBottomToTop().back(), true);
  EXPECT_EQ(alone.width, 126);
  EXPECT_EQ(alone.At(100 - 17, 30 - 19), kActiveCaption);

  SetActiveWindow(nullptr);
  Pump();
  EXPECT_EQ(ScreenPixel(100, 30), kInactiveCaption);
}

TEST_F(CaptionFrame, FollowsTheTitle) {
  SetWindowText(form, "");
  Pump();
  EXPECT_EQ(TitlePixels(CaptureScreen()), 0);
  SetWindowText(form, "Title");
  Pump();
  EXPECT_GT(TitlePixels(CaptureScreen()), 10);
}

TEST_F(CaptionFrame, FollowsSetSysColors) {
  const int indices[] = {COLOR_ACTIVECAPTION, COLOR_INACTIVECAPTION};
  const COLORREF saved[] = {GetSysColor(COLOR_ACTIVECAPTION), GetSysColor(COLOR_INACTIVECAPTION)};
  const COLORREF changed[] = {RGB(0, 128, 0), RGB(128, 0, 0)};
  SetSysColors(2, indices, changed);
  Pump();
  // Both pixels are kept in variables while the changed colours are in force, since the scheme is
  // put back before they are compared.
  const std::uint32_t inactive = ScreenPixel(100, 30);
  SetActiveWindow(form);
  Pump();
  const std::uint32_t active = ScreenPixel(100, 30);
  SetSysColors(2, indices, saved);
  // A COLORREF has red in its low byte, so RGB(128, 0, 0) is the number 0x000080, which as a pixel
  // is the default active caption. Hence the conversion before comparing.
  EXPECT_EQ(inactive, gdi::PixelFromColor(changed[1]));
  EXPECT_EQ(active, gdi::PixelFromColor(changed[0]));
  Pump();
  EXPECT_EQ(ScreenPixel(100, 30), kActiveCaption) << "the default scheme again";
}

TEST_F(CaptionFrame, FollowsTheWindowSize) {
  // SWP_NOMOVE makes the two zeros ignored, and SWP_NOACTIVATE keeps the caption in the inactive
  // colour expected below.
  SetWindowPos(form, nullptr, 0, 0, 200, 100, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  Pump();
  const auto img = CaptureScreen();
  EXPECT_EQ(img.At(17 + 199, 19 + 99), kOutline);
  // x is 167, beyond the old right edge at 143, so this caption pixel exists only if the frame was
  // drawn for the new width.
  EXPECT_EQ(img.At(17 + 150, 30), kInactiveCaption);
  EXPECT_EQ(img.At(17 + 200 - 3 - 2 - 16, 24), kHighlight) << "the close box moved with the right edge";
}

// A window system that decorates its windows itself: the platform leaves the frames to it.
class DecoratingScreen : public backend::HeadlessBackend {
 public:
  DecoratingScreen() : HeadlessBackend(Options{200, 150, true}) {}
  bool WantsFramePixels() const override { return false; }
  void PresentFrame(backend::SurfaceId, const std::uint32_t*, int, int, int) override { ++framesPresented; }
  int framesPresented = 0;
};

TEST(CaptionFrameOnDecoratingBackend, NoFrameIsDrawn) {
  auto owned = std::make_unique<DecoratingScreen>();
  // Taken before the move, because the unique_ptr is empty once the platform has the screen.
  DecoratingScreen* screen = owned.get();
  platform::SetBackend(std::move(owned));
  MessageRecorder rec;
  HWND form = rec.Create("form", WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{10, 10, 150, 100});
  SetActiveWindow(form);
  platform::PresentNow();
  EXPECT_EQ(screen->framesPresented, 0);
  EXPECT_EQ(screen->Capture().At(10, 10), backend::kDesktopColor);
  platform::Shutdown();
}

}  // namespace
