// The objects behind HGDIOBJ, HBRUSH, HPEN, HFONT, HBITMAP and HRGN. They are complete types so that
// handles convert as the classic API's do (every object handle is an HGDIOBJ, and static_cast turns
// one back); what they hold is private to the drawing layer.
#pragma once

#include "platform/api/win_types.h"

namespace gdi {

class GdiObject {
 public:
  virtual ~GdiObject();
  GdiObject(const GdiObject&) = delete;
  GdiObject& operator=(const GdiObject&) = delete;

  DWORD Type() const { return type_; }

 protected:
  explicit GdiObject(DWORD type);

 private:
  friend struct ObjectBook;
  DWORD type_;
  bool permanent_ = false;  // stock objects and system colour brushes
  int useCount_ = 0;        // selections into contexts, current and saved
};

class BrushObject : public GdiObject {
 protected:
  using GdiObject::GdiObject;
};

class PenObject : public GdiObject {
 protected:
  using GdiObject::GdiObject;
};

class FontObject : public GdiObject {
 protected:
  using GdiObject::GdiObject;
};

class BitmapObject : public GdiObject {
 protected:
  using GdiObject::GdiObject;
};

class RegionObject : public GdiObject {
 protected:
  using GdiObject::GdiObject;
};

}  // namespace gdi
