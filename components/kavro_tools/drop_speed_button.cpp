#include "components/kavro_tools/drop_speed_button.h"

#include "components/kavro_tools/drop_edit.h"
#include "library/controls/control_guard.h"
#include "library/controls/control_publishing.h"
#include "library/graphics/canvas.h"

KAVRO_IMPLEMENT_CLASS(TDropSpeedButton)

void TDropSpeedButton::DefineClass(TClassDefinition<TDropSpeedButton>& c) {
  c.Property("Down", &TDropSpeedButton::Down, &TDropSpeedButton::SetDown).Default(false);
  c.Property("Glyph", &TDropSpeedButton::Glyph, &TDropSpeedButton::SetGlyph).AlwaysStored();
  c.Property("OnClick", &TDropSpeedButton::OnClick, &TDropSpeedButton::SetOnClick);
  c.Property("OnRightClick", &TDropSpeedButton::OnRightClick, &TDropSpeedButton::SetOnRightClick);
  publish::Enabled(c);
  publish::ShowHint(c);
  publish::Visible(c);
  publish::OnDblClick(c);
  publish::OnMouseDown(c);
  publish::OnMouseMove(c);
  publish::OnMouseUp(c);
}

TDropSpeedButton::TDropSpeedButton(TComponent* AOwner)
    : TGraphicControl(AOwner), FEdit(dynamic_cast<TKavroCustomDropEdit*>(AOwner)), FGlyph(std::make_unique<TBitmap>()) {
  FControlStyle.Include(csOpaque);
  FGlyph->SetOnChange(TNotifyEvent(this, &TDropSpeedButton::GlyphChanged));
}

TDropSpeedButton::~TDropSpeedButton() {
  FGlyph.reset();
}

void TDropSpeedButton::WriteDown(bool Value) {
  if (Value == FDown) return;
  FDown = Value;
  Invalidate();
}

void TDropSpeedButton::WriteGlyph(TBitmap* Value) {
  if (!Value || Value->Empty()) return;
  FGlyph->Assign(Value);
  Invalidate();
}

// Glyph()->Assign goes past WriteGlyph, so the repaint for it comes from here.
void TDropSpeedButton::GlyphChanged(TObject*) {
  Invalidate();
}

void TDropSpeedButton::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  TControlGuard guard(this);
  // Set ahead of the event, so the button counts as pressed while a drop runs inside the handler.
  WriteDown(true);
  if (Button == mbLeft && FOnClick) {
    FOnClick(this);
  } else if (Button == mbRight && FOnRightClick) {
    FOnRightClick(this);
  }
  if (!guard.Alive()) return;
  // A modal drop runs inside the press, and its loop took the release: settle it here.
  if (Button == mbLeft && (GetAsyncKeyState(VK_LBUTTON) & 0x8000) == 0) {
    if (MouseCapture()) SetMouseCapture(false);
    if (!FEdit || !FEdit->ButtonStayDown()) WriteDown(false);
  }
  TGraphicControl::MouseDown(Button, Shift, X, Y);
}

void TDropSpeedButton::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (Button != mbLeft || !FEdit || !FEdit->ButtonStayDown()) WriteDown(false);
  TGraphicControl::MouseUp(Button, Shift, X, Y);
}

void TDropSpeedButton::Paint() {
  if (FEdit) FEdit->FTextRepaint = false;
  const bool empty = FGlyph->Empty();
  UINT state = empty ? DFCS_SCROLLCOMBOBOX : DFCS_BUTTONPUSH;
  if (!Enabled()) state |= DFCS_INACTIVE;
  if (FDown) state |= DFCS_FLAT | DFCS_PUSHED;
  RECT client = ClientRect();
  HDC dc = Canvas()->Handle();
  DrawFrameControl(dc, &client, empty ? DFC_SCROLL : DFC_BUTTON, state);
  if (empty) return;

  Canvas()->Brush()->SetColor(clBtnFace);
  const int cw = ClientWidth();
  const int h = FGlyph->Height();
  const int t = Height() / 2 - cw / 2;
  const TRect source = FDown && FGlyph->Width() >= 2 * h ? TRect(h, 0, 2 * h, h) : TRect(0, 0, h, h);
  // The picture keeps its inset at the edit's scale, so a frame drawn 1:1 on the classic screen is
  // drawn at that scale, pixel for pixel, on a larger one. Too narrow a button has no room for it.
  const int inset = FEdit ? FEdit->Scaled(4) : 4;
  if (cw <= 2 * inset) return;
  const TRect dest(inset, t + inset, cw - inset, t + cw - inset);
  Canvas()->BrushCopy(dest, FGlyph.get(), source, FGlyph->TransparentColor());
}
