#include "library/stdctrls/edit.h"

#include "library/controls/control_publishing.h"

KAVRO_IMPLEMENT_CLASS(TEdit)

void TEdit::DefineClass(TClassDefinition<TEdit>& c) {
  publish::edit::AutoSelect(c);
  publish::edit::AutoSize(c);
  publish::edit::BorderStyle(c);
  publish::edit::CharCase(c);
  publish::Color(c);
  publish::Ctl3D(c);
  publish::DragCursor(c);
  publish::DragMode(c);
  publish::Enabled(c);
  publish::Font(c);
  publish::edit::HideSelection(c);
  publish::edit::MaxLength(c);
  publish::edit::OEMConvert(c);
  publish::ParentColor(c, false);
  publish::ParentCtl3D(c);
  publish::ParentFont(c);
  publish::ParentShowHint(c);
  publish::edit::PasswordChar(c);
  publish::PopupMenu(c);
  publish::edit::ReadOnly(c);
  publish::ShowHint(c);
  publish::TabOrder(c);
  publish::TabStop(c, true);
  publish::Text(c);
  publish::Visible(c);
  publish::edit::OnChange(c);
  publish::OnClick(c);
  publish::OnDblClick(c);
  publish::OnDragDrop(c);
  publish::OnDragOver(c);
  publish::OnEndDrag(c);
  publish::OnEnter(c);
  publish::OnExit(c);
  publish::OnKeyDown(c);
  publish::OnKeyPress(c);
  publish::OnKeyUp(c);
  publish::OnMouseDown(c);
  publish::OnMouseMove(c);
  publish::OnMouseUp(c);
  publish::OnStartDrag(c);
}
