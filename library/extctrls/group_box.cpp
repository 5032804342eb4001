#include "library/extctrls/group_box.h"

#include "library/controls/control_publishing.h"
#include "library/menus/mnemonic.h"
#include "platform/text/utf8.h"

KAVRO_IMPLEMENT_CLASS(TCustomGroupBox)
KAVRO_IMPLEMENT_CLASS(TGroupBox)

namespace {

constexpr int kDefaultWidth = 185;
constexpr int kDefaultHeight = 105;
constexpr int kCaptionIndent = 8;

}  // namespace

void TCustomGroupBox::MessageMap(TMessageMap<TCustomGroupBox>& m) {
  m.Handle(CM_DIALOGCHAR, &TCustomGroupBox::CMDialogChar);
  m.Handle(CM_TEXTCHANGED, &TCustomGroupBox::CMTextChanged);
  m.Handle(CM_FONTCHANGED, &TCustomGroupBox::CMFontChanged);
  m.Handle(CM_CTL3DCHANGED, &TCustomGroupBox::CMCtl3DChanged);
}

TCustomGroupBox::TCustomGroupBox(TComponent* AOwner) : TCustomControl(AOwner) {
  FControlStyle = {csAcceptsControls, csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks, csReplicatable};
  // Inside a constructor this call never reaches a derived override, so one such as the radio
  // group's does not run before its own fields are built.
  SetBounds(FLeft, FTop, kDefaultWidth, kDefaultHeight);
}

int TCustomGroupBox::CaptionHeight() {
  // The screen's DC serves for measuring, so this works before the control has a window. The old
  // font goes back in before the release.
  HDC dc = GetDC(nullptr);
  HGDIOBJ old = SelectObject(dc, Font()->Handle());
  TEXTMETRIC metrics{};
  GetTextMetrics(dc, &metrics);
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  return metrics.tmHeight;
}

// With a 13-pixel text line and Ctl3D, the top moves down 15 and the other sides move in 2. The
// caption's line is taken off even when the caption is empty.
void TCustomGroupBox::AdjustClientRect(TRect& Rect) {
  Rect.Top += CaptionHeight();
  const int frame = Ctl3D() ? 2 : 1;
  Rect.Left += frame;
  Rect.Top += frame;
  Rect.Right -= frame;
  Rect.Bottom -= frame;
  // A box smaller than its frame gets an empty area rather than a negative one.
  if (Rect.Right < Rect.Left) Rect.Right = Rect.Left;
  if (Rect.Bottom < Rect.Top) Rect.Bottom = Rect.Top;
}

void TCustomGroupBox::AlignControls(TControl* AControl, TRect& Rect) {
  AdjustClientRect(Rect);
  TCustomControl::AlignControls(AControl, Rect);
}

void TCustomGroupBox::Paint() {
  TCanvas* canvas = Canvas();
  const TRect client = ClientRect();
  canvas->Brush()->SetColor(Color());
  canvas->FillRect(client);
  canvas->Font()->Assign(Font());
  const int textHeight = CaptionHeight();
  // The line runs through the middle of the caption.
  TRect frame(client.Left, client.Top + textHeight / 2, client.Right, client.Bottom);
  canvas->Brush()->SetStyle(bsClear);
  if (Ctl3D()) {
    // The same rectangle drawn twice one pixel apart, highlight first and shadow over it, gives
    // the etched look.
    canvas->Pen()->SetColor(clBtnHighlight);
    canvas->Rectangle(frame.Left + 1, frame.Top + 1, frame.Right, frame.Bottom);
    canvas->Pen()->SetColor(clBtnShadow);
    canvas->Rectangle(frame.Left, frame.Top, frame.Right - 1, frame.Bottom - 1);
  } else {
    canvas->Pen()->SetColor(clWindowFrame);
    canvas->Rectangle(frame.Left, frame.Top, frame.Right, frame.Bottom);
  }

  const std::string caption = Caption();
  if (caption.empty()) return;
  HDC dc = canvas->Handle();
  RECT textRect{kCaptionIndent, client.Top, client.Right - kCaptionIndent, client.Top + textHeight};
  // DT_CALCRECT draws nothing and fits textRect to the text, so the fill below erases only the
  // part of the line under the caption.
  DrawText(dc, caption.c_str(), -1, &textRect, DT_SINGLELINE | DT_CALCRECT);
  // The caption's background breaks the line behind it.
  canvas->Brush()->SetStyle(bsSolid);
  canvas->Brush()->SetColor(Color());
  canvas->FillRect(TRect(textRect.left, textRect.top, textRect.right, textRect.bottom));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, ColorToRGB(Enabled() ? Font()->Color() : clGrayText));
  DrawText(dc, caption.c_str(), -1, &textRect, DT_SINGLELINE);
}

void TCustomGroupBox::CMDialogChar(TMessage& Message) {
  std::string typed;
  text::AppendUtf8(typed, static_cast<char32_t>(Message.WParam));
  if (IsHotkey(Caption(), typed) && CanFocus()) {
    SelectNext(nullptr, true, true);
    Message.Result = 1;
    return;
  }
  Inherited(Message);
}

void TCustomGroupBox::CMTextChanged(TMessage&) {
  Invalidate();
  Realign();
}

void TCustomGroupBox::CMFontChanged(TMessage& Message) {
  Inherited(Message);
  Invalidate();
  Realign();
}

void TCustomGroupBox::CMCtl3DChanged(TMessage& Message) {
  Inherited(Message);
  Invalidate();
  Realign();
}

void TGroupBox::DefineClass(TClassDefinition<TGroupBox>& c) {
  publish::Align(c);
  publish::Caption(c);
  publish::Color(c);
  publish::Ctl3D(c);
  publish::DragCursor(c);
  publish::DragMode(c);
  publish::Enabled(c);
  publish::Font(c);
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
  publish::OnDblClick(c);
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
