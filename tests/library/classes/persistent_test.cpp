/*
 * Tests how persistent objects copy themselves and how objects report their class. Assign first
 * tries what the destination knows, then the inherited version turns to the source's AssignTo, and
 * EConvertError follows when neither can do it. TPen can read a pen, TPenStyle can write itself to
 * a pen, and TBrushLike can do neither.
 */
#include "library/classes/persistent.h"

#include <gtest/gtest.h>

#include "library/classes/class_definition.h"
#include "library/classes/exceptions.h"

namespace {

class TPen : public TPersistent {
  KAVRO_CLASS(TPen, TPersistent)

 public:
  int Width = 1;
  void Assign(TPersistent* source) override {
    if (auto* pen = dynamic_cast<TPen*>(source)) {
      Width = pen->Width;
      return;
    }
    // Null arrives here too, since dynamic_cast of a null pointer gives null. The base must
    // therefore cope with it, and names it "nil" in the error.
    inherited::Assign(source);
  }
};
KAVRO_IMPLEMENT_CLASS(TPen)

// Knows how to copy itself onto a pen, which does not know it.
class TPenStyle : public TPersistent {
  KAVRO_CLASS(TPenStyle, TPersistent)

 public:
  int Width = 7;

 protected:
  void AssignTo(TPersistent* dest) override {
    if (auto* pen = dynamic_cast<TPen*>(dest)) {
      pen->Width = Width;
      return;
    }
    // An unknown destination has to be passed on. Returning quietly would make a copy that never
    // happened look like a success.
    inherited::AssignTo(dest);
  }
};
KAVRO_IMPLEMENT_CLASS(TPenStyle)

class TBrushLike : public TPersistent {
  KAVRO_CLASS(TBrushLike, TPersistent)
};
KAVRO_IMPLEMENT_CLASS(TBrushLike)

TEST(PersistentTest, AssignCopiesWhatTheClassKnows) {
  TPen a;
  TPen b;
  b.Width = 5;
  a.Assign(&b);
  EXPECT_EQ(a.Width, 5);
}

TEST(PersistentTest, AssignFallsBackOnTheSourcesAssignTo) {
  TPen pen;
  TPenStyle style;
  pen.Assign(&style);
  EXPECT_EQ(pen.Width, 7);
}

TEST(PersistentTest, AssignWithoutAWayRaisesConvertError) {
  TPen pen;
  TBrushLike brush;
  struct Case {
    TPersistent* dest;
    TPersistent* source;
    const char* message;
  };
  const Case cases[] = {
      {&pen, &brush, "Cannot assign a TBrushLike to a TPen"},
      {&brush, &pen, "Cannot assign a TPen to a TBrushLike"},
      {&pen, nullptr, "Cannot assign a nil to a TPen"},
  };
  for (const Case& c : cases) {
    try {
      c.dest->Assign(c.source);
      // Reached only if Assign returned without an exception.
      ADD_FAILURE() << "assigned: " << c.message;
    } catch (const EConvertError& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

TEST(PersistentTest, ClassTypeAndInheritance) {
  TPenStyle style;
  EXPECT_EQ(style.ClassName(), "TPenStyle");
  EXPECT_EQ(style.ClassType(), TPenStyle::StaticClass());
  EXPECT_EQ(style.ClassType()->ClassParent(), TPersistent::StaticClass());
  EXPECT_TRUE(style.InheritsFrom(TPersistent::StaticClass()));
  EXPECT_TRUE(style.InheritsFrom(TObject::StaticClass()));
  EXPECT_FALSE(style.InheritsFrom(TPen::StaticClass()));
  const TPersistent& asBase = style;
  EXPECT_EQ(asBase.ClassName(), "TPenStyle") << "through a base reference";
}

}  // namespace
