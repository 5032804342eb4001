/*
 * Passes a change on to the assigned handler, if any.
 */
#include "library/graphics/graphics_object.h"

#include "library/classes/class_definition.h"

KAVRO_IMPLEMENT_CLASS(TGraphicsObject)

void TGraphicsObject::Changed() {
  if (FOnChange) FOnChange(this);
}
