// A set of pages (TTabSheet) over the platform's tab control: one tab per page along the top, in
// the control's font, and the active page filling the display area below them. The user switches
// pages by clicking a tab, with the arrow keys on the focused tabs, and with Ctrl+Tab /
// Ctrl+Shift+Tab from anywhere inside the control, and with Alt and a caption's mnemonic. OnChanging may refuse a
// switch by the user; OnChange follows one. Setting ActivePage in code fires neither.
#pragma once

#include <vector>

#include "library/classes/class_definition.h"
#include "library/classes/method_ptr.h"
#include "library/comctrls/tab_sheet.h"
#include "library/controls/win_control.h"

using TTabChangingEvent = TMethodPtr<void(TObject* Sender, bool& AllowChange)>;

class TPageControl : public TWinControl {
  KAVRO_CLASS(TPageControl, TWinControl)
  KAVRO_MESSAGES(TPageControl)

 public:
  explicit TPageControl(TComponent* AOwner);
  ~TPageControl() override;

  int PageCount() const { return static_cast<int>(FPages.size()); }
  // Raises EListError "List index out of bounds (%d)".
  TTabSheet* Pages(int index) const;
  TTabSheet* ActivePage() const { return FActivePage; }
  // Raises EInvalidOperation for a sheet of another page control.
  void SetActivePage(TTabSheet* value);
  int ActivePageIndex() const;
  void SetActivePageIndex(int value);
  // The selected tab; -1 when no tab is.
  int TabIndex() const;
  void SetTabIndex(int value);
  // The page after (or before) `CurPage`, wrapping round; only pages with tabs when asked.
  TTabSheet* FindNextPage(TTabSheet* CurPage, bool GoForward, bool CheckTabVisible) const;
  // What Ctrl+Tab does: the next page with a tab, if OnChanging agrees, then OnChange.
  void SelectNextPage(bool GoForward);

  const TNotifyEvent& OnChange() const { return FOnChange; }
  void SetOnChange(TNotifyEvent value) { FOnChange = value; }
  const TTabChangingEvent& OnChanging() const { return FOnChanging; }
  void SetOnChanging(TTabChangingEvent value) { FOnChanging = value; }

  // The pages in page order, then any other children.
  void GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) override;
  void Loaded() override;

 protected:
  void CreateParams(TCreateParams& Params) override;
  void CreateWnd() override;
  // The pages fill the display area inside the tabs and the border.
  void AlignControls(TControl* AControl, TRect& Rect) override;
  virtual bool CanChange();
  virtual void Change();

 private:
  friend class TTabSheet;
  static void DefineClass(TClassDefinition<TPageControl>& c);
  void InsertPage(TTabSheet* Page);
  void RemovePage(TTabSheet* Page);
  void MovePage(TTabSheet* Page, int NewIndex);
  void ChangeActivePage(TTabSheet* Page);
  // Rebuilds the tabs from the pages and selects the active page's.
  void UpdateTabs();
  TTabSheet* PageOfTab(int tabIndex) const;

  void CNNotify(TMessage& Message);
  void CMDialogKey(TMessage& Message);
  void CMDialogChar(TMessage& Message);
  void CMFontChanged(TMessage& Message);

  std::vector<TTabSheet*> FPages;
  TTabSheet* FActivePage = nullptr;
  TNotifyEvent FOnChange;
  TTabChangingEvent FOnChanging;
};
