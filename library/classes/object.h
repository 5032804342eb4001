// The root of the class hierarchy and the macro that gives a class its metaclass object.
//
// Every class of the library starts its body with KAVRO_CLASS(Self, Base) and its source file has
// KAVRO_IMPLEMENT_CLASS(Self) (library/classes/class_definition.h). A class that publishes
// properties, methods or fields declares `static void DefineClass(TClassDefinition<Self>& c);`
// and registers them there. What follows the macro in the class body is private.
#pragma once

#include <string>

class TMetaClass;
template <typename C>
class TClassDefinition;

// The metaclass of a class: its name, parent, factory and published members.
using TClass = const TMetaClass*;

#define KAVRO_CLASS(Self, Base)       \
 public:                              \
  using inherited = Base;             \
  static TClass StaticClass();        \
  TClass ClassType() const override { \
    return StaticClass();             \
  }                                   \
                                      \
 private:                             \
  friend class ::TMetaClass;

class TObject {
 public:
  TObject() = default;
  TObject(const TObject&) = default;
  TObject& operator=(const TObject&) = default;
  virtual ~TObject() = default;

  static TClass StaticClass();
  virtual TClass ClassType() const { return StaticClass(); }
  const std::string& ClassName() const;
  bool InheritsFrom(TClass ancestor) const;
};
