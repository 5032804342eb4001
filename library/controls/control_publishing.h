// Publishing the properties that TControl and TWinControl keep to themselves. A class that
// publishes them calls these from its DefineClass, in the order its form descriptions list them;
// each registers the property with the classic storing rule and the default the class gives.
//
//   void TPanel::DefineClass(TClassDefinition<TPanel>& c) {
//     publish::Align(c);
//     publish::Caption(c);
//     publish::Color(c, clBtnFace);
//     publish::ParentColor(c, false);
//     publish::TabOrder(c);
//     publish::OnClick(c);
//   }
#pragma once

#include "library/classes/class_definition.h"
#include "library/controls/cursors.h"
#include "library/controls/win_control.h"
#include "library/menus/popup_menu.h"

namespace publish {

// C has to offer TControl's members. The default assigns nothing to a control: it marks the value
// a form description leaves out, so it must equal what C's constructor sets, or a control saved at
// that value loads with another. With alNone, a control aligned alTop is written and an unaligned
// one is not.
template <typename C>
void Align(TClassDefinition<C>& c) {
  c.Property("Align", &TControl::Align, &TControl::SetAlign).Default(alNone);
}
template <typename C>
void Caption(TClassDefinition<C>& c) {
  // Neither a default nor a storing test is given, so the registration's own rule decides when the
  // text is written.
  c.Property("Caption", &TControl::Caption, &TControl::SetCaption);
}
// Registers through the Text accessors instead of the Caption ones, for classes whose form
// descriptions list the property under that name.
template <typename C>
void Text(TClassDefinition<C>& c) {
  c.Property("Text", &TControl::Text, &TControl::SetText);
}
// Written while the control does not follow its parent's colour, and differs from `value`.
template <typename C>
void Color(TClassDefinition<C>& c, TColor value = clWindow) {
  // Comes first so that the "TColor" map named below exists whenever a colour property does.
  RegisterColorIdents();
  c.Property("Color", &TControl::Color, &TControl::SetColor)
      .Idents("TColor")
      .Default(value)
      .Stored(&TControl::IsColorStored);
}
// The default has to follow the class: with false, as for a class that keeps its own colour, only
// a control that follows its parent is written; with true, only one that does not.
template <typename C>
void ParentColor(TClassDefinition<C>& c, bool value = true) {
  c.Property("ParentColor", &TControl::ParentColor, &TControl::SetParentColor).Default(value);
}
template <typename C>
void Font(TClassDefinition<C>& c) {
  // Registered without a setter, unlike its neighbours. No constant can serve as a default for a
  // font, so IsFontStored decides for each control whether it is written.
  c.Property("Font", &TControl::Font).Stored(&TControl::IsFontStored);
}
// As with ParentColor, pass false for a class whose constructor turns the following off.
template <typename C>
void ParentFont(TClassDefinition<C>& c, bool value = true) {
  c.Property("ParentFont", &TControl::ParentFont, &TControl::SetParentFont).Default(value);
}
template <typename C>
void Ctl3D(TClassDefinition<C>& c) {
  // The accessors are TWinControl's, so this suits windowed controls only. The storing test takes
  // the place of a default, since the choice depends on the control's state.
  c.Property("Ctl3D", &TWinControl::Ctl3D, &TWinControl::SetCtl3D).Stored(&TWinControl::IsCtl3DStored);
}
template <typename C>
void ParentCtl3D(TClassDefinition<C>& c) {
  // With true as the default, only a control that stopped following its parent is written.
  c.Property("ParentCtl3D", &TWinControl::ParentCtl3D, &TWinControl::SetParentCtl3D).Default(true);
}
template <typename C>
void DragCursor(TClassDefinition<C>& c) {
  // Registers the names behind "TCursor", so a value such as crNoDrop (-13) has an identifier;
  // repeated calls do the work once.
  RegisterCursorIdents();
  c.Property("DragCursor", &TControl::DragCursor, &TControl::SetDragCursor).Idents("TCursor").Default(crDrag);
}
template <typename C>
void DragMode(TClassDefinition<C>& c) {
  // Only dmAutomatic differs from the default and gets written.
  c.Property("DragMode", &TControl::DragMode, &TControl::SetDragMode).Default(dmManual);
}
template <typename C>
void Enabled(TClassDefinition<C>& c) {
  // Only a disabled control is written.
  c.Property("Enabled", &TControl::Enabled, &TControl::SetEnabled).Default(true);
}
template <typename C>
void ParentShowHint(TClassDefinition<C>& c) {
  // Fixed at true for every class, unlike ParentColor and ParentFont, which take the default as a
  // parameter.
  c.Property("ParentShowHint", &TControl::ParentShowHint, &TControl::SetParentShowHint).Default(true);
}
template <typename C>
void PopupMenu(TClassDefinition<C>& c) {
  // A control's menu has no default, so nothing is given here to compare it with.
  c.Property("PopupMenu", &TControl::PopupMenu, &TControl::SetPopupMenu);
}
template <typename C>
void ShowHint(TClassDefinition<C>& c) {
  // IsShowHintStored decides instead of a default, as no single constant is given for all
  // controls.
  c.Property("ShowHint", &TControl::ShowHint, &TControl::SetShowHint).Stored(&TControl::IsShowHintStored);
}
// A windowed control with a parent has an order of 0 or more, so it is always written.
template <typename C>
void TabOrder(TClassDefinition<C>& c) {
  c.Property("TabOrder", &TWinControl::TabOrder, &TWinControl::SetTabOrder).Default(-1);
}
// Pass true for a class whose constructor makes it a tab stop; then only a control taken out of
// the tab sequence is written.
template <typename C>
void TabStop(TClassDefinition<C>& c, bool value = false) {
  c.Property("TabStop", &TWinControl::TabStop, &TWinControl::SetTabStop).Default(value);
}
// Pass false for a class that starts hidden; otherwise showing it would go unrecorded in the form
// description.
template <typename C>
void Visible(TClassDefinition<C>& c, bool value = true) {
  c.Property("Visible", &TControl::Visible, &TControl::SetVisible).Default(value);
}

// The event publishers register a getter and setter pair with no default or storing test. Those up
// to OnResize use TControl's members and so suit windowless controls too.
template <typename C>
void OnClick(TClassDefinition<C>& c) {
  c.Property("OnClick", &TControl::OnClick, &TControl::SetOnClick);
}
template <typename C>
void OnDblClick(TClassDefinition<C>& c) {
  c.Property("OnDblClick", &TControl::OnDblClick, &TControl::SetOnDblClick);
}
template <typename C>
void OnDragDrop(TClassDefinition<C>& c) {
  c.Property("OnDragDrop", &TControl::OnDragDrop, &TControl::SetOnDragDrop);
}
template <typename C>
void OnDragOver(TClassDefinition<C>& c) {
  c.Property("OnDragOver", &TControl::OnDragOver, &TControl::SetOnDragOver);
}
template <typename C>
void OnEndDrag(TClassDefinition<C>& c) {
  c.Property("OnEndDrag", &TControl::OnEndDrag, &TControl::SetOnEndDrag);
}
template <typename C>
void OnStartDrag(TClassDefinition<C>& c) {
  c.Property("OnStartDrag", &TControl::OnStartDrag, &TControl::SetOnStartDrag);
}
template <typename C>
void OnMouseDown(TClassDefinition<C>& c) {
  c.Property("OnMouseDown", &TControl::OnMouseDown, &TControl::SetOnMouseDown);
}
template <typename C>
void OnMouseMove(TClassDefinition<C>& c) {
  c.Property("OnMouseMove", &TControl::OnMouseMove, &TControl::SetOnMouseMove);
}
template <typename C>
void OnMouseUp(TClassDefinition<C>& c) {
  c.Property("OnMouseUp", &TControl::OnMouseUp, &TControl::SetOnMouseUp);
}
template <typename C>
void OnResize(TClassDefinition<C>& c) {
  c.Property("OnResize", &TControl::OnResize, &TControl::SetOnResize);
}
// From here on the events are TWinControl's, about focus and keys, so C must be a windowed
// control.
template <typename C>
void OnEnter(TClassDefinition<C>& c) {
  c.Property("OnEnter", &TWinControl::OnEnter, &TWinControl::SetOnEnter);
}
template <typename C>
void OnExit(TClassDefinition<C>& c) {
  c.Property("OnExit", &TWinControl::OnExit, &TWinControl::SetOnExit);
}
template <typename C>
void OnKeyDown(TClassDefinition<C>& c) {
  c.Property("OnKeyDown", &TWinControl::OnKeyDown, &TWinControl::SetOnKeyDown);
}
template <typename C>
void OnKeyPress(TClassDefinition<C>& c) {
  c.Property("OnKeyPress", &TWinControl::OnKeyPress, &TWinControl::SetOnKeyPress);
}
template <typename C>
void OnKeyUp(TClassDefinition<C>& c) {
  c.Property("OnKeyUp", &TWinControl::OnKeyUp, &TWinControl::SetOnKeyUp);
}

}  // namespace publish
