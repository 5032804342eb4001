// The common base of fonts, brushes and pens: a persistent value that tells its owner of changes.
#pragma once

#include "library/classes/method_ptr.h"
#include "library/classes/persistent.h"

class TGraphicsObject : public TPersistent {
  KAVRO_CLASS(TGraphicsObject, TPersistent)

 public:
  const TNotifyEvent& OnChange() const { return FOnChange; }
  void SetOnChange(TNotifyEvent handler) { FOnChange = handler; }

 protected:
  // Fires OnChange; setters call it once for each value they change.
  virtual void Changed();

 private:
  TNotifyEvent FOnChange;
};
