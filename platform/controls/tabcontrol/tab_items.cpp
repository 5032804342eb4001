// The item messages: insert, read, change and delete tabs. The selection follows its tab.
#include "platform/controls/tabcontrol/tab_items.h"

#include <algorithm>

#include "platform/controls/tabcontrol/tab_control.h"
#include "platform/core/win_api.h"

namespace tabcontrol {
namespace {

bool IsValidIndex(const TabState& s, WPARAM index) {
  return index < s.items.size();
}

void Apply(const TCITEM& from, TabItem& to) {
  if (from.mask & TCIF_TEXT) to.text = from.pszText != nullptr ? from.pszText : "";
  if (from.mask & TCIF_PARAM) to.param = from.lParam;
}

// Copies at most size - 1 bytes, cut back to a character boundary, and the terminating zero.
void CopyText(const std::string& text, char* out, int size) {
  if (out == nullptr || size <= 0) return;
  std::size_t n = std::min(text.size(), static_cast<std::size_t>(size - 1));
  while (n > 0 && n < text.size() && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
  text.copy(out, n);
  out[n] = '\0';
}

// An index that followed a tab removed at `removed`: later ones move down, the removed one is gone.
int AfterRemoval(int index, int removed) {
  if (index == removed) return -1;
  return index > removed ? index - 1 : index;
}

}  // namespace

LRESULT InsertItem(HWND hwnd, TabState& s, WPARAM wParam, LPARAM lParam) {
  const auto* item = reinterpret_cast<const TCITEM*>(lParam);
  auto index = static_cast<LRESULT>(wParam);
  if (item == nullptr || index < 0) return -1;
  index = std::min(index, static_cast<LRESULT>(s.items.size()));
  TabItem added;
  Apply(*item, added);
  s.items.insert(s.items.begin() + index, std::move(added));
  if (s.items.size() == 1) {
    s.selected = 0;  // the first tab starts selected
    s.focusItem = 0;
  } else {
    if (s.selected >= index) ++s.selected;
    if (s.focusItem >= index) ++s.focusItem;
  }
  InvalidateLayout(hwnd, s);
  return index;
}

LRESULT SetItem(HWND hwnd, TabState& s, WPARAM wParam, LPARAM lParam) {
  const auto* item = reinterpret_cast<const TCITEM*>(lParam);
  if (item == nullptr || !IsValidIndex(s, wParam)) return FALSE;
  Apply(*item, s.items[wParam]);
  InvalidateLayout(hwnd, s);
  return TRUE;
}

LRESULT GetItem(const TabState& s, WPARAM wParam, LPARAM lParam) {
  auto* item = reinterpret_cast<TCITEM*>(lParam);
  if (item == nullptr || !IsValidIndex(s, wParam)) return FALSE;
  const TabItem& tab = s.items[wParam];
  if (item->mask & TCIF_TEXT) CopyText(tab.text, item->pszText, item->cchTextMax);
  if (item->mask & TCIF_PARAM) item->lParam = tab.param;
  return TRUE;
}

LRESULT DeleteItem(HWND hwnd, TabState& s, WPARAM wParam) {
  if (!IsValidIndex(s, wParam)) return FALSE;
  int removed = static_cast<int>(wParam);
  s.items.erase(s.items.begin() + removed);
  s.selected = AfterRemoval(s.selected, removed);
  s.focusItem = AfterRemoval(s.focusItem, removed);
  InvalidateLayout(hwnd, s);
  return TRUE;
}

LRESULT DeleteAllItems(HWND hwnd, TabState& s) {
  s.items.clear();
  s.selected = -1;
  s.focusItem = -1;
  InvalidateLayout(hwnd, s);
  return TRUE;
}

}  // namespace tabcontrol
