#include "library/stdctrls/label.h"

#include "library/classes/class_definition.h"
#include "library/controls/control_guard.h"
#include "library/controls/control_publishing.h"
#include "library/menus/mnemonic.h"
#include "platform/text/utf8.h"

KAVRO_IMPLEMENT_CLASS(TCustomLabel)
KAVRO_IMPLEMENT_CLASS(TLabel)

namespace {

constexpr int kDefaultWidth = 65;
constexpr int kDefaultHeight = 17;

}  // namespace

void TCustomLabel::MessageMap(TMessageMap<TCustomLabel>& m) {
  m.Handle(CM_TEXTCHANGED, &TCustomLabel::CMTextChanged);
  m.Handle(CM_FONTCHANGED, &TCustomLabel::CMFontChanged);
  m.Handle(CM_DIALOGCHAR, &TCustomLabel::CMDialogChar);
}

TCustomLabel::TCustomLabel(TComponent* AOwner) : TGraphicControl(AOwner) {
  FControlStyle = FControlStyle + TControlStyle{csOpaque, csReplicatable};
  SetBounds(FLeft, FTop, kDefaultWidth, kDefaultHeight);
}

void TCustomLabel::SetAlignment(TAlignment value) {
  if (value == FAlignment) return;
  FAlignment = value;
  Invalidate();
}

void TCustomLabel::SetLayout(TTextLayout value) {
  if (value == FLayout) return;
  FLayout = value;
  Invalidate();
}

void TCustomLabel::SetAutoSize(bool value) {
  if (value == FAutoSize) return;
  FAutoSize = value;
  AdjustBounds();
}

void TCustomLabel::SetWordWrap(bool value) {
  if (value == FWordWrap) return;
  FWordWrap = value;
  AdjustBounds();
  Invalidate();
}

void TCustomLabel::SetTransparent(bool value) {
  if (value == Transparent()) return;
  if (value) {
    FControlStyle.Exclude(csOpaque);
  } else {
    FControlStyle.Include(csOpaque);
  }
  Invalidate();
}

void TCustomLabel::SetShowAccelChar(bool value) {
  if (value == FShowAccelChar) return;
  FShowAccelChar = value;
  AdjustBounds();
  Invalidate();
}

void TCustomLabel::SetFocusControl(TWinControl* value) {
  if (value == FFocusControl) return;
  if (FFocusControl) FFocusControl->RemoveFreeNotification(this);
  FFocusControl = value;
  if (value) value->FreeNotification(this);
}

void TCustomLabel::Notification(TComponent* AComponent, TOperation Operation) {
  TGraphicControl::Notification(AComponent, Operation);
  if (Operation == opRemove && AComponent == FFocusControl) FFocusControl = nullptr;
}

void TCustomLabel::ChangeScale(int M, int D) {
  TGraphicControl::ChangeScale(M, D);
  AdjustBounds();
}

void TCustomLabel::Loaded() {
  TGraphicControl::Loaded();
  AdjustBounds();
}

UINT TCustomLabel::DrawFlags() const {
  UINT flags = DT_EXPANDTABS | (FWordWrap ? DT_WORDBREAK : 0);
  if (FAlignment == taRightJustify) flags |= DT_RIGHT;
  if (FAlignment == taCenter) flags |= DT_CENTER;
  return flags;
}

void TCustomLabel::DoDrawText(TRect& Rect, UINT Flags) {
  std::string text = Caption();
  // An empty caption (or a lone marker) still measures one line high.
  if ((Flags & DT_CALCRECT) != 0 && (text.empty() || (FShowAccelChar && text == "&"))) text += ' ';
  if (!FShowAccelChar) Flags |= DT_NOPREFIX;
  TCanvas* canvas = Canvas();
  canvas->Font()->Assign(Font());
  RECT r = Rect;
  if (!Enabled()) {
    OffsetRect(&r, 1, 1);
    canvas->Font()->SetColor(clBtnHighlight);
    DrawText(canvas->Handle(), text.c_str(), static_cast<int>(text.size()), &r, Flags);
    OffsetRect(&r, -1, -1);
    canvas->Font()->SetColor(clBtnShadow);
  }
  DrawText(canvas->Handle(), text.c_str(), static_cast<int>(text.size()), &r, Flags);
  Rect = r;
}

void TCustomLabel::Paint() {
  TCanvas* canvas = Canvas();
  if (!Transparent()) {
    canvas->Brush()->SetColor(Color());
    canvas->Brush()->SetStyle(bsSolid);
    canvas->FillRect(ClientRect());
  }
  canvas->Brush()->SetStyle(bsClear);
  TRect rect = ClientRect();
  const UINT flags = DrawFlags();
  if (FLayout != tlTop) {
    TRect measured = rect;
    DoDrawText(measured, flags | DT_CALCRECT);
    const int spare = rect.Height() - measured.Height();
    rect.Top += FLayout == tlBottom ? spare : spare / 2;
  }
  DoDrawText(rect, flags);
}

void TCustomLabel::AdjustBounds() {
  if (!FAutoSize || ComponentState().Contains(csReading) || ComponentState().Contains(csLoading)) return;
  HDC dc = GetDC(nullptr);
  TControlCanvas* canvas = static_cast<TControlCanvas*>(Canvas());
  TRect rect = ClientRect();
  try {
    const TControlCanvas::TContextScope scope(*canvas, dc);
    DoDrawText(rect, DT_EXPANDTABS | DT_CALCRECT | (FWordWrap ? DT_WORDBREAK : 0));
  } catch (...) {
    ReleaseDC(nullptr, dc);
    throw;
  }
  ReleaseDC(nullptr, dc);
  int x = FLeft;
  if (FAlignment == taRightJustify) x += FWidth - rect.Right;
  SetBounds(x, FTop, rect.Right, rect.Bottom);
}

void TCustomLabel::CMTextChanged(TMessage&) {
  Invalidate();
  AdjustBounds();
}

void TCustomLabel::CMFontChanged(TMessage& Message) {
  Inherited(Message);
  AdjustBounds();
}

void TCustomLabel::CMDialogChar(TMessage& Message) {
  if (!FFocusControl || !Enabled() || !FShowAccelChar) return;
  std::string typed;
  text::AppendUtf8(typed, static_cast<char32_t>(Message.WParam));
  if (!IsHotkey(Caption(), typed)) return;
  if (FFocusControl->CanFocus()) {
    FFocusControl->SetFocus();
    Message.Result = 1;
  }
}

void TLabel::DefineClass(TClassDefinition<TLabel>& c) {
  publish::Align(c);
  c.Property("Alignment", &TCustomLabel::Alignment, &TCustomLabel::SetAlignment).Default(taLeftJustify);
  c.Property("AutoSize", &TCustomLabel::AutoSize, &TCustomLabel::SetAutoSize).Default(true);
  publish::Caption(c);
  publish::Color(c);
  publish::DragCursor(c);
  publish::DragMode(c);
  publish::Enabled(c);
  c.Property("FocusControl", &TCustomLabel::FocusControl, &TCustomLabel::SetFocusControl);
  publish::Font(c);
  c.Property("Layout", &TCustomLabel::Layout, &TCustomLabel::SetLayout).Default(tlTop);
  publish::ParentColor(c);
  publish::ParentFont(c);
  publish::ParentShowHint(c);
  publish::PopupMenu(c);
  c.Property("ShowAccelChar", &TCustomLabel::ShowAccelChar, &TCustomLabel::SetShowAccelChar).Default(true);
  publish::ShowHint(c);
  c.Property("Transparent", &TCustomLabel::Transparent, &TCustomLabel::SetTransparent).Default(false);
  publish::Visible(c);
  c.Property("WordWrap", &TCustomLabel::WordWrap, &TCustomLabel::SetWordWrap).Default(false);
  publish::OnClick(c);
  publish::OnDblClick(c);
  publish::OnDragDrop(c);
  publish::OnDragOver(c);
  publish::OnEndDrag(c);
  publish::OnMouseDown(c);
  publish::OnMouseMove(c);
  publish::OnMouseUp(c);
  publish::OnStartDrag(c);
}
