// Labels: text drawn by the parent on the label's bounds, with a mnemonic ('&') that focuses
// FocusControl. With AutoSize the bounds follow the text (with WordWrap only the height does).
//
// TCustomLabel publishes nothing; TLabel publishes the classic set.
#pragma once

#include "library/controls/graphic_control.h"
#include "library/controls/win_control.h"
#include "library/stdctrls/stdctrls_types.h"

class TCustomLabel : public TGraphicControl {
  KAVRO_CLASS(TCustomLabel, TGraphicControl)
  KAVRO_MESSAGES(TCustomLabel)

 public:
  explicit TCustomLabel(TComponent* AOwner);

  TAlignment Alignment() const { return FAlignment; }
  void SetAlignment(TAlignment value);
  TTextLayout Layout() const { return FLayout; }
  void SetLayout(TTextLayout value);
  bool AutoSize() const { return FAutoSize; }
  void SetAutoSize(bool value);
  bool WordWrap() const { return FWordWrap; }
  void SetWordWrap(bool value);
  // Only the text is drawn; what is behind the label shows through.
  bool Transparent() const { return !FControlStyle.Contains(csOpaque); }
  void SetTransparent(bool value);
  bool ShowAccelChar() const { return FShowAccelChar; }
  void SetShowAccelChar(bool value);
  TWinControl* FocusControl() const { return FFocusControl; }
  void SetFocusControl(TWinControl* value);

  void Loaded() override;

 protected:
  void Paint() override;
  // DrawText on Canvas with the label's font; embossed when disabled. With DT_CALCRECT only
  // measures, into Rect.
  virtual void DoDrawText(TRect& Rect, UINT Flags);
  // Sizes the label to its text while AutoSize is on.
  virtual void AdjustBounds();
  // Scaled bounds, then the size of the text in the scaled font (which may round to the same).
  void ChangeScale(int M, int D) override;
  void Notification(TComponent* AComponent, TOperation Operation) override;

 private:
  UINT DrawFlags() const;

  void CMTextChanged(TMessage& Message);
  void CMFontChanged(TMessage& Message);
  void CMDialogChar(TMessage& Message);

  TAlignment FAlignment = taLeftJustify;
  TTextLayout FLayout = tlTop;
  bool FAutoSize = true;
  bool FWordWrap = false;
  bool FShowAccelChar = true;
  TWinControl* FFocusControl = nullptr;
};

class TLabel : public TCustomLabel {
  KAVRO_CLASS(TLabel, TCustomLabel)

 public:
  using TCustomLabel::TCustomLabel;

 private:
  static void DefineClass(TClassDefinition<TLabel>& c);
};
