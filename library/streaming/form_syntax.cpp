/*
 * Raises the streaming code's read errors, with line and column before the message.
 */
#include "library/streaming/form_syntax.h"

#include "library/classes/exceptions.h"
#include "library/classes/format.h"

void RaiseReadError(TTextPosition position, std::string_view message) {
  throw EReadError(Format("line %d, column %d: %s", {position.Line, position.Column, message}));
}
