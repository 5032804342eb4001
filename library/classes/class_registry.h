// The classes the form loader may create by name. Register each component class a form
// description may name (a form's published fields make their classes known to it as well).
#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "library/classes/object.h"

// Raises EFilerError "A class named %s already exists" for another class of the same name.
void RegisterClass(TClass aClass);
void RegisterClasses(std::initializer_list<TClass> classes);
void UnRegisterClass(TClass aClass);
// Null when no class of that name (ignoring case) is registered.
TClass GetClass(std::string_view className);
// Raises EClassNotFound "Class %s not found".
TClass FindClass(std::string_view className);
// Every class registered now, in the order of registration.
std::vector<TClass> RegisteredClassList();
