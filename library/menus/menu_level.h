// One open level of a popup menu: the visible sub-items of an item, laid out in a window.
#pragma once

#include <vector>

#include "platform/platform.h"

class TMenuItem;

struct TMenuLevel {
  TMenuItem* parent = nullptr;
  std::vector<TMenuItem*> items;  // the parent's visible sub-items
  std::vector<RECT> rects;        // one per item, client coordinates
  SIZE client{};
  int selected = -1;
  HWND window = nullptr;
};

// The visible sub-items of `parent`.
std::vector<TMenuItem*> VisibleItems(const TMenuItem* parent);
// Whether hovering or choosing the item opens a level of its own.
bool OpensSubmenu(const TMenuItem* item);
