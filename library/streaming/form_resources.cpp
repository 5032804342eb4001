/*
 * Keeps form texts in one program-wide map keyed by upper-cased class name, and hands the text for
 * a root's class to the form loader.
 */
#include "library/streaming/form_resources.h"

#include <map>
#include <string>

#include "library/classes/component.h"
#include "library/streaming/form_loader.h"

namespace {

// Changes only a to z, whatever the locale, so the bytes of UTF-8 sequences stay intact.
std::string UpperAscii(std::string_view s) {
  std::string out(s);
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

// Built on first use, so static initializers in other files can register safely in any order.
std::map<std::string, std::string, std::less<>>& Resources() {
  static std::map<std::string, std::string, std::less<>> resources;
  return resources;
}

}  // namespace

void RegisterFormResource(std::string_view className, std::string_view text) {
  Resources().try_emplace(UpperAscii(className), text);
}

// The view points into the map's own string, which stays in place because entries are never
// replaced or erased.
std::optional<std::string_view> FindFormResource(std::string_view className) {
  const auto found = Resources().find(UpperAscii(className));
  if (found == Resources().end()) return std::nullopt;
  return std::string_view(found->second);
}

bool ReadComponentFromResource(TComponent* root) {
  const auto text = FindFormResource(root->ClassName());
  if (!text) return false;
  ReadComponentFromText(root, *text);
  return true;
}
