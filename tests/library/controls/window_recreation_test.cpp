// A control works before it has a window, and its window can be destroyed and made again (a style
// change, say) without losing its text, bounds, children, z-order or other properties; children's
// windows go and come back with their parent's.
#include <gmock/gmock.h>

#include "library/classes/class_definition.h"
#include "library/controls/control_errors.h"
#include "tests/library/controls/control_fixture.h"

namespace controls_test {

// TCreationLogger writes through this without a check, so it must be set whenever such a control
// can get one of its three messages.
std::vector<std::string>* gCreationLog = nullptr;

// Logs the messages of its window's creation, and whether it knew its window by then.
class TCreationLogger : public TCustomControl {
  KAVRO_CLASS(TCreationLogger, TCustomControl)
  KAVRO_MESSAGES(TCreationLogger)

 public:
  explicit TCreationLogger(TComponent* AOwner) : TCustomControl(AOwner) {}

 private:
  void Logged(TMessage& Message) {
    // Whatever is neither of the first two is called WM_SIZE, so a further message added to the
    // map needs a name here as well.
    const char* name = Message.Msg == WM_NCCREATE ? "WM_NCCREATE" : Message.Msg == WM_CREATE ? "WM_CREATE" : "WM_SIZE";
    gCreationLog->push_back(std::string(name) + (HandleAllocated() ? " with" : " without") + " a handle");
    // The inherited handling has to run: Windows gives up the creation when WM_NCCREATE is
    // answered with zero.
    Inherited(Message);
  }
};

}  // namespace controls_test

KAVRO_IMPLEMENT_CLASS(controls_test::TCreationLogger)

void controls_test::TCreationLogger::MessageMap(TMessageMap<TCreationLogger>& m) {
  for (UINT msg : {WM_NCCREATE, WM_CREATE, WM_SIZE}) m.Handle(msg, &TCreationLogger::Logged);
}

namespace controls_test {
namespace {

class WindowRecreationTest : public ControlsTest {};

TEST_F(WindowRecreationTest, MessagesOfTheWindowsCreationReachTheControl) {
  gCreationLog = &log;
  auto* logger = new TCreationLogger(owner.get());
  logger->SetBounds(0, 0, 50, 40);
  // The window is made within this call, so all three messages have been logged when it returns
  // and the pointer can be cleared.
  logger->SetParentWindow(host);
  gCreationLog = nullptr;
  EXPECT_THAT(log,
              ::testing::ElementsAre("WM_NCCREATE with a handle", "WM_CREATE with a handle", "WM_SIZE with a handle"));
}

TEST_F(WindowRecreationTest, KeepsTextBoundsChildrenAndProperties) {
  TTestBox* box = HostedBox(Rect(0, 0, 300, 200));
  auto* edit = new TTestEdit(owner.get());
  edit->SetParent(box);
  edit->SetBounds(10, 20, 150, 24);
  edit->SetText("typed text");
  edit->SetEnabled(false);
  edit->Font()->SetHeight(-16);
  auto* nested = new TTestBox(owner.get());
  nested->SetBounds(10, 60, 100, 50);
  nested->SetParent(box);
  auto* inner = new TTestEdit(owner.get());
  inner->SetBounds(5, 5, 60, 20);
  inner->SetText("inner");
  inner->SetParent(nested);
  TTestShape* shape = Shape(nested, Rect(70, 5, 90, 25), "shape");
  Pump();
  // Text typed into the window lives only there until it is taken back on destruction.
  SetWindowText(inner->Handle(), "changed in the window");
  // The old handles are kept for comparison. The inner edit sits two levels below the box, so its
  // old window being gone shows that the destruction went down the whole tree.
  HWND oldBox = box->Handle();
  HWND oldInner = inner->Handle();

  box->RecreateWnd();
  Pump();
  EXPECT_NE(box->Handle(), oldBox);
  EXPECT_FALSE(IsWindow(oldInner));
  // The checks that follow use this handle, so the test stops here if there is none.
  ASSERT_TRUE(inner->HandleAllocated());
  EXPECT_EQ(GetParent(inner->Handle()), nested->Handle());
  EXPECT_EQ(GetParent(nested->Handle()), box->Handle());
  EXPECT_EQ(inner->Text(), "changed in the window");
  EXPECT_EQ(edit->Text(), "typed text");
  // The rectangle holds edges, not sizes: 10 + 150 gives the right edge 160, and 20 + 24 the
  // bottom edge 44.
  EXPECT_EQ(edit->BoundsRect(), Rect(10, 20, 160, 44));
  RECT r;
  GetWindowRect(edit->Handle(), &r);
  // GetWindowRect answers in screen coordinates. Mapping from a null window, the screen, treats
  // the rectangle as two points and makes it relative to the box, so it can be compared with the
  // control's bounds.
  MapWindowPoints(nullptr, box->Handle(), reinterpret_cast<POINT*>(&r), 2);
  EXPECT_EQ(TRect(r), Rect(10, 20, 160, 44));
  EXPECT_FALSE(IsWindowEnabled(edit->Handle()));
  // The new window must have been given the control's font again, since a fresh edit window knows
  // nothing of the one before it.
  EXPECT_EQ(reinterpret_cast<HFONT>(SendMessage(edit->Handle(), WM_GETFONT, 0, 0)), edit->Font()->Handle());
  EXPECT_TRUE(IsWindowVisible(inner->Handle()));
  EXPECT_TRUE(nested->Showing());
  EXPECT_EQ(shape->Parent(), nested);
  // The windowed children stack in list order: the later one on top.
  EXPECT_EQ(GetWindow(box->Handle(), GW_CHILD), nested->Handle());
}

TEST_F(WindowRecreationTest, AFocusedControlKeepsTheFocusAcrossRecreation) {
  TTestBox* box = HostedBox(Rect(0, 0, 300, 200));
  auto* edit = new TTestEdit(owner.get());
  edit->SetBounds(10, 20, 150, 24);
  edit->SetParent(box);
  Pump();
  edit->SetFocus();
  // Without the focus beforehand, the check after the recreation would say nothing about keeping
  // it.
  ASSERT_TRUE(edit->Focused());
  edit->RecreateWnd();
  EXPECT_TRUE(edit->Focused());
}

TEST_F(WindowRecreationTest, WindowsComeAndGoWithVisibilityAndTheParentsWindow) {
  auto* box = new TTestBox(owner.get());
  box->SetBounds(0, 0, 300, 200);
  auto* edit = new TTestEdit(owner.get());
  edit->SetParent(box);
  // With no window to hold it yet, the text is kept by the control and handed to the window when
  // that is made.
  edit->SetText("before any window");
  EXPECT_FALSE(edit->HandleAllocated()) << "the box has no window to hold it";
  box->SetParentWindow(host);
  ASSERT_TRUE(edit->HandleAllocated());
  EXPECT_TRUE(edit->Showing());
  EXPECT_EQ(GetWindowTextString(edit->Handle()), "before any window");
  // The edit's own visibility is not touched. It stops showing because its parent is hidden, yet
  // it keeps its window, whose handle is still used below.
  box->SetVisible(false);
  EXPECT_FALSE(box->Showing());
  EXPECT_FALSE(edit->Showing());
  EXPECT_FALSE(IsWindowVisible(edit->Handle()));
  box->SetVisible(true);
  EXPECT_TRUE(IsWindowVisible(edit->Handle()));
  // The text must be taken out of the window before that is destroyed, or the control would lose
  // it here.
  edit->SetParent(nullptr);
  EXPECT_FALSE(edit->HandleAllocated()) << "leaving the parent takes the window";
  EXPECT_EQ(edit->Text(), "before any window");
  delete edit;
  EXPECT_EQ(box->ControlCount(), 0);
}

TEST_F(WindowRecreationTest, RefusesToMakeAChildWindowWithoutAParentWindow) {
  TTestEdit edit(nullptr);
  edit.SetName("Lonely");
  // The inner catch checks the wording and throws again, because EXPECT_THROW needs the exception
  // to leave the block.
  EXPECT_THROW(
      {
        try {
          edit.HandleNeeded();
        } catch (const Exception& e) {
          EXPECT_STREQ(e.what(), "Control 'Lonely' has no parent window");
          throw;
        }
      },
      Exception);
  // The failed attempt must not leave a handle behind.
  EXPECT_FALSE(edit.HandleAllocated());
}

}  // namespace
}  // namespace controls_test
