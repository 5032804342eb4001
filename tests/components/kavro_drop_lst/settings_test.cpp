// The list settings: their values on a new drop list, the rules of the drop rectangle, the
// write-through to the list box, and the List.* sub-properties of a stored form.
#include <gmock/gmock.h>

#include "library/streaming/form_loader.h"
#include "library/streaming/form_writer.h"
#include "tests/components/kavro_drop_lst/drop_list_fixture.h"

namespace kavro_drop_lst_test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

using SettingsTest = DropListTest;

// The drop list has an owner but no parent and is never shown, so what is read back here comes
// from construction alone.
TEST_F(SettingsTest, ANewDropListReadsBackTheDefaults) {
  auto* list = new TKavroDropList(form);
  TDropLBValues* v = list->List();
  EXPECT_EQ(v->Alignment(), taLeftJustify);
  EXPECT_TRUE(v->AutoPos());
  EXPECT_EQ(v->BorderStyle(), bsSingle);
  EXPECT_EQ(v->Color(), TColor(15519940));
  EXPECT_EQ(v->ColorSel(), clNavy);
  EXPECT_EQ(v->ColorSelBG(), TColor(11847584));
  EXPECT_EQ(v->DoOnClick(), doDefault);
  EXPECT_EQ(v->DoOnReturnKey(), doDefault);
  EXPECT_EQ(v->DropDownCount(), 8);
  EXPECT_EQ(v->ItemHeight(), 16);
  EXPECT_EQ(v->Left(), 0);
  EXPECT_TRUE(v->ParentFont());
  EXPECT_EQ(v->DropAt(), daBelow);
  EXPECT_TRUE(v->Sel3D());
  EXPECT_FALSE(v->ShowHint());
  EXPECT_FALSE(v->Sorted());
  EXPECT_EQ(v->Top(), 0);
  EXPECT_EQ(v->Width(), 121);
  EXPECT_EQ(v->Items()->Count(), 0);
  // The list box has no window without a host form.
  EXPECT_EQ(list->ListBox()->Parent(), nullptr);
  EXPECT_EQ(list->ListBox()->Handle(), nullptr);
  EXPECT_FALSE(list->ListBox()->TabStop());
  EXPECT_TRUE(list->ListBox()->IntegralHeight());
  delete list;
}

// The right edge stays put when Left changes, so Width shrinks by as much as Left grows, while
// setting Width moves the right edge. The result therefore depends on the order of the two calls,
// which the two lists show.
TEST_F(SettingsTest, LeftMovesOnlyTheLeftEdgeOfTheDropRectangle) {
  auto* list = new TKavroDropList(form);
  list->List()->SetLeft(30);
  list->List()->SetWidth(85);
  EXPECT_EQ(list->List()->Width(), 85);
  // Left 30 first cuts the width from 121 to 91, then Width 85 puts the right edge at 30 + 85 =
  // 115. Top and bottom stay at 0.
  EXPECT_EQ(list->ListBox()->DropRect(), TRect(30, 0, 115, 0));

  auto* other = new TKavroDropList(form);
  other->List()->SetWidth(85);
  other->List()->SetLeft(30);
  // In the other order Width puts the right edge at 85, and Left 30 then leaves 85 - 30 = 55.
  EXPECT_EQ(other->List()->Width(), 55);
  // A negative Top is taken as it stands and not raised to 0.
  other->List()->SetTop(-8);
  EXPECT_EQ(other->List()->Top(), -8);
  EXPECT_EQ(other->ListBox()->DropRect().Top, -8);
  delete list;
  delete other;
}

TEST_F(SettingsTest, WritesGoThroughToTheListBox) {
  auto* list = new TKavroDropList(form);
  TDropLBValues* v = list->List();
  TDropListLB* box = list->ListBox();
  v->SetSel3D(false);
  EXPECT_EQ(box->SelFrame(), sfNone);
  EXPECT_FALSE(v->Sel3D());
  // Set on the box itself, past the settings object, to show that Sel3D is worked out from the
  // box's frame at each read. The frame has more than two values, so a False does not tell which
  // of the others is set.
  box->SetSelFrame(sfFocusRect);
  EXPECT_FALSE(v->Sel3D()) << "only the 3-D frame reads True";
  v->SetDropDownCount(3);
  EXPECT_EQ(box->DropRows(), 3);
  v->SetItemHeight(0);
  EXPECT_EQ(box->ItemHeight(), 16) << "0 or less is ignored";
  // A refused value leaves the earlier one in place, here still the doDefault of creation.
  v->SetDoOnClick(doNewLine);
  EXPECT_EQ(v->DoOnClick(), doDefault) << "the list's choices know no new line";

  TStringList given;
  given.Add("b");
  given.Add("a");
  given.Add("b");
  // Sorted is on before the items arrive in the order b, a, b. The box must put them in order
  // itself and keep both equal items.
  v->SetSorted(true);
  v->SetItems(&given);
  EXPECT_THAT(StringsOf(box->ItemList()), ElementsAre("a", "b", "b"));

  TFont font;
  // Starts from the box's own font so that only the height differs. Assigning a font ends
  // ParentFont, which is True on a new list.
  font.Assign(box->Font());
  font.SetHeight(-20);
  v->SetFont(&font);
  EXPECT_FALSE(v->ParentFont());
  EXPECT_EQ(box->Font()->Height(), -20);
  delete list;
}

TEST_F(SettingsTest, TheStoredFormHoldsTheListAsSubPropertiesAndReadsBackByteForByte) {
  // A form never shown: a focused read-only drop list would store its highlight colours.
  auto* holder = new TForm(nullptr);
  // Both components need names: the reloaded drop list is found again by its name further down.
  holder->SetName("Holder");
  auto* list = new TKavroDropList(holder);
  list->SetName("DropList1");
  list->SetParent(holder);
  const std::string plain = WriteComponentToText(holder);
  // Always written, even at their values of creation; the font only once it is the list's own.
  EXPECT_THAT(plain, HasSubstr("List.Color = 15519940"));
  EXPECT_THAT(plain, HasSubstr("List.ColorSel = clNavy"));
  EXPECT_THAT(plain, HasSubstr("List.ColorSelBG = 11847584"));
  EXPECT_THAT(plain, HasSubstr("List.Width = 121"));
  EXPECT_THAT(plain, HasSubstr("Style = dlsDropDown"));
  EXPECT_THAT(plain, Not(HasSubstr("List.Font")));
  // No items and a Left of 0 are left out, unlike Width, which is written even at its 121 of
  // creation.
  EXPECT_THAT(plain, Not(HasSubstr("List.Items")));
  EXPECT_THAT(plain, Not(HasSubstr("List.Left")));

  list->SetAutoExpChar(U':');
  list->SetLimitToList(false);
  list->SetStyle(dlsDropDownList);
  // Left goes before Width here too. The other way round, the width would end at 55 and not at 85.
  list->List()->SetLeft(30);
  list->List()->SetTop(-8);
  list->List()->SetWidth(85);
  list->List()->SetDropDownCount(6);
  list->List()->SetItemHeight(15);
  list->List()->SetDropAt(daAbove);
  list->List()->SetDoOnClick(doGoAway);
  list->List()->SetSorted(true);
  list->List()->SetHint("wines");
  // Changing the font in place, without SetFont, is enough to make it the list's own, so List.Font
  // is now stored where the plain form had none.
  list->List()->Font()->SetHeight(-13);
  list->ListItems()->Add("Merlot");
  list->ListItems()->Add("1::Cabernet");
  const std::string stored = WriteComponentToText(holder);
  EXPECT_THAT(stored, HasSubstr("List.Font.Height = -13"));
  EXPECT_THAT(stored, HasSubstr("List.Items.Strings = ("));
  // Loading sets the properties in the order of the text. With Width first, the 85 would shrink to
  // 55 once Left became 30.
  EXPECT_LT(stored.find("List.Left = 30"), stored.find("List.Width = 85")) << "Left loads before Width";

  auto* copy = new TForm(nullptr);
  ReadComponentFromText(copy, stored);
  auto* loaded = dynamic_cast<TKavroDropList*>(copy->FindComponent("DropList1"));
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->List()->Width(), 85);
  EXPECT_EQ(loaded->List()->Left(), 30);
  // Merlot was added first, but the sorted list puts the digit before the letter, and the reloaded
  // items keep that order.
  EXPECT_THAT(StringsOf(loaded->ListItems()), ElementsAre("1::Cabernet", "Merlot"));
  EXPECT_EQ(loaded->Style(), dlsDropDownList);
  // Writing the copy again catches what the single checks above do not look at: a property lost,
  // changed or moved by the loading makes the two texts differ.
  EXPECT_EQ(WriteComponentToText(copy), stored);
  delete copy;
  delete holder;
}

TEST_F(SettingsTest, TheDropListPublishesItsOwnPropertiesThenTheDropEditsItKeeps) {
  std::vector<std::string> names;
  bool own = false;
  for (const TPropInfo& info : TKavroDropList::StaticClass()->Properties()) {
    // The flag stays on once AutoExpand is met, so what comes before it is skipped and everything
    // after it is compared, name and order alike.
    own = own || info.Name == "AutoExpand";
    if (own) names.push_back(info.Name);
  }
  EXPECT_THAT(
      names, ElementsAre("AutoExpand", "AutoExpChar", "DoOnReturnKey", "IgnoreArrowKeys", "LimitToList", "List", "Text",
                         "Style", "OnChange", "OnDblClick", "OnExit", "OnNotInList", "OnAutoExpand", "OnDrawListItem",
                         "OnListClick", "OnListMouseMove", "OnSetFieldValue", "Align", "Alignment", "AlignVertical",
                         "ButtonShow", "ButtonAlign", "ButtonGlyph", "ButtonStayDown", "ButtonWidth", "CaretAtEnd",
                         "DropDownOn", "Enabled", "ReadOnly", "TextOffset", "WordWrap", "AutoSelect", "AutoSize",
                         "BorderStyle", "CharCase", "Color", "Ctl3D", "DragCursor", "DragMode", "Font", "MaxLength",
                         "OEMConvert", "ParentColor", "ParentCtl3D", "ParentFont", "ParentShowHint", "PopupMenu",
                         "ShowHint", "TabOrder", "TabStop", "Visible", "OnButtonClick", "OnButtonRClick", "OnClick",
                         "OnDragDrop", "OnDragOver", "OnStartDrag", "OnEndDrag", "OnEnter", "OnFormShow", "OnFormClose",
                         "OnKeyDown", "OnKeyPress", "OnKeyUp", "OnMouseDown", "OnMouseMove", "OnMouseUp",
                         "TextHint", "KeepTypedCase", "FilterList"));
  // The loop above passes over whatever stands before AutoExpand, so these names are looked up in
  // the class directly.
  for (const char* hidden : {"SpinButtons", "SpinOnArrowKeys", "DropPosLeft", "DropPosTop", "DropModal", "PasswordChar",
                             "OnWantForm", "OnSpinUpClick", "OnSpinDnClick"}) {
    EXPECT_EQ(TKavroDropList::StaticClass()->FindProperty(hidden), nullptr) << hidden;
  }
  std::vector<std::string> list;
  for (const TPropInfo& info : TDropLBValues::StaticClass()->Properties()) list.push_back(info.Name);
  // Left must stay ahead of Width in this order, or a stored width would not survive loading.
  EXPECT_THAT(list, ElementsAre("Alignment", "AutoPos", "BorderStyle", "Color", "ColorSel", "ColorSelBG", "DoOnClick",
                                "DoOnReturnKey", "Font", "Hint", "Items", "DropDownCount", "ItemHeight", "Left",
                                "ParentFont", "DropAt", "Sel3D", "ShowHint", "Sorted", "Top", "Width"));
  // The drop edit's values stay where the drop list does not publish them.
  auto* drop = new TKavroDropList(form);
  EXPECT_TRUE(drop->DropModal());
  EXPECT_FALSE(drop->SpinButtons());
  delete drop;
}

}  // namespace
}  // namespace kavro_drop_lst_test
