// TextHint: the edit shows it in grey while it is empty and not focused; it is stored only when set,
// and a window made again keeps it.
#include <gmock/gmock.h>

#include "library/streaming/form_writer.h"
#include "tests/components/kavro_tools/drop_edit_fixture.h"

namespace kavro_tools_test {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

class TextHintTest : public DropEditTest {
 protected:
  static std::string HintOf(TKavroCustomDropEdit* edit) {
    char text[64] = {};
    SendMessage(edit->Handle(), EM_GETCUEBANNER, reinterpret_cast<WPARAM>(text), sizeof text);
    return text;
  }
  // Whether the text area shows ink and all of it grey: the hint, not black text or the caret
  // (the frame outside the formatting rectangle is grey too, so only that rectangle counts).
  bool ShowsGrey(TProbeDropEdit* edit) {
    AppPump();
    const TRect text = edit->FormattingRect();
    POINT origin{0, 0};
    ClientToScreen(edit->Handle(), &origin);
    const backend::Image screen = CaptureScreen();
    const std::uint32_t background = kavro_test::ScreenColor(GetSysColor(COLOR_WINDOW));
    const unsigned grey = GetSysColor(COLOR_GRAYTEXT) & 0xFF;
    bool ink = false;
    for (int y = text.Top; y < text.Bottom; ++y) {
      for (int x = text.Left; x < text.Right; ++x) {
        const std::uint32_t p = screen.At(origin.x + x, origin.y + y);
        if (p == background) continue;
        ink = true;
        if ((p & 0xFF) < grey || ((p >> 8) & 0xFF) < grey || ((p >> 16) & 0xFF) < grey) return false;
      }
    }
    return ink;
  }
};

TEST_F(TextHintTest, ShownWhileEmptyAndUnfocusedStoredOnlyWhenSet) {
  TProbeDropEdit* edit = NewEdit(Bounds(10, 10, 140, 21));
  TProbeDropEdit* other = NewEdit(Bounds(10, 50, 140, 21));
  edit->SetName("deHinted");
  edit->SetText("");
  EXPECT_THAT(WriteComponentToText(form), Not(HasSubstr("TextHint")));
  EXPECT_FALSE(ShowsGrey(edit));

  edit->SetTextHint("Type a name");
  EXPECT_EQ(HintOf(edit), "Type a name");
  other->SetFocus();
  EXPECT_TRUE(ShowsGrey(edit));
  edit->SetFocus();
  EXPECT_FALSE(ShowsGrey(edit)) << "focused: no hint";
  other->SetFocus();
  edit->SetText("Ann");
  EXPECT_FALSE(ShowsGrey(edit)) << "a text: no hint";
  edit->SetText("");
  EXPECT_TRUE(ShowsGrey(edit));

  EXPECT_THAT(WriteComponentToText(form), HasSubstr("TextHint = 'Type a name'"));
  edit->SetAlignment(taCenter);  // makes the window again
  EXPECT_EQ(HintOf(edit), "Type a name");
  EXPECT_TRUE(ShowsGrey(edit));
}

}  // namespace
}  // namespace kavro_tools_test
