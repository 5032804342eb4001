// The system's font smoothing: crisp text draws only the text colour and the background, keeps the
// smooth text's extents, shows at once on the windows already there, and leaves fonts that ask
// for a quality of their own alone. The screen's resolution follows the backend's scale.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "platform/gdi/gdi_api.h"
#include "tests/support/headless_test.h"
#include "tests/support/message_recorder.h"

namespace {

using kavro_test::HeadlessTest;
using kavro_test::MessageRecorder;

constexpr const char* kText = "Kavro Drop List";

// The paint handler reads quality, weight and text at each paint and leaves the measured size in
// extent. A test that changes one of them has to call Redraw before it looks at the pixels or at
// extent.
class FontSmoothing : public HeadlessTest {
 protected:
  MessageRecorder rec;
  HWND top = nullptr;
  BYTE quality = DEFAULT_QUALITY;
  LONG weight = FW_NORMAL;
  const char* text = kText;
  SIZE extent{};

  void SetUp() override {
    HeadlessTest::SetUp();
    top = rec.Create("top", WS_POPUP | WS_VISIBLE, RECT{0, 0, 200, 40});
    // Black text on white, in a font of the quality the case asks for.
    rec.OnMessage(top, WM_PAINT, [this](HWND h, WPARAM, LPARAM) -> LRESULT {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(h, &ps);
      RECT r;
      GetClientRect(h, &r);
      FillRect(dc, &r, reinterpret_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
      LOGFONT lf;
      // A negative height asks for the size of the characters themselves, without the internal
      // leading.
      lf.lfHeight = -11;
      lf.lfQuality = quality;
      lf.lfWeight = weight;
      std::strcpy(lf.lfFaceName, "MS Sans Serif");
      HFONT font = CreateFontIndirect(&lf);
      HGDIOBJ old = SelectObject(dc, font);
      SetBkMode(dc, TRANSPARENT);
      SetTextColor(dc, RGB(0, 0, 0));
      TextOut(dc, 4, 4, text, -1);
      GetTextExtentPoint32(dc, text, -1, &extent);
      // A font must not be deleted while it is selected into a device context, so the old one goes
      // back first.
      SelectObject(dc, old);
      DeleteObject(font);
      EndPaint(h, &ps);
      return 0;
    });
    Redraw();
  }
  void TearDown() override {
    // The setting belongs to the system and not to the window, and several tests end with it off.
    SystemParametersInfo(SPI_SETFONTSMOOTHING, TRUE, nullptr, 0);
    HeadlessTest::TearDown();
  }
  void Redraw() {
    InvalidateRect(top, nullptr, TRUE);
    Pump();
  }
  std::set<std::uint32_t> TextColours() {
    const backend::Image shot = CaptureWindow(top);
    std::set<std::uint32_t> colours;
    for (int y = 0; y < shot.height; ++y) {
      // The mask drops the top byte, so that pixels of equal colour count once. Crisp text then
      // leaves two entries, and blended edges add more.
      for (int x = 0; x < shot.width; ++x) colours.insert(shot.At(x, y) & 0xFFFFFF);
    }
    return colours;
  }
  // Columns of the window with any pixel that is not the white background.
  int InkColumns() {
    const backend::Image shot = CaptureWindow(top);
    int columns = 0;
    for (int x = 0; x < shot.width; ++x) {
      bool ink = false;
      // Stops at the first ink in a column, since a column counts once however much ink it holds.
      for (int y = 0; y < shot.height && !ink; ++y) ink = (shot.At(x, y) & 0xFFFFFF) != 0xFFFFFF;
      columns += ink ? 1 : 0;
    }
    return columns;
  }
  static BOOL Smoothing() {
    // Neither TRUE nor FALSE, so a call that succeeds without writing an answer is noticed.
    BOOL smooth = -1;
    EXPECT_TRUE(SystemParametersInfo(SPI_GETFONTSMOOTHING, 0, &smooth, 0));
    return smooth;
  }
};

TEST_F(FontSmoothing, CrispTextIsTwoColouredAndAsWideAsSmoothText) {
  EXPECT_EQ(Smoothing(), TRUE);
  EXPECT_GT(TextColours().size(), 2u) << "smooth text blends its edges";
  const SIZE smoothExtent = extent;
  // The window already on the screen shows the change without being told.
  ASSERT_TRUE(SystemParametersInfo(SPI_SETFONTSMOOTHING, FALSE, nullptr, 0));
  // Pump and not Redraw: the repaint has to come from the change of the setting itself.
  Pump();
  EXPECT_EQ(Smoothing(), FALSE);
  EXPECT_EQ(TextColours(), (std::set<std::uint32_t>{0x000000, 0xFFFFFF}));
  EXPECT_EQ(extent.cx, smoothExtent.cx);
  EXPECT_EQ(extent.cy, smoothExtent.cy);
  ASSERT_TRUE(SystemParametersInfo(SPI_SETFONTSMOOTHING, TRUE, nullptr, 0));
  Pump();
  EXPECT_GT(TextColours().size(), 2u);
}

TEST_F(FontSmoothing, CrispBoldStemsAreTwoPixelsWideAndRegularOnesOne) {
  text = "lI";
  ASSERT_TRUE(SystemParametersInfo(SPI_SETFONTSMOOTHING, FALSE, nullptr, 0));
  // Each round starts crisp and ends by switching smoothing off again, so the bold round begins
  // like the regular one. Two stems one pixel wide ink 2 columns, and two stems two pixels wide
  // ink 4.
  for (const auto& [asked, columns] : {std::pair{FW_NORMAL, 2}, std::pair{FW_BOLD, 4}}) {
    SCOPED_TRACE("weight " + std::to_string(asked));
    weight = asked;
    Redraw();
    EXPECT_EQ(InkColumns(), columns) << "two stems";
    EXPECT_EQ(TextColours(), (std::set<std::uint32_t>{0x000000, 0xFFFFFF}));
    // Copied, because the next paint overwrites extent.
    const SIZE crispExtent = extent;
    ASSERT_TRUE(SystemParametersInfo(SPI_SETFONTSMOOTHING, TRUE, nullptr, 0));
    Redraw();
    EXPECT_EQ(extent.cx, crispExtent.cx) << "switching never moves text";
    ASSERT_TRUE(SystemParametersInfo(SPI_SETFONTSMOOTHING, FALSE, nullptr, 0));
  }
}

TEST_F(FontSmoothing, FontsWithAQualityOfTheirOwnKeepIt) {
  ASSERT_TRUE(SystemParametersInfo(SPI_SETFONTSMOOTHING, FALSE, nullptr, 0));
  // With smoothing off, the default quality follows the system and comes out crisp. The last two
  // rows stay smooth because the font asks for it.
  const std::pair<BYTE, bool> table[] = {{DEFAULT_QUALITY, false},
                                         {NONANTIALIASED_QUALITY, false},
                                         {ANTIALIASED_QUALITY, true},
                                         {CLEARTYPE_QUALITY, true}};
  for (const auto& [asked, smooth] : table) {
    quality = asked;
    Redraw();
    EXPECT_EQ(TextColours().size() > 2, smooth) << "quality " << int(asked);
  }
  EXPECT_FALSE(SystemParametersInfo(SPI_GETFONTSMOOTHING, 0, nullptr, 0)) << "nowhere to answer";
  EXPECT_FALSE(SystemParametersInfo(0xFFFF, 0, nullptr, 0)) << "an unknown parameter";
}

class ScaledScreen : public HeadlessTest {
 protected:
  // Set in the constructor, which runs before SetUp. The size is in real pixels and 150 is the
  // scale in percent.
  ScaledScreen() { options_ = {1536, 1152, true, 150}; }
  MessageRecorder rec;
};

TEST_F(ScaledScreen, ReportsItsResolutionAndScaledScrollBars) {
  HDC screen = GetDC(nullptr);
  // 96 dots per inch at 150 percent make 144. The width and height below stay as given, since they
  // are already real pixels.
  EXPECT_EQ(GetDeviceCaps(screen, LOGPIXELSX), 144);
  EXPECT_EQ(GetDeviceCaps(screen, LOGPIXELSY), 144);
  EXPECT_EQ(GetDeviceCaps(screen, HORZRES), 1536);
  EXPECT_EQ(GetDeviceCaps(screen, VERTRES), 1152);
  EXPECT_EQ(GetDeviceCaps(screen, BITSPIXEL), 32);
  EXPECT_EQ(GetDeviceCaps(screen, 12345), 0);
  ReleaseDC(nullptr, screen);
  EXPECT_EQ(GetDeviceCaps(nullptr, LOGPIXELSY), 0);
  // 16 pixels at 150 percent.
  EXPECT_EQ(GetSystemMetrics(SM_CXVSCROLL), 24);
  EXPECT_EQ(GetSystemMetrics(SM_CYHSCROLL), 24);
  EXPECT_EQ(GetSystemMetrics(SM_CXBORDER), 1) << "lines stay lines";
  // A window's scroll bar takes the scaled width from its client area.
  HWND scrolled = rec.Create("scrolled", WS_POPUP | WS_VISIBLE | WS_VSCROLL, RECT{0, 0, 100, 50});
  RECT client{};
  GetClientRect(scrolled, &client);
  // The window has no border, so the scroll bar alone narrows the client area, from 100 to 76.
  EXPECT_EQ(client.right, 100 - 24);
}

TEST_F(ScaledScreen, TheCaptionAndTheCheckBoxesGrowAndTheHeadlessFrameAgrees) {
  // The caption goes from 18 to 27, while the edge keeps its 2 pixels like the border in the test
  // above.
  for (const auto& [index, size] :
       {std::pair{SM_CYCAPTION, 27}, std::pair{SM_CXSIZE, 27}, std::pair{SM_CYSIZE, 27}, std::pair{SM_CXMENUCHECK, 20},
        std::pair{SM_CYMENUCHECK, 20}, std::pair{SM_CXEDGE, 2}}) {
    EXPECT_EQ(GetSystemMetrics(index), size) << "metric " << index;
  }
  // 3 pixels of border above a caption of 27 make 30. The screen works out its insets separately
  // from the metrics, so the two must agree.
  EXPECT_EQ(Headless().FrameInsets(backend::kSurfaceCaption).top, 3 + GetSystemMetrics(SM_CYCAPTION));
}

}  // namespace
