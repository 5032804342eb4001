// Loading a form description into an existing root component.
//
// The description's top object must be of the root's class; it names the root. Each nested object
// is created through the class registry (or the root's published field classes) with the root as
// its owner, named (which sets the root's published field of that name), given its enclosing
// object through SetParentComponent, and then gets its properties in order, all while csLoading
// and csReading are set. References to components and event handlers (published methods of the
// root) are resolved once every component exists. Loaded then runs on each created component in
// creation order and on the root last.
//
// Any error raises EReadError naming the line, the column and what was expected, after every
// component this load created has been freed again.
//
// Call it from the root's most derived constructor (or later): only there is ClassType() the
// root's own class.
#pragma once

#include <functional>
#include <string_view>

class TComponent;
class TObject;

void ReadComponentFromText(TComponent* root, std::string_view text);

// Sets one published property of a live object by the loader's rules, from a line such as
// "Color = clRed", "Font.Style = [fsBold]" or "OnClick = Button1Click": `instance` is `root` or
// one of its components, and references to components and methods are looked up in `root` as a
// load would look them up. Nothing enters the loading state, so the setter runs as at run time.
// An unknown or read-only property, or a value that does not parse or fit, raises EReadError
// saying so, without a position.
void ReadPropertyFromText(TComponent* root, TObject* instance, std::string_view text);

// Finds another root (a form, say) for references written "Form2.Button1". None by default.
using TFindGlobalComponent = std::function<TComponent*(std::string_view name)>;
void SetFindGlobalComponent(TFindGlobalComponent find);
