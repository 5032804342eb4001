/*
 * Maps cursor numbers to platform cursors and to the names used for published properties. Both
 * jobs read the one table kShapes, so a new cursor needs a single row there. crNone has no row and
 * is handled apart in each function.
 */
#include "library/controls/cursors.h"

#include "library/classes/integer_idents.h"
#include "platform/core/win_api.h"

namespace {

// Several numbers may share a Shape, but Cursor and Name should stay unique, as the lookup stops
// at the first match.
struct TCursorShape {
  TCursor Cursor;
  int Shape;
  const char* Name;
};

// The drag cursors have no shape of their own on this platform: they use the nearest one.
constexpr TCursorShape kShapes[] = {
    {crDefault, IDC_ARROW, "crDefault"},
    {crArrow, IDC_ARROW, "crArrow"},
    {crCross, IDC_CROSS, "crCross"},
    {crIBeam, IDC_IBEAM, "crIBeam"},
    {crSize, IDC_SIZEALL, "crSize"},
    {crSizeNESW, IDC_SIZENESW, "crSizeNESW"},
    {crSizeNS, IDC_SIZENS, "crSizeNS"},
    {crSizeNWSE, IDC_SIZENWSE, "crSizeNWSE"},
    {crSizeWE, IDC_SIZEWE, "crSizeWE"},
    {crUpArrow, IDC_UPARROW, "crUpArrow"},
    {crHourGlass, IDC_WAIT, "crHourGlass"},
    {crDrag, IDC_ARROW, "crDrag"},
    {crNoDrop, IDC_NO, "crNoDrop"},
    {crHSplit, IDC_SIZEWE, "crHSplit"},
    {crVSplit, IDC_SIZENS, "crVSplit"},
    {crMultiDrag, IDC_ARROW, "crMultiDrag"},
    {crSQLWait, IDC_WAIT, "crSQLWait"},
    {crNo, IDC_NO, "crNo"},
    {crAppStart, IDC_APPSTARTING, "crAppStart"},
    {crHelp, IDC_HELP, "crHelp"},
    {crHandPoint, IDC_HAND, "crHandPoint"},
    {crSizeAll, IDC_SIZEALL, "crSizeAll"},
};

}  // namespace

HCURSOR CursorHandle(TCursor cursor) {
  // Tested before the search, which would otherwise end in the arrow. For example, crHSplit (-14)
  // finds IDC_SIZEWE, while an unlisted 5 falls through to the arrow.
  if (cursor == crNone) return nullptr;
  for (const TCursorShape& shape : kShapes) {
    if (shape.Cursor == cursor) return LoadCursor(nullptr, MAKEINTCURSOR(shape.Shape));
  }
  return LoadCursor(nullptr, MAKEINTCURSOR(IDC_ARROW));
}

void RegisterCursorIdents() {
  // The static's initialiser runs once, however many classes publish a cursor, so the map is not
  // registered twice.
  static const bool registered = [] {
    std::vector<TIdentMapEntry> entries;
    entries.push_back({crNone, "crNone"});
    for (const TCursorShape& shape : kShapes) entries.push_back({shape.Cursor, shape.Name});
    RegisterIntegerIdents("TCursor", entries);
    return true;
  }();
  (void)registered;
}
