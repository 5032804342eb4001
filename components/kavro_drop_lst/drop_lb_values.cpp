/*
 * Turns the settings of a drop-down list into one object that can be stored, copied and edited as
 * a unit. DefineClass ties each published name to a getter and setter, and almost all of those
 * forward to the list box, so a change takes effect there without a separate apply step. The
 * constructor and Assign go through the same setters as everyone else. Only the left and top
 * offsets are also kept here. Both pointers are plain, so the list box must exist before this
 * object is built and must outlive it.
 */
#include "components/kavro_drop_lst/drop_lb_values.h"

#include "components/kavro_drop_lst/drop_list.h"
#include "library/classes/class_definition.h"
#include "library/classes/string_list.h"

KAVRO_IMPLEMENT_CLASS(TDropLBValues)

TDropLBValues::TDropLBValues(TKavroDropList* ADropList) : FListBox(ADropList->ListBox()), FDropList(ADropList) {
  // These calls already write to the list box, and their values agree with the defaults declared
  // in DefineClass. Change both places together: a property equal to its declared default need not
  // be stored, so a form would otherwise load with a different value than it was saved with.
  SetAutoPos(true);
  SetDoOnClick(doDefault);
  SetDoOnReturnKey(doDefault);
  SetParentFont(true);
  SetSel3D(true);
  SetShowHint(false);
  SetSorted(false);
  // The drop list's width before anything sized it.
  SetWidth(ADropList->Width());
}

void TDropLBValues::DefineClass(TClassDefinition<TDropLBValues>& c) {
  using V = TDropLBValues;
  // The three colour properties refer to their identifiers by the name "TColor", so the
  // registration comes first.
  RegisterColorIdents();
  c.Property("Alignment", &V::Alignment, &V::SetAlignment).Default(taLeftJustify);
  c.Property("AutoPos", &V::AutoPos, &V::SetAutoPos).Default(true);
  c.Property("BorderStyle", &V::BorderStyle, &V::SetBorderStyle).Default(bsSingle);
  c.Property("Color", &V::Color, &V::SetColor).Idents("TColor").AlwaysStored();
  c.Property("ColorSel", &V::ColorSel, &V::SetColorSel).Idents("TColor").AlwaysStored();
  c.Property("ColorSelBG", &V::ColorSelBG, &V::SetColorSelBG).Idents("TColor").AlwaysStored();
  c.Property("DoOnClick", &V::DoOnClick, &V::SetDoOnClick).Default(doDefault);
  c.Property("DoOnReturnKey", &V::DoOnReturnKey, &V::SetDoOnReturnKey).Default(doDefault);
  // Stored only while ParentFont is false; a font taken from the parent does not belong in the
  // form.
  c.Property("Font", &V::Font, &V::SetFont).Stored(&V::IsFontStored);
  c.Property("Hint", &V::Hint, &V::SetHint);
  c.Property("Items", &V::Items, &V::SetItems);
  c.Property("DropDownCount", &V::DropDownCount, &V::SetDropDownCount).Default(8);
  c.Property("ItemHeight", &V::ItemHeight, &V::SetItemHeight).Default(16);
  c.Property("Left", &V::Left, &V::SetLeft).Default(0);
  c.Property("ParentFont", &V::ParentFont, &V::SetParentFont).Default(true);
  c.Property("DropAt", &V::DropAt, &V::SetDropAt).Default(daBelow);
  c.Property("Sel3D", &V::Sel3D, &V::SetSel3D).Default(true);
  c.Property("ShowHint", &V::ShowHint, &V::SetShowHint).Default(false);
  c.Property("Sorted", &V::Sorted, &V::SetSorted).Default(false);
  c.Property("Top", &V::Top, &V::SetTop).Default(0);
  // There is no fixed default to compare with, since the starting width is copied from the drop
  // list.
  c.Property("Width", &V::Width, &V::SetWidth).AlwaysStored();
}

TPersistent* TDropLBValues::GetOwner() {
  return FDropList;
}

// A null source or one of another class fails the cast and goes to the base class. Assigning an
// object to itself changes nothing.
void TDropLBValues::Assign(TPersistent* source) {
  auto* other = dynamic_cast<TDropLBValues*>(source);
  if (!other) {
    TPersistent::Assign(source);
    return;
  }
  if (other == this) return;
  SetAlignment(other->Alignment());
  SetAutoPos(other->AutoPos());
  SetBorderStyle(other->BorderStyle());
  SetColor(other->Color());
  SetColorSel(other->ColorSel());
  SetColorSelBG(other->ColorSelBG());
  SetDoOnClick(other->DoOnClick());
  SetDoOnReturnKey(other->DoOnReturnKey());
  // An inherited font is not copied, because it belongs to the source's parent. SetParentFont
  // comes later, so the source's flag has the last word whatever the font change did to it.
  if (!other->ParentFont()) SetFont(other->Font());
  SetHint(other->Hint());
  SetItems(other->Items());
  SetDropDownCount(other->DropDownCount());
  SetItemHeight(other->ItemHeight());
  SetLeft(other->Left());
  SetParentFont(other->ParentFont());
  SetDropAt(other->DropAt());
  SetSel3D(other->Sel3D());
  SetShowHint(other->ShowHint());
  SetSorted(other->Sorted());
  SetTop(other->Top());
  // Must follow SetLeft, because SetWidth places the right edge relative to the current left edge.
  SetWidth(other->Width());
}

TAlignment TDropLBValues::Alignment() const {
  return FListBox->Alignment();
}
void TDropLBValues::SetAlignment(TAlignment value) {
  FListBox->SetAlignment(value);
}

bool TDropLBValues::AutoPos() const {
  return FListBox->AutoPos();
}
void TDropLBValues::SetAutoPos(bool value) {
  FListBox->SetAutoPos(value);
}

TBorderStyle TDropLBValues::BorderStyle() const {
  return FListBox->BorderStyle();
}
void TDropLBValues::SetBorderStyle(TBorderStyle value) {
  FListBox->SetBorderStyle(value);
}

TColor TDropLBValues::Color() const {
  return FListBox->Color();
}
void TDropLBValues::SetColor(TColor value) {
  FListBox->SetColor(value);
}

TColor TDropLBValues::ColorSel() const {
  return FListBox->ColorSel();
}
void TDropLBValues::SetColorSel(TColor value) {
  FListBox->SetColorSel(value);
}

TColor TDropLBValues::ColorSelBG() const {
  return FListBox->ColorSelBG();
}
void TDropLBValues::SetColorSelBG(TColor value) {
  FListBox->SetColorSelBG(value);
}

TDropDoOn TDropLBValues::DoOnClick() const {
  return FListBox->DoOnClick();
}
void TDropLBValues::SetDoOnClick(TDropDoOn value) {
  FListBox->SetDoOnClick(value);
}

TDropDoOn TDropLBValues::DoOnReturnKey() const {
  return FListBox->DoOnReturnKey();
}
void TDropLBValues::SetDoOnReturnKey(TDropDoOn value) {
  FListBox->SetDoOnReturnKey(value);
}

TFont* TDropLBValues::Font() const {
  return FListBox->Font();
}
// Copies the contents into the list box's own font, so the caller keeps its object. Null and that
// same font are ignored.
void TDropLBValues::SetFont(TFont* value) {
  if (value && value != FListBox->Font()) FListBox->Font()->Assign(value);
}

std::string TDropLBValues::Hint() const {
  return FListBox->Hint();
}
void TDropLBValues::SetHint(const std::string& value) {
  FListBox->SetHint(value);
}

TStringList* TDropLBValues::Items() const {
  return FListBox->ItemList();
}
// Null is ignored and does not clear the list; to empty it, assign an empty list.
void TDropLBValues::SetItems(TStringList* value) {
  if (value && value != FListBox->ItemList()) FListBox->ItemList()->Assign(value);
}

int TDropLBValues::DropDownCount() const {
  return FListBox->DropRows();
}
void TDropLBValues::SetDropDownCount(int value) {
  FListBox->SetDropRows(value);
}

int TDropLBValues::ItemHeight() const {
  return FListBox->ItemHeight();
}
void TDropLBValues::SetItemHeight(int value) {
  FListBox->SetItemHeight(value);
}

// Left() returns the copy kept here, so a later change to the drop rectangle by other code does
// not alter the offset that is reported or stored. SetTop works the same way.
void TDropLBValues::SetLeft(int value) {
  FLeftOffset = value;
  FListBox->SetDropRectLeft(value);
}

bool TDropLBValues::ParentFont() const {
  return FListBox->ParentFont();
}
void TDropLBValues::SetParentFont(bool value) {
  FListBox->SetParentFont(value);
}

TDropAt TDropLBValues::DropAt() const {
  return FListBox->DropAt();
}
void TDropLBValues::SetDropAt(TDropAt value) {
  FListBox->SetDropAt(value);
}

bool TDropLBValues::Sel3D() const {
  return FListBox->SelFrame() == sf3D;
}
// Only two frames can be expressed here. Any frame other than sf3D reads as false, so Assign gives
// the target sfNone in that case.
void TDropLBValues::SetSel3D(bool value) {
  FListBox->SetSelFrame(value ? sf3D : sfNone);
}

bool TDropLBValues::ShowHint() const {
  return FListBox->ShowHint();
}
void TDropLBValues::SetShowHint(bool value) {
  FListBox->SetShowHint(value);
}

bool TDropLBValues::Sorted() const {
  return FListBox->Sorted();
}
void TDropLBValues::SetSorted(bool value) {
  FListBox->SetSorted(value);
}

void TDropLBValues::SetTop(int value) {
  FTopOffset = value;
  FListBox->SetDropRectTop(value);
}

// Derived from the drop rectangle on each call; no width is kept here.
int TDropLBValues::Width() const {
  return FListBox->DropRect().Right - FListBox->DropRect().Left;
}
// Moves only the right edge: with the left edge at 20, a width of 150 puts it at 170.
void TDropLBValues::SetWidth(int value) {
  FListBox->SetDropRectRight(FListBox->DropRect().Left + value);
}
