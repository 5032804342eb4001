// One page of a page control: a container that fills the control's display area and is shown
// only while it is the active page. Its Caption is its tab's text; a page whose TabVisible is
// false keeps its place among the pages but has no tab and cannot be made active by the user.
#pragma once

#include "library/classes/class_definition.h"
#include "library/controls/win_control.h"

class TPageControl;

class TTabSheet : public TWinControl {
  KAVRO_CLASS(TTabSheet, TWinControl)
  KAVRO_MESSAGES(TTabSheet)

 public:
  explicit TTabSheet(TComponent* AOwner);
  ~TTabSheet() override;

  // Moves the sheet to another page control (as its last page), or out of any with null.
  TPageControl* PageControl() const { return FPageControl; }
  void SetPageControl(TPageControl* value);
  // The place among the pages; -1 outside a page control. Clamped to the pages' range.
  int PageIndex() const;
  void SetPageIndex(int value);
  // The place among the tabs shown; -1 without a tab.
  int TabIndex() const;
  bool TabVisible() const { return FTabVisible; }
  void SetTabVisible(bool value);

  // A page control as the parent takes the sheet as its last page; any other as a plain parent.
  void SetParent(TWinControl* AParent) override;

 private:
  friend class TPageControl;
  static void DefineClass(TClassDefinition<TTabSheet>& c);
  void CMTextChanged(TMessage& Message);

  TPageControl* FPageControl = nullptr;
  bool FTabVisible = true;
};
