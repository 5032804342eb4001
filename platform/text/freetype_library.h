// The process's one FreeType library, shared by every face that uses it.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <memory>

namespace text {

class FreeTypeLibrary {
 public:
  FreeTypeLibrary();
  ~FreeTypeLibrary();
  FreeTypeLibrary(const FreeTypeLibrary&) = delete;
  FreeTypeLibrary& operator=(const FreeTypeLibrary&) = delete;

  FT_Library Get() const { return library_; }

 private:
  FT_Library library_ = nullptr;
};

// Faces keep a reference so the library outlives the last of them, whatever the exit order.
std::shared_ptr<FreeTypeLibrary> SharedFreeTypeLibrary();

}  // namespace text
