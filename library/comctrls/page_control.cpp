// The page control keeps its pages in page order; the platform's tab control shows one tab per
// page with a tab, each tab's lParam naming its page. The tabs are rebuilt whenever the pages,
// their captions or their TabVisible change, and the display area the tab control reports for its
// window (TCM_ADJUSTRECT) is where the client-aligned pages go.
#include "library/comctrls/page_control.h"

#include <algorithm>

#include "library/classes/exceptions.h"
#include "library/controls/control_errors.h"
#include "library/controls/control_guard.h"
#include "library/controls/control_publishing.h"
#include "library/menus/mnemonic.h"
#include "platform/controls/tabcontrol/tab_control.h"
#include "platform/text/utf8.h"

KAVRO_IMPLEMENT_CLASS(TPageControl)

namespace {

constexpr int kDefaultWidth = 289;
constexpr int kDefaultHeight = 193;

}  // namespace

void TPageControl::MessageMap(TMessageMap<TPageControl>& m) {
  m.Handle(CN_NOTIFY, &TPageControl::CNNotify);
  m.Handle(CM_DIALOGKEY, &TPageControl::CMDialogKey);
  m.Handle(CM_DIALOGCHAR, &TPageControl::CMDialogChar);
  m.Handle(CM_FONTCHANGED, &TPageControl::CMFontChanged);
}

TPageControl::TPageControl(TComponent* AOwner) : TWinControl(AOwner) {
  FControlStyle = {csAcceptsControls, csDoubleClicks};
  SetBounds(FLeft, FTop, kDefaultWidth, kDefaultHeight);
  SetTabStop(true);
}

TPageControl::~TPageControl() {
  // Marks the control as being destroyed before the pages are let go, so UpdateTabs leaves the
  // window alone from here on.
  TComponent::Destroying();
  // The sheets go with the children; they must not call back into a control half gone.
  for (TTabSheet* page : FPages) page->FPageControl = nullptr;
  FPages.clear();
  FActivePage = nullptr;
}

TTabSheet* TPageControl::Pages(int index) const {
  if (index < 0 || index >= PageCount()) throw EListError(Format("List index out of bounds (%d)", {index}));
  return FPages[static_cast<std::size_t>(index)];
}

// --- Pages -------------------------------------------------------------------------------------

void TPageControl::InsertPage(TTabSheet* Page) {
  // The page joins the list and gets its back pointer before UpdateTabs, which walks the list and
  // asks the active page for its tab index through that pointer.
  FPages.push_back(Page);
  Page->FPageControl = this;
  UpdateTabs();
  // The first page becomes active by itself, but not while a form is being read, when the stored
  // ActivePage makes the choice.
  if (!FActivePage && !ComponentState().Contains(csLoading) && !Reading()) ChangeActivePage(Page);
}

void TPageControl::RemovePage(TTabSheet* Page) {
  const auto it = std::find(FPages.begin(), FPages.end(), Page);
  if (it == FPages.end()) return;
  if (Page == FActivePage && !IsDestroying()) {
    // Searched while the page is still in the list, so the search starts from its place: with A,
    // B, C, removing B activates C and removing C wraps to A. If the page is the only one with a
    // tab, the search comes back to it and no page stays active.
    TTabSheet* next = FindNextPage(Page, true, true);
    ChangeActivePage(next == Page ? nullptr : next);
  }
  // During destruction no successor was chosen, and the pointer must not outlive the page's
  // membership.
  if (Page == FActivePage) FActivePage = nullptr;
  // Looked up again because ChangeActivePage shows and hides controls and moves the focus, and
  // code run by that may change FPages and invalidate the earlier iterator.
  FPages.erase(std::find(FPages.begin(), FPages.end(), Page));
  Page->FPageControl = nullptr;
  if (!IsDestroying()) UpdateTabs();
}

void TPageControl::MovePage(TTabSheet* Page, int NewIndex) {
  const auto it = std::find(FPages.begin(), FPages.end(), Page);
  if (it == FPages.end()) return;
  FPages.erase(it);
  // Clamped after the erase, when PageCount() is one less, so the upper limit means the end. With
  // A, B, C, moving A to 9 clamps to 2 and gives B, C, A.
  NewIndex = std::clamp(NewIndex, 0, PageCount());
  FPages.insert(FPages.begin() + NewIndex, Page);
  UpdateTabs();
}

TTabSheet* TPageControl::FindNextPage(TTabSheet* CurPage, bool GoForward, bool CheckTabVisible) const {
  const int count = PageCount();
  if (count == 0) return nullptr;
  const auto it = std::find(FPages.begin(), FPages.end(), CurPage);
  // For a page not in the list, null included, the start is set so that the first step lands on
  // the first page going forward or the last going back.
  int start = it == FPages.end() ? (GoForward ? count - 1 : 0) : static_cast<int>(it - FPages.begin());
  int i = start;
  // Taking `count` steps examines CurPage itself last, so it is returned when no other page
  // qualifies. From index 2 of 3 going forward the order is 0, 1, 2.
  for (int step = 0; step < count; ++step) {
    i = GoForward ? (i + 1) % count : (i + count - 1) % count;
    TTabSheet* page = FPages[static_cast<std::size_t>(i)];
    if (!CheckTabVisible || page->TabVisible()) return page;
  }
  return nullptr;
}

void TPageControl::SelectNextPage(bool GoForward) {
  TTabSheet* page = FindNextPage(FActivePage, GoForward, true);
  if (!page || page == FActivePage) return;
  TControlGuard guard(this);
  // The OnChanging handler may destroy this control, so the guard is asked before any member is
  // used again.
  if (!CanChange() || !guard.Alive()) return;
  ChangeActivePage(page);
  Change();
}

// Counts only pages with tabs, the inverse of TTabSheet::TabIndex. With A, B without a tab, and C,
// tab 1 is C.
TTabSheet* TPageControl::PageOfTab(int tabIndex) const {
  if (tabIndex < 0) return nullptr;
  int index = 0;
  for (TTabSheet* page : FPages) {
    if (!page->TabVisible()) continue;
    if (index == tabIndex) return page;
    ++index;
  }
  return nullptr;
}

// --- The active page ---------------------------------------------------------------------------

void TPageControl::SetActivePage(TTabSheet* value) {
  if (value && value->PageControl() != this) {
    throw EInvalidOperation(Format("%s is not a page of %s", {value->Name(), Name()}));
  }
  ChangeActivePage(value);
}

int TPageControl::ActivePageIndex() const {
  return FActivePage ? FActivePage->PageIndex() : -1;
}

// A negative index leaves no page active, while one past the end raises from Pages.
void TPageControl::SetActivePageIndex(int value) {
  SetActivePage(value < 0 ? nullptr : Pages(value));
}

int TPageControl::TabIndex() const {
  return FActivePage ? FActivePage->TabIndex() : -1;
}

// An index without a tab is ignored, so -1 does not clear the active page here.
void TPageControl::SetTabIndex(int value) {
  if (TTabSheet* page = PageOfTab(value)) ChangeActivePage(page);
}

// The new page shows before the old one hides, so the area never shows through. A focus inside
// the old page moves to the new one's first control, or to the tabs.
void TPageControl::ChangeActivePage(TTabSheet* Page) {
  if (Page == FActivePage) return;
  TTabSheet* old = FActivePage;
  HWND focus = GetFocus();
  // Noted before anything is shown or hidden, since either can move the focus.
  const bool focusInOld = old && old->HandleAllocated() && focus && IsChild(old->Handle(), focus);
  // Set before the page is shown, so handlers run by that see the new page and TabIndex() below
  // gives its tab.
  FActivePage = Page;
  TControlGuard guard(this);
  if (Page) {
    Page->BringToFront();
    Page->SetVisible(true);
  }
  if (!guard.Alive()) return;
  if (HandleAllocated()) SendMessage(Handle(), TCM_SETCURSEL, static_cast<WPARAM>(TabIndex()), 0);
  if (focusInOld) {
    if (Page && Page->CanFocus()) Page->SelectNext(nullptr, true, true);
    if (!guard.Alive()) return;
    // Reached with the focus still in the old page when the new one could not take it; it has to
    // leave before that page hides.
    if (old->HandleAllocated() && GetFocus() && IsChild(old->Handle(), GetFocus()) && CanFocus()) SetFocus();
  }
  // Compared again because code run by the focus change may have made the old page active once
  // more.
  if (old && old != FActivePage) old->SetVisible(false);
}

bool TPageControl::CanChange() {
  bool allow = true;
  if (FOnChanging) FOnChanging(this, allow);
  return allow;
}

void TPageControl::Change() {
  if (FOnChange) FOnChange(this);
}

// --- The window --------------------------------------------------------------------------------

void TPageControl::CreateParams(TCreateParams& Params) {
  TWinControl::CreateParams(Params);
  RegisterTabControlClass();
  CreateSubClass(Params, WC_TABCONTROL);
}

void TPageControl::CreateWnd() {
  TWinControl::CreateWnd();
  // A new window has no tabs, and calls to UpdateTabs made before it existed did nothing.
  UpdateTabs();
}

void TPageControl::UpdateTabs() {
  if (!HandleAllocated() || IsDestroying()) return;
  HWND hwnd = Handle();
  SendMessage(hwnd, TCM_DELETEALLITEMS, 0, 0);
  int index = 0;
  for (TTabSheet* page : FPages) {
    if (!page->TabVisible()) continue;
    // A local copy, because pszText points into it and it must live until TCM_INSERTITEM returns.
    std::string caption = page->Caption();
    TCITEM item;
    item.mask = TCIF_TEXT | TCIF_PARAM;
    item.pszText = caption.data();
    item.lParam = reinterpret_cast<LPARAM>(page);
    SendMessage(hwnd, TCM_INSERTITEM, static_cast<WPARAM>(index++), reinterpret_cast<LPARAM>(&item));
  }
  // Deleting the tabs lost the selection. An active page without a tab gives -1, which selects
  // none.
  SendMessage(hwnd, TCM_SETCURSEL, static_cast<WPARAM>(TabIndex()), 0);
  // Tabs coming or going can change the display area, so the pages are laid out again.
  Realign();
}

void TPageControl::AlignControls(TControl* AControl, TRect& Rect) {
  // Without a window the tab control's rule for the font gives the same area, so pages placed,
  // read or written before the control shows are where they will show.
  RECT display{Rect.Left, Rect.Top, Rect.Right, Rect.Bottom};
  if (HandleAllocated()) {
    SendMessage(Handle(), TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&display));
  } else {
    display = TabControlDisplayRect(Font()->Handle(), display);
  }
  Rect = TRect(display.left, display.top, std::max(display.left, display.right), std::max(display.top, display.bottom));
  // Hidden pages too, so that every page has the area it will show in.
  for (TTabSheet* page : FPages) {
    if (page->Align() == alClient) page->SetBoundsRect(Rect);
  }
  TWinControl::AlignControls(AControl, Rect);
}

void TPageControl::GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) {
  // A copy, so that a callback changing the pages does not disturb the loop; it also keeps the
  // pages from being reported twice below.
  const std::vector<TTabSheet*> pages = FPages;
  for (TTabSheet* page : pages) {
    if (page->Owner() == root) proc(page);
  }
  for (TControl* control : ControlList()) {
    if (control->Owner() == root && std::find(pages.begin(), pages.end(), control) == pages.end()) proc(control);
  }
}

void TPageControl::Loaded() {
  TWinControl::Loaded();
  UpdateTabs();
}

void TPageControl::CNNotify(TMessage& Message) {
  const auto* header = reinterpret_cast<const NMHDR*>(Message.LParam);
  if (header == nullptr) return;
  if (header->code == TCN_SELCHANGING) {
    // A nonzero result tells the tab control to keep its present tab.
    Message.Result = CanChange() ? 0 : 1;
  } else if (header->code == TCN_SELCHANGE) {
    TControlGuard guard(this);
    // By this notification the tab control has already moved its selection, so the new tab is read
    // back from it.
    ChangeActivePage(PageOfTab(static_cast<int>(SendMessage(Handle(), TCM_GETCURSEL, 0, 0))));
    if (guard.Alive()) Change();
  }
}

// The tabs' height follows the font, and the pages stay below them.
void TPageControl::CMFontChanged(TMessage& Message) {
  Inherited(Message);
  Realign();
}

// Ctrl+Tab and Ctrl+Shift+Tab switch pages while the focus is anywhere inside the control.
void TPageControl::CMDialogKey(TMessage& Message) {
  // GetKeyState is negative while the key is held down.
  if (Message.WParam == VK_TAB && GetKeyState(VK_CONTROL) < 0 && HandleAllocated() &&
      (Focused() || IsChild(Handle(), GetFocus()))) {
    SelectNextPage(GetKeyState(VK_SHIFT) >= 0);
    Message.Result = 1;
    return;
  }
  Inherited(Message);
}

// Alt with a tab's mnemonic switches to its page and focuses the tabs.
void TPageControl::CMDialogChar(TMessage& Message) {
  std::string typed;
  text::AppendUtf8(typed, static_cast<char32_t>(Message.WParam));
  for (TTabSheet* page : FPages) {
    if (!page->TabVisible() || !IsHotkey(page->Caption(), typed) || !CanFocus()) continue;
    // Set before the handlers run, so the character counts as used even when OnChanging refuses
    // the switch.
    Message.Result = 1;
    TControlGuard guard(this);
    // The mnemonic of the page already active only moves the focus and fires no events.
    if (page != FActivePage) {
      if (!CanChange() || !guard.Alive()) return;
      ChangeActivePage(page);
      if (!guard.Alive()) return;
      Change();
      if (!guard.Alive()) return;
    }
    if (CanFocus()) SetFocus();
    // The loop must not go on after a match, because the handlers may have changed FPages.
    return;
  }
  Inherited(Message);
}

void TPageControl::DefineClass(TClassDefinition<TPageControl>& c) {
  c.Property("ActivePage", &TPageControl::ActivePage, &TPageControl::SetActivePage);
  publish::Align(c);
  publish::DragCursor(c);
  publish::DragMode(c);
  publish::Enabled(c);
  publish::Font(c);
  publish::ParentFont(c);
  publish::ParentShowHint(c);
  publish::PopupMenu(c);
  publish::ShowHint(c);
  publish::TabOrder(c);
  publish::TabStop(c, true);
  publish::Visible(c);
  c.Property("OnChange", &TPageControl::OnChange, &TPageControl::SetOnChange);
  c.Property("OnChanging", &TPageControl::OnChanging, &TPageControl::SetOnChanging);
  publish::OnDragDrop(c);
  publish::OnDragOver(c);
  publish::OnEndDrag(c);
  publish::OnEnter(c);
  publish::OnExit(c);
  publish::OnMouseDown(c);
  publish::OnMouseMove(c);
  publish::OnMouseUp(c);
  publish::OnStartDrag(c);
}
