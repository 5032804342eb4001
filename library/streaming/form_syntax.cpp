#include "library/streaming/form_syntax.h"

#include "library/classes/exceptions.h"
#include "library/classes/format.h"

void RaiseReadError(TTextPosition position, std::string_view message) {
  if (position.Line == 0) throw EReadError(std::string(message));
  throw EReadError(Format("line %d, column %d: %s", {position.Line, position.Column, message}));
}
