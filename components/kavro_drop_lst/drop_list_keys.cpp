// The drop list's keys. With the list open the navigation keys go to the list box and the text
// follows its selection; with the list closed they move the selection themselves. Every printable
// character marks a pending change, which Return or leaving the control confirms against the list;
// the drop edit's keys (Alt+Down, Escape) drop and close.
#include <algorithm>

#include "components/kavro_drop_lst/drop_list.h"
#include "library/controls/control_guard.h"
#include "library/forms/application.h"
#include "platform/text/unicode.h"
#include "platform/text/utf8.h"

namespace {

bool IsNavigationKey(WORD Key) {
  return Key >= VK_PRIOR && Key <= VK_DOWN;
}

}  // namespace

int TKavroDropList::Page() {
  const int itemHeight = FListBox->ItemHeight();
  return itemHeight > 0 ? std::max(1, FListBox->Height() / itemHeight) : 1;
}

bool TKavroDropList::MoveSelection(int Delta) {
  const int current = FListBox->ItemIndex();
  const long long next = static_cast<long long>(current) + Delta;
  if (next < 0 || next > FListBox->ItemCount() - 1 || next == current) return false;
  FListBox->SetItemIndex(static_cast<int>(next));
  return true;
}

void TKavroDropList::KeyDown(WORD& Key, TShiftState Shift) {
  TControlGuard guard(this);
  TKavroCustomDropEdit::KeyDown(Key, Shift);
  if (!guard.Alive()) return;
  if (IsDropped()) {
    KeyDownDropped(Key, Shift);
  } else {
    KeyDownClosed(Key, Shift);
  }
}

void TKavroDropList::KeyDownDropped(WORD& Key, TShiftState Shift) {
  if (!IsNavigationKey(Key) || Key == VK_LEFT || Key == VK_RIGHT) return;
  if (Key == VK_DOWN && Shift.Contains(ssAlt)) return;
  TControlGuard guard(this);
  FListBox->Perform(WM_KEYDOWN, Key, 0);
  if (!guard.Alive()) return;
  Key = 0;
  SelectListItem(doTakeValue);
}

void TKavroDropList::KeyDownClosed(WORD& Key, TShiftState Shift) {
  if (FIgnoreArrowKeys || !IsNavigationKey(Key)) return;
  const bool list = FStyle == dlsDropDownList;
  const bool ctrl = Shift.Contains(ssCtrl);
  const int index = FListBox->ItemIndex();
  const int count = FListBox->ItemCount();
  const auto selectAt = [this, index](int target) {
    if (target == index) return false;
    FListBox->SetItemIndex(target);
    return true;
  };
  bool moved = false;
  switch (Key) {
    case VK_PRIOR:
      if (Page() < index) {
        moved = MoveSelection(-Page());
      } else if (index > 0) {
        moved = selectAt(0);
      }
      break;
    case VK_NEXT:
      if (Page() < count - index) {
        moved = MoveSelection(Page());
      } else if (index < count - 1) {
        moved = selectAt(count - 1);
      }
      break;
    case VK_END:
      if (!list && !ctrl) return;
      if (index < count - 1) moved = selectAt(count - 1);
      break;
    case VK_HOME:
      if (!list && !ctrl) return;
      if (index > 0) moved = selectAt(0);
      break;
    case VK_LEFT:
      if (!list) return;
      moved = MoveSelection(1);
      break;
    case VK_UP:
      moved = MoveSelection(-1);
      break;
    case VK_RIGHT:
      if (!list) return;
      moved = MoveSelection(-1);
      break;
    case VK_DOWN:
      if (Shift.Contains(ssAlt)) return;
      moved = MoveSelection(1);
      break;
    default:
      return;
  }
  Key = 0;
  if (!moved) return;
  FTextRepaint = true;
  SelectListItem(doTakeValue);
}

bool TKavroDropList::FindByFirstChar(char32_t C) {
  const int current = FListBox->ItemIndex();
  const int count = FListBox->ItemCount();
  // From the item after the current one to the end, then from the first to the one before it;
  // from the current item itself only when it is the last (the whole list from the first then).
  const int start = current == count - 1 ? -1 : current;
  const auto firstFrom = [&](int first, int last) {
    int at = 0;
    int found = -1;
    ListItems()->FindIndexIf([&](std::string_view item) {
      if (at > last) return true;
      if (at++ < first) return false;
      const std::string_view field = FieldTextOf(item);
      std::size_t pos = 0;
      if (field.empty() || UpperAt(field, pos) != C) return false;
      found = at - 1;
      return true;
    });
    return found;
  };
  int found = firstFrom(start + 1, count - 1);
  if (found < 0 && start >= 0) found = firstFrom(0, current - 1);
  if (found < 0) return false;
  FListBox->SetItemIndex(found);
  return true;
}

void TKavroDropList::ReturnPressed() {
  TControlGuard guard(this);
  if (IsDropped()) {
    SelectListItem(FListBox->DoOnReturnKey());
    return;
  }
  if (!FPendingChange) return;
  if (TextAccepted()) {
    if (!guard.Alive()) return;
    if (FOnChange) {
      FOnChange(this);
      if (!guard.Alive()) return;
      FPendingChange = false;
    }
  } else if (FOnNotInList) {
    FOnNotInList(this);
    if (!guard.Alive()) return;
  } else {
    const std::string title = Application ? Application->Title() : std::string();
    MessageBox(Handle(), "Invalid Entry !", title.c_str(), MB_OK | MB_ICONERROR);
    if (!guard.Alive()) return;
    PlaceCaretAsOnFocus();
  }
  if (FDoOnReturnKey == doGoAway) GoToNextControl();
}

void TKavroDropList::KeyPress(char32_t& Key) {
  TControlGuard guard(this);
  // The edit's own handling (OnKeyPress) first; the drop edit's would swallow Return.
  TCustomEdit::KeyPress(Key);
  if (!guard.Alive()) return;
  if (Key == U'\r' && (GetKeyState(VK_CONTROL) & 0x8000) == 0) {
    Key = 0;
    ReturnPressed();
    return;
  }
  if (Key < U' ') {
    // A single line: Return, line feed and Tab never become text.
    if (Key == U'\r' || Key == U'\n' || Key == U'\t') Key = 0;
    return;
  }
  FPendingChange = true;
  if (FStyle == dlsDropDownList) {
    if (FindByFirstChar(text::ToUpperCodePoint(Key)) && !IsDropped()) SelectListItem(doTakeValue);
  } else if (FAutoExpand) {
    const std::string text = Text();
    std::string typed = text.substr(0, text::ByteOffsetOfCodePoint(text, std::max(0, SelStart())));
    text::AppendUtf8(typed, Key);
    Key = 0;
    AutoExpandText(typed);
  }
}
