/*
 * Combines an edit control with a drop-down list box and the settings object published as List.
 * The drop list owns both: the settings hold plain pointers to the list box and to the drop list,
 * which fixes the order of construction and destruction. The style decides whether the edit window
 * accepts typing, and that state is applied twice, in CreateWnd for a new window and in WriteStyle
 * for an existing one. DefineClass at the end publishes this class's own properties along with
 * those chosen from its base classes.
 */
#include "components/kavro_drop_lst/drop_list.h"

#include "library/classes/class_definition.h"
#include "library/classes/mul_div.h"
#include "library/controls/control_guard.h"
#include "library/controls/control_publishing.h"
#include "library/stdctrls/custom_edit.h"
#include "platform/controls/edit/edit.h"

KAVRO_IMPLEMENT_CLASS(TKavroDropList)

void TKavroDropList::MessageMap(TMessageMap<TKavroDropList>& m) {
  m.Handle(CM_ENTER, &TKavroDropList::CMEnter);
  m.Handle(CM_EXIT, &TKavroDropList::CMExit);
  m.Handle(WM_SETFOCUS, &TKavroDropList::WMSetFocus);
  m.Handle(WM_KILLFOCUS, &TKavroDropList::WMKillFocus);
  m.Handle(WM_LBUTTONDOWN, &TKavroDropList::WMLButtonDown);
  m.Handle(WM_LBUTTONDBLCLK, &TKavroDropList::WMLButtonDblClk);
}

TKavroDropList::TKavroDropList(TComponent* AOwner) : TKavroCustomDropEdit(AOwner) {
  // The list box first: the settings write through to it from their constructor on.
  FListBox = std::make_unique<TDropListLB>(this);
  FList = std::make_unique<TDropLBValues>(this);
  // Connected last: the settings' constructor has already written AutoPos and other values to the
  // list box, and with no handler set those writes could not reach SyncListToText before FList was
  // in place.
  FListBox->SetOnAutoPos(TMethodPtr<void()>(this, &TKavroDropList::SyncListToText));
}

TKavroDropList::~TKavroDropList() {
  // The form is closed while the list box and settings still exist. The settings then go before
  // the list box they point to.
  CloseForm();
  FList.reset();
  FListBox.reset();
}

// A value that fails the check is dropped without an error and the previous setting stays.
void TKavroDropList::SetDoOnReturnKey(TDropDoOnReturnKey value) {
  if (IsDropDoOnReturnKey(value)) FDoOnReturnKey = value;
}

// Copies the values into the existing object, so pointers to List stay valid and the caller keeps
// its own. Null and the object itself are ignored.
void TKavroDropList::SetList(TDropLBValues* value) {
  if (value && value != FList.get()) FList->Assign(value);
}

void TKavroDropList::SetText(const std::string& value) {
  // The class library's SetText sends nothing when the text is already the value.
  TCustomEdit::SetText(value);
}

// Switching on only sets the flag. Switching off also removes a filter already in effect, and the
// list is refitted afterwards so that it is sized for the full set of rows.
void TKavroDropList::SetFilterList(bool value) {
  FFilterList = value;
  if (value || !FListBox->RowFiltered()) return;
  FListBox->ClearRowFilter();
  FListBox->FitToRows();
}

// --- Window and style --------------------------------------------------------------------------

void TKavroDropList::CreateWnd() {
  // Creating the window can run code that destroys this control. The guard is set up before the
  // base call, and no member is touched until it reports the control alive and the handle still
  // exists.
  TControlGuard guard(this);
  TKavroCustomDropEdit::CreateWnd();
  if (!guard.Alive() || !HandleAllocated()) return;
  // The dlsDropDownList style makes the window read-only whatever ReadOnly() says. The message
  // goes to the window alone, so the property keeps the application's own value. With the other
  // style and ReadOnly() true, the state the base class left is kept.
  if (FStyle == dlsDropDownList) {
    SendMessage(Handle(), EM_SETREADONLY, 1, 0);
  } else if (!ReadOnly()) {
    SendMessage(Handle(), EM_SETREADONLY, 0, 0);
  }
}

void TKavroDropList::WriteStyle(TDropListStyle Value) {
  if (Value == FStyle) return;
  FStyle = Value;
  if (Value == dlsDropDown) {
    SetCursor(crIBeam);
    // Typing is allowed again only if the application has not set ReadOnly itself. Without a
    // window nothing is sent, and CreateWnd applies the style later.
    if (!ReadOnly() && HandleAllocated()) SendMessage(Handle(), EM_SETREADONLY, 0, 0);
  } else {
    SetCaretAtEnd(false);
    SetCursor(crArrow);
    if (HandleAllocated()) SendMessage(Handle(), EM_SETREADONLY, 1, 0);
  }
}

void TKavroDropList::ChangeScale(int M, int D) {
  TKavroCustomDropEdit::ChangeScale(M, D);
  TDropListLB* list = FListBox.get();
  // With no parent to pass scaling on to it, the list box has its bounds scaled here, and its font
  // too unless that follows the parent.
  if (!list->Parent()) {
    list->SetBounds(MulDiv(list->Left(), M, D), MulDiv(list->Top(), M, D), MulDiv(list->Width(), M, D),
                    MulDiv(list->Height(), M, D));
    if (!list->ParentFont()) list->Font()->SetHeight(MulDiv(list->Font()->Height(), M, D));
  }
  list->SetItemHeight(MulDiv(list->ItemHeight(), M, D));
  // The list's offsets and width are pixels of the form too; they take effect at the next drop.
  const int width = FList->Width();
  // The width was read first because it is the distance between the edges, and SetLeft writes the
  // left one. Scaling by 120/96 takes an offset of 20 to 25 and a width of 160 to 200. SetWidth
  // comes after SetLeft so that the right edge is counted from the new left.
  FList->SetLeft(MulDiv(FList->Left(), M, D));
  FList->SetTop(MulDiv(FList->Top(), M, D));
  FList->SetWidth(MulDiv(width, M, D));
}

// --- Publishing --------------------------------------------------------------------------------

void TKavroDropList::DefineClass(TClassDefinition<TKavroDropList>& c) {
  using L = TKavroDropList;
  using E = TKavroCustomDropEdit;
  c.Property("AutoExpand", &L::AutoExpand, &L::SetAutoExpand).Default(true);
  c.Property("AutoExpChar", &L::AutoExpChar, &L::SetAutoExpChar).Default(U'\0');
  c.Property("DoOnReturnKey", &L::DoOnReturnKey, &L::SetDoOnReturnKey).Default(doDefault);
  c.Property("IgnoreArrowKeys", &L::IgnoreArrowKeys, &L::SetIgnoreArrowKeys).Default(false);
  c.Property("LimitToList", &L::LimitToList, &L::SetLimitToList).Default(true);
  c.Property("List", &L::List, &L::SetList);
  // Read through TControl but written through this class's own SetText, so loading a form takes
  // the same path as code that sets the text.
  c.Property("Text", &TControl::Text, &L::SetText).AlwaysStored();
  c.Property("Style", &L::Style, &L::SetStyle).AlwaysStored();
  c.Property("OnChange", &L::OnChange, &L::SetOnChange);
  c.Property("OnDblClick", &L::OnDblClick, &L::SetOnDblClick);
  c.Property("OnExit", &L::OnExit, &L::SetOnExit);
  c.Property("OnNotInList", &L::OnNotInList, &L::SetOnNotInList);
  c.Property("OnAutoExpand", &L::OnAutoExpand, &L::SetOnAutoExpand);
  c.Property("OnDrawListItem", &L::OnDrawListItem, &L::SetOnDrawListItem);
  c.Property("OnListClick", &L::OnListClick, &L::SetOnListClick);
  c.Property("OnListMouseMove", &L::OnListMouseMove, &L::SetOnListMouseMove);
  c.Property("OnSetFieldValue", &L::OnSetFieldValue, &L::SetOnSetFieldValue);
  publish::Align(c);
  publish::drop_edit::Settings(c);
  publish::edit::AutoSelect(c);
  publish::edit::AutoSize(c);
  publish::edit::BorderStyle(c);
  publish::edit::CharCase(c);
  publish::Color(c);
  publish::Ctl3D(c);
  publish::DragCursor(c);
  publish::DragMode(c);
  publish::Font(c);
  publish::edit::MaxLength(c);
  publish::edit::OEMConvert(c);
  publish::ParentColor(c, false);
  publish::ParentCtl3D(c);
  publish::ParentFont(c);
  publish::ParentShowHint(c);
  publish::PopupMenu(c);
  publish::ShowHint(c);
  publish::TabOrder(c);
  publish::TabStop(c, true);
  publish::Visible(c);
  // Accessors named through E are those of the drop-edit base, published here under this class.
  c.Property("OnButtonClick", &E::OnButtonClick, &E::SetOnButtonClick);
  c.Property("OnButtonRClick", &E::OnButtonRClick, &E::SetOnButtonRClick);
  publish::OnClick(c);
  publish::OnDragDrop(c);
  publish::OnDragOver(c);
  publish::OnStartDrag(c);
  publish::OnEndDrag(c);
  publish::OnEnter(c);
  c.Property("OnFormShow", &E::OnFormShow, &E::SetOnFormShow);
  c.Property("OnFormClose", &E::OnFormClose, &E::SetOnFormClose);
  publish::OnKeyDown(c);
  publish::OnKeyPress(c);
  publish::OnKeyUp(c);
  publish::OnMouseDown(c);
  publish::OnMouseMove(c);
  publish::OnMouseUp(c);
  c.Property("TextHint", &E::TextHint, &E::SetTextHint).Default(std::string());
  c.Property("KeepTypedCase", &L::KeepTypedCase, &L::SetKeepTypedCase).Default(false);
  c.Property("FilterList", &L::FilterList, &L::SetFilterList).Default(false);
}
