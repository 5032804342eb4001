/*
 * Attaches the list box's properties and events to the TListBox class definition and adds no
 * behaviour: the plain publish helpers also serve the memo, while those in publish::list_box cover
 * what is particular to list boxes.
 */
#include "library/stdctrls/list_box.h"

#include "library/controls/control_publishing.h"

KAVRO_IMPLEMENT_CLASS(TListBox)

void TListBox::DefineClass(TClassDefinition<TListBox>& c) {
  publish::Align(c);
  publish::list_box::BorderStyle(c);
  publish::Color(c);
  publish::Ctl3D(c);
  publish::DragCursor(c);
  publish::DragMode(c);
  publish::Enabled(c);
  publish::Font(c);
  publish::list_box::IntegralHeight(c);
  publish::list_box::ItemHeight(c);
  publish::list_box::Items(c);
  // Only this call and the one for TabStop pass a value of their own; the memo passes the same
  // two, whereas the radio button passes neither.
  publish::ParentColor(c, false);
  publish::ParentCtl3D(c);
  publish::ParentFont(c);
  publish::ParentShowHint(c);
  publish::PopupMenu(c);
  publish::ShowHint(c);
  publish::list_box::Sorted(c);
  publish::list_box::Style(c);
  publish::TabOrder(c);
  publish::TabStop(c, true);
  publish::Visible(c);
  publish::OnClick(c);
  publish::OnDblClick(c);
  publish::OnDragDrop(c);
  publish::OnDragOver(c);
  publish::list_box::OnDrawItem(c);
  publish::OnEndDrag(c);
  publish::OnEnter(c);
  publish::OnExit(c);
  publish::OnKeyDown(c);
  publish::OnKeyPress(c);
  publish::OnKeyUp(c);
  publish::list_box::OnMeasureItem(c);
  publish::OnMouseDown(c);
  publish::OnMouseMove(c);
  publish::OnMouseUp(c);
  publish::OnStartDrag(c);
}
