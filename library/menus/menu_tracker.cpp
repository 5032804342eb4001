// The tracker keeps one TMenuLevel per open level, the root first. The root's window holds the
// capture, so every pointer message comes to the loop, which finds the level under the pointer
// itself. Keys go to the focused window of the application; the loop takes them before dispatch.
#include "library/menus/menu_tracker.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "library/menus/menu_layout.h"
#include "library/menus/menu_level.h"
#include "library/menus/menu_window.h"
#include "library/menus/mnemonic.h"
#include "platform/text/utf8.h"

namespace menu_tracking {
namespace {

// Sub-menus overlap their parent level by this much.
constexpr int kSubmenuOverlap = 3;

// The root counts as part of its own tree. A null root matches nothing, which makes changes
// harmless once the root is gone.
bool IsInTree(const TMenuItem* item, const TMenuItem* root) {
  for (; item != nullptr; item = item->Parent()) {
    if (item == root) return true;
  }
  return false;
}

RECT ScreenBounds() {
  return RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}

// The lower bound wins when the range is empty: a menu 700 high on a screen 600 high has an upper
// bound of -100 and lands at 0, keeping its top visible.
int Clamp(int value, int low, int high) {
  return std::max(low, std::min(value, high));
}

// Runs one menu from opening to closing. Input handlers change the levels and selections, and end
// the menu only by setting done_; Run then leaves its loop, closes the windows and returns
// chosen_.
class Tracker {
 public:
  explicit Tracker(TMenuItem* root) : root_(root), owner_(GetActiveWindow()) {}
  ~Tracker() { CloseFrom(0); }
  Tracker(const Tracker&) = delete;
  Tracker& operator=(const Tracker&) = delete;

  TMenuItem* Run(POINT at, TPopupAlignment alignment);
  // Only sets flags, so window procedures and item notifications can call it in the middle of
  // other work; the windows are closed later by Run.
  void Cancel() {
    done_ = true;
    chosen_ = nullptr;
  }
  void Refresh();
  // Clearing the items before closing keeps a late paint from reaching items that are being
  // destroyed, and the null root makes later item changes be ignored.
  void RootDestroyed() {
    Cancel();
    root_ = nullptr;
    for (auto& level : levels_) level->items.clear();
    CloseFrom(0);
  }
  const TMenuItem* Root() const { return root_; }

 private:
  bool OpenRoot(POINT at, TPopupAlignment alignment);
  void OpenSubmenu(std::size_t parentLevel, bool selectFirst);
  void CloseFrom(std::size_t level);
  bool HandleMessage(MSG& msg);
  void MouseMove(POINT screen);
  void MousePress(POINT screen);
  void MouseRelease(POINT screen);
  bool Key(UINT vk);
  void Character(char32_t cp);
  void Select(TMenuLevel& level, int index);
  void MoveSelection(TMenuLevel& level, int from, int step);
  void Execute(std::size_t levelIndex);
  // The deepest level whose window holds the point, with the item there (-1 for none).
  TMenuLevel* LevelAt(POINT screen, int* item, std::size_t* levelIndex);
  void Choose(TMenuItem* item) {
    chosen_ = item;
    done_ = true;
  }

  TMenuItem* root_;
  // The window active at the start. It owns the menu windows, and the loop cancels as soon as
  // another window is active.
  HWND owner_;
  // Each level's parent is an item of the level before it. The levels are held by pointer because
  // their windows store the level's address, which must not move when the vector grows.
  std::vector<std::unique_ptr<TMenuLevel>> levels_;
  bool done_ = false;
  TMenuItem* chosen_ = nullptr;
};

// Points at the tracker on Track's stack while a menu runs, and is null otherwise.
Tracker* g_tracker = nullptr;

// Returns false when there is nothing to show, the window can't be created, or the menu ended
// while it was being shown.
bool Tracker::OpenRoot(POINT at, TPopupAlignment alignment) {
  auto level = std::make_unique<TMenuLevel>();
  level->parent = root_;
  level->items = VisibleItems(root_);
  if (level->items.empty()) return false;
  menu_layout::Measure(*level);
  const SIZE size = MenuWindowSize(level->client);
  const RECT screen = ScreenBounds();
  int x = at.x;
  // For a point at 500 and a width of 120, paRight starts at 380 and paCenter at 440.
  if (alignment == paRight) x -= size.cx;
  if (alignment == paCenter) x -= size.cx / 2;
  // What does not fit to the right or below opens to the left of or above the point.
  if (x + size.cx > screen.right) x = alignment == paLeft ? at.x - size.cx : screen.right - size.cx;
  int y = at.y;
  if (y + size.cy > screen.bottom) y = at.y - size.cy;
  // Clamping comes last because flipping to the other side of the point can itself run past the
  // left or top of the screen.
  x = Clamp(x, screen.left, screen.right - size.cx);
  y = Clamp(y, screen.top, screen.bottom - size.cy);
  if (CreateMenuWindow(*level, POINT{x, y}, owner_) == nullptr) return false;
  levels_.push_back(std::move(level));
  SetWindowPos(levels_[0]->window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
  // Showing the window can run message handlers that cancel the menu or destroy its window, so the
  // state is checked again.
  return !done_ && !levels_.empty() && levels_[0]->window != nullptr;
}

// Opens the level for the parent's selected item, so the selection must be set first. Deeper
// levels close even if nothing opens. Keyboard callers ask for the first item to be selected; the
// pointer leaves the new level without a highlight.
void Tracker::OpenSubmenu(std::size_t parentLevel, bool selectFirst) {
  CloseFrom(parentLevel + 1);
  TMenuLevel& parent = *levels_[parentLevel];
  if (parent.selected < 0 || parent.window == nullptr) return;
  TMenuItem* item = parent.items[static_cast<std::size_t>(parent.selected)];
  if (!item->Enabled() || !OpensSubmenu(item)) return;
  auto level = std::make_unique<TMenuLevel>();
  level->parent = item;
  level->items = VisibleItems(item);
  menu_layout::Measure(*level);
  const SIZE size = MenuWindowSize(level->client);
  RECT parentRect;
  GetWindowRect(parent.window, &parentRect);
  POINT itemTop{0, parent.rects[static_cast<std::size_t>(parent.selected)].top};
  ClientToScreen(parent.window, &itemTop);
  const RECT screen = ScreenBounds();
  int x = parentRect.right - kSubmenuOverlap;
  // If the right side has no room, the level opens on the left with the same overlap: a parent
  // starting at 900 and a width of 150 give 753.
  if (x + size.cx > screen.right) x = parentRect.left - size.cx + kSubmenuOverlap;
  x = Clamp(x, screen.left, screen.right - size.cx);
  // Moves up by the window border and the raised edge, so the first sub-item lines up with its
  // parent: an item at 200 puts the window at 197, and 197 + 1 + 2 is 200 again.
  const int y = Clamp(itemTop.y - menu_layout::kEdge - 1, screen.top, screen.bottom - size.cy);
  if (CreateMenuWindow(*level, POINT{x, y}, owner_) == nullptr) return;
  levels_.push_back(std::move(level));
  TMenuLevel& opened = *levels_.back();
  SetWindowPos(opened.window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
  if (selectFirst) MoveSelection(opened, -1, 1);
}

// Closes the deepest level first and keeps the levels below the given index; an index equal to the
// level count closes nothing. Each level leaves the vector before its window is destroyed, so
// messages sent meanwhile don't find it there.
void Tracker::CloseFrom(std::size_t level) {
  while (levels_.size() > level) {
    std::unique_ptr<TMenuLevel> last = std::move(levels_.back());
    levels_.pop_back();
    // Only the root's window holds the capture. It is detached before the release, since
    // WM_CAPTURECHANGED would otherwise cancel the menu, and a capture held by another window is
    // left alone.
    if (levels_.empty() && last->window != nullptr && GetCapture() == last->window) {
      SetWindowLongPtr(last->window, GWLP_USERDATA, 0);
      ReleaseCapture();
    }
    DestroyMenuWindow(*last);
  }
}

// Rebuilds the levels from the root down after an item has changed, keeping each selection by item
// rather than by index, because indexes shift when items appear or vanish.
void Tracker::Refresh() {
  for (std::size_t i = 0; i < levels_.size(); ++i) {
    TMenuLevel& level = *levels_[i];
    // This pointer is only compared with the new items, as the old item may no longer exist. Null
    // matches none of them and leaves the selection at -1.
    const TMenuItem* selected = level.selected >= 0 ? level.items[static_cast<std::size_t>(level.selected)] : nullptr;
    level.items = VisibleItems(level.parent);
    const auto found = std::find(level.items.begin(), level.items.end(), selected);
    level.selected = found == level.items.end() ? -1 : static_cast<int>(found - level.items.begin());
    menu_layout::Measure(level);
    if (level.window != nullptr) {
      const SIZE size = MenuWindowSize(level.client);
      SetWindowPos(level.window, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
      InvalidateRect(level.window, nullptr, FALSE);
    }
    // The next level stays only while it still belongs to the selected, enabled item here.
    if (i + 1 < levels_.size()) {
      // This has to be settled before the loop reaches the next level, which reads its parent's
      // sub-items: a parent that is no longer listed here may be gone. The address is compared
      // first, and only the current item is then asked for its state.
      const bool keep = level.selected >= 0 && levels_[i + 1]->parent == level.items[level.selected] &&
                        level.items[level.selected]->Enabled() && OpensSubmenu(level.items[level.selected]);
      if (!keep) {
        CloseFrom(i + 1);
        break;
      }
    }
  }
  if (levels_.empty() || levels_[0]->items.empty()) Cancel();
}

TMenuLevel* Tracker::LevelAt(POINT screen, int* item, std::size_t* levelIndex) {
  // Sub-menus overlap their parents, so the search runs from the deepest level. The test comes
  // before the decrement: three levels are visited as 2, 1, 0, and no levels as none.
  for (std::size_t i = levels_.size(); i-- > 0;) {
    TMenuLevel& level = *levels_[i];
    RECT r;
    if (level.window == nullptr || !GetWindowRect(level.window, &r) || !PtInRect(&r, screen)) continue;
    POINT client = screen;
    ScreenToClient(level.window, &client);
    *item = menu_layout::ItemAt(level, client);
    *levelIndex = i;
    return &level;
  }
  *item = -1;
  return nullptr;
}

// The index must be -1 or valid for the level's rectangles. Only the old and new items are
// repainted, and nothing is when the selection stays.
void Tracker::Select(TMenuLevel& level, int index) {
  if (index == level.selected) return;
  if (level.window != nullptr) {
    if (level.selected >= 0) InvalidateRect(level.window, &level.rects[level.selected], FALSE);
    if (index >= 0) InvalidateRect(level.window, &level.rects[index], FALSE);
  }
  level.selected = index;
}

// The search starts one step past from, skips separators and wraps round; disabled items can be
// selected. The number of tries is limited, so a level of separators alone keeps its selection.
void Tracker::MoveSelection(TMenuLevel& level, int from, int step) {
  const int count = static_cast<int>(level.items.size());
  int index = from;
  for (int tries = 0; tries < count; ++tries) {
    // Adding the count handles the negative remainder of C++: with 5 items, index 0 and step -1,
    // the result is (-1 + 5) % 5 = 4.
    index = ((index + step) % count + count) % count;
    if (!level.items[index]->IsLine()) {
      Select(level, index);
      return;
    }
  }
}

// Acts on the selected item for Enter and mnemonics: it opens a sub-menu or ends the menu with a
// choice. A disabled item does neither.
void Tracker::Execute(std::size_t levelIndex) {
  TMenuLevel& level = *levels_[levelIndex];
  if (level.selected < 0) return;
  TMenuItem* item = level.items[level.selected];
  if (!item->Enabled() || item->IsLine()) return;
  if (OpensSubmenu(item)) {
    OpenSubmenu(levelIndex, true);
  } else {
    Choose(item);
  }
}

void Tracker::MouseMove(POINT screen) {
  int index = -1;
  std::size_t levelIndex = 0;
  TMenuLevel* level = LevelAt(screen, &index, &levelIndex);
  if (level == nullptr) {
    // Off the menu: nothing stays highlighted in the deepest level.
    if (!levels_.empty()) Select(*levels_.back(), -1);
    return;
  }
  // Over an edge or separator only the deepest level loses its highlight; a higher level keeps the
  // item that its open sub-menu belongs to.
  if (index < 0 || level->items[index]->IsLine()) {
    if (levelIndex + 1 == levels_.size()) Select(*level, -1);
    return;
  }
  TMenuItem* item = level->items[index];
  const bool ownSubmenuOpen = levelIndex + 1 < levels_.size() && levels_[levelIndex + 1]->parent == item;
  // Back on the item of level 0 that opened level 1, closing starts at level 2; on a different
  // item of level 0 it starts at level 1.
  CloseFrom(ownSubmenuOpen ? levelIndex + 2 : levelIndex + 1);
  Select(*level, index);
  if (ownSubmenuOpen) {
    Select(*levels_[levelIndex + 1], -1);
  } else if (item->Enabled() && OpensSubmenu(item)) {
    OpenSubmenu(levelIndex, false);
  }
}

// A press outside every level cancels. One inside only moves the selection, because the choice is
// made on release.
void Tracker::MousePress(POINT screen) {
  int index = -1;
  std::size_t levelIndex = 0;
  if (LevelAt(screen, &index, &levelIndex) == nullptr) {
    Cancel();
    return;
  }
  MouseMove(screen);
}

// A release off the menu is ignored, so a button already held when the menu opened can come up
// without closing it.
void Tracker::MouseRelease(POINT screen) {
  int index = -1;
  std::size_t levelIndex = 0;
  TMenuLevel* level = LevelAt(screen, &index, &levelIndex);
  if (level == nullptr || index < 0) return;
  TMenuItem* item = level->items[index];
  if (item->Enabled() && !item->IsLine() && !OpensSubmenu(item)) Choose(item);
}

// Keys act on the deepest level, and at least one level must be open. False means the key isn't
// used here and may be translated into a character.
bool Tracker::Key(UINT vk) {
  TMenuLevel& level = *levels_.back();
  switch (vk) {
    case VK_UP:
      // With nothing selected, Up starts from 0 and wraps to the last item, while Down starts from
      // -1 and reaches the first.
      MoveSelection(level, level.selected < 0 ? 0 : level.selected, -1);
      return true;
    case VK_DOWN:
      MoveSelection(level, level.selected < 0 ? -1 : level.selected, 1);
      return true;
    case VK_HOME:
      MoveSelection(level, -1, 1);
      return true;
    case VK_END:
      MoveSelection(level, 0, -1);
      return true;
    case VK_RIGHT:
      if (level.selected >= 0 && OpensSubmenu(level.items[level.selected])) OpenSubmenu(levels_.size() - 1, true);
      return true;
    case VK_LEFT:
      if (levels_.size() > 1) CloseFrom(levels_.size() - 1);
      return true;
    case VK_RETURN:
      Execute(levels_.size() - 1);
      return true;
    case VK_ESCAPE:
      if (levels_.size() > 1) {
        CloseFrom(levels_.size() - 1);
      } else {
        Cancel();
      }
      return true;
    case VK_MENU:
    case VK_F10:
      Cancel();
      return true;
    default:
      return false;
  }
}

void Tracker::Character(char32_t cp) {
  // Control characters, such as those from Enter or Escape, are not mnemonics and would only cause
  // a beep.
  if (cp < 0x20) return;
  std::string typed;
  text::AppendUtf8(typed, cp);
  TMenuLevel& level = *levels_.back();
  std::vector<int> matches;
  for (std::size_t i = 0; i < level.items.size(); ++i) {
    if (!level.items[i]->IsLine() && IsHotkey(level.items[i]->Caption(), typed)) matches.push_back(static_cast<int>(i));
  }
  if (matches.empty()) {
    MessageBeep(MB_OK);
    return;
  }
  if (matches.size() == 1) {
    // Execute works on the selection, so a unique match is selected first and then carried out at
    // once.
    Select(level, matches.front());
    Execute(levels_.size() - 1);
    return;
  }
  // Several items share the letter: each press moves to the next of them.
  const auto next = std::upper_bound(matches.begin(), matches.end(), level.selected);
  // The matches are in ascending order. With matches 1, 4 and 6, a selection of 1 moves to 4, and
  // 6 wraps round to 1.
  Select(level, next == matches.end() ? matches.front() : *next);
}

// Returns true for input the menu consumes, so it never reaches the application's windows. Other
// messages, such as painting, are left for the loop to dispatch.
bool Tracker::HandleMessage(MSG& msg) {
  const UINT m = msg.message;
  if (m >= WM_MOUSEFIRST && m <= WM_MOUSELAST) {
    POINT screen{GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam)};
    // The wheel is swallowed before the conversion below, as its message already carries screen
    // coordinates.
    if (m == WM_MOUSEWHEEL) return true;
    ClientToScreen(msg.hwnd, &screen);
    switch (m) {
      case WM_MOUSEMOVE:
        MouseMove(screen);
        break;
      case WM_LBUTTONDOWN:
      case WM_RBUTTONDOWN:
      case WM_MBUTTONDOWN:
      case WM_LBUTTONDBLCLK:
      case WM_RBUTTONDBLCLK:
      case WM_MBUTTONDBLCLK:
        MousePress(screen);
        break;
      case WM_LBUTTONUP:
      case WM_RBUTTONUP:
        MouseRelease(screen);
        break;
      default:
        break;
    }
    return true;
  }
  // Non-client messages also come with screen coordinates, so they need no conversion.
  if (m >= WM_NCMOUSEMOVE && m <= WM_NCMBUTTONDBLCLK) {
    // Without our capture (someone took it for a moment): a press elsewhere still ends the menu.
    if (m != WM_NCMOUSEMOVE) MousePress(POINT{GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam)});
    return true;
  }
  switch (m) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      // Translating posts a WM_CHAR that comes back through this loop to Character. Keys that were
      // used are not translated, so they don't act twice.
      if (!Key(static_cast<UINT>(msg.wParam))) TranslateMessage(&msg);
      return true;
    case WM_KEYUP:
    case WM_SYSKEYUP:
      return true;
    case WM_CHAR:
    case WM_SYSCHAR:
      Character(static_cast<char32_t>(msg.wParam));
      return true;
    default:
      return false;
  }
}

TMenuItem* Tracker::Run(POINT at, TPopupAlignment alignment) {
  if (!OpenRoot(at, alignment)) return nullptr;
  // With the capture set, presses outside the menu also arrive here and can cancel it.
  SetCapture(levels_[0]->window);
  MSG msg;
  while (!done_) {
    const BOOL got = GetMessage(&msg, nullptr, 0, 0);
    if (got == 0) {
      PostQuitMessage(static_cast<int>(msg.wParam));  // the outer loop must see it too
      Cancel();
      break;
    }
    if (got < 0) {
      Cancel();
      break;
    }
    if (!HandleMessage(msg)) {
      TranslateMessage(&msg);
      DispatchMessage(&msg);
    }
    // Another of the application's windows took the activation: the menu is no longer wanted.
    if (!done_ && GetActiveWindow() != owner_) Cancel();
    // Key and Character use the deepest level without checking, so the loop must not continue with
    // none.
    if (!done_ && levels_.empty()) Cancel();
  }
  // Taken before closing, because a Cancel arriving while the windows go would clear chosen_.
  TMenuItem* chosen = chosen_;
  CloseFrom(0);
  return chosen;
}

}  // namespace

bool Active() {
  return g_tracker != nullptr;
}

TMenuItem* Track(TMenuItem* root, POINT at, TPopupAlignment alignment) {
  if (g_tracker != nullptr || root == nullptr) return nullptr;
  Tracker tracker(root);
  g_tracker = &tracker;
  // Declared after the tracker and so destroyed before it: the global is already null when the
  // tracker's destructor runs.
  struct Reset {
    ~Reset() { g_tracker = nullptr; }
  } reset;
  return tracker.Run(at, alignment);
}

void Cancel() {
  if (g_tracker != nullptr) g_tracker->Cancel();
}

// Changes to items outside the open menu's tree are ignored, and so are all changes once the root
// is gone.
void ItemChanged(TMenuItem* item) {
  if (g_tracker != nullptr && IsInTree(item, g_tracker->Root())) g_tracker->Refresh();
}

void ItemDestroyed(TMenuItem* item) {
  if (g_tracker != nullptr && item == g_tracker->Root()) g_tracker->RootDestroyed();
}

}  // namespace menu_tracking
