// Items and their field texts: matching the text against the list (in place, without copying the
// items), and taking the selected item into the text.
#include <string>

#include "components/kavro_drop_lst/drop_list.h"
#include "library/classes/string_utils.h"
#include "library/controls/control_guard.h"
#include "library/forms/custom_form.h"
#include "platform/text/unicode.h"
#include "platform/text/utf8.h"

char32_t TKavroDropList::UpperAt(std::string_view s, std::size_t& pos) {
  const auto byte = static_cast<unsigned char>(s[pos]);
  if (byte < 0x80) {
    ++pos;
    return byte >= 'a' && byte <= 'z' ? byte - ('a' - 'A') : byte;
  }
  return text::ToUpperCodePoint(text::NextCodePoint(s, pos));
}

void TKavroDropList::SetAutoExpChar(char32_t value) {
  FAutoExpChar = value;
  FSeparatorPair.clear();
  if (value == U'\0') return;
  text::AppendUtf8(FSeparatorPair, value);
  FSeparatorPair += FSeparatorPair;
}

std::string_view TKavroDropList::FieldTextOf(std::string_view Item) const {
  if (FSeparatorPair.empty()) return Item;
  const std::size_t at = Item.find(FSeparatorPair);
  return at == std::string_view::npos ? Item : Item.substr(at + FSeparatorPair.size());
}

bool TKavroDropList::SomeFieldTextMayBegin(std::string_view Text) {
  TKavroDLBStringList* items = ListItems();
  if (Text.empty() || items->UpdateCount() > 0) return true;
  if (!FFieldStarts.ValidFor(items->ChangeCount(), FAutoExpChar)) {
    FFieldStarts.Begin(items->ChangeCount(), FAutoExpChar);
    items->FindIndexIf([this](std::string_view item) {
      const std::string_view field = FieldTextOf(item);
      std::size_t pos = 0;
      if (!field.empty()) FFieldStarts.Add(UpperAt(field, pos));
      return false;
    });
  }
  std::size_t pos = 0;
  return FFieldStarts.MayBegin(UpperAt(Text, pos));
}

std::string TKavroDropList::GetFieldText(int Index) const {
  return std::string(FieldTextOf(ListItems()->Strings(Index)));
}

bool TKavroDropList::CompareUpper(std::string_view A, std::string_view B, int& Matched) {
  Matched = 0;
  std::size_t a = 0;
  std::size_t b = 0;
  while (a < A.size() && b < B.size()) {
    if (UpperAt(A, a) != UpperAt(B, b)) return false;
    ++Matched;
  }
  return a == A.size() && b == B.size();
}

void TKavroDropList::SyncListToText() {
  TDropListLB* list = FListBox.get();
  if (ComponentState().Contains(csDesigning)) {
    list->SetItemIndex(0);
    return;
  }
  const std::string text = Text();
  if (text.empty()) {
    if (list->ItemIndex() == -1) list->SetItemIndex(0);
    return;
  }
  if (!SomeFieldTextMayBegin(text)) {
    list->SetItemIndex(-1);
    return;
  }
  int best = -1;
  int bestLength = 0;
  int index = 0;
  ListItems()->FindIndexIf([&](std::string_view item) {
    int matched = 0;
    if (CompareUpper(text, FieldTextOf(item), matched)) {
      best = index;
      return true;
    }
    if (matched > bestLength) {
      bestLength = matched;
      best = index;
    }
    ++index;
    return false;
  });
  list->SetItemIndex(best);
}

bool TKavroDropList::IsTextInList() {
  return IndexOfTextInList() >= 0;
}

int TKavroDropList::IndexOfTextInList() {
  const std::string text = Text();
  if (text.empty()) return -1;
  const std::string upper = AnsiUpperCase(text);
  // Only where every field text begins in ASCII does the simple upper case of its first character
  // begin its full upper-case form too.
  if (!SomeFieldTextMayBegin(upper) && FFieldStarts.AllAscii()) return -1;
  return ListItems()->FindIndexIf([&](std::string_view item) {
    const std::string_view field = FieldTextOf(item);
    if (field.empty()) return false;
    // ASCII upper-cases to ASCII, one to one: compared in place. From the first other character
    // on, the item's full upper-case form decides (a mapping may change the length).
    std::size_t i = 0;
    for (; i < field.size(); ++i) {
      const auto c = static_cast<unsigned char>(field[i]);
      if (c >= 0x80) return AnsiUpperCase(field) == upper;
      if (i >= upper.size()) return false;
      if ((c >= 'a' && c <= 'z' ? c - ('a' - 'A') : c) != static_cast<unsigned char>(upper[i])) return false;
    }
    return i == upper.size();
  });
}

bool TKavroDropList::TextAccepted() {
  if (!FLimitToList) return true;
  const int item = IndexOfTextInList();
  if (item < 0) return false;
  if (!FKeepTypedCase) return true;
  const std::string spelling = GetFieldText(item);
  if (spelling == Text()) return true;
  // The same letters in the item's case: the caret and the selection stay where they were.
  const int start = SelStart();
  const int length = SelLength();
  TControlGuard guard(this);
  SetText(spelling);
  if (!guard.Alive()) return true;
  SetSelStart(start);
  SetSelLength(length);
  return true;
}

void TKavroDropList::SelectListItem(TDoOn Mode) {
  TControlGuard guard(this);
  if (FListBox->ItemIndex() >= 0) {
    const std::string value = GetFieldText(FListBox->ItemIndex());
    if (SetFieldValue(value) && guard.Alive()) {
      switch (Mode) {
        case doDefault:
          CloseForm();
          break;
        case doGoAway:
          GoToNextControl();
          break;
        case doTakeValue:
        case doNewLine:
          break;
      }
    }
    if (!guard.Alive()) return;
  }
  if (FOnChange) {
    FOnChange(this);
    if (!guard.Alive()) return;
    FPendingChange = false;
  }
}

bool TKavroDropList::SetFieldValue(const std::string& Value) {
  TControlGuard guard(this);
  bool allowed = true;
  if (!FListBox->ItemSelected()) return false;
  std::string value = Value;
  if (FOnSetFieldValue) {
    FOnSetFieldValue(this, FListBox->ItemIndex(), value, allowed);
    if (!guard.Alive()) return false;
  }
  if (allowed) {
    FTookFromList = true;
    SetText(value);
    if (!guard.Alive()) return false;
    if (FStyle == dlsDropDown) PlaceCaretAsOnFocus();
  }
  if (FStyle == dlsDropDownList && !IsDropped() && Focused()) PaintHighlight(true);
  return allowed;
}

void TKavroDropList::GoToNextControl() {
  if (Parent()) {
    if (TCustomForm* form = GetParentForm(this); form && form->HandleAllocated()) {
      const bool shift = (GetKeyState(VK_SHIFT) & 0x8000) != 0;
      PostMessage(form->Handle(), WM_NEXTDLGCTL, shift ? 1 : 0, 0);
    }
  }
  if (IsDropped()) CloseForm();
}

void TKavroDropList::PrepareListItem(int, TCanvas*) {}
