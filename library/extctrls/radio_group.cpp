// The radio group keeps the items and the selection; its buttons are private windowed controls
// over the platform's radio buttons, without an owner (so form descriptions never see them), that
// report clicks and arrow keys back to the group, which alone decides the checks.
#include "library/extctrls/radio_group.h"

#include <algorithm>

#include "library/classes/exceptions.h"
#include "library/controls/control_errors.h"
#include "library/controls/control_guard.h"
#include "library/controls/control_publishing.h"
#include "library/menus/mnemonic.h"
#include "platform/controls/button/button.h"
#include "platform/text/utf8.h"

// Turns a list of strings into a column layout of radio buttons and keeps one index as the truth
// about which is checked. Any change of the items rebuilds the button list, then the checks, then
// the layout. A click or an arrow key in a button only calls back into the group, which sets the
// index, pushes the checks out to the buttons and fires the click event last. That event may free
// the group or change its items, so code that goes on after it looks again at what is still there.
KAVRO_IMPLEMENT_CLASS(TCustomRadioGroup)
KAVRO_IMPLEMENT_CLASS(TRadioGroup)

namespace {

// Added to each column's left edge, so the first column starts 8 pixels in.
constexpr int kLeftMargin = 8;
constexpr int kMaxColumns = 16;

}  // namespace

// One item's button. Its index is fixed for life and equals its position in FButtons, because
// UpdateButtons adds and removes only at the end.
class TGroupButton : public TWinControl {
  KAVRO_CLASS(TGroupButton, TWinControl)
  KAVRO_MESSAGES(TGroupButton)

 public:
  // SetParent runs before the new button is in FButtons, so anything the group does in response
  // doesn't find it there yet.
  TGroupButton(TCustomRadioGroup* group, int index) : TWinControl(nullptr), FGroup(group), FIndex(index) {
    FControlStyle = {csClickEvents, csSetCaption, csDoubleClicks};
    SetParent(group);
  }

  int Index() const { return FIndex; }
  bool Checked() const { return FChecked; }
  // FChecked holds the state even without a window; CreateWnd passes it on once there is one.
  void SetChecked(bool value) {
    if (value == FChecked) return;
    FChecked = value;
    if (HandleAllocated()) SendMessage(Handle(), BM_SETCHECK, value ? BST_CHECKED : BST_UNCHECKED, 0);
  }

 protected:
  void CreateParams(TCreateParams& Params) override {
    TWinControl::CreateParams(Params);
    RegisterButtonClass();
    CreateSubClass(Params, "Button");
    // BS_RADIOBUTTON, unlike the automatic style, doesn't check itself when clicked. A click the
    // group refuses therefore leaves the display as it was.
    Params.Style |= BS_RADIOBUTTON;
  }
  void CreateWnd() override {
    TWinControl::CreateWnd();
    // A new window starts unchecked, so the check is sent again after every creation, a recreation
    // included.
    if (FChecked) SendMessage(Handle(), BM_SETCHECK, BST_CHECKED, 0);
  }
  void KeyDown(WORD& Key, TShiftState Shift) override {
    // The inherited handling comes first: if it clears Key, the arrow does nothing here.
    TWinControl::KeyDown(Key, Shift);
    if (Key == VK_UP || Key == VK_LEFT || Key == VK_DOWN || Key == VK_RIGHT) {
      const bool forward = Key == VK_DOWN || Key == VK_RIGHT;
      // Cleared before the group is called, since OnClick may run inside that call; nothing of the
      // button is touched afterwards.
      Key = 0;
      FGroup->MoveSelection(FIndex, forward);
    }
  }

 private:
  void CNCommand(TMessage& Message) {
    // The high word of WParam is the notification code; codes other than BN_CLICKED are ignored.
    if (HIWORD(Message.WParam) == BN_CLICKED) FGroup->ButtonClicked(FIndex);
  }
  // The arrows stay with the group instead of moving the focus through the form.
  void CMWantSpecialKey(TMessage& Message) {
    const WPARAM key = Message.WParam;
    Message.Result = key == VK_UP || key == VK_LEFT || key == VK_DOWN || key == VK_RIGHT ? 1 : 0;
  }

  TCustomRadioGroup* FGroup;
  int FIndex;
  bool FChecked = false;
};

KAVRO_IMPLEMENT_CLASS(TGroupButton)

void TGroupButton::MessageMap(TMessageMap<TGroupButton>& m) {
  m.Handle(CN_COMMAND, &TGroupButton::CNCommand);
  m.Handle(CM_WANTSPECIALKEY, &TGroupButton::CMWantSpecialKey);
}

void TCustomRadioGroup::MessageMap(TMessageMap<TCustomRadioGroup>& m) {
  m.Handle(CM_DIALOGCHAR, &TCustomRadioGroup::CMDialogChar);
  m.Handle(CM_FONTCHANGED, &TCustomRadioGroup::CMFontChanged);
  m.Handle(CM_ENABLEDCHANGED, &TCustomRadioGroup::CMEnabledChanged);
  m.Handle(WM_SETFOCUS, &TCustomRadioGroup::WMSetFocus);
}

TCustomRadioGroup::TCustomRadioGroup(TComponent* AOwner)
    : TCustomGroupBox(AOwner), FItems(std::make_unique<TStringList>()) {
  // An assignment, so it replaces the style left by the group box. csAcceptsControls is not in the
  // set.
  FControlStyle = {csSetCaption, csDoubleClicks, csReplicatable};
  // SetItems assigns into this same list, so the handler stays connected for the group's whole
  // life.
  FItems->SetOnChange(TNotifyEvent(this, &TCustomRadioGroup::ItemsChanged));
}

TCustomRadioGroup::~TCustomRadioGroup() {
  // FItems is destroyed after this body, so its handler is disconnected first and no late change
  // can reach a half-destroyed group.
  FItems->SetOnChange({});
  TComponent::Destroying();
  // The buttons go with the group's children; the list only points at them.
  FButtons.clear();
}

// The buttons are children that other controls cannot be dropped among, but painting the frame
// must still leave them alone.
void TCustomRadioGroup::CreateParams(TCreateParams& Params) {
  TCustomGroupBox::CreateParams(Params);
  Params.Style |= WS_CLIPCHILDREN;
}

TWinControl* TCustomRadioGroup::Buttons(int index) const {
  if (index < 0 || index >= ButtonCount()) throw EListError(Format("List index out of bounds (%d)", {index}));
  return FButtons[static_cast<std::size_t>(index)];
}

void TCustomRadioGroup::SetItemIndex(int value) {
  if (Reading() || ComponentState().Contains(csLoading)) {
    // Kept unchecked while loading, as the items may not have arrived yet. Loaded turns an index
    // that fits no item into -1.
    FItemIndex = value;
    return;
  }
  if (value < -1 || value >= FItems->Count()) throw EListError(Format("List index out of bounds (%d)", {value}));
  if (value == FItemIndex) return;
  // The index and the checks are both updated before Click, so a handler reads the new state.
  // Click stays last because the handler may free the group.
  FItemIndex = value;
  UpdateChecks();
  Click();
}

void TCustomRadioGroup::SetColumns(int value) {
  // FColumns never falls below 1 this way, which ArrangeButtons relies on when it divides by it.
  if (value < 1 || value > kMaxColumns) throw EInvalidOperation(Format("Invalid number of columns %d", {value}));
  if (value == FColumns) return;
  FColumns = value;
  ArrangeButtons();
  Invalidate();
}

void TCustomRadioGroup::Loaded() {
  TCustomGroupBox::Loaded();
  // The range check that SetItemIndex put off; no Click follows, even if the index drops to -1.
  if (FItemIndex < -1 || FItemIndex >= FItems->Count()) FItemIndex = -1;
  UpdateChecks();
  ArrangeButtons();
}

void TCustomRadioGroup::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
  TCustomGroupBox::SetBounds(ALeft, ATop, AWidth, AHeight);
  ArrangeButtons();
}

void TCustomRadioGroup::ButtonClicked(int index) {
  // CanModify is asked for user input only; code that calls SetItemIndex directly bypasses it.
  if (!CanModify()) return;
  SetItemIndex(index);
}

void TCustomRadioGroup::MoveSelection(int index, bool forward) {
  const int count = ButtonCount();
  if (count == 0 || !CanModify()) return;
  // Adding count - 1 steps back without going negative. With 3 items, back from 0 gives (0 + 2) %
  // 3 = 2, and forward from 2 gives (2 + 1) % 3 = 0.
  const int next = (index + (forward ? 1 : count - 1)) % count;
  TControlGuard guard(this);
  SetItemIndex(next);
  // OnClick may have freed the group or shortened the items, so both are checked before FButtons
  // is read again.
  if (!guard.Alive() || next >= ButtonCount()) return;
  TGroupButton* button = FButtons[static_cast<std::size_t>(next)];
  // OnClick may have hidden the form the group is on (a picker that closes on a choice).
  const TWinControl* root = GetRootControl(button);
  if (button->CanFocus() && root && root->Visible()) button->SetFocus();
}

void TCustomRadioGroup::ItemsChanged(TObject*) {
  if (IsDestroying()) return;
  UpdateButtons();
}

// Matches the buttons to the items by position. Existing buttons are reused and get new captions,
// so after an insertion the check stays with the index, not with the text.
void TCustomRadioGroup::UpdateButtons() {
  const int count = FItems->Count();
  while (ButtonCount() > count) {
    TGroupButton* last = FButtons.back();
    // Taken off the list before the delete, so FButtons never holds a pointer to a button being
    // destroyed.
    FButtons.pop_back();
    delete last;
  }
  while (ButtonCount() < count) FButtons.push_back(new TGroupButton(this, ButtonCount()));
  for (int i = 0; i < count; ++i) {
    TGroupButton* button = FButtons[static_cast<std::size_t>(i)];
    button->SetCaption(FItems->Strings(i));
    button->SetEnabled(Enabled());
  }
  // With 5 items and index 4, removing one leaves count 4 and the index becomes -1, without a
  // Click. While loading the index is kept, since more items may follow.
  if (FItemIndex >= count && !ComponentState().Contains(csLoading)) FItemIndex = -1;
  UpdateChecks();
  ArrangeButtons();
}

// Column by column: with 6 items in 2 columns the first holds 0, 1, 2. The rows share the height
// below the caption; what is left over is split above and below.
void TCustomRadioGroup::ArrangeButtons() {
  if (FButtons.empty()) return;
  const int count = ButtonCount();
  // Rounded up: 7 items in 3 columns give (7 + 2) / 3 = 3 rows, so the columns hold 3, 3 and 1.
  const int perColumn = (count + FColumns - 1) / FColumns;
  const int textHeight = CaptionHeight();
  const int buttonWidth = (Width() - 10) / FColumns;
  // With height 107, text height 13 and 3 rows, 89 pixels are available: each row gets 29, and of
  // the 2 left over 1 goes on top, so topMargin is 13 + 1 + 1 = 15.
  const int available = Height() - textHeight - 5;
  const int buttonHeight = available / perColumn;
  const int topMargin = textHeight + 1 + (available % perColumn) / 2;
  for (int i = 0; i < count; ++i) {
    FButtons[static_cast<std::size_t>(i)]->SetBounds((i / perColumn) * buttonWidth + kLeftMargin,
                                                     (i % perColumn) * buttonHeight + topMargin, buttonWidth,
                                                     buttonHeight);
  }
}

// One tab stop for the group: the checked button, or the first when none is.
void TCustomRadioGroup::UpdateChecks() {
  for (TGroupButton* button : FButtons) {
    const bool checked = button->Index() == FItemIndex;
    button->SetChecked(checked);
    button->SetTabStop(checked || (FItemIndex < 0 && button->Index() == 0));
  }
}

void TCustomRadioGroup::CMDialogChar(TMessage& Message) {
  std::string typed;
  // WParam carries a code point, while the items are UTF-8 text, so it is encoded before the
  // comparison.
  text::AppendUtf8(typed, static_cast<char32_t>(Message.WParam));
  for (TGroupButton* button : FButtons) {
    if (!IsHotkey(FItems->Strings(button->Index()), typed) || !button->CanFocus()) continue;
    // SetItemIndex may run an OnClick that frees the button, so it is guarded before the focus is
    // moved. If CanModify refuses, the focus still moves and the key counts as used.
    TControlGuard guard(button);
    if (CanModify()) SetItemIndex(button->Index());
    if (guard.Alive() && button->CanFocus()) button->SetFocus();
    Message.Result = 1;
    // Leaves the loop at once, because the handler may have changed FButtons.
    return;
  }
  Inherited(Message);
}

void TCustomRadioGroup::CMFontChanged(TMessage& Message) {
  Inherited(Message);
  // The caption's height sets the top margin and the row height, so a new font moves the buttons.
  ArrangeButtons();
}

void TCustomRadioGroup::CMEnabledChanged(TMessage& Message) {
  Inherited(Message);
  for (TGroupButton* button : FButtons) button->SetEnabled(Enabled());
}

// The group itself is no stop: its focus goes on to the button that is its tab stop.
void TCustomRadioGroup::WMSetFocus(TMessage& Message) {
  Inherited(Message);
  // The inherited handling may already have moved the focus or lost the window; then the focus is
  // left where it is.
  if (FButtons.empty() || !HandleAllocated() || GetFocus() != Handle()) return;
  // While loading the index may lie beyond the buttons, in which case the first one is used.
  const int index = FItemIndex >= 0 && FItemIndex < ButtonCount() ? FItemIndex : 0;
  TGroupButton* button = FButtons[static_cast<std::size_t>(index)];
  if (button->CanFocus()) button->SetFocus();
}

// The defaults of Columns and ItemIndex repeat the initial values of FColumns and FItemIndex and
// must change together with them.
void TRadioGroup::DefineClass(TClassDefinition<TRadioGroup>& c) {
  publish::Align(c);
  publish::Caption(c);
  publish::Color(c);
  c.Property("Columns", &TCustomRadioGroup::Columns, &TCustomRadioGroup::SetColumns).Default(1);
  publish::Ctl3D(c);
  publish::DragCursor(c);
  publish::DragMode(c);
  publish::Enabled(c);
  publish::Font(c);
  c.Property("ItemIndex", &TCustomRadioGroup::ItemIndex, &TCustomRadioGroup::SetItemIndex).Default(-1);
  c.Property("Items", &TCustomRadioGroup::Items, &TCustomRadioGroup::SetItems);
  publish::ParentColor(c);
  publish::ParentCtl3D(c);
  publish::ParentFont(c);
  publish::ParentShowHint(c);
  publish::PopupMenu(c);
  publish::ShowHint(c);
  publish::TabOrder(c);
  publish::TabStop(c);
  publish::Visible(c);
  publish::OnClick(c);
  publish::OnDragDrop(c);
  publish::OnDragOver(c);
  publish::OnEndDrag(c);
  publish::OnEnter(c);
  publish::OnExit(c);
  publish::OnStartDrag(c);
}
