// Errors of the graphics unit.
#pragma once

#include "library/classes/exceptions.h"

// Image data that cannot be read.
class EInvalidGraphic : public Exception {
  using Exception::Exception;
};

// What cannot be done with a graphic: drawing on a canvas without a context, an image too large
// to make, writing an image in a form it cannot take.
class EInvalidGraphicOperation : public Exception {
  using Exception::Exception;
};
