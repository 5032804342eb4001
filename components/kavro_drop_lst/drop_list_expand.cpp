// Auto-expand: each typed character completes the text to the first item whose field text begins
// with what was typed, leaving the completed tail selected so that the next character replaces
// it. Lengths and positions count code points. A sorted list is searched by halving in the order
// it was sorted in; an unsorted one in list order, reading the items in place.
#include "components/kavro_drop_lst/drop_list.h"
#include "library/controls/control_guard.h"
#include "platform/text/unicode.h"
#include "platform/text/utf8.h"

namespace {

// The upper case of an ASCII letter; 0 for any other byte.
char AsciiLetterFold(char c) {
  if (c >= 'a' && c <= 'z') return static_cast<char>(c - ('a' - 'A'));
  return c >= 'A' && c <= 'Z' ? c : 0;
}

}  // namespace

bool TKavroDropList::FindSortedItem(const TStringList* Items, const std::string& S, int& Index) {
  if (Items->Count() == 0) {
    Index = 0;
    return false;
  }
  // The list's own search compares with the order the list keeps itself sorted in; without a
  // match it gives the place S would take: the first item that sorts after it.
  return Items->Find(S, Index);
}

int TKavroDropList::FindPrefix(const TStringList* Items, bool Sorted, const std::string& S) const {
  const int last = Items->Count() - 1;
  if (last < 0) return -1;
  if (Sorted) {
    int index = 0;
    if (FindSortedItem(Items, S, index)) return index;
    if (index > last) index = last;
    return text::StartsWithIgnoreCase(FieldTextOf(Items->StringAt(index)), S) ? index : -1;
  }
  if (S.empty()) return Items->FindIndexIf([](std::string_view) { return true; });
  // Two different letters of the alphabet never compare equal, whatever the case: most items are
  // told apart by their first byte, and only the rest go to the full test.
  const char first = AsciiLetterFold(S[0]);
  return Items->FindIndexIf([&](std::string_view item) {
    const std::string_view field = FieldTextOf(item);
    if (field.empty()) return false;
    const char head = AsciiLetterFold(field[0]);
    if (head != first && head != 0 && first != 0) return false;
    return text::StartsWithIgnoreCase(field, S);
  });
}

void TKavroDropList::ExpandText(const TStringList* Items, bool Sorted, const std::string& S,
                                std::string& NewText, int& Added, int& Len, int& Index) const {
  NewText = S;
  const int length = static_cast<int>(text::CodePointCount(S));
  Added = -1;
  Index = FindPrefix(Items, Sorted, S);
  if (Index < 0 || Index >= Items->Count()) return;
  const std::string_view field = FieldTextOf(Items->StringAt(Index));
  const int fieldLength = static_cast<int>(text::CodePointCount(field));
  // A field text that matches while shorter than S (a letter that compares equal to two) has no
  // tail to add: taking it would drop typed characters.
  if (fieldLength < length || length == 0) return;
  // The last typed character takes the item's case too, unless KeepTypedCase keeps them all.
  const int kept = FKeepTypedCase ? length : length - 1;
  NewText.resize(text::ByteOffsetOfCodePoint(S, kept));
  NewText.append(field.substr(text::ByteOffsetOfCodePoint(field, kept)));
  Added = fieldLength - length;
  Len = length;
}

void TKavroDropList::AutoExpandText(const std::string& S) {
  TControlGuard guard(this);
  std::string newText;
  int added = -1;
  int len = 0;
  int index = -1;
  ExpandText(ListItems(), FList->Sorted(), S, newText, added, len, index);
  std::string proposed = newText;
  bool revert = false;
  if (FOnAutoExpand) {
    FOnAutoExpand(this, added >= 0, revert, proposed);
    if (!guard.Alive()) return;
  }
  if (revert) return;
  FTypedText = S;
  const int length = static_cast<int>(text::CodePointCount(proposed));
  if (proposed != newText) {
    SetText(proposed);
    if (!guard.Alive()) return;
    SetModified(true);
    if (FCaretAtEnd) {
      // The whole text, caret at its end.
      SetSelStart(0);
      SetSelLength(length);
    } else {
      SetSelStart(length);
      SetSelLength(-length);
    }
  } else if (added >= 0) {
    SetText(proposed);
    if (!guard.Alive()) return;
    SetModified(true);
    SetSelStart(length);
    SetSelLength(-added);
    FListBox->SetItemIndex(index);
  } else {
    SetText(proposed);
    if (!guard.Alive()) return;
    SetSelStart(length);
    FListBox->SetItemIndex(-1);
  }
}
