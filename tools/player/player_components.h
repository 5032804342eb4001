// How a script names what it drives: components found by dotted names among the screen's forms,
// their rectangles on the screen, the parts a class registers for them, and what `dump` says about them.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "library/graphics/geometry.h"
#include "tools/player/json_object.h"

class TComponent;

using TPlayerDumper = std::function<void(TComponent*, JsonObject&)>;
using TPlayerPart = std::function<TRect(TComponent*)>;
using TPlayerIndexedPart = std::function<TRect(TComponent*, int index)>;

// Dumpers run for a component of the class or of any class derived from it, base classes first.
void RegisterPlayerDumper(const std::string& className, TPlayerDumper dumper);
// `Name.part` targets the part's screen rectangle for components of the class or a derived one.
void RegisterPlayerPart(const std::string& className, const std::string& partName, TPlayerPart part);
// `Name.prefixN` (N decimal digits) targets the rectangle the part gives for index N: the rows of a
// list, say.
void RegisterPlayerIndexedPart(const std::string& className, const std::string& prefix, TPlayerIndexedPart part);

// "Form.Child.Grandchild": the first segment is a form's name or, when no form has it, the name of
// a component on exactly one form; each further segment is a component owned by the previous one.
// Returns nullptr and sets `error` when nothing (or more than one thing) has the name.
TComponent* FindPlayerComponent(const std::string& dottedName, std::string* error = nullptr);

// Sets a published property of the named component at run time, by the form loader's rules: the
// value is written as a form description writes it (True, clRed, 'text', [a, b], ('a' 'b')), the
// property may go through object properties (Font.Style), and handlers and components are named as
// in the description of the form that owns the component. Returns false and sets `error` for an
// unknown component or property, a read-only property, or a value that does not parse or fit.
bool SetPlayerProperty(const std::string& dottedName, const std::string& property, const std::string& value,
                       std::string* error = nullptr);

// A control's bounds in screen coordinates, a menu item's while its menu is open; nothing for
// other components.
std::optional<TRect> PlayerScreenBounds(TComponent* component);

// What a script can point at: a control's screen bounds, or a registered part's rectangle when the
// last segment is a part of the component the rest names; `MessageBox` and `Menu` and their parts
// where no component has the name (player_modal_targets.h).
std::optional<TRect> ResolvePlayerTarget(const std::string& dottedName, std::string* error = nullptr);

// The properties `dump` prints and `expect` compares.
JsonObject DumpPlayerComponent(TComponent* component);
// The same for a name: a component's, or `MessageBox` and `Menu` where no component has the name.
std::optional<JsonObject> DumpPlayerTarget(const std::string& dottedName, std::string* error = nullptr);
