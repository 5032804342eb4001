// The native backend on a real X server; run through tests/e2e/with_xvfb.sh --wm (ctest
// backend_sdl_smoke), never on the user's own display.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <vector>

#include "event_log.h"
#include "platform/api/win_constants.h"
#include "platform/backend/sdl/sdl_window_backend.h"
#include "platform/backend/sdl/x11_connection.h"

// Last: its macros (None, Bool, Status) would clash with the headers above.
#include <X11/Xlib.h>

namespace {

using backend::Event;

// Opens the native backend for each test and gathers its events in one log that the checks search.
// Without a display, SetUp skips and the test body does not run, so `b` is not used while null.
class SdlSmoke : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs the X server of with_xvfb.sh";
    b = backend::SdlBackend::Open();
    ASSERT_NE(b, nullptr) << SDL_GetError();
  }

  // Pumps events into `log` until `done` holds or 3 s pass.
  bool PumpUntil(const std::function<bool()>& done) {
    const std::uint64_t end = b->NowMs() + 3000;
    Event e;
    while (!done()) {
      if (b->NowMs() >= end) return false;
      // Waits in slices of at most 50 ms, because a condition such as a window's position can
      // become true without an event arriving. The minimum keeps the last slice from running past
      // the limit.
      if (b->WaitEvent(e, std::min(end, b->NowMs() + 50))) log.push_back(e);
    }
    return true;
  }
  // Collects events until a wait ends without one, normally at the deadline. It suits checks that
  // something does not happen, where there is no condition to wait for.
  void Pump(int ms) {
    const std::uint64_t end = b->NowMs() + static_cast<std::uint64_t>(ms);
    Event e;
    while (b->WaitEvent(e, end)) log.push_back(e);
  }
  // Returns the first match, or null; a vk of 0 accepts any key. The pointer refers into `log`, so
  // pumping more events or clearing the log may invalidate it.
  const Event* Find(Event::Kind kind, unsigned vk = 0) const {
    for (const Event& e : log) {
      if (e.kind == kind && (vk == 0 || e.vk == vk)) return &e;
    }
    return nullptr;
  }
  std::string LogText() const {
    std::string s;
    for (const Event& e : log) s += backend_test::Describe(e) + "\n";
    return s;
  }
  // Creates the surface and presents a solid colour but leaves it hidden; the caller shows it,
  // choosing whether it is activated.
  backend::SurfaceId Filled(const backend::SurfaceParams& p, std::uint32_t color) {
    const auto id = b->CreateSurface(p);
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(p.client.w * p.client.h), color);
    b->Present(id, pixels.data(), p.client.w, p.client.h, p.client.w, {0, 0, p.client.w, p.client.h});
    return id;
  }
  static bool At(SDL_Window* w, int x, int y) {
    int wx = -1;
    int wy = -1;
    SDL_GetWindowPosition(w, &wx, &wy);
    return wx == x && wy == y;
  }

  std::unique_ptr<backend::SdlBackend> b;
  std::vector<Event> log;
};

TEST_F(SdlSmoke, WindowsPixelsFocusAndInput) {
  backend::SurfaceParams main;
  main.client = {100, 120, 200, 150};
  main.flags = backend::kSurfaceCaption;
  main.title = "Smoke";
  const auto form = Filled(main, 0xFF0000);
  b->ShowSurface(form, true, true);
  SDL_Window* formWindow = b->WindowOf(form);
  // Window placement and focus are settled asynchronously on X, in no fixed order, so both must
  // hold before the test goes on.
  ASSERT_TRUE(PumpUntil([&] { return Find(Event::Kind::FocusGained) && At(formWindow, 100, 120); })) << LogText();

  // What was presented is in the window's own surface.
  b->Present(form, std::vector<std::uint32_t>(200 * 150, 0xFF0000).data(), 200, 150, 200, {0, 0, 200, 150});
  SDL_Surface* pixels = SDL_GetWindowSurface(formWindow);
  ASSERT_NE(pixels, nullptr);
  // The next check reads the pixels as 32-bit values, which is only valid for this format.
  ASSERT_EQ(pixels->format->format, static_cast<Uint32>(SDL_PIXELFORMAT_RGB888));
  // The pitch is in bytes; dividing by 4 turns it into pixels. With a pitch of 800, row 10 and
  // column 10 is index 2010. The mask drops the unused top byte.
  EXPECT_EQ(static_cast<const std::uint32_t*>(pixels->pixels)[10 * pixels->pitch / 4 + 10] & 0xFFFFFF, 0xFF0000u);

  // A no-activate popup lands exactly and leaves the focus where it was.
  backend::SurfaceParams drop;
  drop.client = {150, 200, 80, 60};
  drop.flags = backend::kSurfacePopup | backend::kSurfaceNoActivate | backend::kSurfaceTopmost;
  drop.owner = form;
  const auto popup = Filled(drop, 0x0000FF);
  b->ShowSurface(popup, true, false);
  // Leaves 200 ms for an unwanted focus change to show up; checking at once could miss it.
  Pump(200);
  EXPECT_TRUE(At(b->WindowOf(popup), 150, 200));
  EXPECT_EQ(SDL_GetKeyboardFocus(), formWindow);
  EXPECT_EQ(Find(Event::Kind::FocusLost), nullptr) << LogText();

  if (std::system("command -v xdotool >/dev/null") != 0) GTEST_SKIP() << "xdotool not installed";
  // Drops the events from opening the windows, so the searches below find only the generated
  // input.
  log.clear();
  // (160,210) lies in the popup, which covers 150..229 by 200..259. (110,130) lies in the form but
  // outside the popup. The two clicks therefore have to reach different surfaces.
  ASSERT_EQ(std::system("timeout 5 xdotool key a key ctrl+c mousemove 160 210 click 1 mousemove 110 130 click 3"), 0);
  // The right button's release is the last input of the command, so once it is in the log the
  // earlier input has been handled. The size check keeps back() from being called on an empty log.
  ASSERT_TRUE(PumpUntil([&] {
    return log.size() >= 2 && log.back().kind == Event::Kind::MouseUp &&
           log.back().button == backend::MouseButton::Right;
  })) << LogText();
  const Event* a = Find(Event::Kind::KeyDown, 'A');
  ASSERT_NE(a, nullptr) << LogText();
  EXPECT_EQ(a->text, "a");
  EXPECT_EQ(a->surface, form);
  const Event* c = Find(Event::Kind::KeyDown, 'C');
  ASSERT_NE(c, nullptr) << LogText();
  EXPECT_EQ(c->text, "");
  EXPECT_EQ(c->modifiers & backend::kModCtrl, backend::kModCtrl);
  ASSERT_NE(Find(Event::Kind::KeyDown, VK_CONTROL), nullptr) << LogText();

  // Mouse positions are screen positions, whichever window SDL delivered them to.
  const Event* down = Find(Event::Kind::MouseDown);
  ASSERT_NE(down, nullptr) << LogText();
  EXPECT_EQ(down->x, 160);
  EXPECT_EQ(down->y, 210);
  EXPECT_EQ(down->surface, popup);
  EXPECT_EQ(log.back().x, 110);
  EXPECT_EQ(log.back().y, 130);
  EXPECT_EQ(log.back().surface, form);

  // A window manager draws borders; with one, a click on the desktop takes the activation away.
  int top = 0;
  // A top border of 0 is taken to mean that no window manager is running. The desktop click would
  // then prove nothing, so the test ends here as passed.
  SDL_GetWindowBordersSize(formWindow, &top, nullptr, nullptr, nullptr);
  if (top == 0) return;
  log.clear();
  ASSERT_EQ(std::system("timeout 5 xdotool mousemove 700 600 click 1"), 0);
  ASSERT_TRUE(PumpUntil([&] { return Find(Event::Kind::AppDeactivated) != nullptr; })) << LogText();
  // PumpUntil stops as soon as AppDeactivated is logged, so the form's FocusLost must have come
  // before it.
  const Event* lost = Find(Event::Kind::FocusLost);
  ASSERT_NE(lost, nullptr) << LogText();
  EXPECT_EQ(lost->surface, form);
}

// Xlib's default handler ends the process on any error; a request that names a window destroyed a
// moment before (by another connection, say) must cost nothing but the error itself.
TEST_F(SdlSmoke, StrayXErrorsLeaveTheProgramRunning) {
  backend::SurfaceParams p;
  p.client = {50, 50, 40, 30};
  const auto id = Filled(p, 0x00FF00);
  auto* display = static_cast<Display*>(backend::x11::DisplayOf(b->WindowOf(id)));
  ASSERT_NE(display, nullptr);
  const Window gone = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 10, 10, 0, 0, 0);
  XDestroyWindow(display, gone);
  const std::uint64_t before = backend::x11::ErrorCount();

  testing::internal::CaptureStderr();
  XEvent wake{};
  wake.xclient.type = ClientMessage;
  wake.xclient.window = gone;
  wake.xclient.format = 8;
  XSendEvent(display, gone, False, NoEventMask, &wake);
  XSync(display, False);
  const std::string quiet = testing::internal::GetCapturedStderr();
  EXPECT_EQ(backend::x11::ErrorCount(), before + 1);
  EXPECT_EQ(quiet, "") << "a window that is gone is an expected race, not news";

  // Any other error is reported once, and the program still goes on.
  testing::internal::CaptureStderr();
  for (int i = 0; i < 3; ++i) XFreePixmap(display, gone);
  XSync(display, False);
  const std::string told = testing::internal::GetCapturedStderr();
  EXPECT_EQ(backend::x11::ErrorCount(), before + 4);
  EXPECT_NE(told.find("X error ignored"), std::string::npos) << told;
  EXPECT_EQ(told.find("X error ignored"), told.rfind("X error ignored")) << told;

  Event e;
  b->WaitEvent(e, b->NowMs() + 20);
  b->DestroySurface(id);
}

}  // namespace
