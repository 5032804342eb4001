/*
 * Ties membership of a page control to the parent: SetPageControl just sets the parent, and
 * SetParent takes the sheet out of the old control's list and into the new one's. FPageControl is
 * written by the page control as it adds and drops pages, so both sides agree. Changes to the
 * caption or to TabVisible make the control rebuild its tabs.
 */
#include "library/comctrls/tab_sheet.h"

#include <algorithm>

#include "library/comctrls/page_control.h"
#include "library/controls/control_publishing.h"

KAVRO_IMPLEMENT_CLASS(TTabSheet)

void TTabSheet::MessageMap(TMessageMap<TTabSheet>& m) {
  m.Handle(CM_TEXTCHANGED, &TTabSheet::CMTextChanged);
}

TTabSheet::TTabSheet(TComponent* AOwner) : TWinControl(AOwner) {
  FControlStyle = {csAcceptsControls, csClickEvents, csSetCaption, csDoubleClicks};
  // Hidden until ChangeActivePage shows it.
  FVisible = false;
  SetAlign(alClient);
}

TTabSheet::~TTabSheet() {
  TComponent::Destroying();
  // Leaves the list before the base destructor runs. A page control destroyed first has already
  // set the pointer to null.
  if (FPageControl) FPageControl->RemovePage(this);
}

void TTabSheet::SetPageControl(TPageControl* value) {
  SetParent(value);
}

// The parent changes first: a parent refused leaves the sheet a page where it was.
void TTabSheet::SetParent(TWinControl* AParent) {
  TPageControl* old = FPageControl;
  TWinControl::SetParent(AParent);
  auto* pageControl = dynamic_cast<TPageControl*>(AParent);
  // Setting the same parent again keeps the page's place.
  if (pageControl == old) return;
  if (old) old->RemovePage(this);
  if (pageControl) pageControl->InsertPage(this);
}

int TTabSheet::PageIndex() const {
  if (!FPageControl) return -1;
  const auto& pages = FPageControl->FPages;
  return static_cast<int>(std::find(pages.begin(), pages.end(), this) - pages.begin());
}

void TTabSheet::SetPageIndex(int value) {
  if (FPageControl) FPageControl->MovePage(this, value);
}

int TTabSheet::TabIndex() const {
  if (!FPageControl || !FTabVisible) return -1;
  // Counts the tabs before this one: after A and a tabless B, C has tab index 1 but page index 2.
  int index = 0;
  for (TTabSheet* page : FPageControl->FPages) {
    if (page == this) return index;
    if (page->FTabVisible) ++index;
  }
  return -1;
}

void TTabSheet::SetTabVisible(bool value) {
  if (value == FTabVisible) return;
  FTabVisible = value;
  if (FPageControl) FPageControl->UpdateTabs();
}

void TTabSheet::CMTextChanged(TMessage&) {
  if (FPageControl) FPageControl->UpdateTabs();
}

void TTabSheet::DefineClass(TClassDefinition<TTabSheet>& c) {
  publish::Caption(c);
  publish::DragMode(c);
  publish::Enabled(c);
  publish::Font(c);
  publish::ParentFont(c);
  publish::ParentShowHint(c);
  publish::PopupMenu(c);
  publish::ShowHint(c);
  // The default must match FTabVisible's initial value.
  c.Property("TabVisible", &TTabSheet::TabVisible, &TTabSheet::SetTabVisible).Default(true);
  publish::OnDragDrop(c);
  publish::OnDragOver(c);
  publish::OnEnter(c);
  publish::OnExit(c);
  publish::OnMouseDown(c);
  publish::OnMouseMove(c);
  publish::OnMouseUp(c);
  publish::OnResize(c);
  publish::OnStartDrag(c);
}
