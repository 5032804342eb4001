// The screen: its size and resolution, the cursor that overrides every control's, the forms of
// the application and which form and control are active.
#pragma once

#include <vector>

#include "library/classes/component.h"
#include "library/controls/cursors.h"

class TCustomForm;
class TWinControl;

class TScreen : public TComponent {
  KAVRO_CLASS(TScreen, TComponent)

 public:
  explicit TScreen(TComponent* AOwner) : TComponent(AOwner) {}

  int Width() const;
  int Height() const;
  // The screen's resolution: 96 times its scale. Forms designed at another scale to it as they load.
  int PixelsPerInch() const;

  // crDefault lets each control show its own; anything else shows everywhere at once.
  TCursor Cursor() const { return FCursor; }
  void SetCursor(TCursor value);
  HCURSOR Cursors(TCursor cursor) const { return CursorHandle(cursor); }

  // The control that has the focus and its form, as the forms' focus bookkeeping last left them.
  TWinControl* ActiveControl() const { return FActiveControl; }
  TCustomForm* ActiveForm() const { return FActiveForm; }
  int FormCount() const { return static_cast<int>(FForms.size()); }
  // Raises EListError "List index out of bounds (%d)".
  TCustomForm* Forms(int index) const;

 private:
  friend class TCustomForm;

  void AddForm(TCustomForm* form);
  void RemoveForm(TCustomForm* form);
  void SetFocused(TCustomForm* form, TWinControl* control);
  // A control (or one containing it) leaves the tree: the screen forgets it.
  void ControlRemoved(const TWinControl* control);

  TCursor FCursor = crDefault;
  std::vector<TCustomForm*> FForms;
  TWinControl* FActiveControl = nullptr;
  TCustomForm* FActiveForm = nullptr;
};

extern TScreen* Screen;
