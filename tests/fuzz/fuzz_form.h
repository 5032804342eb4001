// The root that the form fuzz targets load descriptions into: a blank form on the headless screen,
// with the published event handlers that the project's own descriptions name (doing nothing), so
// that those descriptions load whole once their top object says TFuzzForm.
#pragma once

#include <string_view>

#include "library/forms/form.h"

class TFuzzForm : public TForm {
  KAVRO_CLASS(TFuzzForm, TForm)

 public:
  explicit TFuzzForm(TComponent* AOwner) : TForm(AOwner, TCreateNew{}) {}

  void NotifyHandler(TObject*) {}
  void WantFormHandler(TObject*, TForm*&, bool&) {}

 private:
  static void DefineClass(TClassDefinition<TFuzzForm>& c);
};

// Once per process: the headless screen, the application and every component class registered.
void StartFuzzPlatform();
// Lets the application handle what waits (paints included) and puts it on the screen.
void SettleFuzzPlatform();
// Whether an EReadError's message has the reader's form "line L, column C: ...".
bool IsPositionedReadError(std::string_view message);
// Ends the process with the message, so that the fuzzer keeps the input as a failure.
[[noreturn]] void FuzzFailure(std::string_view what, std::string_view detail);
