// The drop edit's costs: one layout pass, one full paint of an edit with a drop button and spin
// buttons, one text-only repaint as a spin repeat makes it (its area is reported: only the text
// area is repainted), and the demo's start-up to its first complete frame, all headless.
#include <benchmark/benchmark.h>

#include <memory>

#include "components/kavro_tools/kavro_tools.h"
#include "demo/KavroDropDemo1.h"
#include "demo/KavroDropDemo2.h"
#include "library/forms/application.h"
#include "platform/backend/headless/headless_backend.h"
#include "platform/core/system/platform_extensions.h"
#include "platform/platform.h"

namespace {

// A drop edit whose repaint flag a benchmark can set, as a spin repeat does.
class TBenchDropEdit : public TKavroDropEdit {
 public:
  using TKavroDropEdit::TKavroDropEdit;
  void ArmTextRepaint() { FTextRepaint = true; }
  int TextAreaPixels() const { return FLastEraseRect.Width() * FLastEraseRect.Height(); }
};

struct Scene {
  Scene() {
    platform::SetBackend(std::make_unique<backend::HeadlessBackend>());
    saved = Application;
    Application = new TApplication(nullptr);
    Application->Initialize();
    form = new TForm(Application, TCreateNew{});
    form->SetBounds(100, 100, 300, 120);
    edit = new TBenchDropEdit(form);
    edit->SetParent(form);
    edit->SetBounds(20, 20, 160, 24);
    edit->SetSpinButtons(true);
    edit->SetText("12345");
    form->Show();
    Pump();
  }
  ~Scene() {
    delete Application;
    Application = saved;
    platform::Shutdown();
  }
  static void Pump() {
    Application->ProcessMessages();
    platform::PresentNow();
  }
  TApplication* saved = nullptr;
  TForm* form = nullptr;
  TBenchDropEdit* edit = nullptr;
};

void BM_LayoutPass(benchmark::State& state) {
  Scene scene;
  for (auto _ : state) scene.edit->UpdateLayout();
}
BENCHMARK(BM_LayoutPass);

void BM_FullPaint(benchmark::State& state) {
  Scene scene;
  HWND hwnd = scene.edit->Handle();
  RECT client;
  GetClientRect(hwnd, &client);
  for (auto _ : state) {
    InvalidateRect(hwnd, nullptr, TRUE);
    UpdateWindow(hwnd);
  }
  state.counters["area_px"] = static_cast<double>(client.right * client.bottom);
}
BENCHMARK(BM_FullPaint);

void BM_TextOnlyRepaintDuringSpin(benchmark::State& state) {
  Scene scene;
  HWND hwnd = scene.edit->Handle();
  for (auto _ : state) {
    scene.edit->ArmTextRepaint();
    InvalidateRect(hwnd, nullptr, TRUE);
    UpdateWindow(hwnd);
  }
  state.counters["area_px"] = static_cast<double>(scene.edit->TextAreaPixels());
}
BENCHMARK(BM_TextOnlyRepaintDuringSpin);

void BM_DemoStartUpToFirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    platform::SetBackend(std::make_unique<backend::HeadlessBackend>());
    TApplication* saved = Application;
    Application = new TApplication(nullptr);
    Application->Initialize();
    RegisterDemoClasses();
    Application->CreateForm(frmDropDemo);
    Application->CreateForm(frmDropEdit);
    frmDropDemo->Show();
    Application->ProcessMessages();
    platform::PresentNow();
    state.PauseTiming();
    delete Application;
    Application = saved;
    frmDropDemo = nullptr;
    frmDropEdit = nullptr;
    platform::Shutdown();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_DemoStartUpToFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace
