// The handlers of the right-hand column's drop lists: the customised list that a click on its
// text opens and closes, the auto-expanding list that refuses what matches nothing, and the list
// of numbered names drawn in two columns.
#include <string>
#include <string_view>

#include "demo/KavroDropDemo1.h"

// Bound to the click and the double click alike, so that every click on the text toggles the list.
void TfrmDropDemo::KavroDropList2Click(TObject* Sender) {
  if (KavroDropList2->IsDropped()) {
    KavroDropList2->CloseForm();
  } else {
    KavroDropList2->DropDown(Sender);
  }
}

// A typed character that leaves the text matching no item is dropped, with a beep.
void TfrmDropDemo::KavroDropList4AutoExpand(TObject*, bool Hit, bool& Revert, std::string&) {
  if (Hit) return;
  Revert = true;
  MessageBeep(MB_OK);
}

namespace {

// Every "&" twice: the text output below takes a single one for a mnemonic prefix.
std::string ShowAmpersands(std::string_view text) {
  std::string shown;
  shown.reserve(text.size());
  for (char c : text) {
    shown += c;
    if (c == '&') shown += '&';
  }
  return shown;
}

void DrawCell(TCanvas* canvas, const std::string& text, RECT box) {
  DrawTextEx(canvas->Handle(), text.c_str(), static_cast<int>(text.size()), &box, DT_END_ELLIPSIS, nullptr);
}

}  // namespace

// An item "number::name" is drawn as the number in a column three "W" wide and the name in a
// second column beside it, each cut with an ellipsis when too wide. The list box has prepared the
// canvas (font, colours, the selected item's background) and the rectangle inside its frame.
void TfrmDropDemo::KavroDropList5DrawListItem(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState) {
  auto* list = dynamic_cast<TKavroDropList*>(Control->Owner());
  if (!list || Index < 0 || Index >= list->ListItems()->Count()) return;
  const std::string item = list->ListItems()->Strings(Index);
  // An item without the separator shows whole in the second column.
  const std::size_t separator = item.find("::");
  const std::string left = separator == std::string::npos ? std::string() : item.substr(0, separator);
  const std::string right = ShowAmpersands(
      separator == std::string::npos ? std::string_view(item) : std::string_view(item).substr(separator + 2));
  auto* box = static_cast<TCustomListBox*>(Control);
  TCanvas* canvas = box->Canvas();
  const int w = canvas->TextWidth("WWW");
  DrawCell(canvas, left, RECT{Rect.Left, Rect.Top, Rect.Left + w, Rect.Bottom});
  DrawCell(canvas, right, RECT{Rect.Left + w, Rect.Top, Rect.Right, Rect.Bottom});
}
