// Multi-line edits. A vertical scroll bar stays shown, disabled, while the text fits. Lines reads and writes the text
// line by line (hard line breaks; blanks at the ends of lines are kept), so it lives in the window while there is one
// and in the kept text otherwise, and survives the window being made again. Without WordWrap the text scrolls sideways;
// WantReturns and WantTabs say whether Return and Tab type into the memo or go to the form.
//
// TCustomMemo publishes nothing; TMemo publishes the classic set.
#pragma once

#include <memory>

#include "library/classes/strings.h"
#include "library/stdctrls/custom_edit.h"
#include "library/stdctrls/stdctrls_types.h"

class TCustomMemo : public TCustomEdit {
  KAVRO_CLASS(TCustomMemo, TCustomEdit)
  KAVRO_MESSAGES(TCustomMemo)

 public:
  explicit TCustomMemo(TComponent* AOwner);
  ~TCustomMemo() override;

  TStrings* Lines() const { return FLines.get(); }
  void SetLines(TStrings* value);
  TAlignment Alignment() const { return FAlignment; }
  void SetAlignment(TAlignment value);
  TScrollStyle ScrollBars() const { return FScrollBars; }
  void SetScrollBars(TScrollStyle value);
  bool WordWrap() const { return FWordWrap; }
  void SetWordWrap(bool value);
  bool WantReturns() const { return FWantReturns; }
  void SetWantReturns(bool value) { FWantReturns = value; }
  bool WantTabs() const { return FWantTabs; }
  void SetWantTabs(bool value) { FWantTabs = value; }

 protected:
  void CreateParams(TCreateParams& Params) override;
  void CreateWnd() override;
  void KeyPress(char32_t& Key) override;

 private:
  bool WantsVerticalBar() const { return FScrollBars == ssVertical || FScrollBars == ssBoth; }
  // Puts back the vertical bar the edit hides when nothing is to scroll, disabled.
  void KeepVerticalBar();

  void WMGetDlgCode(TMessage& Message);
  void WMNCCalcSize(TMessage& Message);

  std::unique_ptr<TStrings> FLines;
  TAlignment FAlignment = taLeftJustify;
  TScrollStyle FScrollBars = ssNone;
  bool FWordWrap = true;
  bool FWantReturns = true;
  bool FWantTabs = false;
};

class TMemo : public TCustomMemo {
  KAVRO_CLASS(TMemo, TCustomMemo)

 public:
  using TCustomMemo::TCustomMemo;

 private:
  static void DefineClass(TClassDefinition<TMemo>& c);
};
