/*
 * Makes TObject's metaclass on the first call and answers name and ancestry questions through the
 * virtual ClassType.
 */
#include "library/classes/object.h"

#include "library/classes/meta_class.h"

TClass TObject::StaticClass() {
  static const TMetaClass meta("TObject");
  return &meta;
}

const std::string& TObject::ClassName() const {
  return ClassType()->ClassName();
}

bool TObject::InheritsFrom(TClass ancestor) const {
  return ClassType()->InheritsFrom(ancestor);
}
