// The panel: its defaults, frame styles, bevel pixels, client area and descriptions.
#include "library/extctrls/panel.h"

#include <gtest/gtest.h>

#include "library/classes/class_registry.h"
#include "library/controls/control_errors.h"
#include "library/extctrls/extctrls_classes.h"
#include "library/streaming/form_writer.h"
#include "tests/library/extctrls/container_fixture.h"

namespace container_test {
namespace {

class PanelTest : public ContainerTest {
 protected:
  // The panel goes to the fixture's owner, which frees it. Messages are pumped before it is
  // returned, so a caller can go on to read its window or pixels.
  TPanel* NewPanel(const TRect& bounds) {
    auto* panel = new TPanel(owner.get());
    panel->SetBoundsRect(bounds);
    panel->SetParent(root);
    Pump();
    return panel;
  }
  std::uint32_t PanelPixel(TPanel* panel, int x, int y) {
    POINT p = ScreenOf(panel, x, y);
    return ScreenPixel(p.x, p.y);
  }
};

TEST_F(PanelTest, DefaultsAreTheStoredOnes) {
  TPanel fresh(nullptr);
  EXPECT_EQ(fresh.Width(), 185);
  EXPECT_EQ(fresh.Height(), 41);
  EXPECT_EQ(fresh.Color(), clBtnFace);
  EXPECT_FALSE(fresh.ParentColor());
  EXPECT_FALSE(fresh.TabStop());
  EXPECT_TRUE(fresh.ControlStyle().Contains(csAcceptsControls));
  // Object properties and the six named ones are left out. For each of the others the value of a
  // fresh panel must be the declared default, and a mismatch is reported with the property's name.
  for (const TPropInfo& prop : TPanel::StaticClass()->Properties()) {
    if (prop.Kind == TPropKind::Object || prop.Name == "Left" || prop.Name == "Top" || prop.Name == "Width" ||
        prop.Name == "Height" || prop.Name == "Ctl3D" || prop.Name == "ShowHint") {
      continue;
    }
    EXPECT_TRUE(prop.IsDefaultValue(&fresh)) << prop.Name;
  }
}

TEST_F(PanelTest, BorderStyleAndCtl3DChooseTheFrame) {
  struct Case {
    TBorderStyle border;
    bool ctl3D;
    bool clientEdge;
    bool flatBorder;
    int frame;  // pixels taken off each side of the client area
  };
  // Ctl3D makes a difference only together with bsSingle: the first row has it set and still
  // expects no frame.
  const Case cases[] = {
      {bsNone, true, false, false, 0},
      {bsSingle, true, true, false, 2},
      {bsSingle, false, false, true, 1},
  };
  // The same panel goes through all the rows, so each row also shows that the frame of the one
  // before is gone: the last needs the client edge removed as well as the plain border added.
  TPanel* panel = NewPanel(Bounds(10, 10, 120, 60));
  for (const Case& c : cases) {
    panel->SetBorderStyle(c.border);
    panel->SetCtl3D(c.ctl3D);
    Pump();
    // The handle is asked for again in each row, so the check holds even if a setter had the
    // window created anew.
    const auto style = static_cast<DWORD>(GetWindowLong(panel->Handle(), GWL_STYLE));
    const auto exStyle = static_cast<DWORD>(GetWindowLong(panel->Handle(), GWL_EXSTYLE));
    SCOPED_TRACE(testing::Message() << "border " << c.border << " ctl3D " << c.ctl3D);
    EXPECT_EQ((exStyle & WS_EX_CLIENTEDGE) != 0, c.clientEdge);
    EXPECT_EQ((style & WS_BORDER) != 0, c.flatBorder);
    // The frame is lost on both sides, which gives 120, 116 and 118 for the three rows.
    EXPECT_EQ(panel->ClientWidth(), 120 - 2 * c.frame);
  }
  EXPECT_THROW(panel->SetBorderStyle(bsDialog), EInvalidOperation);
  // The refused value leaves the style set by the last row.
  EXPECT_EQ(panel->BorderStyle(), bsSingle);
}

TEST_F(PanelTest, BevelsAndBorderArePaintedAndShrinkTheChildrensArea) {
  TPanel* panel = NewPanel(Bounds(10, 10, 100, 50));
  // With no caption there is no text that could cover a probed pixel.
  panel->SetCaption("");
  panel->SetColor(clYellow);
  panel->SetBevelWidth(2);
  panel->SetBorderWidth(3);
  panel->SetBevelInner(bvLowered);
  auto* child = new TPanel(owner.get());
  child->SetParent(panel);
  child->SetAlign(alClient);
  // Without this the child's own raised bevel would colour its corner, and the probe at 7,7 would
  // not find plain aqua.
  child->SetBevelOuter(bvNone);
  child->SetColor(clAqua);
  Pump();
  // Outer raised 2, border 3, inner lowered 2: the children start 7 pixels in.
  EXPECT_EQ(child->BoundsRect(), TRect(7, 7, 93, 43));
  struct Probe {
    int x, y;
    TColor color;
  };
  // The probes go inwards ring by ring. From the left the outer bevel has columns 0 and 1, the
  // border 2 to 4 and the inner bevel 5 and 6; from the right the inner bevel has 93 and 94.
  // Lowered swaps the two edge colours, so 5,5 is shadow and 94,44 is highlight.
  const Probe probes[] = {
      {0, 0, clBtnHighlight},   {1, 20, clBtnHighlight}, {99, 49, clBtnShadow}, {98, 20, clBtnShadow},
      {2, 2, clYellow},         {4, 30, clYellow},       {5, 5, clBtnShadow},   {6, 20, clBtnShadow},
      {94, 44, clBtnHighlight}, {7, 7, clAqua},
  };
  for (const Probe& p : probes) {
    EXPECT_EQ(PanelPixel(panel, p.x, p.y), ScreenColor(p.color)) << p.x << "," << p.y;
  }
  panel->SetBevelOuter(bvNone);
  panel->SetBevelInner(bvNone);
  Pump();
  // A bevel of style bvNone takes no room although BevelWidth is still 2, so just the border of 3
  // remains on each side.
  EXPECT_EQ(child->BoundsRect(), TRect(3, 3, 97, 47));
  EXPECT_THROW(panel->SetBevelWidth(0), EInvalidOperation);
  EXPECT_THROW(panel->SetBorderWidth(-1), EInvalidOperation);
  // The refused values must not have replaced the ones set above.
  EXPECT_EQ(panel->BevelWidth(), 2);
  EXPECT_EQ(panel->BorderWidth(), 3);
}

TEST_F(PanelTest, CaptionIsCentredByDefault) {
  TPanel* panel = NewPanel(Bounds(10, 10, 160, 40));
  panel->SetCaption("Mid");
  panel->Font()->SetColor(clRed);
  Pump();
  // The columns inside the bevel that hold any ink.
  auto redColumns = [&] {
    const backend::Image screen = CaptureScreen();
    const POINT origin = ScreenOf(panel, 0, 0);
    int first = -1;
    int last = -1;
    // Starts and ends one pixel in, as do the rows, because the default bevel would otherwise
    // count as ink and the range would span the whole panel.
    for (int x = 1; x < panel->Width() - 1; ++x) {
      for (int y = 1; y < panel->Height() - 1; ++y) {
        // Whatever differs from the face colour counts, so blended pixels at the edges of the
        // letters do too. The mask leaves only the 24 colour bits for the comparison.
        if ((screen.At(origin.x + x, origin.y + y) & 0xFFFFFF) != ScreenColor(clBtnFace)) {
          if (first < 0) first = x;
          last = x;
        }
      }
    }
    return std::pair{first, last};
  };
  auto [first, last] = redColumns();
  // Still -1 if no ink was found, and the checks below would then mean nothing.
  ASSERT_GE(first, 0);
  // In a panel 160 wide, ink centred exactly has a first and last column that add up to 159, such
  // as 70 and 89. The tolerance of 2 lets the text sit one pixel to either side.
  EXPECT_NEAR(first + last, panel->Width() - 1, 2) << first << ".." << last;
  panel->SetAlignment(taLeftJustify);
  Pump();
  // Called again because the lambda takes a new capture each time; first still holds the centred
  // position.
  EXPECT_LT(redColumns().first, first);
}

TEST_F(PanelTest, LoadsAndWritesBackUnchanged) {
  RegisterExtCtrlsClasses();
  const std::string text =
      "object Root: TStandInForm\n"
      "  Left = 0\n"
      "  Top = 0\n"
      "  Width = 400\n"
      "  Height = 300\n"
      "  object Panel1: TPanel\n"
      "    Left = 0\n"
      "    Top = 0\n"
      "    Width = 400\n"
      "    Height = 60\n"
      "    Align = alTop\n"
      "    Alignment = taRightJustify\n"
      "    BevelInner = bvLowered\n"
      "    BevelOuter = bvNone\n"
      "    BevelWidth = 2\n"
      "    BorderWidth = 4\n"
      "    BorderStyle = bsSingle\n"
      "    Caption = 'Status'\n"
      "    Color = clWindow\n"
      "    TabOrder = 0\n"
      "    OnClick = Clicked\n"
      "  end\n"
      "end\n";
  TStandInForm* loaded = Load(text);
  // The cast relies on the text declaring Panel1 as a TPanel; a null result passes through it and
  // is caught by the next line.
  auto* panel = static_cast<TPanel*>(loaded->FindComponent("Panel1"));
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->BevelWidth(), 2);
  EXPECT_EQ(panel->Caption(), "Status");
  // Includes the OnClick line, so the name of the handler has to survive the loading as well as
  // the values.
  EXPECT_EQ(WriteComponentToText(loaded), text);
}

}  // namespace
}  // namespace container_test
