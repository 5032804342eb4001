// KeepTypedCase: auto-expand keeps the letters as they were typed and completes the rest in the
// item's case; a text accepted with LimitToList (Return, leaving) takes the item's own spelling.
// Off, the classic completion gives every typed letter but the earlier ones the item's case.
#include <gmock/gmock.h>

#include "library/stdctrls/edit.h"
#include "library/streaming/form_writer.h"
#include "tests/components/kavro_drop_lst/typing_fixture.h"

namespace kavro_drop_lst_test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

using KeepTypedCaseTest = TypingTest;

const std::initializer_list<const char*> kLandmarks = {"Chichen Itza", "Monte Alban", "Mount Vernon",
                                                       "\xc3\x96lberg Tor"};

TEST_F(KeepTypedCaseTest, TheTypedLettersKeepTheirCaseAndTheCompletionTakesTheItems) {
  const struct {
    bool keep;
    const char* typed;
    TypedState after;
  } cases[] = {
      {false, "mOU", {"Mount Vernon", 3, 9, 2}},
      {true, "mOU", {"mOUnt Vernon", 3, 9, 2}},
      {true, "m", {"monte Alban", 1, 10, 1}},
      {true, "MONTE", {"MONTE Alban", 5, 6, 1}},
      // Positions count code points: the two-byte letter is one.
      {true, "\xc3\xb6l", {"\xc3\xb6lberg Tor", 2, 8, 3}},
      {false, "\xc3\xb6l", {"\xc3\x96lberg Tor", 2, 8, 3}},
      {true, "moz", {"moz", 3, 0, -1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.typed) + (c.keep ? " keeping the case" : ""));
    Focused(kLandmarks);
    list->SetKeepTypedCase(c.keep);
    AppType(c.typed);
    EXPECT_EQ(State(), c.after);
    delete list;
  }
}

TEST_F(KeepTypedCaseTest, AnAcceptedTextTakesTheItemsSpellingOnlyWithLimitToList) {
  const struct {
    const char* what;
    bool keep;
    bool limit;
    bool leave;  // by Tab instead of Return
    const char* text;
  } cases[] = {
      {"Return", true, true, false, "Mount Vernon"},
      {"leaving", true, true, true, "Mount Vernon"},
      {"Return without LimitToList", true, false, false, "mount vernon"},
      {"Return without KeepTypedCase", false, true, false, "mount vernon"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Focused(kLandmarks);
    auto* next = new TEdit(form);
    next->SetParent(form);
    next->SetBounds(10, 80, 100, 21);
    list->SetKeepTypedCase(c.keep);
    list->SetLimitToList(c.limit);
    list->SetAutoExpand(false);  // the typed text as it stands
    AppType("mount vernon");
    list->SetSelStart(2);
    events->Log.clear();
    AppPress(c.leave ? VK_TAB : VK_RETURN);
    EXPECT_EQ(list->Text(), c.text);
    if (c.leave) {
      EXPECT_THAT(events->Log, ElementsAre("Change", "Exit"));
    } else {
      EXPECT_THAT(events->Log, ElementsAre("Change"));
      EXPECT_EQ(list->SelStart(), 2) << "the caret stays";
    }
    delete next;
    delete list;
  }
}

TEST_F(KeepTypedCaseTest, StoredOnlyWhenSet) {
  // A form never shown, as the other storing tests use.
  auto* holder = new TForm(nullptr);
  holder->SetName("Holder");
  auto* drop = new TKavroDropList(holder);
  drop->SetName("DropList1");
  drop->SetParent(holder);
  EXPECT_FALSE(drop->KeepTypedCase());
  EXPECT_FALSE(drop->FilterList());
  EXPECT_THAT(WriteComponentToText(holder), Not(HasSubstr("KeepTypedCase")));
  EXPECT_THAT(WriteComponentToText(holder), Not(HasSubstr("FilterList")));
  drop->SetKeepTypedCase(true);
  drop->SetFilterList(true);
  EXPECT_THAT(WriteComponentToText(holder), HasSubstr("KeepTypedCase = True"));
  EXPECT_THAT(WriteComponentToText(holder), HasSubstr("FilterList = True"));
  delete holder;
}

}  // namespace
}  // namespace kavro_drop_lst_test
