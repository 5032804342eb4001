// The drop list's List property: the one object through which a stored form and an application
// set the look and behaviour of the drop-down list. It keeps almost nothing itself: nearly every
// property reads and writes straight through to the drop list's list box, which lives as long as
// the drop list, dropped or not. Stored as the drop list's List.* sub-properties.
#pragma once

#include "components/kavro_drop_lst/drop_list_types.h"
#include "library/classes/persistent.h"
#include "library/graphics/colors.h"
#include "library/graphics/font.h"
#include "library/stdctrls/stdctrls_types.h"

class TDropListLB;
class TKavroDropList;
class TStringList;

class TDropLBValues : public TPersistent {
  KAVRO_CLASS(TDropLBValues, TPersistent)

 public:
  explicit TDropLBValues(TKavroDropList* ADropList);

  TAlignment Alignment() const;
  void SetAlignment(TAlignment value);
  bool AutoPos() const;
  void SetAutoPos(bool value);
  TBorderStyle BorderStyle() const;
  void SetBorderStyle(TBorderStyle value);
  TColor Color() const;
  void SetColor(TColor value);
  TColor ColorSel() const;
  void SetColorSel(TColor value);
  TColor ColorSelBG() const;
  void SetColorSelBG(TColor value);
  TDropDoOn DoOnClick() const;
  void SetDoOnClick(TDropDoOn value);
  TDropDoOn DoOnReturnKey() const;
  void SetDoOnReturnKey(TDropDoOn value);
  TFont* Font() const;
  void SetFont(TFont* value);
  bool IsFontStored() const { return !ParentFont(); }
  std::string Hint() const;
  void SetHint(const std::string& value);
  // The list box's own item list; assigning copies the strings in one change.
  TStringList* Items() const;
  void SetItems(TStringList* value);
  int DropDownCount() const;
  void SetDropDownCount(int value);
  int ItemHeight() const;
  void SetItemHeight(int value);
  int Left() const { return FLeftOffset; }
  void SetLeft(int value);
  bool ParentFont() const;
  void SetParentFont(bool value);
  TDropAt DropAt() const;
  void SetDropAt(TDropAt value);
  // True exactly when the selected item gets the sunken 3-D frame.
  bool Sel3D() const;
  void SetSel3D(bool value);
  bool ShowHint() const;
  void SetShowHint(bool value);
  bool Sorted() const;
  void SetSorted(bool value);
  int Top() const { return FTopOffset; }
  void SetTop(int value);
  int Width() const;
  void SetWidth(int value);

  // Another settings object's values; the drop list keeps its own object.
  void Assign(TPersistent* source) override;
  TPersistent* GetOwner() override;

 private:
  static void DefineClass(TClassDefinition<TDropLBValues>& c);

  TDropListLB* FListBox;
  TKavroDropList* FDropList;
  int FLeftOffset = 0;
  int FTopOffset = 0;
};
