// Instruction counts of typing into the drop list, for callgrind: each case runs its keys with
// collection switched on around the key only (setting up the text or the selection in between is
// not counted) and dumps its counts under a label of the form "case|keys". The first key on a
// list is counted on its own, apart from the keys that follow it, so that first-use costs (glyphs
// measured for the first time, buffers grown) show separately from the steady state.
// count_typing_instructions.sh runs this under callgrind and prints instructions per key. Run
// without callgrind, it prints the heap allocations per key of each case.
//
//   drop_list_typing_instructions [items...]   (default: 1000 1000000)
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "components/kavro_drop_lst/kavro_drop_lst.h"
#include "counting_new.h"
#include "drop_list_scene.h"

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#define CALLGRIND_TOGGLE_COLLECT
#define CALLGRIND_DUMP_STATS_AT(label) ((void)(label))
#endif

namespace {

using pack_bench::Names;
using pack_bench::TTypingList;

constexpr int kSteadyKeys = 40;
constexpr std::size_t kPassItems = 1000000;

struct Scene : pack_bench::FormScene {
  Scene() : FormScene(400, 300) {}

  TTypingList* NewList(std::size_t n, bool sorted) {
    auto* list = pack_bench::NewDropList<TTypingList>(form, n, sorted);
    list->SetFocus();
    Pump();
    return list;
  }
};

// Runs `keys` keys, each after its untimed setup, counting only the keys; dumps the counts.
void Count(const std::string& label, int keys, const std::function<void()>& setup, const std::function<void()>& key) {
  CALLGRIND_START_INSTRUMENTATION;
  std::size_t allocations = 0;
  for (int i = 0; i < keys; ++i) {
    // What the message loop does between two keys (painting what they invalidated), then the setup.
    pack_bench::FormScene::Pump();
    setup();
    pack_bench::TakeAllocationCount();
    CALLGRIND_TOGGLE_COLLECT;
    key();
    CALLGRIND_TOGGLE_COLLECT;
    allocations += pack_bench::TakeAllocationCount();
  }
  const std::string dump = label + "|" + std::to_string(keys);
  CALLGRIND_DUMP_STATS_AT(dump.c_str());
  CALLGRIND_STOP_INSTRUMENTATION;
  std::printf("%-62s %6.1f allocations a key\n", label.c_str(), static_cast<double>(allocations) / keys);
}

// The same key once on the fresh list, then kSteadyKeys more.
void CountFirstAndSteady(const std::string& label, const std::function<void()>& setup,
                         const std::function<void()>& key) {
  Count(label + ", first key", 1, setup, key);
  Count(label, kSteadyKeys, setup, key);
}

void SortedCases(Scene& scene, std::size_t n) {
  TTypingList* list = scene.NewList(n, true);
  const std::string items = std::to_string(n) + " items";
  // "m" into an empty text: the first name with an M, its tail selected.
  CountFirstAndSteady(
      "type m into an empty text, sorted, " + items, [&] { list->SetText(""); }, [&] { list->Press(U'm'); });
  // The fourth character of a name that is being typed, caret after the third.
  const std::string name = Names(n)[n / 2];
  const std::string head = name.substr(0, 3);
  const char32_t next = static_cast<unsigned char>(name[3]);
  CountFirstAndSteady(
      "type the 4th character of a name, sorted, " + items,
      [&] {
        list->SetText(head);
        list->SetSelStart(3);
      },
      [&] { list->Press(next); });
  int found = 0;
  Count(
      "FindPrefix of \"m\", sorted, " + items, kSteadyKeys, [] {},
      [&] { found += list->FindPrefix(list->ListItems(), true, "m"); });
  const std::string typed = name.substr(0, 4);
  Count(
      "FindPrefix of a name's first 4 characters, sorted, " + items, kSteadyKeys, [] {},
      [&] { found += list->FindPrefix(list->ListItems(), true, typed); });
  const int middle = static_cast<int>(n / 2);
  // The middle item selected and in the text, so that each key takes a new text.
  const std::string middleText = list->GetFieldText(middle);
  const auto fromMiddle = [&] {
    list->ListBox()->SetItemIndex(middle);
    list->SetText(middleText);
  };
  CountFirstAndSteady("Down, list closed, " + items, fromMiddle, [&] { list->Down(VK_DOWN); });
  CountFirstAndSteady("PageDown, list closed, " + items, fromMiddle, [&] { list->Down(VK_NEXT); });
  fromMiddle();
  list->DropDown(nullptr);
  Scene::Pump();
  CountFirstAndSteady(
      "Down, list open, " + items, [] {}, [&] { list->Down(VK_DOWN); });
  list->CloseForm();
  Scene::Pump();
  if (found == 42) std::printf("\n");  // keeps the searches from being dropped
  delete list;
}

// One pass of std::string::find of the text over the same strings, counted as a key.
void CountFindPass(const std::string& label, const std::vector<std::string>& strings, const std::string& text) {
  std::size_t found = 0;
  Count(
      label, 1, [] {},
      [&] {
        for (const std::string& s : strings) found += s.find(text) != std::string::npos ? 1 : 0;
      });
  if (found == 42) std::printf("\n");
}

// The keys that read the whole list: a late first match in an unsorted list, a first letter
// that only item 0 has; each against one pass of std::string::find over the same strings.
void PassCases(Scene& scene) {
  const std::size_t n = kPassItems;
  TTypingList* list = scene.NewList(n, false);
  const std::vector<std::string> strings(Names(n).begin(), Names(n).begin() + static_cast<std::ptrdiff_t>(n));
  // The latest name that no earlier name begins like, typed all but its last character.
  std::string name;
  for (std::size_t back = 1; back <= n && name.empty(); ++back) {
    const std::string& candidate = strings[n - back];
    bool earlier = false;
    for (std::size_t i = 0; i < n - back && !earlier; ++i) earlier = strings[i].starts_with(candidate);
    if (!earlier) name = candidate;
  }
  const std::string head = name.substr(0, name.size() - 1);
  const char32_t last = static_cast<unsigned char>(name.back());
  Count(
      "the last character of a late first match, unsorted, 1000000 items", 3,
      [&] {
        list->SetText(head);
        list->SetSelStart(static_cast<int>(head.size()));
      },
      [&] { list->Press(last); });
  CountFindPass("one std::string::find pass of that name, 1000000 strings", strings, name);

  list->ListItems()->Insert(0, "Quill Quay");
  list->SetStyle(dlsDropDownList);
  Count(
      "a first letter only item 0 has, from item 1, 1000001 items", 3,
      [&] {
        list->ListBox()->SetItemIndex(1);
        list->SetText(list->GetFieldText(1));
      },
      [&] { list->Press(U'q'); });
  CountFindPass("one std::string::find pass of \"Q\", 1000000 strings", strings, "Q");
  delete list;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::size_t> sizes;
  for (int i = 1; i < argc; ++i) sizes.push_back(std::strtoull(argv[i], nullptr, 10));
  if (sizes.empty()) sizes = {1000, 1000000};
  Scene scene;
  for (std::size_t n : sizes) SortedCases(scene, n);
  PassCases(scene);
  return 0;
}
