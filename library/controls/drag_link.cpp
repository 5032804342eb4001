/*
 * Keeps one program-wide pointer to the installed link, not owned and null until SetDragLink runs.
 */
#include "library/controls/drag_link.h"

namespace {

TDragLink*& Link() {
  static TDragLink* link = nullptr;
  return link;
}

}  // namespace

TDragLink* SetDragLink(TDragLink* link) {
  TDragLink* previous = Link();
  Link() = link;
  return previous;
}

TDragLink* DragLink() {
  return Link();
}
