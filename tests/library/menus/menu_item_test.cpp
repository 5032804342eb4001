// The item tree of a menu, mnemonics and shortcuts, and menus in form descriptions.
#include <gmock/gmock.h>

#include "library/classes/class_definition.h"
#include "library/classes/class_registry.h"
#include "library/menus/mnemonic.h"
#include "library/menus/popup_menu.h"
#include "library/streaming/form_loader.h"
#include "library/streaming/form_writer.h"
#include "platform/platform.h"

namespace {

using ::testing::ElementsAre;

std::vector<std::string> Captions(const TMenuItem* parent) {
  std::vector<std::string> result;
  for (int i = 0; i < parent->Count(); ++i) result.push_back(parent->Items(i)->Caption());
  return result;
}

// The item belongs to owner from the start but is in no menu until it is added; owning and
// containing are separate.
TMenuItem* NewItem(TComponent* owner, const std::string& caption) {
  auto* item = new TMenuItem(owner);
  item->SetCaption(caption);
  return item;
}

TEST(MenuItemTest, AddInsertDeleteAndParents) {
  TComponent owner(nullptr);
  // Declared after owner and so destroyed before it: the menu is gone by the time owner frees what
  // it still owns.
  TPopupMenu menu(&owner);
  TMenuItem* a = NewItem(&owner, "a");
  TMenuItem* b = NewItem(&owner, "b");
  TMenuItem* c = NewItem(&owner, "c");
  menu.Items()->Add(a);
  menu.Items()->Add(c);
  menu.Items()->Insert(1, b);
  EXPECT_THAT(Captions(menu.Items()), ElementsAre("a", "b", "c"));
  EXPECT_EQ(b->Parent(), menu.Items());
  EXPECT_EQ(b->GetParentMenu(), &menu);
  // The parent component of a top-level item is the menu itself, not the root item that holds it.
  EXPECT_EQ(b->GetParentComponent(), &menu);

  TMenuItem* sub = NewItem(&owner, "sub");
  b->Add(sub);
  EXPECT_EQ(sub->GetParentComponent(), b);
  EXPECT_EQ(sub->GetParentMenu(), &menu);

  menu.Items()->Delete(0);  // out of the list, still owned
  EXPECT_THAT(Captions(menu.Items()), ElementsAre("b", "c"));
  EXPECT_EQ(a->Parent(), nullptr);
  EXPECT_EQ(a->GetParentMenu(), nullptr);
  EXPECT_EQ(a->Owner(), &owner);

  delete c;  // leaves its parent
  EXPECT_THAT(Captions(menu.Items()), ElementsAre("b"));
  menu.Items()->Clear();  // frees b and with it sub
  EXPECT_EQ(menu.Items()->Count(), 0);
  // Five components started under owner; c was deleted and Clear freed b and sub. The menu's root
  // item is not counted.
  EXPECT_EQ(owner.ComponentCount(), 2);  // the menu and a
}

TEST(MenuItemTest, BadInsertionsRaiseAndChangeNothing) {
  TComponent owner(nullptr);
  TPopupMenu menu(&owner);
  TMenuItem* a = NewItem(&owner, "a");
  TMenuItem* b = NewItem(&owner, "b");
  TMenuItem* x = NewItem(&owner, "x");  // in no menu, holding y
  TMenuItem* y = NewItem(&owner, "y");
  TMenuItem* loose = NewItem(&owner, "loose");
  menu.Items()->Add(a);
  a->Add(b);
  x->Add(y);
  struct Case {
    std::function<void()> call;
    const char* message;
  };
  // An item that already has a place, or is a menu's root, cannot be added again. An item cannot
  // go below itself, neither directly nor through its child y. With one child in the menu, Insert
  // accepts 0 and 1 while Items accepts only 0.
  const Case cases[] = {
      {[&] { menu.Items()->Add(b); }, "Menu inserted twice"},
      {[&] { x->Add(menu.Items()); }, "Menu inserted twice"},
      {[&] { x->Add(x); }, "Menu inserted into itself"},
      {[&] { y->Add(x); }, "Menu inserted into itself"},
      {[&] { menu.Items()->Insert(2, loose); }, "Menu index out of range"},
      {[&] { menu.Items()->Insert(-1, loose); }, "Menu index out of range"},
      {[&] { menu.Items()->Items(1); }, "Menu index out of range"},
      {[&] { menu.Items()->Delete(-1); }, "Menu index out of range"},
      {[&] { menu.Items()->Add(nullptr); }, "Cannot insert a missing menu item"},
      {[&] { a->Remove(loose); }, "Menu item not found"},
  };
  for (const Case& c : cases) {
    // Caught by hand because the message is compared too; an error of another type passes this
    // handler and fails the test.
    try {
      c.call();
      ADD_FAILURE() << "no error for: " << c.message;
    } catch (const EMenuError& e) {
      EXPECT_EQ(e.Message(), c.message);
    }
  }
  // A refused call must leave both trees and the loose item as they were.
  EXPECT_THAT(Captions(menu.Items()), ElementsAre("a"));
  EXPECT_THAT(Captions(a), ElementsAre("b"));
  EXPECT_THAT(Captions(x), ElementsAre("y"));
  EXPECT_EQ(loose->Parent(), nullptr);
}

TEST(MenuItemTest, ClickCallsOnClickOnlyWhenEnabled) {
  // An event needs an object and one of its methods, so the counter is a component of its own.
  struct TCounter : TComponent {
    using TComponent::TComponent;
    int count = 0;
    void Count(TObject*) { ++count; }
  } counter(nullptr);
  TMenuItem item(nullptr);
  item.SetOnClick(TNotifyEvent(&counter, &TCounter::Count));
  item.Click();
  item.SetEnabled(false);
  item.Click();
  EXPECT_EQ(counter.count, 1);
}

TEST(MenuItemTest, MnemonicsAndShortcuts) {
  EXPECT_EQ(StripHotkey("&File"), "File");
  // A doubled ampersand stands for the character itself and is passed over in the search for the
  // hotkey, which finds C.
  EXPECT_EQ(StripHotkey("Fish && &Chips"), "Fish & Chips");
  EXPECT_EQ(GetHotkey("Fish && &Chips"), "C");
  EXPECT_EQ(GetHotkey("No&"), "");
  // Ü takes two bytes in UTF-8, so a hotkey is a string and not a single char, and case is ignored
  // beyond ASCII too.
  EXPECT_EQ(GetHotkey("&Über"), "Ü");
  EXPECT_TRUE(IsHotkey("&Über", "ü"));
  EXPECT_FALSE(IsHotkey("Plain", "p"));
  EXPECT_EQ(ShortCutToText(ShortCut('S', scCtrl)), "Ctrl+S");
  // The key code sits in the low byte and Ctrl adds 16384: 16384 + 83 = 16467.
  EXPECT_EQ(ShortCut('S', scCtrl), 16467);
  EXPECT_EQ(ShortCutToText(ShortCut(VK_F5, scShift | scAlt)), "Shift+Alt+F5");
  EXPECT_EQ(ShortCutToText(ShortCut(VK_DELETE, 0)), "Del");
  EXPECT_EQ(ShortCutToText(scNone), "");
}

// The form that the descriptions load into. Its registered fields receive the components of the
// same name; names without a field, such as N1, load all the same. OpenClick does nothing and is
// there for OnClick to refer to by name.
class TMenuForm : public TComponent {
  KAVRO_CLASS(TMenuForm, TComponent)

 public:
  using TComponent::TComponent;
  TPopupMenu* PopupMenu1 = nullptr;
  TMenuItem* N3 = nullptr;
  void OpenClick(TObject*) {}

 private:
  static void DefineClass(TClassDefinition<TMenuForm>& c) {
    c.Field("PopupMenu1", &TMenuForm::PopupMenu1);
    c.Field("N3", &TMenuForm::N3);
    c.Method("OpenClick", &TMenuForm::OpenClick);
  }
};

KAVRO_IMPLEMENT_CLASS(TMenuForm)

TEST(MenuItemTest, AFormDescriptionWithAMenuLoadsAndWritesBack) {
  // The reader creates nested objects from their class names, so the classes have to be registered
  // first.
  RegisterClasses({TPopupMenu::StaticClass(), TMenuItem::StaticClass()});
  // Items stand directly below the menu or their parent item, with no mention of the root. The
  // text keeps the writer's order and leaves out defaults, because it is compared whole at the
  // end. The shortcut 16463 is Ctrl+O, 16384 + 79.
  const std::string text =
      "object MenuForm: TMenuForm\n"
      "  object PopupMenu1: TPopupMenu\n"
      "    Alignment = paRight\n"
      "    AutoPopup = False\n"
      "    object N1: TMenuItem\n"
      "      Caption = '&Open'\n"
      "      Default = True\n"
      "      ShortCut = 16463\n"
      "      OnClick = OpenClick\n"
      "    end\n"
      "    object N2: TMenuItem\n"
      "      Caption = '-'\n"
      "    end\n"
      "    object N3: TMenuItem\n"
      "      Caption = 'More'\n"
      "      object N4: TMenuItem\n"
      "        Caption = 'Deep'\n"
      "        Checked = True\n"
      "        Enabled = False\n"
      "        Visible = False\n"
      "      end\n"
      "    end\n"
      "  end\n"
      "end\n";
  TMenuForm form(nullptr);
  ReadComponentFromText(&form, text);
  ASSERT_NE(form.PopupMenu1, nullptr);
  EXPECT_FALSE(form.PopupMenu1->AutoPopup());
  EXPECT_EQ(form.PopupMenu1->Alignment(), paRight);
  EXPECT_THAT(Captions(form.PopupMenu1->Items()), ElementsAre("&Open", "-", "More"));
  ASSERT_NE(form.N3, nullptr);
  EXPECT_THAT(Captions(form.N3), ElementsAre("Deep"));
  EXPECT_TRUE(form.N3->Items(0)->Checked());
  EXPECT_TRUE(form.PopupMenu1->Items()->Items(0)->OnClick().Assigned());
  // A caption of a single dash makes the item a separator line.
  EXPECT_TRUE(form.PopupMenu1->Items()->Items(1)->IsLine());
  EXPECT_EQ(WriteComponentToText(&form), text);
}

TEST(MenuItemTest, AMenuItemInsideSomethingElseIsAReadError) {
  RegisterClasses({TPopupMenu::StaticClass(), TMenuItem::StaticClass()});
  TMenuForm form(nullptr);
  // A plain form cannot take a menu item as a child, so the read fails.
  EXPECT_THROW(ReadComponentFromText(&form,
                                     "object MenuForm: TMenuForm\n"
                                     "  object N1: TMenuItem\n"
                                     "  end\n"
                                     "end\n"),
               EReadError);
  // The failed read leaves no half-loaded item behind.
  EXPECT_EQ(form.ComponentCount(), 0);
}

}  // namespace
