#include <string>

#include "library/classes/exceptions.h"
#include "library/forms/custom_form.h"
#include "library/streaming/form_loader.h"
#include "tools/player/player_components.h"

namespace {

// Handlers and component references are looked up where the form description that made the
// component would have found them: in the form that owns it.
TComponent* OwningForm(TComponent* component) {
  for (TComponent* c = component; c != nullptr; c = c->Owner()) {
    if (dynamic_cast<TCustomForm*>(c) != nullptr) return c;
  }
  return component;
}

}  // namespace

bool SetPlayerProperty(const std::string& dottedName, const std::string& property, const std::string& value,
                       std::string* error) {
  TComponent* component = FindPlayerComponent(dottedName, error);
  if (component == nullptr) return false;
  try {
    ReadPropertyFromText(OwningForm(component), component, property + " = " + value);
  } catch (const EReadError& e) {
    if (error != nullptr) *error = "cannot set " + dottedName + " " + property + ": " + e.Message();
    return false;
  }
  return true;
}
