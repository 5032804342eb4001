/*
 * Finds the running message box and the open popup menu by walking the live top-level windows, and
 * answers dump, target and modal-loop queries about them. Nothing is cached: each query walks the
 * windows again, so a box or menu that has closed drops out of the next answer. Stacking order
 * carries the meaning, as the topmost box is the innermost and a higher menu window is a deeper
 * level. Names are split at the first dot, and the rest is matched against captions with their
 * hotkey marks stripped. The modal-loop description also covers forms, and PlayerSession compares
 * its text from turn to turn.
 */
#include "tools/player/player_modal_targets.h"

#include <vector>

#include "library/forms/custom_form.h"
#include "library/forms/screen.h"
#include "library/menus/menu_item.h"
#include "library/menus/menu_level.h"
#include "library/menus/menu_tracker.h"
#include "library/menus/mnemonic.h"
#include "platform/dialogs/message_box.h"
#include "platform/platform.h"

namespace {

constexpr char kMessageBoxName[] = "MessageBox";
constexpr char kMenuName[] = "Menu";
// The class of the windows that show the levels of a popup menu.
constexpr char kMenuWindowClass[] = "KavroPopupMenu";

// A null `error` means that the caller does not want the message.
void Fail(std::string* error, std::string message) {
  if (error != nullptr) *error = std::move(message);
}

TRect WindowRect(HWND hwnd) {
  RECT r{};
  GetWindowRect(hwnd, &r);
  return TRect{r.left, r.top, r.right, r.bottom};
}

// Top-level windows, topmost first.
std::vector<HWND> TopLevelWindows() {
  // The handles are collected first, so callers can query the windows or walk the list backwards
  // without depending on the live chain.
  std::vector<HWND> windows;
  for (HWND h = GetTopWindow(nullptr); h; h = GetWindow(h, GW_HWNDNEXT)) windows.push_back(h);
  return windows;
}

// The topmost message box that runs; a box that runs inside another one is above it.
HWND RunningMessageBox() {
  for (HWND h : TopLevelWindows()) {
    if (IsWindowVisible(h) && MessageBoxText(h)) return h;
  }
  return nullptr;
}

// Each direct child counts as a button, in stacking order, so this relies on the box having no
// other kind of child window.
std::vector<HWND> ButtonsOf(HWND box) {
  std::vector<HWND> buttons;
  for (HWND h = GetWindow(box, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT)) buttons.push_back(h);
  return buttons;
}

// Asks the control itself: a push button reports through its dialog code whether it is the default
// one.
bool IsDefaultButton(HWND button) {
  return (SendMessage(button, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON) != 0;
}

JsonObject DumpMessageBox() {
  JsonObject json;
  json.Set("name", kMessageBoxName);
  json.Set("class", "message box");
  const HWND box = RunningMessageBox();
  json.Set("open", box != nullptr);
  // A closed box yields just `name`, `class` and `open`, which is enough to compare `open` with
  // false.
  if (box == nullptr) return json;
  const TRect r = WindowRect(box);
  json.Set("bounds", std::vector<int>{r.Left, r.Top, r.Width(), r.Height()});
  json.Set("caption", GetWindowTextString(box));
  // The dereference holds because RunningMessageBox returns a window only if MessageBoxText gave a
  // result for it.
  json.Set("text", *MessageBoxText(box));
  std::vector<std::string> labels;
  std::string defaultLabel;
  for (HWND button : ButtonsOf(box)) {
    labels.push_back(StripHotkey(GetWindowTextString(button)));
    if (IsDefaultButton(button)) defaultLabel = labels.back();
  }
  json.Set("buttons", labels);
  json.Set("default", defaultLabel);
  return json;
}

// The open levels of the popup menu, the root first.
std::vector<const TMenuLevel*> OpenMenuLevels() {
  std::vector<const TMenuLevel*> levels;
  if (!menu_tracking::Active()) return levels;
  // Each level is above the one that opened it.
  const std::vector<HWND> windows = TopLevelWindows();
  // The windows come topmost first, so walking them in reverse puts the root at the front and the
  // deepest level at the back; the callers' use of `back()` and `rbegin()` depends on this.
  for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
    if (!IsWindowVisible(*it) || GetClassNameOf(*it) != kMenuWindowClass) continue;
    // The window's user data holds a pointer to its level; a window without one is skipped. The
    // levels are borrowed, so the pointers must not be kept beyond the query.
    if (const auto* level = reinterpret_cast<const TMenuLevel*>(GetWindowLongPtr(*it, GWLP_USERDATA))) {
      levels.push_back(level);
    }
  }
  return levels;
}

// Item rectangles are relative to the level's client area and are shifted by its screen origin:
// with the origin at (100, 50), the item (2, 20, 80, 38) becomes (102, 70, 180, 88). An index
// without a rectangle gives nothing.
std::optional<TRect> ItemRect(const TMenuLevel& level, std::size_t index) {
  if (level.window == nullptr || index >= level.rects.size()) return std::nullopt;
  const RECT& r = level.rects[index];
  POINT origin{0, 0};
  ClientToScreen(level.window, &origin);
  return TRect{origin.x + r.left, origin.y + r.top, origin.x + r.right, origin.y + r.bottom};
}

// A selection outside the items, such as a negative index, gives an empty caption.
std::string SelectedCaption(const TMenuLevel& level) {
  if (level.selected < 0 || static_cast<std::size_t>(level.selected) >= level.items.size()) return {};
  return StripHotkey(level.items[static_cast<std::size_t>(level.selected)]->Caption());
}

JsonObject DumpMenu() {
  JsonObject json;
  json.Set("name", kMenuName);
  json.Set("class", "popup menu");
  const std::vector<const TMenuLevel*> levels = OpenMenuLevels();
  json.Set("open", !levels.empty());
  if (levels.empty()) return json;
  const TMenuLevel& deepest = *levels.back();
  const TRect r = WindowRect(deepest.window);
  json.Set("bounds", std::vector<int>{r.Left, r.Top, r.Width(), r.Height()});
  json.Set("levels", static_cast<int>(levels.size()));
  std::vector<std::string> captions;
  for (const TMenuItem* item : deepest.items) captions.push_back(StripHotkey(item->Caption()));
  json.Set("items", captions);
  json.Set("selected", SelectedCaption(deepest));
  return json;
}

// Without a dot, `find` returns `npos` and the whole name is the first segment.
std::string FirstSegment(const std::string& dottedName) {
  return dottedName.substr(0, dottedName.find('.'));
}

std::optional<TRect> MessageBoxPart(const std::string& part, std::string* error) {
  const HWND box = RunningMessageBox();
  if (box == nullptr) {
    Fail(error, "no message box is open");
    return std::nullopt;
  }
  if (part.empty()) return WindowRect(box);
  // The comparison is exact and case-sensitive once the hotkey mark is gone; of two equal labels
  // the first one wins.
  for (HWND button : ButtonsOf(box)) {
    if (StripHotkey(GetWindowTextString(button)) == part) return WindowRect(button);
  }
  Fail(error, "the message box has no button \"" + part + "\"");
  return std::nullopt;
}

std::optional<TRect> MenuPart(const std::string& part, std::string* error) {
  const std::vector<const TMenuLevel*> levels = OpenMenuLevels();
  if (levels.empty()) {
    Fail(error, "no popup menu is open");
    return std::nullopt;
  }
  // With no part named, the target is the window of the deepest level, the same one whose bounds
  // DumpMenu reports.
  if (part.empty()) return WindowRect(levels.back()->window);
  // The deepest level first: that is where the pointer goes next.
  for (auto level = levels.rbegin(); level != levels.rend(); ++level) {
    for (std::size_t i = 0; i < (*level)->items.size(); ++i) {
      if (StripHotkey((*level)->items[i]->Caption()) == part) return ItemRect(**level, i);
    }
  }
  Fail(error, "the open menu has no item \"" + part + "\"");
  return std::nullopt;
}

}  // namespace

bool IsModalTargetName(const std::string& dottedName) {
  const std::string first = FirstSegment(dottedName);
  return first == kMessageBoxName || first == kMenuName;
}

std::optional<JsonObject> DumpModalTarget(const std::string& name, std::string* error) {
  if (name == kMessageBoxName) return DumpMessageBox();
  if (name == kMenuName) return DumpMenu();
  // The whole name is compared above, so a part such as `Menu.Copy` ends here although it can be a
  // target.
  Fail(error, "\"" + name + "\" cannot be dumped; dump " + kMessageBoxName + " or " + kMenuName + " itself");
  return std::nullopt;
}

std::optional<TRect> ResolveModalTarget(const std::string& dottedName, std::string* error) {
  const std::string first = FirstSegment(dottedName);
  // Only the first dot splits: `MessageBox.Save.As` gives the part `Save.As`, so a label may
  // contain dots. Both `Menu` and `Menu.` give an empty part, which stands for the whole window.
  const std::string part = first.size() < dottedName.size() ? dottedName.substr(first.size() + 1) : std::string();
  if (first == kMessageBoxName) return MessageBoxPart(part, error);
  if (first == kMenuName) return MenuPart(part, error);
  Fail(error, "\"" + dottedName + "\" is no message box or menu");
  return std::nullopt;
}

// Matches the item by identity, not by caption, so items with equal captions are not confused.
std::optional<TRect> MenuItemScreenBounds(const TMenuItem* item) {
  for (const TMenuLevel* level : OpenMenuLevels()) {
    for (std::size_t i = 0; i < level->items.size(); ++i) {
      if (level->items[i] == item) return ItemRect(*level, i);
    }
  }
  return std::nullopt;
}

void DumpMenuItem(const TMenuItem* item, JsonObject& json) {
  json.Set("caption", item->Caption());
  json.Set("enabled", item->Enabled());
  json.Set("checked", item->Checked());
  bool shown = false;
  bool selected = false;
  for (const TMenuLevel* level : OpenMenuLevels()) {
    for (std::size_t i = 0; i < level->items.size(); ++i) {
      if (level->items[i] != item) continue;
      shown = true;
      // The selection is read from the level that holds the item, so an item on a parent level can
      // be selected while a deeper level is open.
      selected = level->selected == static_cast<int>(i);
    }
  }
  json.Set("shown", shown);
  json.Set("selected", selected);
  // `bounds` is left out when the item has no rectangle, rather than being set to zeros.
  if (const auto r = MenuItemScreenBounds(item))
    json.Set("bounds", std::vector<int>{r->Left, r->Top, r->Width(), r->Height()});
}

std::string DescribeModalLoop() {
  // The checks run from a message box through a menu to modal forms, and the first hit is the
  // answer. PlayerSession takes a changed text as a new loop and an empty one as no modal loop, so
  // the wording must stay the same while one loop runs.
  if (const HWND box = RunningMessageBox()) return "the message box \"" + GetWindowTextString(box) + "\"";
  if (menu_tracking::Active()) return "the popup menu";
  if (Screen != nullptr) {
    // The form shown modally last is the active one of those that are modal.
    for (int i = 0; i < Screen->FormCount(); ++i) {
      TCustomForm* form = Screen->Forms(i);
      if (form->FormState().Contains(fsModal) && form->HandleAllocated() && form->Handle() == GetActiveWindow()) {
        return "the modal form " + form->Name();
      }
    }
    // When no modal form is the active window, the first modal one in the screen's order is named,
    // so that the loop is still reported.
    for (int i = 0; i < Screen->FormCount(); ++i) {
      TCustomForm* form = Screen->Forms(i);
      if (form->FormState().Contains(fsModal)) return "the modal form " + form->Name();
    }
  }
  return {};
}
