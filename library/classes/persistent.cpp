/*
 * Passes an assignment from the destination to the source's AssignTo, which by default raises the
 * error on the destination.
 */
#include "library/classes/persistent.h"

#include "library/classes/class_definition.h"
#include "library/classes/exceptions.h"
#include "library/classes/format.h"

KAVRO_IMPLEMENT_CLASS(TPersistent)

void TPersistent::Assign(TPersistent* source) {
  // AssignError never returns, so the null source is not dereferenced below.
  if (source == nullptr) AssignError(nullptr);
  source->AssignTo(this);
}

void TPersistent::AssignTo(TPersistent* dest) {
  dest->AssignError(this);
}

void TPersistent::AssignError(TPersistent* source) {
  const std::string sourceName = source ? source->ClassName() : "nil";
  throw EConvertError(Format("Cannot assign a %s to a %s", {sourceName, ClassName()}));
}
