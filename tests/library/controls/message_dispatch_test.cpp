// Dispatch by message number through a chain of classes: the most derived handler first, each one
// continuing with Inherited into the next ancestor that handles the message, and DefaultHandler
// at the end; classes without handlers of their own are passed over.
#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "library/classes/class_definition.h"
#include "library/controls/control.h"
#include "library/controls/control_errors.h"

namespace {

// Handlers and the expected logs write a message as its distance from WM_USER, so WM_TEST shows up
// as "default 1" and WM_UNHANDLED as "default 4".
constexpr UINT WM_TEST = WM_USER + 1;
constexpr UINT WM_ONLY_BASE = WM_USER + 2;
constexpr UINT WM_NESTING = WM_USER + 3;
constexpr UINT WM_UNHANDLED = WM_USER + 4;

// Shared by the handlers of all the classes below, so its order is the order of the calls. It has
// to be cleared before each run that compares it.
std::vector<std::string> gLog;

class TLevelA : public TControl {
  KAVRO_CLASS(TLevelA, TControl)
  KAVRO_MESSAGES(TLevelA)

 public:
  explicit TLevelA(TComponent* AOwner) : TControl(AOwner) {}
  // Leaves 1 rather than 0 in Result, so that the multiplication and additions made on the way
  // back up show in the final number.
  void DefaultHandler(TMessage& Message) override {
    gLog.push_back("default " + std::to_string(Message.Msg - WM_USER));
    Message.Result = 1;
  }

 private:
  void Test(TMessage& Message) {
    gLog.push_back("A");
    // Has to come before the multiplication: the default handler sets Result to 1, and only then
    // does the factor give 10.
    Inherited(Message);
    Message.Result *= 10;
  }
  // Ends the chain by not calling Inherited, so the default handler adds no line after "A only".
  void OnlyBase(TMessage&) { gLog.push_back("A only"); }
  void Nesting(TMessage& Message) {
    gLog.push_back("A nesting");
    Inherited(Message);
  }
};

class TLevelB : public TLevelA {
  KAVRO_CLASS(TLevelB, TLevelA)
  KAVRO_MESSAGES(TLevelB)

 public:
  explicit TLevelB(TComponent* AOwner) : TLevelA(AOwner) {}

 private:
  void Test(TMessage& Message) {
    gLog.push_back("B");
    Inherited(Message);
    // Runs after A has returned 10 and makes it 12. Added before the call, the 2 would be lost
    // when the default handler sets Result.
    Message.Result += 2;
  }
};

// Handles nothing itself: dispatch passes over it.
class TLevelPlain : public TLevelB {
  KAVRO_CLASS(TLevelPlain, TLevelB)

 public:
  explicit TLevelPlain(TComponent* AOwner) : TLevelB(AOwner) {}
};

class TLevelC : public TLevelPlain {
  KAVRO_CLASS(TLevelC, TLevelPlain)
  KAVRO_MESSAGES(TLevelC)

 public:
  explicit TLevelC(TComponent* AOwner) : TLevelPlain(AOwner) {}

 private:
  void Test(TMessage& Message) {
    gLog.push_back("C before");
    Inherited(Message);
    gLog.push_back("C after");
    Message.Result += 3;
  }
  // A nested dispatch of another message must not confuse where Inherited goes on from.
  void Nesting(TMessage& Message) {
    gLog.push_back("C nesting");
    // Runs the whole WM_TEST chain, this class's Test included, before the outer message goes on.
    // Inherited must then still continue WM_NESTING after this handler, which leads to A's Nesting
    // since B has no entry for that message.
    Perform(WM_TEST, 0, 0);
    Inherited(Message);
  }
};

// Calls Inherited from outside any handler, and from a handler of another message.
class TStrayInherited : public TLevelA {
  KAVRO_CLASS(TStrayInherited, TLevelA)
  KAVRO_MESSAGES(TStrayInherited)

 public:
  explicit TStrayInherited(TComponent* AOwner) : TLevelA(AOwner) {}
  // Public, so that a test can reach Inherited with no dispatch under way.
  void InheritedNow(TMessage& Message) { Inherited(Message); }

 private:
  void OnlyBase(TMessage&) {
    // The dispatched message is WM_ONLY_BASE. WM_TEST does have a handler in the ancestor, so the
    // expected error comes from the mismatch and not from a lack of anywhere to go.
    TMessage other{WM_TEST, 0, 0, 0};
    Inherited(other);
  }
};

// Derives without a KAVRO_CLASS of its own: KAVRO_MESSAGES here would not compile.
class TWithoutClassMacro : public TLevelB {
 public:
  using TLevelB::TLevelB;
};

static_assert(kHasOwnKavroClass<TLevelA> && kHasOwnKavroClass<TLevelB> && kHasOwnKavroClass<TLevelPlain>);
// The class derives from one that has the macro, so the trait must tell a class's own macro from
// an inherited one.
static_assert(!kHasOwnKavroClass<TWithoutClassMacro>);

}  // namespace

// These definitions stand outside the unnamed namespace but can still name its classes, whose
// names are visible in the enclosing scope.
KAVRO_IMPLEMENT_CLASS(TLevelA)
KAVRO_IMPLEMENT_CLASS(TLevelB)
KAVRO_IMPLEMENT_CLASS(TLevelPlain)
KAVRO_IMPLEMENT_CLASS(TLevelC)
KAVRO_IMPLEMENT_CLASS(TStrayInherited)

void TLevelA::MessageMap(TMessageMap<TLevelA>& m) {
  m.Handle(WM_TEST, &TLevelA::Test);
  m.Handle(WM_ONLY_BASE, &TLevelA::OnlyBase);
  m.Handle(WM_NESTING, &TLevelA::Nesting);
}

void TLevelB::MessageMap(TMessageMap<TLevelB>& m) {
  m.Handle(WM_TEST, &TLevelB::Test);
}

void TLevelC::MessageMap(TMessageMap<TLevelC>& m) {
  m.Handle(WM_TEST, &TLevelC::Test);
  m.Handle(WM_NESTING, &TLevelC::Nesting);
}

void TStrayInherited::MessageMap(TMessageMap<TStrayInherited>& m) {
  // Takes the place of A's entry for this message when the control is a TStrayInherited, so
  // Perform arrives in the handler that passes on another message.
  m.Handle(WM_ONLY_BASE, &TStrayInherited::OnlyBase);
}

namespace {

using ::testing::ElementsAre;

class MessageDispatchTest : public ::testing::Test {
 protected:
  void SetUp() override { gLog.clear(); }
};

TEST_F(MessageDispatchTest, InheritedWalksTheChainToTheDefaultHandler) {
  TLevelC c(nullptr);
  const LRESULT result = c.Perform(WM_TEST, 0, 0);
  // "C after" comes last because Inherited returns to its caller once the rest of the chain is
  // done.
  EXPECT_THAT(gLog, ElementsAre("C before", "B", "A", "default 1", "C after"));
  // Each level works on the result the one above it left: ((1 * 10) + 2) + 3.
  EXPECT_EQ(result, 15);
}

TEST_F(MessageDispatchTest, EachClassStartsAtItsOwnTable) {
  struct Case {
    UINT msg;
    std::vector<std::string> log;
  };
  TLevelB b(nullptr);
  TLevelPlain plain(nullptr);
  TLevelC c(nullptr);
  // The first two logs are equal because TLevelPlain adds no table. The last two use the most
  // derived control, once for a message found only in A and once for one found nowhere.
  const std::vector<std::pair<TControl*, Case>> cases = {
      {&b, {WM_TEST, {"B", "A", "default 1"}}},
      {&plain, {WM_TEST, {"B", "A", "default 1"}}},
      {&c, {WM_ONLY_BASE, {"A only"}}},
      {&c, {WM_UNHANDLED, {"default 4"}}},
  };
  for (const auto& [control, expected] : cases) {
    gLog.clear();
    control->Perform(expected.msg, 0, 0);
    EXPECT_EQ(gLog, expected.log) << control->ClassName() << " message " << expected.msg - WM_USER;
  }
}

TEST_F(MessageDispatchTest, InheritedAfterANestedDispatchGoesOnFromItsOwnHandler) {
  TLevelC c(nullptr);
  c.Perform(WM_NESTING, 0, 0);
  // The six lines from "C before" to "C after", with the default handler's among them, belong to
  // the nested WM_TEST. "default 3" is the outer message, WM_USER + 3, reaching the end after A.
  EXPECT_THAT(gLog, ElementsAre("C nesting", "C before", "B", "A", "default 1", "C after", "A nesting", "default 3"));
}

TEST_F(MessageDispatchTest, InheritedOutsideAHandlerOfTheMessageRaisesNamingClassAndMessage) {
  TStrayInherited control(nullptr);
  // The text holds the full message number, not the distance from WM_USER. In both cases it is the
  // number handed to Inherited, even where WM_ONLY_BASE was the message dispatched.
  const std::string expected =
      "TStrayInherited: Inherited called for message " + std::to_string(WM_TEST) + " outside a handler of it";
  const std::vector<std::pair<const char*, std::function<void()>>> cases = {
      {"outside any handler",
       [&] {
         TMessage message{WM_TEST, 0, 0, 0};
         control.InheritedNow(message);
       }},
      {"in a handler of another message", [&] { control.Perform(WM_ONLY_BASE, 0, 0); }},
  };
  for (const auto& [where, call] : cases) {
    gLog.clear();
    // Caught by hand because the text of the error is compared, not just its type.
    try {
      call();
      ADD_FAILURE() << where << ": no error";
    } catch (const EInvalidOperation& e) {
      EXPECT_EQ(e.Message(), expected) << where;
    }
    // Neither stray caller logs anything itself, so a line here would mean that an ancestor's
    // handler or the default handler had run.
    EXPECT_TRUE(gLog.empty()) << where << ": reached " << ::testing::PrintToString(gLog);
  }
}

TEST_F(MessageDispatchTest, WindowlessControlsKeepTheirTextThroughTextMessages) {
  TControl plain(nullptr);
  plain.SetText("Hello");
  EXPECT_EQ(plain.Text(), "Hello");
  EXPECT_EQ(plain.GetTextLen(), 5);
  char small[3];
  // The buffer of 3 takes two characters and the terminator; the result, 2, leaves the terminator
  // out.
  EXPECT_EQ(plain.Perform(WM_GETTEXT, sizeof small, reinterpret_cast<LPARAM>(small)), 2);
  EXPECT_STREQ(small, "He");
}

}  // namespace
