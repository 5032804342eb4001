// The form's window: its frame from BorderStyle and BorderIcons, the client size it is built
// around, its place on the screen from Position, stay-on-top, and showing without activation.
#include <gmock/gmock.h>

#include "library/forms/screen.h"
#include "platform/api/win_constants.h"
#include "tests/library/forms/form_fixture.h"

namespace forms_test {
namespace {

class FormWindowTest : public FormsTest {};

TEST_F(FormWindowTest, BorderStyleAndIconsMakeTheFrame) {
  // The bits in has must all be set and those in hasNot all clear; exHas does the same as has for
  // the extended style.
  struct Case {
    TFormBorderStyle border;
    TBorderIcons icons;
    DWORD has;
    DWORD hasNot;
    DWORD exHas;
  };
  // The border style limits the icons: bsNone drops the system menu it was given, and bsDialog
  // keeps the system menu but drops both the minimize and the maximize box.
  const Case cases[] = {
      {bsNone, {biSystemMenu}, WS_POPUP, WS_CAPTION | WS_SYSMENU | WS_THICKFRAME, 0},
      {bsSingle,
       {biSystemMenu, biMinimize},
       WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX,
       WS_THICKFRAME | WS_MAXIMIZEBOX,
       0},
      {bsSizeable, {biSystemMenu, biMaximize}, WS_CAPTION | WS_THICKFRAME | WS_MAXIMIZEBOX, WS_MINIMIZEBOX, 0},
      {bsDialog,
       {biSystemMenu, biMinimize, biMaximize},
       WS_CAPTION | WS_SYSMENU,
       WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX,
       WS_EX_DLGMODALFRAME},
  };
  for (const Case& c : cases) {
    TForm* form = NewForm("form");
    form->SetBorderStyle(c.border);
    form->SetBorderIcons(c.icons);
    // Asking for Handle creates the window if there is none yet, so the border and icons are set
    // before this line.
    const DWORD style = static_cast<DWORD>(GetWindowLong(form->Handle(), GWL_STYLE));
    const DWORD exStyle = static_cast<DWORD>(GetWindowLong(form->Handle(), GWL_EXSTYLE));
    // Compares with the whole mask because WS_CAPTION is made of two bits; a test for non-zero
    // would pass with just one of them.
    EXPECT_EQ(style & c.has, c.has) << "border style " << c.border;
    EXPECT_EQ(style & c.hasNot, 0u) << "border style " << c.border;
    EXPECT_EQ(exStyle & c.exHas, c.exHas) << "border style " << c.border;
    EXPECT_TRUE(style & WS_CLIPCHILDREN);
    delete form;
  }
}

TEST_F(FormWindowTest, TheClientSizeIsKeptWhateverTheFrame) {
  TForm* form = NewForm("form");
  form->SetClientWidth(250);
  form->SetClientHeight(120);
  // No handle has been asked for yet, so the form has to answer from the size it was given, not
  // from a window.
  EXPECT_EQ(form->ClientWidth(), 250) << "before the window exists";
  for (TFormBorderStyle border : {bsSizeable, bsNone, bsDialog}) {
    // From the second round on the window already exists, so the frame changes around a live
    // window before the client size is set again.
    form->SetBorderStyle(border);
    form->SetClientWidth(250);
    form->SetClientHeight(120);
    RECT client;
    GetClientRect(form->Handle(), &client);
    // A client rectangle starts at 0, 0, so right and bottom are its width and height.
    EXPECT_EQ(client.right, 250) << "border style " << border;
    EXPECT_EQ(client.bottom, 120) << "border style " << border;
  }
}

TEST_F(FormWindowTest, ScreenCenterPlacesTheWholeWindowInTheMiddleWhenFirstShown) {
  TForm* form = NewForm("form");
  form->SetBounds(10, 10, 400, 300);
  form->SetPosition(poScreenCenter);
  form->Show();
  AppPump();
  RECT r;
  GetWindowRect(form->Handle(), &r);
  // The outer size is centred, frame included: on a screen 1024 wide the left edge would be (1024
  // - 400) / 2 = 312.
  EXPECT_EQ(r.left, (Screen->Width() - 400) / 2);
  EXPECT_EQ(r.top, (Screen->Height() - 300) / 2);
  EXPECT_EQ(r.right - r.left, 400);
  // The form's own Left has to follow the place the window was given.
  EXPECT_EQ(form->Left(), r.left);
  // Moved and shown again, it stays where it was put.
  form->Hide();
  // Position applies to the first showing only, so a second Show must not centre the form again
  // and undo this move.
  form->SetLeft(20);
  form->Show();
  AppPump();
  GetWindowRect(form->Handle(), &r);
  EXPECT_EQ(r.left, 20);
}

TEST_F(FormWindowTest, StayOnTopAndShowingWithoutActivation) {
  TForm* main = NewForm("main");
  main->Show();
  AppPump();
  TForm* popup = NewForm("popup");
  popup->SetBorderStyle(bsNone);
  popup->SetFormStyle(fsStayOnTop);
  EXPECT_TRUE(GetWindowLong(popup->Handle(), GWL_EXSTYLE) & WS_EX_TOPMOST);
  // SW_SHOWNA shows a window without activating it. SetVisible comes after it, when the window is
  // already on the screen, and brings the form's own state into line without taking the activation
  // from the main form.
  ShowWindow(popup->Handle(), SW_SHOWNA);
  popup->SetVisible(true);
  AppPump();
  EXPECT_TRUE(popup->Showing());
  EXPECT_EQ(GetActiveWindow(), main->Handle());
}

}  // namespace
}  // namespace forms_test
