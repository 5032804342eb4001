// The edit control of the library over the platform's "Edit" window: text, selection in code
// points, clipboard and undo, and the settings that shape the window (border, case, password,
// read-only, length limit). Every setting is stored here and given to each new window, so the
// edit works before it has a window and keeps its text, selection and settings when the window is
// made again. With AutoSize the height follows the font.
//
// TCustomEdit publishes nothing; TEdit and the pack's edits publish the properties they want with
// the publish::edit helpers at the end of this file.
#pragma once

#include <string>

#include "library/classes/class_definition.h"
#include "library/classes/enum_info.h"
#include "library/controls/win_control.h"

enum TEditCharCase { ecNormal, ecUpperCase, ecLowerCase };
KAVRO_ENUM_NAMES(TEditCharCase, "ecNormal", "ecUpperCase", "ecLowerCase")

class TCustomEdit : public TWinControl {
  KAVRO_CLASS(TCustomEdit, TWinControl)
  KAVRO_MESSAGES(TCustomEdit)

 public:
  explicit TCustomEdit(TComponent* AOwner);

  // Selects all the text when the edit is entered with the keyboard focus (single-line only).
  bool AutoSelect() const { return FAutoSelect; }
  void SetAutoSelect(bool value) { FAutoSelect = value; }
  // The height follows the font: its height plus the border's.
  bool AutoSize() const { return FAutoSize; }
  void SetAutoSize(bool value);
  TBorderStyle BorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TBorderStyle value);
  TEditCharCase CharCase() const { return FCharCase; }
  void SetCharCase(TEditCharCase value);
  bool HideSelection() const { return FHideSelection; }
  void SetHideSelection(bool value);
  // In code points; 0 for no limit.
  int MaxLength() const { return FMaxLength; }
  void SetMaxLength(int value);
  bool Modified();
  void SetModified(bool value);
  bool OEMConvert() const { return FOEMConvert; }
  void SetOEMConvert(bool value);
  // Shown in place of every character; 0 shows the text.
  char32_t PasswordChar() const { return FPasswordChar; }
  void SetPasswordChar(char32_t value);
  bool ReadOnly() const { return FReadOnly; }
  void SetReadOnly(bool value);

  // In code points. A negative length selects backwards from SelStart.
  int SelStart();
  void SetSelStart(int value);
  int SelLength();
  void SetSelLength(int value);
  std::string SelText();
  // Replaces the selection.
  void SetSelText(const std::string& value);
  void SelectAll();
  void ClearSelection();
  void Clear();
  void CopyToClipboard();
  void CutToClipboard();
  void PasteFromClipboard();
  bool CanUndo();
  void Undo();
  void ClearUndo();

  const TNotifyEvent& OnChange() const { return FOnChange; }
  void SetOnChange(TNotifyEvent value) { FOnChange = value; }

 protected:
  void CreateParams(TCreateParams& Params) override;
  void CreateWnd() override;
  void DestroyWnd() override;
  // The text changed (not while the window is made or the edit is loaded): OnChange.
  virtual void Change();

 private:
  // Sets csFixedHeight and the height while AutoSize applies.
  void UpdateHeight();
  void AdjustHeight();

  void CMEnter(TMessage& Message);
  void CMFontChanged(TMessage& Message);
  void CMCtl3DChanged(TMessage& Message);
  void CNCommand(TMessage& Message);
  void WMSetFont(TMessage& Message);

  int FMaxLength = 0;
  TBorderStyle FBorderStyle = bsSingle;
  char32_t FPasswordChar = 0;
  bool FReadOnly = false;
  bool FAutoSize = true;
  bool FAutoSelect = true;
  bool FHideSelection = true;
  bool FOEMConvert = false;
  TEditCharCase FCharCase = ecNormal;
  bool FCreating = false;
  // What only the window holds, kept while there is none.
  bool FModified = false;
  int FSavedSelStart = 0;
  int FSavedSelEnd = 0;
  TNotifyEvent FOnChange;
};

// publish::edit::AutoSelect(c) and so on, with the classic stored defaults.
namespace publish::edit {

template <typename C>
void AutoSelect(TClassDefinition<C>& c) {
  c.Property("AutoSelect", &TCustomEdit::AutoSelect, &TCustomEdit::SetAutoSelect).Default(true);
}
template <typename C>
void AutoSize(TClassDefinition<C>& c) {
  c.Property("AutoSize", &TCustomEdit::AutoSize, &TCustomEdit::SetAutoSize).Default(true);
}
template <typename C>
void BorderStyle(TClassDefinition<C>& c) {
  c.Property("BorderStyle", &TCustomEdit::BorderStyle, &TCustomEdit::SetBorderStyle).Default(bsSingle);
}
template <typename C>
void CharCase(TClassDefinition<C>& c) {
  c.Property("CharCase", &TCustomEdit::CharCase, &TCustomEdit::SetCharCase).Default(ecNormal);
}
template <typename C>
void HideSelection(TClassDefinition<C>& c) {
  c.Property("HideSelection", &TCustomEdit::HideSelection, &TCustomEdit::SetHideSelection).Default(true);
}
template <typename C>
void MaxLength(TClassDefinition<C>& c) {
  c.Property("MaxLength", &TCustomEdit::MaxLength, &TCustomEdit::SetMaxLength).Default(0);
}
template <typename C>
void OEMConvert(TClassDefinition<C>& c) {
  c.Property("OEMConvert", &TCustomEdit::OEMConvert, &TCustomEdit::SetOEMConvert).Default(false);
}
template <typename C>
void PasswordChar(TClassDefinition<C>& c) {
  c.Property("PasswordChar", &TCustomEdit::PasswordChar, &TCustomEdit::SetPasswordChar).Default(U'\0');
}
template <typename C>
void ReadOnly(TClassDefinition<C>& c) {
  c.Property("ReadOnly", &TCustomEdit::ReadOnly, &TCustomEdit::SetReadOnly).Default(false);
}
template <typename C>
void OnChange(TClassDefinition<C>& c) {
  c.Property("OnChange", &TCustomEdit::OnChange, &TCustomEdit::SetOnChange);
}

}  // namespace publish::edit
