// What the drop edit tests share: the application fixture of tests/support, a form holding the
// edits under test, an edit class that shows its repaint flags, and a log of the edits' events.
#pragma once

#include <string>
#include <vector>

#include "components/kavro_tools/kavro_tools.h"
#include "platform/controls/edit/edit.h"
#include "tests/support/app_test.h"
#include "tests/support/control_screen.h"

// A drop edit whose protected state the tests read.
class TProbeDropEdit : public TKavroDropEdit {
  KAVRO_CLASS(TProbeDropEdit, TKavroDropEdit)

 public:
  using TKavroDropEdit::TKavroDropEdit;
  bool SpinPending() const { return FSpinPending; }
  bool SpinRepaint() const { return FSpinRepaint; }
  bool TextRepaint() const { return FTextRepaint; }
  void SetTextRepaint(bool value) { FTextRepaint = value; }
  bool SpinPressed() const { return FSpinPressed; }
  bool DestroyOnClose() const { return FDestroyOnClose; }
  bool PreviewTimer() const { return FPreviewTimer; }
  TForm* SubForm() const { return FSubForm; }
  void Scale(int M, int D) { ChangeScale(M, D); }

 protected:
  void KeyDown(WORD& Key, TShiftState Shift) override {
    TKavroDropEdit::KeyDown(Key, Shift);
    LastKeyAfterKeyDown = Key;
  }

 public:
  WORD LastKeyAfterKeyDown = 0;
  TRect FormattingRect() {
    RECT r{};
    SendMessage(Handle(), EM_GETRECT, 0, reinterpret_cast<LPARAM>(&r));
    return r;
  }
};

// Records the edits' events as text and supplies the form to drop.
class TEditEvents : public TComponent {
  KAVRO_CLASS(TEditEvents, TComponent)

 public:
  using TComponent::TComponent;
  void WantForm(TObject* Sender, TForm*& SubForm, bool& DestroyOnClose);
  void ButtonClick(TObject* Sender) { Add("ButtonClick", Sender); }
  void ButtonRClick(TObject* Sender) { Add("ButtonRClick", Sender); }
  void SpinUp(TObject* Sender);
  void SpinDn(TObject* Sender) { Add("SpinDn", Sender); }
  void FormShow(TObject* Sender) { Add("FormShow", Sender); }
  void DblClick(TObject*) { Log.push_back("DblClick"); }
  void FormClose(TObject* Sender) { Add("FormClose", Sender); }
  void FormCloseAction(TObject* Sender, TCloseAction&) { Add("own OnClose", Sender); }
  void KeyDown(TObject* Sender, WORD& Key, TShiftState Shift);
  void Add(const std::string& what, TObject* Sender);

  std::vector<std::string> Log;
  TForm* Supply = nullptr;                    // the form WantForm hands out
  bool DestroyIt = false;                     // and its DestroyOnClose
  TKavroCustomDropEdit* CountInto = nullptr;  // SpinUp writes its count into this edit's text
  int SpinUps = 0;
  std::vector<DWORD> SpinTimes;  // the virtual clock at each SpinUp
};

namespace kavro_tools_test {

using kavro_test::ScreenOf;

class DropEditTest : public kavro_test::AppTest {
 protected:
  void SetUp() override;

  // On the form, at client bounds; the events are bound.
  TProbeDropEdit* NewEdit(const TRect& bounds);
  // A form of the application, not shown, of the given size.
  TForm* NewDropForm(int width, int height);
  // A screen point inside the drop button (its centre).
  static POINT OnDropButton(TKavroCustomDropEdit* edit);
  static POINT CenterOfChild(TControl* child);
  // The child as the screen shows it, against a frame control drawn alone in a bitmap of its size.
  void ExpectLooks(TControl* child, UINT type, UINT state, const std::string& name);

  TForm* form = nullptr;  // 500 x 400 at (100, 100), shown
  TEditEvents* events = nullptr;
};

}  // namespace kavro_tools_test
