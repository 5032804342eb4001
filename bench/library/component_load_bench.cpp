// Loading and freeing one form description of many components, so that the growth with the count
// shows: plain components under a root component, and labels on a form (controls in one parent).
// Each load parses the text and reads it into a fresh root; each free deletes a loaded root.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "library/classes/class_definition.h"
#include "library/classes/class_registry.h"
#include "library/forms/application.h"
#include "library/forms/form.h"
#include "library/stdctrls/label.h"
#include "library/streaming/form_loader.h"
#include "platform/backend/headless/headless_backend.h"
#include "platform/platform.h"

namespace {

// Adds nothing to TComponent but a class name of its own, which the generated text can refer to.
class TBenchRoot : public TComponent {
  KAVRO_CLASS(TBenchRoot, TComponent)

 public:
  using TComponent::TComponent;
};
KAVRO_IMPLEMENT_CLASS(TBenchRoot)

class TBenchItem : public TComponent {
  KAVRO_CLASS(TBenchItem, TComponent)

 public:
  using TComponent::TComponent;
};
KAVRO_IMPLEMENT_CLASS(TBenchItem)

std::string ComponentsText(int count) {
  // For a count of 1 the root holds a single "object Item0: TBenchItem" with Tag = 0. The running
  // number keeps the component names unique under the root.
  std::string text = "object Root: TBenchRoot\n";
  for (int i = 0; i < count; ++i) {
    text += "  object Item" + std::to_string(i) + ": TBenchItem\n    Tag = " + std::to_string(i) + "\n  end\n";
  }
  return text + "end\n";
}

// The remainders keep every label's corner inside the 640 by 480 form: label 650 gets Left 50 and
// Top 250. Positions repeat every 1200 labels, so large counts stack labels on top of each other.
std::string LabelsText(int count) {
  std::string text = "object Root: TForm\n  Left = 0\n  Top = 0\n  Width = 640\n  Height = 480\n";
  for (int i = 0; i < count; ++i) {
    text += "  object Label" + std::to_string(i) + ": TLabel\n    Left = " + std::to_string(i % 600) +
            "\n    Top = " + std::to_string(i % 400) + "\n    Caption = 'Label'\n  end\n";
  }
  return text + "end\n";
}

// The root has no owner, so the returned pointer alone decides when the tree is freed, and the
// callers can put that moment inside or outside the timing.
std::unique_ptr<TBenchRoot> LoadComponents(const std::string& text) {
  auto root = std::make_unique<TBenchRoot>(nullptr);
  ReadComponentFromText(root.get(), text);
  return root;
}

void BM_LoadComponents(benchmark::State& state) {
  // The text refers to its classes by name, so they are registered before the first load.
  RegisterClasses({TBenchRoot::StaticClass(), TBenchItem::StaticClass()});
  const std::string text = ComponentsText(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    auto root = LoadComponents(text);
    // The explicit reset keeps the freeing out of the result. Left to the end of the loop body,
    // the root would be destroyed with the timer running.
    state.PauseTiming();
    root.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_FreeComponents(benchmark::State& state) {
  RegisterClasses({TBenchRoot::StaticClass(), TBenchItem::StaticClass()});
  const std::string text = ComponentsText(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    // The mirror image of BM_LoadComponents: the load is hidden and only the reset is timed.
    state.PauseTiming();
    auto root = LoadComponents(text);
    state.ResumeTiming();
    root.reset();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The headless platform and an application, for the forms and labels.
struct Scene {
  // The backend is installed before the application is created and initialized. The previous
  // Application pointer is kept so that the destructor can put it back.
  Scene() {
    platform::SetBackend(std::make_unique<backend::HeadlessBackend>());
    saved = Application;
    Application = new TApplication(nullptr);
    Application->Initialize();
    RegisterClass(TLabel::StaticClass());
  }
  // Undoes the constructor in reverse: the application goes while the platform is still up, and
  // Shutdown comes last.
  ~Scene() {
    delete Application;
    Application = saved;
    platform::Shutdown();
  }
  // Application becomes the form's owner, so a Scene must exist before the call. The callers still
  // delete the form in each iteration, which keeps forms from piling up.
  static TForm* Load(const std::string& text) {
    auto* form = new TForm(Application, TCreateNew{});
    ReadComponentFromText(form, text);
    return form;
  }
  TApplication* saved = nullptr;
};

void BM_LoadLabels(benchmark::State& state) {
  Scene scene;
  const std::string text = LabelsText(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    TForm* form = Scene::Load(text);
    state.PauseTiming();
    delete form;
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_FreeLabels(benchmark::State& state) {
  Scene scene;
  const std::string text = LabelsText(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    TForm* form = Scene::Load(text);
    state.ResumeTiming();
    delete form;
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Each step is ten times the last, so linear work shows about ten times the time and quadratic
// work about a hundred times. CPU time covers the whole process, while rates and iteration counts
// follow the wall clock.
void Counts(benchmark::internal::Benchmark* b) {
  b->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
}

}  // namespace

BENCHMARK(BM_LoadComponents)->Apply(Counts);
BENCHMARK(BM_FreeComponents)->Apply(Counts);
BENCHMARK(BM_LoadLabels)->Apply(Counts);
BENCHMARK(BM_FreeLabels)->Apply(Counts);
