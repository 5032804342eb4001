// A new container holds the stored default of every published property it writes, so a form
// description lists only what was changed.
#include <gtest/gtest.h>

#include <memory>

#include "library/comctrls/page_control.h"
#include "library/extctrls/group_box.h"
#include "library/extctrls/radio_group.h"

namespace {

TEST(StoredDefaultsTest, NewContainersHoldTheirStoredDefaults) {
  for (TClass cls :
       {TGroupBox::StaticClass(), TRadioGroup::StaticClass(), TPageControl::StaticClass(), TTabSheet::StaticClass()}) {
    std::unique_ptr<TComponent> fresh(cls->Create(nullptr));
    for (const TPropInfo& prop : cls->Properties()) {
      if (prop.Kind == TPropKind::Object || !prop.IsStored(fresh.get())) continue;
      if (prop.Name == "Left" || prop.Name == "Top" || prop.Name == "Width" || prop.Name == "Height") continue;
      EXPECT_TRUE(prop.IsDefaultValue(fresh.get())) << cls->ClassName() << "." << prop.Name;
    }
  }
}

}  // namespace
