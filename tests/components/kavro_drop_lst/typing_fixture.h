// What the typing tests share: a focused drop list over given items, and the edit's state after
// each key (text, selection in code points, list selection).
#pragma once

#include <initializer_list>
#include <ostream>
#include <string>

#include "tests/components/kavro_drop_lst/drop_list_fixture.h"

namespace kavro_drop_lst_test {

struct TypedState {
  std::string text;
  int selStart;
  int selLength;
  int index;
  bool operator==(const TypedState&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const TypedState& s) {
  return out << "{\"" << s.text << "\", " << s.selStart << ", " << s.selLength << ", " << s.index << "}";
}

class TypingTest : public DropListTest {
 protected:
  // Focused, at the top of the form, with OnAutoExpand bound.
  TProbeDropList* Focused(std::initializer_list<const char*> items, bool sorted = false) {
    list = NewList(Bounds(10, 40, 160, 21), 0);
    list->List()->SetSorted(sorted);
    for (const char* item : items) list->ListItems()->Add(item);
    list->SetOnAutoExpand(TAutoExpandEvent(events, &TDropListEvents::AutoExpand));
    list->SetFocus();
    AppPump();
    events->Log.clear();
    return list;
  }
  TypedState State() {
    return {list->Text(), list->SelStart(), list->SelLength(), list->ListBox()->ItemIndex()};
  }

  TProbeDropList* list = nullptr;
};

}  // namespace kavro_drop_lst_test
