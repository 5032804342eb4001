/*
 * Implements a multi-line edit whose text can also be edited as a list of lines. The line list
 * holds no text in normal use: each access splits the memo's text, and each change joins the lines
 * and writes the whole text back. An update bracket replaces that round trip with a cache written
 * once at the end. Alignment, wrapping and scroll bars are window styles, so changing them makes
 * the window again through CreateParams. CreateWnd and WMNCCalcSize cooperate to keep a wanted
 * vertical bar visible, while KeyPress and WMGetDlgCode settle who gets Return and Tab.
 */
#include "library/stdctrls/memo.h"

#include <string>
#include <vector>

#include "library/controls/control_guard.h"
#include "library/controls/control_publishing.h"
#include "platform/controls/edit/edit.h"

KAVRO_IMPLEMENT_CLASS(TCustomMemo)
KAVRO_IMPLEMENT_CLASS(TMemo)

namespace {

constexpr int kDefaultWidth = 185;
constexpr int kDefaultHeight = 89;

// The memo's text as lines: each hard break ("\r\n", "\r" or "\n") ends one; a break at the very
// end starts no new line. While an update bracket is open the lines are kept here and written
// back as one text when it closes.
class TMemoStrings : public TStrings {
 public:
  // Runs while the memo is still being constructed, so it only stores the pointer and must not
  // call the memo. The memo owns this object, so the pointer stays valid for its whole life.
  explicit TMemoStrings(TCustomMemo* memo) : FMemo(memo) {}

  void Clear() override { Store({}); }
  void Delete(int index) override {
    std::vector<std::string> lines = Load();
    // The check must come before erase, which has undefined behaviour for an index outside the
    // lines.
    if (index < 0 || index >= static_cast<int>(lines.size())) IndexError(index);
    lines.erase(lines.begin() + index);
    Store(std::move(lines));
  }
  void Insert(int index, const std::string& s) override {
    std::vector<std::string> lines = Load();
    // Unlike Delete, an index equal to the count is accepted and appends. A string that itself
    // holds a break becomes several lines once the joined text is split again.
    if (index < 0 || index > static_cast<int>(lines.size())) IndexError(index);
    lines.insert(lines.begin() + index, s);
    Store(std::move(lines));
  }
  void SetText(std::string_view text) override {
    if (FUpdating) {
      FCache = Split(text);
    } else {
      // The text goes to the memo as given, without a pass through Split and Join, so its break
      // style and a missing final break are kept here.
      FMemo->SetText(std::string(text));
    }
  }

 protected:
  std::string Get(int index) const override {
    const std::vector<std::string> lines = Load();
    if (index < 0 || index >= static_cast<int>(lines.size())) IndexError(index);
    return lines[static_cast<std::size_t>(index)];
  }
  // Outside an update bracket each count or read splits the whole text, and inside one Load copies
  // the cache; a loop over many lines therefore costs quadratic time.
  int GetCount() const override { return static_cast<int>(Load().size()); }
  void Put(int index, const std::string& s) override {
    std::vector<std::string> lines = Load();
    if (index < 0 || index >= static_cast<int>(lines.size())) IndexError(index);
    lines[static_cast<std::size_t>(index)] = s;
    Store(std::move(lines));
  }
  void SetUpdateState(bool updating) override {
    if (updating) {
      // Reads the memo's text itself, not Load, so the bracket starts from what the memo holds
      // now.
      FCache = Split(FMemo->Text());
      FUpdating = true;
    } else {
      // Cleared before the write, so code that reads the lines during SetText goes to the memo,
      // not to the cache about to be dropped.
      FUpdating = false;
      FMemo->SetText(Join(FCache));
      FCache.clear();
    }
  }

 private:
  // For example "a\r\n\r\nb" gives "a", "" and "b", while "a\r\n" gives just "a". Empty text gives
  // no lines, but a lone break gives one empty line.
  static std::vector<std::string> Split(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
      std::size_t end = start;
      while (end < text.size() && text[end] != '\r' && text[end] != '\n') ++end;
      lines.emplace_back(text.substr(start, end - start));
      // Steps over the break: the first test consumes one character, and only a '\r' goes on to
      // take a following '\n'. So "\n\r" counts as two breaks.
      if (end < text.size() && text[end++] == '\r' && end < text.size() && text[end] == '\n') ++end;
      start = end;
    }
    return lines;
  }
  // The last line gets a break too. That keeps a trailing empty line: {"a", ""} becomes
  // "a\r\n\r\n", which Split turns back into the same two lines.
  static std::string Join(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
      text += line;
      text += "\r\n";
    }
    return text;
  }
  std::vector<std::string> Load() const { return FUpdating ? FCache : Split(FMemo->Text()); }
  void Store(std::vector<std::string> lines) {
    if (FUpdating) {
      FCache = std::move(lines);
    } else {
      FMemo->SetText(Join(lines));
    }
  }

  TCustomMemo* FMemo;
  bool FUpdating = false;
  std::vector<std::string> FCache;
};

}  // namespace

void TCustomMemo::MessageMap(TMessageMap<TCustomMemo>& m) {
  m.Handle(WM_GETDLGCODE, &TCustomMemo::WMGetDlgCode);
  m.Handle(WM_NCCALCSIZE, &TCustomMemo::WMNCCalcSize);
}

TCustomMemo::TCustomMemo(TComponent* AOwner) : TCustomEdit(AOwner), FLines(std::make_unique<TMemoStrings>(this)) {
  // AutoSize goes off first, so the default height is set on a control that no longer sizes
  // itself.
  SetAutoSize(false);
  SetBounds(FLeft, FTop, kDefaultWidth, kDefaultHeight);
}

TCustomMemo::~TCustomMemo() = default;

// Fills the existing list instead of replacing it, so pointers obtained from Lines() stay valid.
void TCustomMemo::SetLines(TStrings* value) {
  FLines->Assign(value);
}

void TCustomMemo::SetAlignment(TAlignment value) {
  if (value == FAlignment) return;
  // The field must be set before RecreateWnd, because CreateParams reads it to build the new
  // window's style. The same order holds in SetScrollBars and SetWordWrap.
  FAlignment = value;
  RecreateWnd();
}

void TCustomMemo::SetScrollBars(TScrollStyle value) {
  if (value == FScrollBars) return;
  FScrollBars = value;
  RecreateWnd();
}

void TCustomMemo::SetWordWrap(bool value) {
  if (value == FWordWrap) return;
  FWordWrap = value;
  RecreateWnd();
}

void TCustomMemo::CreateParams(TCreateParams& Params) {
  TCustomEdit::CreateParams(Params);
  Params.Style |= ES_MULTILINE;
  // A multi-line edit wraps at its width only without ES_AUTOHSCROLL. With WordWrap off the bit
  // stays as TCustomEdit left it.
  if (FWordWrap) Params.Style &= ~ES_AUTOHSCROLL;
  if (FAlignment == taRightJustify) Params.Style |= ES_RIGHT;
  if (FAlignment == taCenter) Params.Style |= ES_CENTER;
  if (FScrollBars == ssVertical || FScrollBars == ssBoth) Params.Style |= WS_VSCROLL;
  if (FScrollBars == ssHorizontal || FScrollBars == ssBoth) Params.Style |= WS_HSCROLL;
}

void TCustomMemo::CreateWnd() {
  // Creating the window can run code that destroys the memo, so no member may be touched before
  // Alive() has been asked.
  TControlGuard guard(this);
  TCustomEdit::CreateWnd();
  if (!guard.Alive() || !HandleAllocated() || !WantsVerticalBar()) return;
  if ((static_cast<DWORD>(GetWindowLong(Handle(), GWL_STYLE)) & WS_VSCROLL) == 0) {
    KeepVerticalBar();
    // A changed frame style takes effect only when the frame is worked out again; SWP_FRAMECHANGED
    // asks for that without moving, sizing or activating the window.
    SetWindowPos(Handle(), nullptr, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

void TCustomMemo::KeepVerticalBar() {
  HWND hwnd = Handle();
  const auto style = static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE));
  // A bar that is already there may be in use for scrolling, so it must not reach the disabling
  // call below.
  if ((style & WS_VSCROLL) != 0) return;
  SetWindowLong(hwnd, GWL_STYLE, static_cast<LONG>(style | WS_VSCROLL));
  EnableScrollBar(hwnd, SB_VERT, ESB_DISABLE_BOTH);
}

void TCustomMemo::WMNCCalcSize(TMessage& Message) {
  // The frame is worked out again because the edit hid the bar: it comes back before the client
  // area is, so the text keeps its width.
  if (WantsVerticalBar() && HandleAllocated()) KeepVerticalBar();
  Inherited(Message);
}

void TCustomMemo::KeyPress(char32_t& Key) {
  // The base class goes first and gets Key by reference, so the test applies to whatever key it
  // leaves. Setting Key to 0 drops the character.
  TCustomEdit::KeyPress(Key);
  if ((Key == U'\r' && !FWantReturns) || (Key == U'\t' && !FWantTabs)) Key = 0;
}

void TCustomMemo::WMGetDlgCode(TMessage& Message) {
  // Inherited fills in the edit's own answer, which is then adjusted bit by bit; run later, it
  // could overwrite these changes. WantTabs and WantReturns are read at each request, which is why
  // their setters need no new window.
  Inherited(Message);
  if (FWantTabs) {
    Message.Result |= DLGC_WANTTAB;
  } else {
    Message.Result &= ~static_cast<LRESULT>(DLGC_WANTTAB);
  }
  if (!FWantReturns) Message.Result &= ~static_cast<LRESULT>(DLGC_WANTALLKEYS);
}

void TMemo::DefineClass(TClassDefinition<TMemo>& c) {
  publish::Align(c);
  // The defaults given here for Alignment, ScrollBars, WantReturns, WantTabs and WordWrap equal
  // the initial values of the fields in the class; change both together.
  c.Property("Alignment", &TCustomMemo::Alignment, &TCustomMemo::SetAlignment).Default(taLeftJustify);
  publish::edit::BorderStyle(c);
  publish::Color(c);
  publish::Ctl3D(c);
  publish::DragCursor(c);
  publish::DragMode(c);
  publish::Enabled(c);
  publish::Font(c);
  publish::edit::HideSelection(c);
  c.Property("Lines", &TCustomMemo::Lines, &TCustomMemo::SetLines);
  publish::edit::MaxLength(c);
  publish::edit::OEMConvert(c);
  publish::ParentColor(c, false);
  publish::ParentCtl3D(c);
  publish::ParentFont(c);
  publish::ParentShowHint(c);
  publish::PopupMenu(c);
  publish::edit::ReadOnly(c);
  c.Property("ScrollBars", &TCustomMemo::ScrollBars, &TCustomMemo::SetScrollBars).Default(ssNone);
  publish::ShowHint(c);
  publish::TabOrder(c);
  publish::TabStop(c, true);
  publish::Visible(c);
  c.Property("WantReturns", &TCustomMemo::WantReturns, &TCustomMemo::SetWantReturns).Default(true);
  c.Property("WantTabs", &TCustomMemo::WantTabs, &TCustomMemo::SetWantTabs).Default(false);
  c.Property("WordWrap", &TCustomMemo::WordWrap, &TCustomMemo::SetWordWrap).Default(true);
  publish::edit::OnChange(c);
  publish::OnClick(c);
  publish::OnDblClick(c);
  publish::OnDragDrop(c);
  publish::OnDragOver(c);
  publish::OnEndDrag(c);
  publish::OnEnter(c);
  publish::OnExit(c);
  publish::OnKeyDown(c);
  publish::OnKeyPress(c);
  publish::OnKeyUp(c);
  publish::OnMouseDown(c);
  publish::OnMouseMove(c);
  publish::OnMouseUp(c);
  publish::OnStartDrag(c);
}
