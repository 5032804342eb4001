// Every registered component class against its published defaults: a new component holds the
// stored default of each property that declares one (so leaving it out of a description loses
// nothing), and its description read back into a new form gives the same values, also once it
// no longer follows its parent's colour, font, 3-D look and hints.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "components/kavro_tools/drop_edit.h"
#include "components/kavro_tools/kavro_tools.h"
#include "library/classes/class_registry.h"
#include "library/comctrls/comctrls_classes.h"
#include "library/controls/control.h"
#include "library/extctrls/extctrls_classes.h"
#include "library/forms/form.h"
#include "library/menus/menus_classes.h"
#include "library/menus/popup_menu.h"
#include "library/stdctrls/stdctrls_classes.h"
#include "library/streaming/form_loader.h"
#include "library/streaming/form_writer.h"
#include "tests/support/app_test.h"

namespace {

// Defaults that differ from the constructor on purpose, and why nothing is lost by it.
bool IsDeliberateMismatch(const TClass cls, const TPropInfo& prop) {
  // The constructor gives the scroll bar's width, the stored default is 0: a description always
  // carries the width unless it is 0, and 0 means that same width.
  return cls->InheritsFrom(TKavroCustomDropEdit::StaticClass()) && prop.Name == "ButtonWidth";
}

class PublishedDefaultsTest : public kavro_test::AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    RegisterStdCtrlsClasses();
    RegisterExtCtrlsClasses();
    RegisterComCtrlsClasses();
    RegisterMenusClasses();
    RegisterKavroToolsClasses();
  }

  // A form holding one new component of `cls`, named Item1 and placed as a description would place it.
  static std::unique_ptr<TForm> FormWith(TClass cls, bool ownParentValues) {
    auto form = std::make_unique<TForm>(nullptr, TCreateNew{});
    form->SetName("Form1");
    TComponent* item = cls->Create(form.get());
    item->SetName("Item1");
    if (dynamic_cast<TControl*>(item)) {
      item->SetParentComponent(form.get());
    } else if (item->HasParent()) {
      item->SetParentComponent(new TPopupMenu(form.get()));
    }
    if (ownParentValues) {
      for (const TPropInfo& prop : cls->Properties()) {
        if (prop.Kind == TPropKind::Boolean && prop.Name.starts_with("Parent") && prop.IsWritable()) {
          prop.SetOrdinal(item, 0);
        }
      }
    }
    return form;
  }
};

TEST_F(PublishedDefaultsTest, NewComponentsHoldTheirDefaultsAndReadBackTheSame) {
  int audited = 0;
  // Forms are not registered (descriptions name them only as the root), but they are audited too.
  std::vector<TClass> classes = RegisteredClassList();
  classes.push_back(TForm::StaticClass());
  for (TClass cls : classes) {
    if (!cls->InheritsFrom(TComponent::StaticClass()) || !cls->CanCreate()) continue;
    SCOPED_TRACE(cls->ClassName());
    ++audited;
    const std::unique_ptr<TComponent> fresh(cls->Create(nullptr));
    for (const TPropInfo& prop : cls->Properties()) {
      if (prop.HasDefault && !IsDeliberateMismatch(cls, prop)) {
        EXPECT_TRUE(prop.IsDefaultValue(fresh.get())) << "the constructor leaves " << prop.Name;
      }
    }
    if (cls->InheritsFrom(TCustomForm::StaticClass())) continue;
    for (const bool ownParentValues : {false, true}) {
      SCOPED_TRACE(ownParentValues ? "not following the parent" : "following the parent");
      const auto form = FormWith(cls, ownParentValues);
      const std::string text = WriteComponentToText(form.get());
      TForm copy(nullptr, TCreateNew{});
      ReadComponentFromText(&copy, text);
      EXPECT_EQ(WriteComponentToText(&copy), text);
    }
  }
  EXPECT_GE(audited, 20) << "the standard controls, containers, page controls, menus, timers and the pack";
}

}  // namespace
