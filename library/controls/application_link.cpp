/*
 * Keeps one link for the whole process in a function-local static and passes handler exceptions to
 * it, or prints them while none is installed.
 */
#include "library/controls/application_link.h"

#include <cstdio>

#include "library/classes/exceptions.h"

namespace {

TApplicationLink*& Link() {
  static TApplicationLink* link = nullptr;
  return link;
}

}  // namespace

TApplicationLink* SetApplicationLink(TApplicationLink* link) {
  TApplicationLink* previous = Link();
  Link() = link;
  return previous;
}

TApplicationLink* ApplicationLink() {
  return Link();
}

void ReportHandlerException(TObject* Sender, std::exception_ptr error) {
  if (TApplicationLink* link = Link()) {
    link->HandleException(Sender, error);
    return;
  }
  // An exception_ptr gives no direct access to its object, so it is rethrown here to read what().
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "Exception in a message handler: %s\n", e.what());
  } catch (...) {
    std::fprintf(stderr, "Exception in a message handler\n");
  }
}
