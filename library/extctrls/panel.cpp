/*
 * Paints a bevelled slab with a caption and keeps aligned children inside its edges. Paint works
 * inwards through outer bevel, border and inner bevel, and AdjustClientRect adds up the same three
 * widths for AlignControls, so the two must change together. Setters that alter those widths go
 * through Changed, which realigns and repaints; the border style belongs to the window itself, so
 * it is applied in CreateParams and needs the window made again.
 */
#include "library/extctrls/panel.h"

#include "library/classes/exceptions.h"
#include "library/controls/control_errors.h"
#include "library/controls/control_publishing.h"
#include "library/graphics/frame3d.h"

KAVRO_IMPLEMENT_CLASS(TCustomPanel)
KAVRO_IMPLEMENT_CLASS(TPanel)

namespace {

constexpr int kDefaultWidth = 185;
constexpr int kDefaultHeight = 41;

int BevelSize(TBevelCut cut, int width) {
  return cut == bvNone ? 0 : width;
}

// Takes rect by reference: Paint passes the same one from frame to frame, each starting where the
// last ended. Lowered is raised with the two colours swapped.
void DrawBevel(TCanvas* canvas, TRect& rect, TBevelCut cut, int width) {
  if (cut == bvNone) return;
  const bool raised = cut == bvRaised;
  Frame3D(canvas, rect, raised ? clBtnHighlight : clBtnShadow, raised ? clBtnShadow : clBtnHighlight, width);
}

}  // namespace

void TCustomPanel::MessageMap(TMessageMap<TCustomPanel>& m) {
  m.Handle(CM_TEXTCHANGED, &TCustomPanel::CMTextChanged);
  m.Handle(CM_CTL3DCHANGED, &TCustomPanel::CMCtl3DChanged);
  m.Handle(CM_FONTCHANGED, &TCustomPanel::CMFontChanged);
}

TCustomPanel::TCustomPanel(TComponent* AOwner) : TCustomControl(AOwner) {
  FControlStyle = {csAcceptsControls, csCaptureMouse, csClickEvents, csSetCaption,
                   csOpaque,          csDoubleClicks, csReplicatable};
  SetBounds(FLeft, FTop, kDefaultWidth, kDefaultHeight);
  SetColor(clBtnFace);
}

// Moves only the caption, so a repaint is enough and the children stay put.
void TCustomPanel::SetAlignment(TAlignment value) {
  if (value == FAlignment) return;
  FAlignment = value;
  Invalidate();
}

void TCustomPanel::SetBevelInner(TBevelCut value) {
  if (value == FBevelInner) return;
  FBevelInner = value;
  Changed();
}

void TCustomPanel::SetBevelOuter(TBevelCut value) {
  if (value == FBevelOuter) return;
  FBevelOuter = value;
  Changed();
}

void TCustomPanel::SetBevelWidth(TBevelWidth value) {
  // Checked before anything is stored, so a refused value leaves the panel as it was. To have no
  // bevel, set the cut to bvNone; the width stays at least 1.
  if (value < 1) throw EInvalidOperation(Format("Invalid bevel width %d", {value}));
  if (value == FBevelWidth) return;
  FBevelWidth = value;
  Changed();
}

void TCustomPanel::SetBorderWidth(TBorderWidth value) {
  if (value < 0) throw EInvalidOperation(Format("Invalid border width %d", {value}));
  if (value == FBorderWidth) return;
  FBorderWidth = value;
  Changed();
}

void TCustomPanel::SetBorderStyle(TBorderStyle value) {
  if (value != bsNone && value != bsSingle) {
    throw EInvalidOperation(Format("Invalid border style %d for a panel", {static_cast<int>(value)}));
  }
  if (value == FBorderStyle) return;
  FBorderStyle = value;
  // CreateParams reads the style only when a window is made, so the present one has to go.
  RecreateWnd();
}

void TCustomPanel::Changed() {
  Realign();
  Invalidate();
}

// With both bevels 2 wide and a border of 3 the inset is 2 + 3 + 2 = 7, so a client area of 185 by
// 41 leaves 171 by 27. A bevel set to bvNone counts as 0.
void TCustomPanel::AdjustClientRect(TRect& Rect) const {
  const int inset = BevelSize(FBevelOuter, FBevelWidth) + FBorderWidth + BevelSize(FBevelInner, FBevelWidth);
  Rect.Left += inset;
  Rect.Top += inset;
  Rect.Right -= inset;
  Rect.Bottom -= inset;
  if (Rect.Right < Rect.Left) Rect.Right = Rect.Left;
  if (Rect.Bottom < Rect.Top) Rect.Bottom = Rect.Top;
}

void TCustomPanel::AlignControls(TControl* AControl, TRect& Rect) {
  AdjustClientRect(Rect);
  TCustomControl::AlignControls(AControl, Rect);
}

void TCustomPanel::CreateParams(TCreateParams& Params) {
  TCustomControl::CreateParams(Params);
  if (FBorderStyle == bsSingle) {
    if (Ctl3D()) {
      Params.ExStyle |= WS_EX_CLIENTEDGE;
    } else {
      Params.Style |= WS_BORDER;
    }
  }
}

void TCustomPanel::Paint() {
  TCanvas* canvas = Canvas();
  TRect rect = ClientRect();
  DrawBevel(canvas, rect, FBevelOuter, FBevelWidth);
  // The border is a frame in the panel's own colour on both sides, so it shows as a plain gap
  // between the bevels.
  Frame3D(canvas, rect, Color(), Color(), FBorderWidth);
  DrawBevel(canvas, rect, FBevelInner, FBevelWidth);
  canvas->Brush()->SetColor(Color());
  canvas->FillRect(rect);

  const std::string caption = Caption();
  if (caption.empty()) return;
  canvas->Brush()->SetStyle(bsClear);
  canvas->Font()->Assign(Font());
  RECT textRect{rect.Left, rect.Top, rect.Right, rect.Bottom};
  // DT_VCENTER works only together with DT_SINGLELINE. An alignment other than the two tested
  // below draws at the left, DrawText's default.
  UINT format = DT_EXPANDTABS | DT_VCENTER | DT_SINGLELINE;
  if (FAlignment == taCenter) format |= DT_CENTER;
  if (FAlignment == taRightJustify) format |= DT_RIGHT;
  HDC dc = canvas->Handle();
  SetTextColor(dc, ColorToRGB(Font()->Color()));
  SetBkMode(dc, TRANSPARENT);
  DrawText(dc, caption.c_str(), -1, &textRect, format);
}

void TCustomPanel::CMTextChanged(TMessage&) {
  Invalidate();
}

// The sunken edge and the flat line are window styles: a change of Ctl3D makes the window again.
void TCustomPanel::CMCtl3DChanged(TMessage& Message) {
  if (FBorderStyle == bsSingle) RecreateWnd();
  Inherited(Message);
}

// The font affects the caption alone, not the inset, so nothing is realigned.
void TCustomPanel::CMFontChanged(TMessage& Message) {
  Inherited(Message);
  Invalidate();
}

// The defaults given here repeat the field initialisers in the class; keep the two in step.
void TPanel::DefineClass(TClassDefinition<TPanel>& c) {
  publish::Align(c);
  c.Property("Alignment", &TCustomPanel::Alignment, &TCustomPanel::SetAlignment).Default(taCenter);
  c.Property("BevelInner", &TCustomPanel::BevelInner, &TCustomPanel::SetBevelInner).Default(bvNone);
  c.Property("BevelOuter", &TCustomPanel::BevelOuter, &TCustomPanel::SetBevelOuter).Default(bvRaised);
  c.Property("BevelWidth", &TCustomPanel::BevelWidth, &TCustomPanel::SetBevelWidth).Default(1);
  c.Property("BorderWidth", &TCustomPanel::BorderWidth, &TCustomPanel::SetBorderWidth).Default(0);
  c.Property("BorderStyle", &TCustomPanel::BorderStyle, &TCustomPanel::SetBorderStyle).Default(bsNone);
  publish::Caption(c);
  publish::Color(c, clBtnFace);
  publish::Ctl3D(c);
  publish::DragCursor(c);
  publish::DragMode(c);
  publish::Enabled(c);
  publish::Font(c);
  publish::ParentColor(c, false);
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
  publish::OnResize(c);
  publish::OnStartDrag(c);
}
