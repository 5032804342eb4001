// Errors of the controls layer.
#pragma once

#include "library/classes/exceptions.h"

// An operation the control cannot do in its present state: focusing a hidden control, a window
// without a parent window, making a visible form modal.
class EInvalidOperation : public Exception {
  using Exception::Exception;
};

// The platform refused to make a window.
class EWindowCreateError : public Exception {
  using Exception::Exception;
};
