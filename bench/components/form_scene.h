// What the pack's benchmarks share: the shared names, a clock reading, and the application with one
// shown form on the headless screen, made once for the whole run.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "library/forms/application.h"
#include "library/forms/form.h"
#include "names.h"
#include "platform/backend/headless/headless_backend.h"
#include "platform/core/system/platform_extensions.h"
#include "platform/platform.h"

namespace pack_bench {

// The first `n` names; the list for a smaller n is a prefix of the list for a larger one.
inline const std::vector<std::string>& Names(std::size_t n) {
  static std::vector<std::string> names;
  if (names.size() < n) names = names::Generate(n);
  return names;
}

inline double Seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

class FormScene {
 public:
  FormScene(int width, int height) {
    platform::SetBackend(std::make_unique<backend::HeadlessBackend>());
    Application = new TApplication(nullptr);
    Application->Initialize();
    form = new TForm(Application, TCreateNew{});
    form->SetBounds(100, 100, width, height);
    form->Show();
    Pump();
  }
  static void Pump() {
    Application->ProcessMessages();
    platform::PresentNow();
  }

  TForm* form = nullptr;
};

}  // namespace pack_bench
