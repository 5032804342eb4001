/*
 * Registers TForm and ties each name a form description may use to a getter and a setter, so that
 * stored values pass through the same accessors as calls from code. DefineClass builds only this
 * table; the state itself sits in TCustomForm and its bases. The defaults given for the border,
 * style, key preview and position repeat the initial values of the TCustomForm fields, and the two
 * must change together.
 */
#include "library/forms/form.h"

#include "library/classes/class_definition.h"
#include "library/controls/control_publishing.h"

KAVRO_IMPLEMENT_CLASS(TForm)

void TForm::DefineClass(TClassDefinition<TForm>& c) {
  // The window's size follows from the client size, which is stored instead.
  c.Property("Width", &TControl::Width, &TControl::SetWidth).NotStored();
  c.Property("Height", &TControl::Height, &TControl::SetHeight).NotStored();
  // While the form is loading, the setter accepts a control that cannot take the focus yet, but
  // one that belongs to another form still raises.
  c.Property("ActiveControl", &TCustomForm::ActiveControl, &TCustomForm::SetActiveControl);
  c.Property("BorderIcons", &TCustomForm::BorderIcons, &TCustomForm::SetBorderIcons)
      .Default(TBorderIcons{biSystemMenu, biMinimize, biMaximize});
  c.Property("BorderStyle", &TCustomForm::BorderStyle, &TCustomForm::SetBorderStyle).Default(bsSizeable);
  publish::Caption(c);
  c.Property("ClientHeight", &TCustomForm::ClientHeight, &TCustomForm::SetClientHeight).AlwaysStored();
  c.Property("ClientWidth", &TCustomForm::ClientWidth, &TCustomForm::SetClientWidth).AlwaysStored();
  publish::Color(c, clBtnFace);
  c.Property("Ctl3D", &TWinControl::Ctl3D, &TWinControl::SetCtl3D).Default(true);
  publish::Enabled(c);
  publish::ParentFont(c, false);
  publish::Font(c);
  c.Property("FormStyle", &TCustomForm::FormStyle, &TCustomForm::SetFormStyle).Default(fsNormal);
  c.Property("KeyPreview", &TCustomForm::KeyPreview, &TCustomForm::SetKeyPreview).Default(false);
  publish::PopupMenu(c);
  c.Property("Position", &TCustomForm::Position, &TCustomForm::SetPosition).Default(poDesigned);
  publish::ShowHint(c);
  // A description that stores true shows the form once loaded, and ShowModal then refuses it until
  // it is hidden.
  publish::Visible(c, false);
  c.Property("OnActivate", &TCustomForm::OnActivate, &TCustomForm::SetOnActivate);
  publish::OnClick(c);
  c.Property("OnClose", &TCustomForm::OnClose, &TCustomForm::SetOnClose);
  c.Property("OnCloseQuery", &TCustomForm::OnCloseQuery, &TCustomForm::SetOnCloseQuery);
  c.Property("OnCreate", &TCustomForm::OnCreate, &TCustomForm::SetOnCreate);
  publish::OnDblClick(c);
  c.Property("OnDestroy", &TCustomForm::OnDestroy, &TCustomForm::SetOnDestroy);
  c.Property("OnDeactivate", &TCustomForm::OnDeactivate, &TCustomForm::SetOnDeactivate);
  publish::OnDragDrop(c);
  publish::OnDragOver(c);
  c.Property("OnHide", &TCustomForm::OnHide, &TCustomForm::SetOnHide);
  publish::OnKeyDown(c);
  publish::OnKeyPress(c);
  publish::OnKeyUp(c);
  publish::OnMouseDown(c);
  publish::OnMouseMove(c);
  publish::OnMouseUp(c);
  c.Property("OnPaint", &TCustomForm::OnPaint, &TCustomForm::SetOnPaint);
  publish::OnResize(c);
  c.Property("OnShow", &TCustomForm::OnShow, &TCustomForm::SetOnShow);
  // Stored even when it is 96, the initial value, because a reader on another screen needs the
  // design resolution to scale from.
  c.Property("PixelsPerInch", &TCustomForm::PixelsPerInch, &TCustomForm::SetPixelsPerInch).AlwaysStored();
  c.Property("TextHeight", &TCustomForm::TextHeight, &TCustomForm::SetTextHeight).AlwaysStored();
}
