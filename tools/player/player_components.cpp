/*
 * Finds the component, part or modal target that a script names by a dotted path, and reports its
 * place on the screen or its state as JSON. Both lookups try the components first and fall back to
 * modal targets; positions can also come from parts registered for a class. The registries are
 * keyed by class name: a part is looked up from the object's own class towards its ancestors,
 * while dumpers run from the oldest ancestor down.
 */
#include "tools/player/player_components.h"

#include <cctype>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "library/classes/meta_class.h"
#include "library/controls/control.h"
#include "library/controls/win_control.h"
#include "library/forms/application.h"
#include "library/forms/custom_form.h"
#include "library/forms/screen.h"
#include "library/graphics/colors.h"
#include "library/graphics/font.h"
#include "library/menus/menu_item.h"
#include "library/stdctrls/memo.h"
#include "platform/controls/edit/edit.h"
#include "tools/player/player_modal_targets.h"

namespace {

// A static inside a function is made on the first call, so a registration that runs during static
// initialization in another source file still finds a map. The two part registries work the same
// way.
std::map<std::string, std::vector<TPlayerDumper>>& Dumpers() {
  static std::map<std::string, std::vector<TPlayerDumper>> dumpers;
  return dumpers;
}

std::map<std::pair<std::string, std::string>, TPlayerPart>& Parts() {
  static std::map<std::pair<std::string, std::string>, TPlayerPart> parts;
  return parts;
}

std::map<std::pair<std::string, std::string>, TPlayerIndexedPart>& IndexedParts() {
  static std::map<std::pair<std::string, std::string>, TPlayerIndexedPart> parts;
  return parts;
}

// "item12" as the prefix "item" and the index 12; nothing when no digits end the name.
std::optional<std::pair<std::string, int>> SplitIndexedPart(const std::string& part) {
  std::size_t digits = part.size();
  while (digits > 0 && std::isdigit(static_cast<unsigned char>(part[digits - 1]))) --digits;
  // Nine digits are the most that surely fit a 32-bit int, so stoi cannot overflow. Digits alone
  // leave no prefix and do not count as an indexed part.
  if (digits == 0 || digits == part.size() || part.size() - digits > 9) return std::nullopt;
  return std::pair{part.substr(0, digits), std::stoi(part.substr(digits))};
}

std::vector<std::string> Split(const std::string& dotted) {
  std::vector<std::string> segments;
  std::string::size_type start = 0;
  while (true) {
    const auto dot = dotted.find('.', start);
    // Empty segments are kept, so "Form1..Ok" gives three with an empty one in the middle, which
    // FindPlayerComponent then refuses.
    segments.push_back(dotted.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
    if (dot == std::string::npos) return segments;
    start = dot + 1;
  }
}

std::vector<TCustomForm*> ScreenForms() {
  std::vector<TCustomForm*> forms;
  if (Screen == nullptr) return forms;
  for (int i = 0; i < Screen->FormCount(); ++i) forms.push_back(Screen->Forms(i));
  return forms;
}

// A null `error` means that the caller does not want the message.
void Fail(std::string* error, std::string message) {
  if (error != nullptr) *error = std::move(message);
}

}  // namespace

void RegisterPlayerDumper(const std::string& className, TPlayerDumper dumper) {
  // Dumpers for one class add up and run in the order of registration.
  Dumpers()[className].push_back(std::move(dumper));
}

void RegisterPlayerPart(const std::string& className, const std::string& partName, TPlayerPart part) {
  // A second registration for the same class and part replaces the first, unlike with dumpers.
  Parts()[{className, partName}] = std::move(part);
}

void RegisterPlayerIndexedPart(const std::string& className, const std::string& prefix, TPlayerIndexedPart part) {
  IndexedParts()[{className, prefix}] = std::move(part);
}

TComponent* FindPlayerComponent(const std::string& dottedName, std::string* error) {
  const std::vector<std::string> segments = Split(dottedName);
  // Checked before the search, since an empty segment could otherwise match a form that has no
  // name.
  for (const std::string& segment : segments) {
    if (segment.empty()) {
      Fail(error, "bad component name \"" + dottedName + "\"");
      return nullptr;
    }
  }
  const std::vector<TCustomForm*> forms = ScreenForms();
  TComponent* current = nullptr;
  // A form's own name wins over a component of that name on any form.
  for (TCustomForm* form : forms) {
    if (form->Name() == segments[0]) {
      current = form;
      break;
    }
  }
  if (current == nullptr) {
    // All forms are searched even after a hit, so that an ambiguous name is refused and does not
    // depend on the order of the forms.
    int matches = 0;
    for (TCustomForm* form : forms) {
      if (TComponent* found = form->FindComponent(segments[0])) {
        current = found;
        ++matches;
      }
    }
    if (matches > 1) {
      Fail(error, "\"" + segments[0] + "\" is on more than one form; name the form too");
      return nullptr;
    }
  }
  if (current == nullptr) {
    Fail(error, "no form or component named \"" + segments[0] + "\"");
    return nullptr;
  }
  for (std::size_t i = 1; i < segments.size(); ++i) {
    TComponent* next = current->FindComponent(segments[i]);
    if (next == nullptr) {
      Fail(error, "\"" + current->Name() + "\" has no component named \"" + segments[i] + "\"");
      return nullptr;
    }
    current = next;
  }
  return current;
}

std::optional<TRect> PlayerScreenBounds(TComponent* component) {
  if (const auto* item = dynamic_cast<TMenuItem*>(component)) return MenuItemScreenBounds(item);
  const auto* control = dynamic_cast<TControl*>(component);
  if (control == nullptr) return std::nullopt;
  // Without a parent the bounds are taken as screen coordinates already. Otherwise Left and Top
  // count from the parent's client area: with its origin at 100, 50 on the screen, a control at 8,
  // 4 lies at 108, 54.
  if (control->Parent() == nullptr) return control->BoundsRect();
  const TPoint topLeft = control->Parent()->ClientToScreen(TPoint{control->Left(), control->Top()});
  return Bounds(topLeft.X, topLeft.Y, control->Width(), control->Height());
}

std::optional<TRect> ResolvePlayerTarget(const std::string& dottedName, std::string* error) {
  // Kept aside because a failed search is not yet an error: the name may still be a modal target
  // or a part. It is reported only when those fail too.
  std::string findError;
  if (TComponent* component = FindPlayerComponent(dottedName, &findError)) {
    if (auto bounds = PlayerScreenBounds(component)) return bounds;
    const bool item = dynamic_cast<TMenuItem*>(component) != nullptr;
    Fail(error, "\"" + dottedName + (item ? "\" is not in an open menu" : "\" is not a control"));
    return std::nullopt;
  }
  if (IsModalTargetName(dottedName)) return ResolveModalTarget(dottedName, error);
  // Splitting at the last dot lets the owner be a path itself: "Form1.Grid.cell3" asks the
  // component Form1.Grid for the part cell3.
  const auto dot = dottedName.rfind('.');
  if (dot != std::string::npos) {
    if (TComponent* owner = FindPlayerComponent(dottedName.substr(0, dot))) {
      const std::string part = dottedName.substr(dot + 1);
      // Going from the object's class upwards lets a derived class override a part of its
      // ancestor. Within one class the exact name is tried before prefix and index.
      for (TClass c = owner->ClassType(); c != nullptr; c = c->ClassParent()) {
        const auto it = Parts().find({c->ClassName(), part});
        if (it != Parts().end()) return it->second(owner);
        if (const auto indexed = SplitIndexedPart(part)) {
          const auto at = IndexedParts().find({c->ClassName(), indexed->first});
          if (at != IndexedParts().end()) return at->second(owner, indexed->second);
        }
      }
      Fail(error, owner->ClassName() + " \"" + owner->Name() + "\" has no component or part named \"" + part + "\"");
      return std::nullopt;
    }
  }
  Fail(error, findError);
  return std::nullopt;
}

JsonObject DumpPlayerComponent(TComponent* component) {
  JsonObject json;
  json.Set("name", component->Name());
  json.Set("class", component->ClassName());
  if (auto* control = dynamic_cast<TControl*>(component)) {
    // Reading the optional directly relies on PlayerScreenBounds having a result for every
    // TControl, with a parent or without.
    const TRect r = *PlayerScreenBounds(component);
    json.Set("bounds", std::vector<int>{r.Left, r.Top, r.Width(), r.Height()});
    json.Set("visible", control->Visible());
    json.Set("enabled", control->Enabled());
    const auto* windowed = dynamic_cast<TWinControl*>(control);
    json.Set("focused", windowed != nullptr && windowed->Focused());
    json.Set("text", control->Text());
    json.Set("color", ColorToString(control->Color()));
    json.Set("fontColor", ColorToString(control->Font()->Color()));
  }
  if (const auto* item = dynamic_cast<TMenuItem*>(component)) DumpMenuItem(item, json);
  if (auto* memo = dynamic_cast<TCustomMemo*>(component)) {
    // More lines shown than held means that some wrap: wider than the memo's text room.
    json.Set("lines", memo->Lines()->Count());
    // The number of lines shown comes from the edit window, so the key is left out while the memo
    // has none.
    if (memo->HandleAllocated())
      json.Set("shownLines", static_cast<int>(SendMessage(memo->Handle(), EM_GETLINECOUNT, 0, 0)));
  }
  std::vector<TClass> chain;
  // Inserting at the front turns the walk from derived to base into base first. A derived class's
  // dumper therefore runs later, and as Set replaces a value in place, it has the last word on a
  // shared key.
  for (TClass c = component->ClassType(); c != nullptr; c = c->ClassParent()) chain.insert(chain.begin(), c);
  for (TClass c : chain) {
    const auto it = Dumpers().find(c->ClassName());
    if (it == Dumpers().end()) continue;
    for (const TPlayerDumper& dumper : it->second) dumper(component, json);
  }
  return json;
}

// Parts have a position but no dump, so the name of a mere part ends with the message of the
// component search.
std::optional<JsonObject> DumpPlayerTarget(const std::string& dottedName, std::string* error) {
  std::string findError;
  if (TComponent* component = FindPlayerComponent(dottedName, &findError)) return DumpPlayerComponent(component);
  if (IsModalTargetName(dottedName)) return DumpModalTarget(dottedName, error);
  Fail(error, findError);
  return std::nullopt;
}
