// A small form described in a text file (sample_form.form, built into the program), run by the
// class library's application.
//
//   form_example [--check] [--headless [--png FILE]]
//
// --check writes the loaded form back out and compares it with its description: they must match.
// The headless run is the player's (tools/player/README.md), linked into the program.
#include <algorithm>
#include <cstdio>
#include <string>

#include "examples/form_example/sample_form.h"
#include "library/forms/application.h"
#include "library/streaming/form_resources.h"
#include "library/streaming/form_writer.h"
#include "platform/platform.h"

namespace {

// The description as the writer gives it back must be the one the form was loaded from.
bool RoundTripMatches(TfrmSample* form) {
  const std::string written = WriteComponentToText(form);
  const std::string stored(FindFormResource("TfrmSample").value_or(""));
  if (written == stored) return true;
  std::fprintf(stderr, "the form writes itself back differently:\n--- stored\n%s\n--- written\n%s\n", stored.c_str(),
               written.c_str());
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  const bool check = std::find(argv + 1, argv + argc, std::string("--check")) != argv + argc;
  Application->Initialize();
  RegisterSampleFormClasses();
  TfrmSample* form = nullptr;
  Application->CreateForm(form);
  // Compared as loaded: showing moves the form to the centre of the screen and makes it visible.
  const bool roundTripFailed = check && !RoundTripMatches(form);
  Application->Run();

  const int exitCode = roundTripFailed ? 1 : Application->ExitCode();
  delete Application;
  Application = nullptr;
  platform::Shutdown();
  return exitCode;
}
