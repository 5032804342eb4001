// A small form described in a text file (sample_form.form, built into the program), run by the
// class library's application.
//
//   form_example                         shows the form in a native window (or headless without a display)
//   form_example --headless [--png FILE] [--check]
//
// --check writes the loaded form back out and compares it with its description: they must match.
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "examples/form_example/sample_form.h"
#include "library/forms/application.h"
#include "library/streaming/form_resources.h"
#include "library/streaming/form_writer.h"
#include "platform/backend/headless/headless_backend.h"
#include "platform/backend/headless/png_io.h"
#include "platform/platform.h"

namespace {

struct Options {
  bool headless = false;
  bool check = false;
  std::string png;
};

bool Parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--headless") == 0) {
      o.headless = true;
    } else if (std::strcmp(argv[i], "--check") == 0) {
      o.check = true;
    } else if (std::strcmp(argv[i], "--png") == 0 && i + 1 < argc) {
      o.png = argv[++i];
    } else {
      return false;
    }
  }
  return true;
}

// The description as the writer gives it back must be the one the form was loaded from.
bool RoundTripMatches(TfrmSample* form) {
  const std::string written = WriteComponentToText(form);
  const std::string stored(FindFormResource("TfrmSample").value_or(""));
  if (written == stored) return true;
  std::fprintf(stderr, "the form writes itself back differently:\n--- stored\n%s\n--- written\n%s\n", stored.c_str(),
               written.c_str());
  return false;
}

int RunHeadless(const Options& o, TfrmSample* form, backend::HeadlessBackend* screen) {
  // Compared as loaded: showing moves the form to the centre of the screen and makes it visible.
  int status = o.check && !RoundTripMatches(form) ? 1 : 0;
  form->Show();
  for (int i = 0; i < 20; ++i) {
    Application->ProcessMessages();
    screen->AdvanceClock(20);
  }
  if (!o.png.empty()) {
    std::string error;
    if (!backend::WritePng(screen->Capture(), o.png, &error)) {
      std::fprintf(stderr, "cannot write %s: %s\n", o.png.c_str(), error.c_str());
      status = 1;
    } else {
      std::printf("screenshot: %s\n", o.png.c_str());
    }
  }
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!Parse(argc, argv, o)) {
    std::fprintf(stderr, "usage: %s [--headless] [--png FILE] [--check]\n", argv[0]);
    return 2;
  }
  backend::HeadlessBackend* screen = nullptr;
  if (o.headless) {
    auto headless = std::make_unique<backend::HeadlessBackend>();
    screen = headless.get();
    platform::SetBackend(std::move(headless));
  }
  Application->Initialize();
  RegisterSampleFormClasses();
  TfrmSample* form = nullptr;
  Application->CreateForm(form);
  const int status = o.headless ? RunHeadless(o, form, screen) : (Application->Run(), 0);
  delete Application;
  Application = nullptr;
  platform::Shutdown();
  return status;
}
