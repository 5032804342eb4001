// What controls ask of the application layer above them (forms, application, screen), which
// installs itself here. Without one installed, controls use their own cursors, show no hints
// and write the messages of exceptions thrown by message handlers to the standard error.
#pragma once

#include <exception>

#include "library/controls/cursors.h"
#include "library/controls/message.h"

class TControl;

class TApplicationLink {
 public:
  virtual ~TApplicationLink() = default;
  // The cursor that overrides every control's own; crDefault for none.
  virtual TCursor ScreenCursor() = 0;
  // Every mouse message a control receives, for the hint machinery.
  virtual void HintMouseMessage(TControl* Control, TMessage& Message) = 0;
  // An exception a message handler let out; `Sender` is the control, or null when it is gone.
  virtual void HandleException(TObject* Sender, std::exception_ptr error) = 0;
};

// Returns the link it replaces.
TApplicationLink* SetApplicationLink(TApplicationLink* link);
TApplicationLink* ApplicationLink();

// Through the link, or to the standard error without one.
void ReportHandlerException(TObject* Sender, std::exception_ptr error);
