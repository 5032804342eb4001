/*
 * Creates the recorded form, lets the subclass add its children, then pumps, so the start-up
 * messages have been handled before the test body runs.
 */
#include "tests/support/recorded_form_test.h"

namespace kavro_test {

void RecordedFormTest::SetUp() {
  HeadlessTest::SetUp();
  form = rec.Create("form", FFormStyle, FFormBounds);
  AddChildren();
  Pump();
}

HWND RecordedFormTest::Child(const std::string& name, const RECT& bounds, HWND parent, DWORD style, UINT classStyle) {
  return rec.Create(name, WS_CHILD | WS_VISIBLE | style, bounds, parent ? parent : form, 0, classStyle);
}

}  // namespace kavro_test
