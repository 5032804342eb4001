/*
 * Gives the fuzz targets a headless platform with the component classes registered, a form that
 * knows the handler names found in descriptions, and a common way to report a failure.
 * StartFuzzPlatform must come before SettleFuzzPlatform, which uses the Application it creates. A
 * broken expectation ends in FuzzFailure, which aborts so that the fuzzer keeps the input.
 */
#include "tests/fuzz/fuzz_form.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "components/kavro_tools/kavro_tools.h"
#include "library/classes/class_definition.h"
#include "library/comctrls/comctrls_classes.h"
#include "library/extctrls/extctrls_classes.h"
#include "library/forms/application.h"
#include "library/menus/menus_classes.h"
#include "library/stdctrls/stdctrls_classes.h"
#include "platform/backend/headless/headless_backend.h"
#include "platform/core/system/platform_extensions.h"
#include "platform/platform.h"

KAVRO_IMPLEMENT_CLASS(TFuzzForm)

void TFuzzForm::DefineClass(TClassDefinition<TFuzzForm>& c) {
  // The handlers the demo's and the example's descriptions name.
  for (const char* name : {"KavroDropEdit1Exit", "rgColorClick", "DropEditExit", "deSpinSpinUpClick",
                           "deSpinSpinDnClick", "PickClick", "UpdateGreeting", "NameChange", "btnCloseClick",
                           "FormCreate", "FormShow", "ControlClick", "EditExit"}) {
    c.Method(name, &TFuzzForm::NotifyHandler);
  }
  for (const char* name : {"KavroDropEdit1WantForm", "DropEditWantForm"}) c.Method(name, &TFuzzForm::WantFormHandler);
}

void StartFuzzPlatform() {
  // A static local is initialised once per process, so later inputs reuse the same backend,
  // Application and registrations.
  static const bool started = [] {
    platform::SetBackend(std::make_unique<backend::HeadlessBackend>());
    Application = new TApplication(nullptr);
    Application->Initialize();
    RegisterExtCtrlsClasses();
    RegisterComCtrlsClasses();
    RegisterKavroToolsClasses();
    RegisterStdCtrlsClasses();
    RegisterMenusClasses();
    return true;
  }();
  (void)started;
}

void SettleFuzzPlatform() {
  Application->ProcessMessages();
  platform::PresentNow();
}

bool IsPositionedReadError(std::string_view message) {
  int line = 0;
  int column = 0;
  int consumed = 0;
  const std::string text(message.substr(0, 64));
  return std::sscanf(text.c_str(), "line %d, column %d: %n", &line, &column, &consumed) == 2 && consumed > 0 &&
         line >= 1 && column >= 1;
}

void FuzzFailure(std::string_view what, std::string_view detail) {
  std::fprintf(stderr, "%.*s\n%.*s\n", static_cast<int>(what.size()), what.data(), static_cast<int>(detail.size()),
               detail.data());
  std::fflush(stderr);
  std::abort();
}
