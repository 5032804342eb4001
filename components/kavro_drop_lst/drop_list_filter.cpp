// FilterList: while the user types with the list open, the list shows only the items whose field
// text contains what was typed, ignoring case, in list order, the first that begins with it
// selected; an empty text shows every item again, and so does closing the list. The open list
// shrinks to the rows it shows and grows back with them. The list box keeps which item each of
// its rows stands for, so ItemIndex, the index OnSetFieldValue and the drawing get, and the value
// taken all name the real item, and the items themselves never change.
#include <vector>

#include "components/kavro_drop_lst/drop_list.h"
#include "components/kavro_drop_lst/text_contains.h"
#include "library/controls/control_guard.h"

namespace {

// What may change the text as the user types: characters (Backspace among them), the editing
// keys, and the clipboard and undo commands.
bool IsTypingMessage(UINT Msg) {
  return Msg == WM_CHAR || Msg == WM_KEYDOWN || Msg == WM_PASTE || Msg == WM_CUT || Msg == WM_CLEAR || Msg == WM_UNDO;
}

}  // namespace

void TKavroDropList::WndProc(TMessage& Message) {
  if (Message.Msg == WM_MOUSEWHEEL && WheelOverOpenList(Message)) return;
  if (FFilterList && IsTypingMessage(Message.Msg) && IsDropped()) {
    TypeIntoFilteredList(Message);
    return;
  }
  TControlGuard guard(this);
  TKavroCustomDropEdit::WndProc(Message);
  if (guard.Alive() && Message.Msg == WM_MOUSEMOVE) FollowButtonDrag(Message);
}

void TKavroDropList::TypeIntoFilteredList(TMessage& Message) {
  TControlGuard guard(this);
  const std::string before = Text();
  FTypedText.reset();
  FTookFromList = false;
  TKavroCustomDropEdit::WndProc(Message);
  if (!guard.Alive() || !IsDropped()) return;
  // Auto-expand completed the text: the list follows the typed part. A key that took an item
  // from the list (the moving keys) leaves the rows as they are.
  if (FTypedText) {
    FilterRows(*FTypedText);
  } else if (!FTookFromList && Text() != before) {
    FilterRows(Text());
  }
  FTypedText.reset();
}

void TKavroDropList::FilterRows(const std::string& Typed) {
  if (Typed.empty()) {
    FListBox->ClearRowFilter();
    FListBox->FitToRows();
    return;
  }
  const TTextContains contains(Typed);
  std::vector<int> rows;
  int firstPrefix = -1;
  int index = 0;
  const bool whole = FSeparatorPair.empty();
  ListItems()->FindIndexIf([&](std::string_view item) {
    bool prefix = false;
    if (contains.Test(whole ? item : FieldTextOf(item), prefix)) {
      if (prefix && firstPrefix < 0) firstPrefix = index;
      rows.push_back(index);
    }
    ++index;
    return false;
  });
  FListBox->SetRowFilter(std::move(rows), firstPrefix);
  FListBox->FitToRows();
}
