// Leaving the drop list with a typed text (accepted, handed to OnNotInList, or refused with the
// message box that keeps the focus), and the focus look of the read-only style on focus, drop,
// close and exit.
#include <gmock/gmock.h>

#include "library/stdctrls/edit.h"
#include "platform/dialogs/message_box.h"
#include "tests/components/kavro_drop_lst/drop_list_fixture.h"

namespace kavro_drop_lst_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class HighlightExitTest : public DropListTest {
 protected:
  void SetUp() override {
    DropListTest::SetUp();
    Application->SetTitle("Wine Cellar");
    other = new TEdit(form);
    other->SetParent(form);
    other->SetBounds(300, 10, 100, 21);
    list = ListAtScreen({150, 150}, 0);
    list->ListItems()->Add("Merlot");
    list->ListItems()->Add("Chianti");
    list->SetText("");
    list->SetFocus();
    AppPump();
    events->Log.clear();
  }
  // Clicks the other control; a message box that comes up is read and answered with Return.
  void Leave() {
    AppAdvance(1000);  // not the second click of a double click
    box.reset();
    WhenIdle([this](HWND active) {
      box = MessageBoxText(active);
      caption = GetWindowTextString(active);
      Headless().InjectKeyPress(VK_RETURN);
    });
    AppClick(ScreenOf(other, 5, 5));
  }
  std::uint32_t TextAreaPixel() {
    const TRect r = list->LastEraseRect();
    const POINT p = ScreenOf(list, r.Left + 6, r.Top + 2);
    return ScreenPixel(p.x, p.y);
  }

  TEdit* other = nullptr;
  TProbeDropList* list = nullptr;
  std::optional<std::string> box;
  std::string caption;
};

TEST_F(HighlightExitTest, AnUnknownTypedTextIsRefusedWithTheMessageBoxAndTheFocusStays) {
  AppType("x");
  EXPECT_TRUE(list->PendingChange());
  Leave();
  EXPECT_EQ(box, "Invalid Entry !");
  EXPECT_EQ(caption, "Wine Cellar");
  EXPECT_EQ(GetFocus(), list->Handle());
  EXPECT_THAT(events->Log, IsEmpty()) << "no OnExit";
  EXPECT_TRUE(list->PendingChange());
  Leave();
  EXPECT_EQ(box, "Invalid Entry !") << "the next attempt validates again";
  EXPECT_EQ(GetFocus(), list->Handle());
}

TEST_F(HighlightExitTest, LeavingAcceptsAKnownTextAnyTextWithoutLimitOrHandsItToOnNotInList) {
  const struct {
    const char* what;
    const char* typed;
    bool limit;
    bool notInListHandler;
    std::vector<std::string> log;
  } cases[] = {
      {"in the list", "merlot", true, false, {"Change", "Exit"}},
      {"no limit", "xyz", false, false, {"Change", "Exit"}},
      {"OnNotInList", "xyz", true, true, {"NotInList", "Exit"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    list->SetFocus();
    AppPump();
    list->SetText("");
    list->SetLimitToList(c.limit);
    list->SetOnNotInList(c.notInListHandler ? TNotifyEvent(events, &TDropListEvents::NotInList) : TNotifyEvent());
    events->Log.clear();
    AppType(c.typed);
    Leave();
    EXPECT_EQ(box, std::nullopt);
    EXPECT_EQ(GetFocus(), other->Handle());
    EXPECT_EQ(events->Log, c.log);
    EXPECT_FALSE(list->PendingChange());
  }
}

TEST_F(HighlightExitTest, LeavingWithoutTypingFiresOnlyOnExit) {
  list->SetText("not in the list");
  Leave();
  EXPECT_EQ(box, std::nullopt);
  EXPECT_THAT(events->Log, ElementsAre("Exit"));
}

TEST_F(HighlightExitTest, TheReadOnlyStyleIsHighlightedWhileFocusedAndClosed) {
  list->SetColor(clWindow);
  list->Font()->SetColor(clWindowText);
  list->SetStyle(dlsDropDownList);
  other->SetFocus();
  AppPump();
  EXPECT_EQ(TextAreaPixel(), ScreenColor(clWindow));

  list->SetFocus();
  AppPump();
  EXPECT_EQ(list->Color(), clHighlight);
  EXPECT_EQ(list->Font()->Color(), clHighlightText);
  EXPECT_EQ(TextAreaPixel(), ScreenColor(clHighlight));
  {
    // The dotted focus rectangle inside the sunken border, ringed by the colour from before.
    RECT window{};
    GetWindowRect(list->Handle(), &window);
    const TRect e = list->LastEraseRect();
    const RECT f{window.left + e.Left + 3, window.top + e.Top + 3, window.left + e.Right + 1,
                 window.top + e.Bottom + 1};
    const int midY = (f.top + f.bottom) / 2;
    EXPECT_EQ(ScreenPixel(f.left - 1, midY), ScreenColor(clWindow)) << "the ring";
    int dots = 0;
    for (int y = f.top; y < f.bottom; ++y) dots += ScreenPixel(f.left, y) != ScreenColor(clHighlight) ? 1 : 0;
    EXPECT_GT(dots, (f.bottom - f.top) / 3) << "the focus rectangle's left edge";
  }

  ClickButton(list);
  ASSERT_TRUE(list->IsDropped());
  EXPECT_EQ(list->Color(), clWindow) << "dropping removes the highlight";
  EXPECT_EQ(TextAreaPixel(), ScreenColor(clWindow));
  EXPECT_TRUE(list->SkipHighlight());

  ClickButton(list);
  ASSERT_FALSE(list->IsDropped());
  EXPECT_EQ(list->Color(), clHighlight) << "closing while focused paints it again";
  EXPECT_EQ(TextAreaPixel(), ScreenColor(clHighlight));

  other->SetFocus();
  AppPump();
  EXPECT_EQ(list->Color(), clWindow);
  EXPECT_EQ(list->Font()->Color(), clWindowText);
  EXPECT_EQ(TextAreaPixel(), ScreenColor(clWindow));

  // A drop made with the focus already there leaves the skip set: the next arrival paints nothing.
  EXPECT_TRUE(list->SkipHighlight());
  list->SetFocus();
  AppPump();
  EXPECT_FALSE(list->SkipHighlight());
  EXPECT_EQ(list->Color(), clWindow);
}

}  // namespace
}  // namespace kavro_drop_lst_test
