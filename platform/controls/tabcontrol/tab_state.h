// What a tab control remembers between messages, and the geometry of its tabs and page.
#pragma once

#include <string>
#include <vector>

#include "platform/api/win_types.h"

namespace tabcontrol {

struct TabItem {
  std::string text;
  LPARAM param = 0;
  int left = 0;  // laid out by EnsureLayout
  int width = 0;
};

struct TabState {
  std::vector<TabItem> items;
  int selected = -1;
  int focusItem = -1;
  bool focused = false;
  bool pressed = false;  // the left button went down on us; its release is an NM_CLICK
  HFONT font = nullptr;  // null: the system font
  bool layoutValid = false;
  int tabHeight = 0;
};

TabState* StateOf(HWND hwnd);

// Measures the captions in the control's font; cheap when nothing changed since the last call.
void EnsureLayout(HWND hwnd, TabState& s);
void InvalidateLayout(HWND hwnd, TabState& s);

// Unselected tabs stand on the page's top border from kRowTop down; the selected one is raised.
inline constexpr int kRowTop = 2;
inline constexpr int kSelectedGrowth = 2;
// Each side of a caption: 6 pixels at the classic scale, growing with the screen's.
int CaptionPadding();
int RowBottom(const TabState& s);
RECT ItemRect(const TabState& s, int index);      // as an unselected tab, what TCM_GETITEMRECT gives
RECT SelectedRect(const TabState& s, int index);  // grown over its neighbours and joined to the page
RECT PageRect(HWND hwnd, const TabState& s);      // the page and its border, below the row
RECT HeaderRect(HWND hwnd, const TabState& s);    // what a change of selection or focus repaints
int HitTest(const TabState& s, POINT pt);
void AdjustRect(const TabState& s, bool toWindow, RECT* rect);

void PaintTabControl(HWND hwnd, HDC dc, const RECT& dirty, TabState& s);

}  // namespace tabcontrol
