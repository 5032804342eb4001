// The list box wrapper: items kept in the window and across new windows, owner drawing on the
// prepared canvas, hit testing and the click events, through real input on the headless screen.
#include "library/stdctrls/custom_list_box.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/controls/listbox/list_box.h"
#include "tests/library/stdctrls/stdctrls_fixture.h"

namespace stdctrls_test {
namespace {

std::string WindowItem(HWND hwnd, int index) {
  const LRESULT length = SendMessage(hwnd, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
  if (length < 0) return "<none>";
  // LB_GETTEXT also writes a terminating null, so the buffer needs one character more than the
  // length; the resize below drops it again.
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  SendMessage(hwnd, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<std::size_t>(length));
  return text;
}

// Text is smoothed: its pixels are near its colour, few exactly on it.
bool Near(std::uint32_t a, std::uint32_t b) {
  // Shifts 0, 8 and 16 pick the three colour channels; the top byte is ignored. A channel may be
  // off by up to 0x40: 0xFF against 0xBF differs by 64 and passes, 0xFF against 0xBE differs by 65
  // and fails.
  for (int shift = 0; shift <= 16; shift += 8) {
    if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > 0x40) return false;
  }
  return true;
}

// Records what OnDrawItem was given and how the canvas was prepared.
class TDrawLog : public TComponent {
 public:
  using TComponent::TComponent;
  void DrawItem(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState State) {
    auto* list = static_cast<TCustomListBox*>(Control);
    // The colours are read before anything is drawn, and the handler sets neither of them, so the
    // log holds what the wrapper prepared.
    Calls.push_back(Call{Index, Rect, State, list->Canvas()->Brush()->Color(), list->Canvas()->Font()->Color()});
    list->Canvas()->FillRect(Rect);
  }
  void MeasureItem(TWinControl*, int, int& Height) {
    ++Measures;
    Height = 24;
  }
  struct Call {
    int index;
    TRect rect;
    TOwnerDrawState state;
    TColor brush;
    TColor font;
  };
  std::vector<Call> Calls;
  int Measures = 0;
};

class CustomListBoxTest : public StdCtrlsTest {
 protected:
  // The base must go first: NewListBox needs the panel and the event log that it makes.
  void SetUp() override {
    StdCtrlsTest::SetUp();
    list = NewListBox(Bounds(10, 10, 150, 100));
  }
  void Fill(int count) {
    for (int i = 0; i < count; ++i) list->Items()->Add("item " + std::to_string(i));
  }
  // Asks for the handle anew at each call, because a change of style can replace the window and
  // leave an older handle dead.
  DWORD Style() { return static_cast<DWORD>(GetWindowLong(list->Handle(), GWL_STYLE)); }

  TTestListBox* list = nullptr;
};

TEST_F(CustomListBoxTest, Defaults) {
  TTestListBox fresh(nullptr);
  EXPECT_EQ(fresh.Width(), 121);
  EXPECT_EQ(fresh.Height(), 97);
  EXPECT_TRUE(fresh.TabStop());
  EXPECT_EQ(fresh.Color(), clWindow);
  EXPECT_EQ(fresh.ItemHeight(), 16);
  // Compares the declared default of the published properties with the value a new object has, so
  // a constructor and a declaration that drift apart fail here by name. Object properties and the
  // four bounds are left out.
  for (const TPropInfo& prop : TTestListBox::StaticClass()->Properties()) {
    if (prop.Kind == TPropKind::Object || prop.Name == "Left" || prop.Name == "Top" || prop.Name == "Width" ||
        prop.Name == "Height") {
      continue;
    }
    EXPECT_TRUE(prop.IsDefaultValue(&fresh)) << prop.Name;
  }
}

TEST_F(CustomListBoxTest, ItemsLiveInTheWindow) {
  list->Items()->Add("one");
  list->Items()->Add("three");
  list->Items()->Insert(1, "two");
  HWND hwnd = list->Handle();
  ASSERT_EQ(SendMessage(hwnd, LB_GETCOUNT, 0, 0), 3);
  EXPECT_EQ(WindowItem(hwnd, 1), "two");
  // Adds an item behind the wrapper's back. Items() must see it as number four, which it could not
  // do from a list of its own.
  SendMessage(hwnd, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("four"));
  EXPECT_EQ(list->Items()->Count(), 4);
  EXPECT_EQ(list->Items()->Strings(3), "four");
  EXPECT_EQ(list->Items()->IndexOf("TWO"), 1);  // as the window finds it: ignoring case
  list->Items()->SetObjects(2, events);
  EXPECT_EQ(list->Items()->Objects(2), events);
  // Replacing a text must not lose the object stored beside it. The event log serves here merely
  // as an object to point to.
  list->Items()->SetStrings(2, "3");
  EXPECT_EQ(WindowItem(hwnd, 2), "3");
  EXPECT_EQ(list->Items()->Objects(2), events);
  list->Items()->Delete(0);
  EXPECT_EQ(WindowItem(hwnd, 0), "two");
  // Three items are left at this point, "two", "3" and "four", so index 5 lies past the end.
  EXPECT_THROW(list->Items()->Delete(5), EListError);
  EXPECT_THROW(list->Items()->Strings(-1), EListError);
  list->Clear();
  EXPECT_EQ(SendMessage(hwnd, LB_GETCOUNT, 0, 0), 0);
}

TEST_F(CustomListBoxTest, SortedWindowsSortTheItems) {
  list->SetSorted(true);
  for (const char* s : {"pear", "Apple", "fig"}) list->Items()->Add(s);
  EXPECT_EQ(list->Items()->Text(), "Apple\r\nfig\r\npear\r\n");
  EXPECT_NE(Style() & LBS_SORT, 0u);
}

TEST_F(CustomListBoxTest, ReCreationKeepsItemsSelectionAndTopItem) {
  Fill(30);
  list->Items()->SetObjects(4, events);
  // The selection is set before the top item because selecting may scroll the list; the other way
  // round, the top index could move away from 10. Thirty items are far more than 100 pixels can
  // show, so the list really can scroll that far.
  list->SetItemIndex(12);
  list->SetTopIndex(10);
  HWND before = list->Handle();
  list->RecreateWnd();
  EXPECT_NE(list->Handle(), before);
  EXPECT_EQ(list->Items()->Count(), 30);
  EXPECT_EQ(list->Items()->Strings(29), "item 29");
  EXPECT_EQ(list->Items()->Objects(4), events);
  EXPECT_EQ(list->ItemIndex(), 12);
  EXPECT_EQ(list->TopIndex(), 10);
  // A change of style makes the window again too.
  list->SetStyle(lbOwnerDrawFixed);
  EXPECT_NE(Style() & LBS_OWNERDRAWFIXED, 0u);
  EXPECT_EQ(list->ItemIndex(), 12);
  EXPECT_EQ(list->Items()->Count(), 30);
}

// An owner-drawn list box whose window holds only a count.
class TNoDataListBox : public TTestListBox {
 public:
  using TTestListBox::TTestListBox;

 protected:
  // The base fills in the usual styles first, then the string and sort bits are taken out. Windows
  // allows LBS_NODATA only together with LBS_OWNERDRAWFIXED and without LBS_HASSTRINGS or
  // LBS_SORT, which is why the test also picks lbOwnerDrawFixed.
  void CreateParams(TCreateParams& Params) override {
    TTestListBox::CreateParams(Params);
    Params.Style = (Params.Style & ~(LBS_HASSTRINGS | LBS_SORT)) | LBS_NODATA;
  }
};

TEST_F(CustomListBoxTest, ANoDataWindowIsMadeAgainWithoutStrings) {
  auto* nodata = new TNoDataListBox(panel);
  nodata->SetStyle(lbOwnerDrawFixed);
  nodata->SetBounds(200, 10, 100, 80);
  nodata->SetParent(panel);
  // A million items exist as a number alone, with no text behind them. Saving the items before the
  // window is replaced must therefore not ask for their strings.
  SendMessage(nodata->Handle(), LB_SETCOUNT, 1000000, 0);
  nodata->SetItemIndex(7);
  HWND before = nodata->Handle();
  EXPECT_NO_THROW(nodata->RecreateWnd());
  EXPECT_NE(nodata->Handle(), before);
  EXPECT_EQ(SendMessage(nodata->Handle(), LB_GETCOUNT, 0, 0), 0) << "the owner gives the new window its count";
  // The selection was 7, but an empty window has no item 7 to select.
  EXPECT_EQ(nodata->ItemIndex(), -1);
}

TEST_F(CustomListBoxTest, ItemIndexIsSentOnlyWhenItDiffers) {
  Fill(5);
  // The counter in WndProc also saw whatever setting up the list sent, so it starts again from
  // zero here.
  list->SetCurSelSent = 0;
  list->SetItemIndex(2);
  list->SetItemIndex(2);
  EXPECT_EQ(list->SetCurSelSent, 1);
  // Clearing follows the same rule: the first -1 differs from 2 and is sent, the second is not,
  // which makes two messages in all.
  list->SetItemIndex(-1);
  list->SetItemIndex(-1);
  EXPECT_EQ(list->SetCurSelSent, 2);
  EXPECT_EQ(list->ItemIndex(), -1);
  EXPECT_EQ(events->Clicks, 0);  // selecting in code is no click
}

TEST_F(CustomListBoxTest, SettingsMapToWindowStyles) {
  struct Case {
    const char* what;
    std::function<void()> apply;
    DWORD style;
    DWORD noStyle;
    bool clientEdge;
  };
  // The cases build on one another, since they change the same list box in turn and nothing is set
  // back. "no border", for example, runs with Ctl3D already false from "flat", so their order
  // matters.
  const Case cases[] = {
      {"standard", [] {}, LBS_NOTIFY | LBS_HASSTRINGS | WS_VSCROLL | LBS_NOINTEGRALHEIGHT, WS_HSCROLL | WS_BORDER,
       true},
      {"integral height", [&] { list->SetIntegralHeight(true); }, 0, LBS_NOINTEGRALHEIGHT, true},
      {"owner-drawn, variable", [&] { list->SetStyle(lbOwnerDrawVariable); }, LBS_OWNERDRAWVARIABLE | LBS_HASSTRINGS,
       LBS_OWNERDRAWFIXED, true},
      {"flat", [&] { list->SetCtl3D(false); }, WS_BORDER, 0, false},
      {"no border", [&] { list->SetBorderStyle(bsNone); }, 0, WS_BORDER, false},
  };
  for (const Case& c : cases) {
    c.apply();
    // Asks for the creation parameters directly, which tests the mapping by itself; the check of
    // Style() further down tests that the living window was brought into line as well.
    const TCreateParams params = list->TestParams();
    EXPECT_EQ(params.Style & c.style, c.style) << c.what;
    EXPECT_EQ(params.Style & c.noStyle, 0u) << c.what;
    EXPECT_EQ((params.ExStyle & WS_EX_CLIENTEDGE) != 0, c.clientEdge) << c.what;
    // The window has them too (the scroll bar comes and goes with the items).
    EXPECT_EQ(Style() & c.style & ~WS_VSCROLL, c.style & ~WS_VSCROLL) << c.what;
  }
}

TEST_F(CustomListBoxTest, ItemAtPosAndItemRect) {
  Fill(20);
  const int height = list->ItemHeight();
  const int client = list->ClientHeight();
  struct Case {
    const char* what;
    TPoint point;
    bool existing;
    int expected;
  };
  // Points are worked out from the item height: with a height of 16 the third item covers y 32 to
  // 47, and 2 * 16 + 1 = 33 falls inside it. The client height itself is the first row of pixels
  // outside.
  const Case cases[] = {
      {"left of the client area", TPoint{-1, 5}, false, -1},
      {"on the first item", TPoint{5, 1}, true, 0},
      {"on the third item", TPoint{5, 2 * height + 1}, true, 2},
      {"below the client area", TPoint{5, client}, false, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(list->ItemAtPos(c.point, c.existing), c.expected) << c.what;
  // Scrolled: the search starts at the top item.
  list->SetTopIndex(5);
  EXPECT_EQ(list->ItemAtPos(TPoint{5, 1}, true), 5);
  // Below the last item: none, or the count.
  list->Clear();
  Fill(2);
  EXPECT_EQ(list->ItemAtPos(TPoint{5, 3 * height}, true), -1);
  // With two items the point lies below both. Asked for an existing item the answer is -1;
  // otherwise it is 2, the place after the last item.
  EXPECT_EQ(list->ItemAtPos(TPoint{5, 3 * height}, false), 2);
  EXPECT_EQ(list->ItemRect(1), Rect(0, height, list->ClientWidth(), 2 * height));
  // An index equal to the count still gets a rectangle, that of the next free row; one further
  // gives an empty one.
  EXPECT_EQ(list->ItemRect(2), Rect(0, 2 * height, list->ClientWidth(), 3 * height));
  EXPECT_EQ(list->ItemRect(3), TRect());
}

TEST_F(CustomListBoxTest, ClicksSelectAndFireTheEvents) {
  Fill(5);
  const int height = list->ItemHeight();
  // One and a half item heights down is the middle of the second row, so rounding at an item's
  // edge cannot matter.
  Click(ScreenOf(list, 10, height + height / 2));
  EXPECT_EQ(list->ItemIndex(), 1);
  EXPECT_EQ(events->Clicks, 1);
  // Lets time pass so that the next click is not taken as the second half of a double click with
  // this one. The two clicks that follow come together and count as one click and one double
  // click.
  AdvanceAndPump(1000);
  Click(ScreenOf(list, 10, 3 * height + height / 2));
  Click(ScreenOf(list, 10, 3 * height + height / 2));
  EXPECT_EQ(list->ItemIndex(), 3);
  EXPECT_EQ(events->Clicks, 2);
  EXPECT_EQ(events->DblClicks, 1);
  PressKey(VK_DOWN);  // the keyboard changes the selection too
  EXPECT_EQ(list->ItemIndex(), 4);
  EXPECT_EQ(events->Clicks, 3);
}

TEST_F(CustomListBoxTest, OwnerDrawnItemsGetAPreparedCanvas) {
  TDrawLog drawLog(nullptr);
  list->SetStyle(lbOwnerDrawFixed);
  list->SetItemHeight(20);
  list->Font()->SetColor(clNavy);
  list->SetOnDrawItem(TDrawItemEvent(&drawLog, &TDrawLog::DrawItem));
  Fill(3);
  list->SetItemIndex(1);
  list->SetFocus();
  // Drops the drawing done while the style, items and selection were still changing, so the
  // entries left come from the repaint asked for next.
  drawLog.Calls.clear();
  list->Invalidate();
  Pump();
  // Stops the test if fewer items were drawn, since the entries are indexed below. Those indexes
  // also rely on the items being drawn from the top down.
  ASSERT_GE(drawLog.Calls.size(), 3u);
  for (const TDrawLog::Call& call : drawLog.Calls) {
    const bool selected = call.index == 1;
    EXPECT_EQ(call.state.Contains(odSelected), selected) << call.index;
    EXPECT_EQ(call.brush, selected ? clHighlight : clWindow) << call.index;
    EXPECT_EQ(call.font, selected ? clHighlightText : clNavy) << call.index;
    EXPECT_EQ(call.rect.Height(), 20) << call.index;
  }
  EXPECT_TRUE(drawLog.Calls[1].state.Contains(odFocused));
  EXPECT_FALSE(drawLog.Calls[0].state.Contains(odFocused));
}

TEST_F(CustomListBoxTest, TheDefaultDrawingPaintsTheSelectionInHighlightColours) {
  list->SetStyle(lbOwnerDrawFixed);
  Fill(3);
  list->SetItemIndex(1);
  list->SetFocus();
  Pump();
  const backend::Image shot = CaptureScreen();
  const TRect r = list->ItemRect(1);
  const POINT origin = ScreenOf(list, 0, 0);
  const auto at = [&](int x, int y) { return shot.At(origin.x + x, origin.y + y); };
  // Inside the bar, clear of the focus rectangle and the text.
  EXPECT_EQ(at(r.Right - 3, r.Top + 2), ScreenColor(clHighlight));
  // Three pixels above the bar belongs to the item before it, which is not selected.
  EXPECT_EQ(at(r.Right - 3, r.Top - 3), ScreenColor(clWindow));
  int text = 0;
  // The top and bottom rows are skipped because the focus rectangle runs there and its inverted
  // pixels could be mistaken for text.
  for (int x = r.Left; x < r.Left + 40; ++x) {
    for (int y = r.Top + 1; y < r.Bottom - 1; ++y) text += Near(at(x, y), ScreenColor(clHighlightText)) ? 1 : 0;
  }
  EXPECT_GT(text, 5);
  // The focus rectangle: every other pixel of the top edge inverted.
  int inverted = 0;
  for (int x = r.Left; x < r.Right; ++x) inverted += at(x, r.Top) != ScreenColor(clHighlight) ? 1 : 0;
  // One pixel either way allows for an odd width and for which pixel the pattern starts on: a
  // width of 146 accepts 72 to 74.
  EXPECT_GE(inverted, r.Width() / 2 - 1);
  EXPECT_LE(inverted, r.Width() / 2 + 1);
}

TEST_F(CustomListBoxTest, ColorsOfAStandardListBox) {
  list->SetColor(clYellow);
  list->Font()->SetColor(clRed);
  list->Items()->Add("WWWW");
  Pump();
  const backend::Image shot = CaptureScreen();
  const POINT origin = ScreenOf(list, 0, 0);
  // This point is well below the single item, so it shows the empty part of the list in the
  // control's own colour.
  EXPECT_EQ(shot.At(origin.x + 100, origin.y + 40), ScreenColor(clYellow));
  int red = 0;
  for (int x = 0; x < 40; ++x) {
    for (int y = 0; y < list->ItemHeight(); ++y) red += Near(shot.At(origin.x + x, origin.y + y), ScreenColor(clRed));
  }
  EXPECT_GT(red, 5);
}

TEST_F(CustomListBoxTest, ItemHeightOfOwnerDrawnStyles) {
  TDrawLog drawLog(nullptr);
  list->SetOnMeasureItem(TMeasureItemEvent(&drawLog, &TDrawLog::MeasureItem));
  list->SetStyle(lbOwnerDrawFixed);
  list->SetItemHeight(22);
  list->SetItemHeight(0);  // ignored
  list->SetItemHeight(-3);
  EXPECT_EQ(list->ItemHeight(), 22);
  // The window must agree with the property, so the height is asked for by message too.
  EXPECT_EQ(SendMessage(list->Handle(), LB_GETITEMHEIGHT, 0, 0), 22);
  EXPECT_EQ(drawLog.Measures, 0);  // fixed heights are not measured
  list->SetStyle(lbOwnerDrawVariable);
  Fill(2);
  // Just some measuring is required, not an exact number, because a window made again may measure
  // its items again.
  EXPECT_GT(drawLog.Measures, 0);
}

}  // namespace
}  // namespace stdctrls_test
