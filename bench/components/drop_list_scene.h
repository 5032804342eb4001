// What the drop list benchmarks share: a drop list of the first n shared names on the scene's
// form, filled in one update.
#pragma once

#include <string>
#include <vector>

#include "components/kavro_drop_lst/kavro_drop_lst.h"
#include "form_scene.h"

namespace pack_bench {

// A drop list of class List, 150 x 21 near the form's top left, holding the first n names, kept
// in sorted order when `sorted`.
template <class List>
List* NewDropList(TForm* form, std::size_t n, bool sorted = false) {
  auto* list = new List(form);
  list->SetBounds(10, 10, 150, 21);
  list->SetParent(form);
  list->List()->SetSorted(sorted);
  const std::vector<std::string>& names = Names(n);
  TKavroDLBStringList* items = list->ListItems();
  items->BeginUpdate();
  for (std::size_t i = 0; i < n; ++i) items->Add(names[i]);
  items->EndUpdate();
  return list;
}

// Lets a benchmark press keys the way the window's key messages do.
class TTypingList : public TKavroDropList {
 public:
  using TKavroDropList::TKavroDropList;
  void Press(char32_t key) { KeyPress(key); }
  void Down(WORD key) { KeyDown(key, TShiftState()); }
};

}  // namespace pack_bench
