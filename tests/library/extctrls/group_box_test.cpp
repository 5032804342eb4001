// The group box: the frame around its children and the caption's mnemonic.
#include "library/extctrls/group_box.h"

#include <gtest/gtest.h>

#include "library/extctrls/extctrls_classes.h"
#include "library/extctrls/panel.h"
#include "library/streaming/form_writer.h"
#include "tests/library/extctrls/container_fixture.h"

namespace container_test {
namespace {

class GroupBoxTest : public ContainerTest {};

TEST_F(GroupBoxTest, ChildrenSitBelowTheCaptionInsideTheFrame) {
  auto* box = new TGroupBox(owner.get());
  box->SetBounds(10, 10, 150, 100);
  box->SetParent(root);
  auto* inner = new TPanel(owner.get());
  inner->SetParent(box);
  inner->SetAlign(alClient);
  Pump();
  TEXTMETRIC metrics{};
  // The expected top depends on the font, so the caption's height is measured with the box's own
  // font selected into a screen DC. The old font goes back before the DC is released.
  HDC dc = GetDC(nullptr);
  HGDIOBJ old = SelectObject(dc, box->Font()->Handle());
  GetTextMetrics(dc, &metrics);
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  // The frame takes 2 pixels at the left, right and bottom: 150 - 2 = 148 and 100 - 2 = 98. At the
  // top the text height comes on top of the 2.
  EXPECT_EQ(inner->BoundsRect(), TRect(2, metrics.tmHeight + 2, 148, 98));
  // A bigger font moves them down.
  box->Font()->SetSize(box->Font()->Size() * 2);
  Pump();
  // The metrics still hold the height of the smaller font, so this compares with the earlier
  // position.
  EXPECT_GT(inner->Top(), metrics.tmHeight + 2);
}

TEST_F(GroupBoxTest, MnemonicFocusesTheFirstChild) {
  auto* box = new TGroupBox(owner.get());
  box->SetBounds(10, 10, 150, 100);
  box->SetCaption("&Options");
  box->SetParent(root);
  auto* first = new TPanel(owner.get());
  // A panel is not a tab stop by default.
  first->SetTabStop(true);
  first->SetParent(box);
  auto* elsewhere = new TPanel(owner.get());
  elsewhere->SetBounds(200, 10, 50, 30);
  elsewhere->SetTabStop(true);
  elsewhere->SetParent(root);
  Pump();
  // The focus starts outside the box, so both a wrong move on X and a missing one on O would show.
  elsewhere->SetFocus();
  PressKey('X', backend::kModAlt);  // nobody's
  EXPECT_EQ(Focus(), elsewhere->Handle());
  PressKey('O', backend::kModAlt);
  EXPECT_EQ(Focus(), first->Handle());
}

TEST_F(GroupBoxTest, LoadsAndWritesBackUnchanged) {
  // The loader finds classes by the names in the text, so they are registered before Load.
  RegisterExtCtrlsClasses();
  const std::string text =
      "object Root: TStandInForm\n"
      "  Left = 0\n"
      "  Top = 0\n"
      "  Width = 400\n"
      "  Height = 300\n"
      "  object GroupBox1: TGroupBox\n"
      "    Left = 8\n"
      "    Top = 8\n"
      "    Width = 185\n"
      "    Height = 105\n"
      "    Caption = 'Group'\n"
      "    TabOrder = 0\n"
      "    object Panel1: TPanel\n"
      "      Left = 8\n"
      "      Top = 20\n"
      "      Width = 100\n"
      "      Height = 30\n"
      "      TabOrder = 0\n"
      "    end\n"
      "  end\n"
      "end\n";
  TStandInForm* loaded = Load(text);
  // The whole text is compared, so the order of properties and the indentation count too.
  EXPECT_EQ(WriteComponentToText(loaded), text);
}

}  // namespace
}  // namespace container_test
