/*
 * Sets up a plain popup window outside the library as the host for controls, plus a component that
 * owns them. Each test gets both anew on top of the headless screen, and the owner is released
 * before that screen is shut down.
 */
#include "tests/support/host_window_test.h"

#include <string>

#include "platform/controls/system_controls.h"

namespace kavro_test {

void HostWindowTest::SetUp() {
  HeadlessTest::SetUp();
  RegisterSystemControlClasses();
  // A class per background: a registered class keeps its brush.
  const std::string className = "KavroTestHost" + std::to_string(FBackground);
  WNDCLASS wc;
  wc.lpfnWndProc = &DefWindowProc;
  // A class brush may be given as a system colour index plus one; the offset keeps index 0 from
  // looking like no brush.
  wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<UINT_PTR>(FBackground + 1));
  wc.lpszClassName = className.c_str();
  WNDCLASS existing;
  // Registers only if the name is still unknown, since registering a class twice fails.
  if (!GetClassInfo(nullptr, wc.lpszClassName, &existing)) ::RegisterClass(&wc);
  host = CreateWindowEx(0, wc.lpszClassName, "host", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 100, 100, 400, 300,
                        nullptr, nullptr, nullptr, nullptr);
  owner = std::make_unique<TComponent>(nullptr);
}

void HostWindowTest::TearDown() {
  owner.reset();
  HeadlessTest::TearDown();
}

TStandInForm* HostWindowTest::NewStandInForm() {
  auto* root = new TStandInForm(owner.get());
  root->SetBounds(0, 0, 400, 300);
  root->SetParentWindow(host);
  return root;
}

}  // namespace kavro_test
