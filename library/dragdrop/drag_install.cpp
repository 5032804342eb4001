// Linking the library is enough to drag: this installs the machinery before main. The library's
// link options keep this file in every program (see CMakeLists.txt).
#include "library/dragdrop/drag_manager.h"

extern "C" {
extern const bool kavro_dragdrop_installer;
const bool kavro_dragdrop_installer = [] {
  InstallDragDrop();
  return true;
}();
}
