/*
 * Keeps one process-wide list of metaclasses and finds them by name with a linear search that
 * ignores case. Registration goes through the same lookup, so two different classes cannot share a
 * name, even in different letter case.
 */
#include "library/classes/class_registry.h"

#include <vector>

#include "library/classes/exceptions.h"
#include "library/classes/format.h"
#include "library/classes/meta_class.h"
#include "library/classes/string_utils.h"

namespace {

// Built on the first call, so registering from another file's static initializer works in any
// initialization order.
std::vector<TClass>& RegisteredClasses() {
  static std::vector<TClass> classes;
  return classes;
}

}  // namespace

void RegisterClass(TClass aClass) {
  if (const TClass existing = GetClass(aClass->ClassName())) {
    if (existing == aClass) return;
    throw EFilerError(Format("A class named %s already exists", {aClass->ClassName()}));
  }
  RegisteredClasses().push_back(aClass);
}

void RegisterClasses(std::initializer_list<TClass> classes) {
  // When one throws, the classes before it stay registered.
  for (TClass c : classes) RegisterClass(c);
}

void UnRegisterClass(TClass aClass) {
  std::erase(RegisteredClasses(), aClass);
}

TClass GetClass(std::string_view className) {
  for (TClass c : RegisteredClasses()) {
    if (SameText(c->ClassName(), className)) return c;
  }
  return nullptr;
}

TClass FindClass(std::string_view className) {
  if (const TClass found = GetClass(className)) return found;
  throw EClassNotFound(Format("Class %s not found", {className}));
}

std::vector<TClass> RegisteredClassList() {
  return RegisteredClasses();
}
