// The fixture of platform tests that watch the messages of windows of their own: a top-level
// window "form" and the children a test adds, all recorded by one recorder, pumped once they stand.
#pragma once

#include <string>

#include "tests/support/headless_test.h"
#include "tests/support/message_recorder.h"

namespace kavro_test {

class RecordedFormTest : public HeadlessTest {
 protected:
  RecordedFormTest(DWORD formStyle, const RECT& formBounds) : FFormStyle(formStyle), FFormBounds(formBounds) {}
  void SetUp() override;
  // Runs once the form stands, before the pump: where a test makes its children.
  virtual void AddChildren() {}
  // A visible child of `parent` (the form unless given), recorded as `name`.
  HWND Child(const std::string& name, const RECT& bounds, HWND parent = nullptr, DWORD style = 0, UINT classStyle = 0);

  MessageRecorder rec;
  HWND form = nullptr;

 private:
  DWORD FFormStyle;
  RECT FFormBounds;
};

}  // namespace kavro_test
