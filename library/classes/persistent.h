// Objects that can be copied onto each other with Assign and stored as published properties.
#pragma once

#include "library/classes/object.h"

class TPersistent : public TObject {
  KAVRO_CLASS(TPersistent, TObject)

 public:
  // Copies `source` onto this object: what this class knows how to take, else the source's
  // AssignTo, else EConvertError "Cannot assign a %s to a %s".
  virtual void Assign(TPersistent* source);
  // The object this one belongs to, for nested properties (a font's control, say).
  virtual TPersistent* GetOwner() { return nullptr; }

 protected:
  // Lets a source class copy itself onto destination classes that do not know it.
  virtual void AssignTo(TPersistent* dest);
  [[noreturn]] void AssignError(TPersistent* source);
};
