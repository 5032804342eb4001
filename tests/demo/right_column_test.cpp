// The drop lists of the main window's right-hand column, as stored and as a user meets them: the
// customised list toggled by clicks on its text and placed by its offsets, the auto-expanding list
// that refuses a character with a beep, and the two-column list of numbered names (pixels).
#include <gmock/gmock.h>

#include <vector>

#include "tests/demo/demo_fixture.h"

namespace demo_test {
namespace {

std::vector<std::string> ItemsOf(TKavroDropList* list) {
  std::vector<std::string> items;
  for (int i = 0; i < list->ListItems()->Count(); ++i) items.push_back(list->ListItems()->Strings(i));
  return items;
}

TEST_F(DemoTest, TheRightHandDropListsHaveTheirStoredSettings) {
  const struct {
    TKavroDropList* list;
    TRect bounds;
    int tabOrder;
    std::string text;
    TDropListStyle style;
    TAlignment alignment;
    TDEBtnAlign buttonAlign;
    int buttonWidth;
    TColor color, listColor, colorSel, colorSelBG;
    bool sel3D, sorted, autoPos;
    int itemCount;
    std::string firstItem, lastItem;
  } cases[] = {
      {main->KavroDropList2, Bounds(442, 46, 131, 36), 1, "CUSTOM", dlsDropDownList, taCenter, btnLeft, 20, clAqua,
       clYellow, clBlack, TColor(4227327), true, false, true, 12, "January", "December"},
      {main->KavroDropList3, Bounds(449, 141, 121, 21), 2, "Standard Look", dlsDropDown, taLeftJustify, btnRight, 15,
       clWindow, clWindow, clHighlightText, clHighlight, false, true, true, 16, "Bear", "Whale"},
      {main->KavroDropList4, Bounds(360, 206, 197, 21), 3, "Type  \"mou\"  to see Auto-Expand work", dlsDropDown,
       taLeftJustify, btnRight, 15, clYellow, clYellow, clHighlightText, clMaroon, false, false, false, 17,
       "Berlin Wall", "Statue of Liberty"},
      {main->KavroDropList5, Bounds(358, 279, 198, 21), 4, "Type  \"the d\"  here...", dlsDropDown, taLeftJustify,
       btnRight, 15, TColor(8421631), TColor(15519940), clMaroon, TColor(15519940), true, false, true, 9,
       "1::First National Banker's Bank", "298::Anything Goes Skate Rental"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.list->Name());
    EXPECT_EQ(c.list->Parent(), main);
    EXPECT_EQ(c.list->BoundsRect(), c.bounds);
    EXPECT_EQ(c.list->TabOrder(), c.tabOrder);
    EXPECT_EQ(c.list->Text(), c.text);
    EXPECT_EQ(c.list->Style(), c.style);
    EXPECT_EQ(c.list->Alignment(), c.alignment);
    EXPECT_EQ(c.list->ButtonAlign(), c.buttonAlign);
    EXPECT_EQ(c.list->ButtonWidth(), c.buttonWidth);
    EXPECT_TRUE(c.list->Enabled());
    EXPECT_FALSE(c.list->ReadOnly());
    EXPECT_EQ(c.list->Color(), c.color);
    TDropLBValues* v = c.list->List();
    EXPECT_EQ(v->Color(), c.listColor);
    EXPECT_EQ(v->ColorSel(), c.colorSel);
    EXPECT_EQ(v->ColorSelBG(), c.colorSelBG);
    EXPECT_EQ(v->Sel3D(), c.sel3D);
    EXPECT_EQ(v->Sorted(), c.sorted);
    EXPECT_EQ(v->AutoPos(), c.autoPos);
    ASSERT_EQ(c.list->ListItems()->Count(), c.itemCount);
    EXPECT_EQ(c.list->ListItems()->Strings(0), c.firstItem);
    EXPECT_EQ(c.list->ListItems()->Strings(c.itemCount - 1), c.lastItem);
  }

  TKavroDropList* custom = main->KavroDropList2;
  EXPECT_EQ(custom->Cursor(), crArrow);
  EXPECT_EQ(custom->AlignVertical(), tvCenter);
  EXPECT_FALSE(custom->AutoSize());
  EXPECT_EQ(custom->ButtonGlyph()->Width(), 0) << "the drop arrow";
  EXPECT_EQ(custom->Font()->Height(), -15);
  EXPECT_EQ(custom->Font()->Color(), clRed);
  EXPECT_EQ(custom->Font()->Style(), (TFontStyles{fsBold, fsItalic}));
  EXPECT_EQ(custom->List()->DropDownCount(), 3);
  EXPECT_EQ(custom->List()->ItemHeight(), 30);
  EXPECT_EQ(custom->List()->Left(), 30);
  EXPECT_EQ(custom->List()->Top(), -8);
  EXPECT_EQ(custom->List()->Width(), 85);
  EXPECT_TRUE(custom->OnClick());
  EXPECT_TRUE(custom->OnDblClick());

  TKavroDropList* standard = main->KavroDropList3;
  EXPECT_FALSE(standard->AutoExpand());
  EXPECT_FALSE(standard->LimitToList());
  EXPECT_TRUE(standard->CaretAtEnd());
  EXPECT_EQ(standard->List()->ItemHeight(), 13);
  EXPECT_EQ(standard->List()->Width(), 121);
  EXPECT_THAT(ItemsOf(standard), ::testing::Contains("Lion").Times(2));

  TKavroDropList* expanding = main->KavroDropList4;
  EXPECT_EQ(expanding->DoOnReturnKey(), doGoAway);
  EXPECT_EQ(expanding->List()->Left(), 47);
  EXPECT_EQ(expanding->List()->Width(), 150);
  EXPECT_EQ(expanding->ListItems()->Strings(12), "Mount Vernon");
  EXPECT_TRUE(expanding->OnAutoExpand());

  TKavroDropList* columns = main->KavroDropList5;
  EXPECT_EQ(columns->AutoExpChar(), U':');
  EXPECT_EQ(columns->List()->Width(), 180);
  EXPECT_EQ(columns->GetFieldText(2), "Catfish Saloon & Grill");
  EXPECT_TRUE(columns->OnDrawListItem());
}

TEST_F(DemoTest, EachClickOnTheCustomListsTextTogglesItsListPlacedByItsOffsets) {
  TKavroDropList* list = main->KavroDropList2;
  const POINT text = ScreenPoint(list, list->ClientWidth() - 30, list->ClientHeight() / 2);
  AppClick(text);
  ASSERT_TRUE(list->IsDropped());
  EXPECT_EQ(GetFocus(), list->Handle());
  // 30 to the right of the control, 8 up from its bottom, 85 wide, three rows of 30 and the border.
  TWinControl* host = list->ListBox()->Parent();
  ASSERT_NE(host, nullptr);
  RECT frame{};
  GetWindowRect(list->Handle(), &frame);
  EXPECT_EQ(host->BoundsRect(), Bounds(frame.left + 30, frame.bottom - 8, 85, 3 * 30 + 2));
  EXPECT_EQ(list->ListBox()->ClientHeight(), 90);

  AppAdvance(1000);  // two clicks apart, not a double click
  AppClick(text);
  EXPECT_FALSE(list->IsDropped());
  EXPECT_EQ(GetFocus(), list->Handle());

  // A double click is a click and a double click: the list opens and closes again.
  AppAdvance(1000);
  AppClick(text);
  ASSERT_TRUE(list->IsDropped());
  AppAdvance(1000);
  AppClick(text);
  AppClick(text);
  EXPECT_TRUE(list->IsDropped()) << "a click closes it, the double click that follows opens it";
}

TEST_F(DemoTest, TheAutoExpandingListCompletesMouToMountVernonAndRefusesACharacterWithABeep) {
  TKavroDropList* list = main->KavroDropList4;
  AppClick(main->KavroDropList3);
  AppPress(VK_TAB);  // the whole text selected, typing replaces it
  ASSERT_EQ(GetFocus(), list->Handle());
  const struct {
    const char* typed;
    const char* text;
    int selStart, selLength;
  } steps[] = {
      {"m", "Monte Alban", 1, 10},
      {"o", "Monte Alban", 2, 9},
      {"u", "Mount Vernon", 3, 9},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.typed);
    AppType(s.typed);
    EXPECT_EQ(list->Text(), s.text);
    EXPECT_EQ(list->SelStart(), s.selStart);
    EXPECT_EQ(list->SelLength(), s.selLength);
  }
  EXPECT_THAT(Headless().Beeps(), ::testing::IsEmpty());

  AppType("x");
  EXPECT_EQ(list->Text(), "Mount Vernon") << "the refused character is not inserted";
  EXPECT_EQ(list->SelStart(), 3);
  EXPECT_EQ(list->SelLength(), 9);
  EXPECT_THAT(Headless().Beeps(), ::testing::ElementsAre(MB_OK));

  // Return with doGoAway takes the text and moves on to the next drop list.
  AppPress(VK_RETURN);
  EXPECT_EQ(GetFocus(), main->KavroDropList5->Handle());
  EXPECT_EQ(list->Text(), "Mount Vernon");
}

class TwoColumnListTest : public DemoTest {
 protected:
  // Drops the list by the keyboard, so that no hover selects a row; the rows looked at are not
  // the one selected to match the text.
  TDropListLB* Drop() {
    TKavroDropList* list = main->KavroDropList5;
    AppClick(list);
    AppPress(VK_DOWN, backend::kModAlt);
    EXPECT_TRUE(list->IsDropped());
    const int selected = list->ListBox()->ItemIndex();
    EXPECT_TRUE(selected != 0 && selected != 2 && selected != 6) << selected;
    return list->ListBox();
  }

  // The row of an item inside its 3-D frame's place, as the screen shows it.
  backend::Image Row(TDropListLB* box, int index) {
    const int h = box->ItemHeight();
    const TPoint origin = box->ClientToScreen(TPoint(1, index * h + 1));
    const backend::Image screen = CaptureScreen();
    backend::Image row(box->ClientWidth() - 2, h - 2);
    for (int y = 0; y < row.height; ++y) {
      for (int x = 0; x < row.width; ++x) row.Set(x, y, screen.At(origin.X + x, origin.Y + y));
    }
    return row;
  }

  // The same row drawn by hand: the list colour, the number at the row's left and the name from
  // three "W" further on, each written as it is, ampersands included.
  backend::Image Expected(TDropListLB* box, const std::string& number, const std::string& name) {
    const int h = box->ItemHeight();
    TBitmap bitmap;
    bitmap.SetSize(box->ClientWidth() - 2, h - 2);
    TCanvas* canvas = bitmap.Canvas();
    canvas->Brush()->SetColor(main->KavroDropList5->List()->Color());
    canvas->FillRect(TRect(0, 0, bitmap.Width(), bitmap.Height()));
    canvas->Brush()->SetStyle(bsClear);
    canvas->Font()->Assign(box->Font());
    const int w = canvas->TextWidth("WWW");
    canvas->TextOut(0, 0, number);
    canvas->TextRect(TRect(w, 0, bitmap.Width(), bitmap.Height()), w, 0, name);
    backend::Image image(bitmap.Width(), bitmap.Height());
    for (int y = 0; y < image.height; ++y) {
      for (int x = 0; x < image.width; ++x) {
        const COLORREF c = static_cast<COLORREF>(ColorToRGB(bitmap.Pixel(x, y)));
        image.Set(x, y, (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c));
      }
    }
    return image;
  }
};

TEST_F(TwoColumnListTest, TheNumberAndTheNameAreDrawnInTwoColumnsWithTheAmpersandShown) {
  TDropListLB* box = Drop();
  kavro_test::ExpectImagesNear(Row(box, 2), Expected(box, "14", "Catfish Saloon & Grill"), 0, "catfish");
  kavro_test::ExpectImagesNear(Row(box, 6), Expected(box, "123", "Beyond the Avenue Park"), 0, "beyond");
}

TEST_F(TwoColumnListTest, ANameWiderThanItsColumnEndsInAnEllipsis) {
  TDropListLB* box = Drop();
  const backend::Image row = Row(box, 0);
  const std::string name = "First National Banker's Bank";
  EXPECT_NE(row, Expected(box, "1", name)) << "the whole name does not fit";
  // Some beginning of the name followed by three dots.
  int cut = -1;
  for (std::size_t n = name.size(); n-- > 1 && cut < 0;) {
    if (row == Expected(box, "1", name.substr(0, n) + "...")) cut = static_cast<int>(n);
  }
  EXPECT_GT(cut, 10) << "no beginning of the name with an ellipsis matches the row";
}

TEST_F(TwoColumnListTest, TypingExpandsOverTheNameAfterTheSeparator) {
  TKavroDropList* list = main->KavroDropList5;
  AppClick(main->KavroDropList4);
  AppPress(VK_TAB);
  ASSERT_EQ(GetFocus(), list->Handle());
  AppType("the d");
  EXPECT_EQ(list->Text(), "The Doll House Museum");
  EXPECT_EQ(list->SelStart(), 5);
  EXPECT_EQ(list->SelLength(), 16);
  EXPECT_EQ(list->ListBox()->ItemIndex(), 5);
}

}  // namespace
}  // namespace demo_test
