/*
 * Starts and stops FreeType and hands every caller the same instance. The interpreter version is
 * set right after initialisation, so it is in force before a caller can get the handle.
 */
#include "platform/text/freetype_library.h"

#include FT_DRIVER_H
#include FT_MODULE_H

#include <stdexcept>

namespace text {

FreeTypeLibrary::FreeTypeLibrary() {
  if (FT_Init_FreeType(&library_) != 0) throw std::runtime_error("FreeType could not be initialised");
  // Widths must not depend on FREETYPE_PROPERTIES in the environment.
  FT_UInt interpreter = TT_INTERPRETER_VERSION_40;
  FT_Property_Set(library_, "truetype", "interpreter-version", &interpreter);
}

FreeTypeLibrary::~FreeTypeLibrary() {
  FT_Done_FreeType(library_);
}

std::shared_ptr<FreeTypeLibrary> SharedFreeTypeLibrary() {
  // Built on the first call; if the constructor throws, the next call tries again.
  static const std::shared_ptr<FreeTypeLibrary> library = std::make_shared<FreeTypeLibrary>();
  return library;
}

}  // namespace text
