// What a script sees of the modal loops it drives. Two names stand for windows that are no
// components: `MessageBox`, the message box that runs (its parts are its buttons by label:
// `click MessageBox.OK`), and `Menu`, the open popup menu (its parts are the items of its deepest
// open level by caption: `click Menu.Copy`). Both can be dumped while nothing is open, so that
// `expect MessageBox open false` checks that a box went away. Menu items are found by their
// component names as well and have bounds while their level is open.
#pragma once

#include <optional>
#include <string>

#include "library/graphics/geometry.h"
#include "tools/player/json_object.h"

class TMenuItem;

// Whether the first segment of `dottedName` is `MessageBox` or `Menu`.
bool IsModalTargetName(const std::string& dottedName);
// `MessageBox` or `Menu`: what `dump` prints; nothing, with `error` set, for other names.
std::optional<JsonObject> DumpModalTarget(const std::string& name, std::string* error);
// `MessageBox`, `Menu` or one of their parts: the screen rectangle; nothing, with `error` set, when
// it is not open or has no such part.
std::optional<TRect> ResolveModalTarget(const std::string& dottedName, std::string* error);

// The item's screen rectangle while the menu level that holds it is open.
std::optional<TRect> MenuItemScreenBounds(const TMenuItem* item);
// The item's caption, state, and whether it is shown and selected in an open menu.
void DumpMenuItem(const TMenuItem* item, JsonObject& json);

// The innermost modal loop that runs now, for messages ("the message box \"Error\""); empty when
// none does.
std::string DescribeModalLoop();
