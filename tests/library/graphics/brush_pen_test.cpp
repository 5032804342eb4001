/*
 * Checks that a brush or pen turns its settings into the matching GDI object, that it announces
 * real changes only, and that the property registry lists, reads and sets the same state. Brush
 * settings are verified through the GDI handle, which Describe unpacks into a LOGBRUSH; the handle
 * is fetched again after each change. Change events are counted by a small listener.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "library/classes/class_definition.h"
#include "library/graphics/brush.h"
#include "library/graphics/pen.h"

namespace {

class TChangeCounter : public TObject {
 public:
  void Changed(TObject*) { ++Count; }
  int Count = 0;
};

// GetObject returns the number of bytes it stored, and 0 on failure, so a null handle shows up as
// a failed size check.
LOGBRUSH Describe(HBRUSH brush) {
  LOGBRUSH lb;
  EXPECT_EQ(GetObject(brush, sizeof lb, &lb), static_cast<int>(sizeof lb));
  return lb;
}

TEST(Brush, HandleFollowsColourAndStyle) {
  TBrush brush;
  EXPECT_EQ(brush.Color(), clWhite);
  EXPECT_EQ(brush.Style(), bsSolid);
  LOGBRUSH lb = Describe(brush.Handle());
  EXPECT_EQ(lb.lbStyle, static_cast<UINT>(BS_SOLID));
  EXPECT_EQ(lb.lbColor, RGB(255, 255, 255));

  brush.SetColor(clBtnFace);
  EXPECT_EQ(Describe(brush.Handle()).lbColor, RGB(192, 192, 192)) << "system colours resolved";
  brush.SetStyle(bsDiagCross);
  lb = Describe(brush.Handle());
  EXPECT_EQ(lb.lbStyle, static_cast<UINT>(BS_HATCHED));
  EXPECT_EQ(lb.lbHatch, HS_DIAGCROSS);
  brush.SetStyle(bsClear);
  EXPECT_EQ(Describe(brush.Handle()).lbStyle, static_cast<UINT>(BS_NULL));
}

TEST(Brush, AColourMakesAClearBrushSolid) {
  TBrush brush;
  TChangeCounter counter;
  brush.SetOnChange(TNotifyEvent(&counter, &TChangeCounter::Changed));
  brush.SetStyle(bsClear);
  // White is already the colour, yet setting it turns the clear brush solid and so counts as the
  // second change. The same call on the solid brush alters nothing and is not announced.
  brush.SetColor(clWhite);
  EXPECT_EQ(brush.Style(), bsSolid);
  EXPECT_EQ(counter.Count, 2);
  brush.SetColor(clWhite);
  EXPECT_EQ(counter.Count, 2);
}

TEST(Pen, DefaultsChangesAndAssign) {
  TPen pen;
  EXPECT_EQ(pen.Color(), clBlack);
  EXPECT_EQ(pen.Width(), 1);
  EXPECT_EQ(pen.Style(), psSolid);
  EXPECT_EQ(pen.Mode(), pmCopy);
  EXPECT_EQ(PenModeToROP2(pmCopy), R2_COPYPEN);
  EXPECT_EQ(PenModeToROP2(pmXor), R2_XORPEN);
  EXPECT_EQ(PenModeToROP2(pmNot), R2_NOT);
  EXPECT_EQ(PenModeToROP2(pmWhite), R2_WHITE);
  ASSERT_NE(pen.Handle(), nullptr);

  TPen other;
  other.SetColor(clRed);
  other.SetWidth(3);
  other.SetStyle(psDot);
  other.SetMode(pmXor);
  TChangeCounter counter;
  pen.SetOnChange(TNotifyEvent(&counter, &TChangeCounter::Changed));
  // Four settings differ, but the assignment raises one event for them together; the repeat finds
  // equal values and raises none.
  pen.Assign(&other);
  pen.Assign(&other);
  EXPECT_EQ(counter.Count, 1);
  EXPECT_EQ(pen.Color(), clRed);
  EXPECT_EQ(pen.Width(), 3);
  EXPECT_EQ(pen.Style(), psDot);
  EXPECT_EQ(pen.Mode(), pmXor);
  // A negative width is ignored rather than clamped: the 3 from the assignment stays.
  pen.SetWidth(-1);
  EXPECT_EQ(pen.Width(), 3);
}

TEST(BrushPen, AssignFromAnotherKindIsAnError) {
  TBrush brush;
  TPen pen;
  EXPECT_THROW(brush.Assign(&pen), EConvertError);
  EXPECT_THROW(pen.Assign(&brush), EConvertError);
}

// Keeps the registry's order, so the comparisons below also fix that order, which is alphabetical
// in both expected lists.
std::vector<std::string> PublishedNames(const std::vector<TPropInfo>& properties) {
  std::vector<std::string> names;
  for (const TPropInfo& p : properties) names.push_back(p.Name);
  return names;
}

// A new brush or pen stores nothing; a property set through the registry reaches the object and
// is stored from then on.
TEST(BrushPen, PublishedPropertiesAndDefaults) {
  TBrush brush;
  TPen pen;
  EXPECT_EQ(PublishedNames(TBrush::StaticClass()->Properties()), (std::vector<std::string>{"Color", "Style"}));
  EXPECT_EQ(PublishedNames(TPen::StaticClass()->Properties()),
            (std::vector<std::string>{"Color", "Mode", "Style", "Width"}));
  for (const TPropInfo& p : TBrush::StaticClass()->Properties()) EXPECT_TRUE(p.IsDefaultValue(&brush)) << p.Name;
  for (const TPropInfo& p : TPen::StaticClass()->Properties()) EXPECT_TRUE(p.IsDefaultValue(&pen)) << p.Name;
  const TPropInfo* style = TBrush::StaticClass()->FindProperty("Style");
  style->SetOrdinal(&brush, bsCross);
  EXPECT_EQ(brush.Style(), bsCross);
  EXPECT_FALSE(style->IsDefaultValue(&brush));
  const TPropInfo* width = TPen::StaticClass()->FindProperty("Width");
  width->SetOrdinal(&pen, 3);
  EXPECT_EQ(pen.Width(), 3);
  EXPECT_FALSE(width->IsDefaultValue(&pen));
}

}  // namespace
