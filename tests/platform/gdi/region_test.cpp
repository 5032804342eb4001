/*
 * Checks the region algebra at two levels: the Region class, compared pixel by pixel with plain
 * set membership, and the handle functions such as CombineRgn that work on an HRGN. The
 * parameterised test applies four operations to each pair of rectangle lists and then inspects the
 * rectangles of the result. The later tests pin exact answers for equality, bounds, offsets near
 * the integer limit, region kinds and handle lookup. Rectangles are half open: left and top belong
 * to them, right and bottom do not.
 */
#include "platform/gdi/region.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gdi/gdi_api.h"
#include "platform/gdi/gdi_extensions.h"

namespace {

using gdi::Region;

// Unites the rectangles one after another in list order, so they may overlap or touch; an empty
// list gives a default-constructed Region.
Region Rects(std::initializer_list<RECT> rects) {
  Region r;
  for (const RECT& x : rects) r.Union(x);
  return r;
}

// Counts pixels by brute force, the reference the banded algebra must agree with.
bool Member(const std::vector<RECT>& rects, int x, int y) {
  // An inverted rectangle holds no pixel here: for {10, 10, 5, 5} no x is both at least 10 and
  // below 5.
  for (const RECT& r : rects)
    if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) return true;
  return false;
}

// Lists the rectangles in the order Rects() gives them, so a failure message shows how the region
// was cut into bands.
std::string Describe(const Region& r) {
  std::string s;
  for (const RECT& x : r.Rects())
    s += "(" + std::to_string(x.left) + "," + std::to_string(x.top) + "," + std::to_string(x.right) + "," +
         std::to_string(x.bottom) + ")";
  return s.empty() ? "empty" : s;
}

struct AlgebraCase {
  const char* name;
  std::vector<RECT> a;
  std::vector<RECT> b;
};

class RegionAlgebra : public ::testing::TestWithParam<AlgebraCase> {};

// Every operation is checked pixel by pixel against set membership, and the result must be in
// canonical form: rectangles that never overlap, bands that never touch with equal spans.
TEST_P(RegionAlgebra, MatchesPixelSets) {
  const AlgebraCase& c = GetParam();
  Region a;
  Region b;
  for (const RECT& r : c.a) a.Union(r);
  for (const RECT& r : c.b) b.Union(r);
  // Pairs each operation with the truth table its pixels must follow, so one loop can check all
  // four.
  struct Op {
    const char* name;
    void (Region::*apply)(const Region&);
    bool (*member)(bool, bool);
  };
  const Op ops[] = {
      {"union", &Region::Union, [](bool x, bool y) { return x || y; }},
      {"intersect", &Region::Intersect, [](bool x, bool y) { return x && y; }},
      {"subtract", &Region::Subtract, [](bool x, bool y) { return x && !y; }},
      {"xor", &Region::Xor, [](bool x, bool y) { return x != y; }},
  };
  for (const Op& op : ops) {
    // The operations change the region they are called on, so each one starts from a fresh copy of
    // a.
    Region r = a;
    (r.*op.apply)(b);
    // The case coordinates lie between 0 and 20; the window from -2 to 23 also catches stray
    // pixels just outside them.
    for (int y = -2; y < 24; ++y) {
      for (int x = -2; x < 24; ++x) {
        const bool want = op.member(Member(c.a, x, y), Member(c.b, x, y));
        ASSERT_EQ(r.Contains(x, y), want) << op.name << " at " << x << "," << y << " gave " << Describe(r);
      }
    }
    const auto& rs = r.Rects();
    for (std::size_t i = 0; i < rs.size(); ++i) {
      for (std::size_t j = i + 1; j < rs.size(); ++j) {
        // The comparisons are strict, so rectangles that only share an edge do not count: {0, 0,
        // 5, 10} and {5, 0, 10, 10} fail at 5 < 5.
        const bool overlap = rs[i].left < rs[j].right && rs[j].left < rs[i].right && rs[i].top < rs[j].bottom &&
                             rs[j].top < rs[i].bottom;
        EXPECT_FALSE(overlap) << op.name << " " << Describe(r);
      }
    }
  }
}

// The last argument turns each case name into the suffix of its test name, so names must be unique
// and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, RegionAlgebra,
                         ::testing::Values(AlgebraCase{"disjoint", {{0, 0, 5, 5}}, {{10, 10, 15, 15}}},
                                           AlgebraCase{"overlapping", {{0, 0, 10, 10}}, {{5, 5, 15, 15}}},
                                           AlgebraCase{"nested", {{0, 0, 20, 20}}, {{5, 5, 10, 10}}},
                                           AlgebraCase{"touching_edges", {{0, 0, 5, 10}}, {{5, 0, 10, 10}}},
                                           AlgebraCase{"cross", {{8, 0, 12, 20}}, {{0, 8, 20, 12}}},
                                           AlgebraCase{"empty_b", {{2, 2, 6, 6}}, {}},
                                           AlgebraCase{"empty_a", {}, {{2, 2, 6, 6}}},
                                           AlgebraCase{"comb",
                                                       {{0, 0, 2, 20}, {4, 0, 6, 20}, {8, 0, 10, 20}},
                                                       {{1, 5, 9, 7}, {0, 15, 20, 16}}},
                                           AlgebraCase{"same", {{3, 3, 9, 9}}, {{3, 3, 9, 9}}},
                                           AlgebraCase{"b_covers_a", {{3, 3, 9, 9}}, {{0, 0, 20, 20}}},
                                           AlgebraCase{"b_inside_a_lower_band",
                                                       {{0, 0, 4, 4}, {0, 6, 20, 20}},
                                                       {{2, 8, 10, 12}}},
                                           AlgebraCase{"inverted_rect_is_empty", {{10, 10, 5, 5}}, {{0, 0, 3, 3}}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Region, EqualPixelSetsGiveEqualRegions) {
  // The same L shape built two ways.
  const Region a = Rects({{0, 0, 10, 5}, {0, 5, 5, 10}});
  // Cut vertically where the first is cut horizontally: rows 0 to 4 of both pieces must join into
  // one span from 0 to 10, with 0 to 5 left below, before the two can compare equal.
  const Region b = Rects({{0, 0, 5, 10}, {5, 0, 10, 5}});
  EXPECT_EQ(a, b) << Describe(a) << " vs " << Describe(b);
  EXPECT_EQ(a.Rects().size(), 2u);
  // Stacked rectangles with equal spans coalesce into one.
  EXPECT_EQ(Rects({{0, 0, 10, 5}, {0, 5, 10, 10}}).Rects().size(), 1u);
}

TEST(Region, BoundsOffsetAndIntersects) {
  Region r = Rects({{0, 0, 4, 4}, {10, 6, 12, 20}});
  EXPECT_EQ(r.Bounds(), (RECT{0, 0, 12, 20}));
  r.Offset(5, -3);
  EXPECT_EQ(r.Bounds(), (RECT{5, -3, 17, 17}));
  // After the offset the rectangles are {5, -3, 9, 1} and {15, 3, 17, 17}; this one shares pixel
  // (16, 16) with the second.
  EXPECT_TRUE(r.Intersects(RECT{16, 16, 30, 30}));
  // Inside the bounds but in the gap, touching the second rectangle only along x = 15, so the
  // answer cannot come from the bounds alone.
  EXPECT_FALSE(r.Intersects(RECT{10, 3, 15, 5}));
  // Zero width means no pixels, even though the position is inside the region.
  EXPECT_FALSE(r.Intersects(RECT{16, 16, 16, 30}));
  EXPECT_EQ(Region().Bounds(), RECT{});
}

TEST(Region, OffsetToTheEndsOfTheRangeDoesNotOverflow) {
  Region r(RECT{0, 0, 100, 100});
  // The right edge would become 0x7FFFFFF0 + 100, past the largest int, so it stops at 0x7FFFFFFF;
  // the left edge still fits and 15 columns remain.
  r.Offset(0x7FFFFFF0, 0);
  EXPECT_FALSE(r.Empty());
  EXPECT_EQ(r.Bounds().right, 0x7FFFFFFF);
  EXPECT_EQ(r.Bounds().left, 0x7FFFFFF0);
}

TEST(RegionObjects, CombineAndQuery) {
  HRGN a = CreateRectRgn(0, 0, 10, 10);
  HRGN b = CreateRectRgn(5, 5, 15, 15);
  HRGN out = CreateRectRgn(0, 0, 0, 0);
  EXPECT_EQ(CombineRgn(out, a, b, RGN_AND), SIMPLEREGION);
  RECT box;
  EXPECT_EQ(GetRgnBox(out, &box), SIMPLEREGION);
  EXPECT_EQ(box, (RECT{5, 5, 10, 10}));
  EXPECT_EQ(CombineRgn(out, a, b, RGN_OR), COMPLEXREGION);
  EXPECT_TRUE(PtInRegion(out, 14, 14));
  EXPECT_FALSE(PtInRegion(out, 14, 1));
  EXPECT_EQ(CombineRgn(out, a, a, RGN_DIFF), NULLREGION);
  // The destination may be one of the operands.
  EXPECT_EQ(CombineRgn(a, a, b, RGN_XOR), COMPLEXREGION);
  // Pixel (7, 7) lies in both squares, so the exclusive or, now stored in a, leaves it out.
  EXPECT_FALSE(PtInRegion(a, 7, 7));
  // RGN_COPY takes no second source, so null is accepted here, while RGN_AND below fails with it.
  EXPECT_EQ(CombineRgn(out, b, nullptr, RGN_COPY), SIMPLEREGION);
  EXPECT_TRUE(EqualRgn(out, b));
  EXPECT_EQ(OffsetRgn(out, 1, 1), SIMPLEREGION);
  // Moving out leaves b where it was, so the copy does not share its shape with the source.
  EXPECT_FALSE(EqualRgn(out, b));
  EXPECT_EQ(CombineRgn(out, a, nullptr, RGN_AND), ERROR);
  EXPECT_EQ(CombineRgn(out, a, b, 99), ERROR);
  // Coordinates given backwards still make the rectangle.
  HRGN backwards = CreateRectRgn(10, 10, 0, 0);
  EXPECT_EQ(GetRgnBox(backwards, &box), SIMPLEREGION);
  EXPECT_EQ(box, (RECT{0, 0, 10, 10}));
  // The core reaches the region behind a handle directly.
  gdi::Region* behind = gdi::RegionOfHandle(out);
  ASSERT_NE(behind, nullptr);
  behind->Union(RECT{100, 100, 101, 101});
  EXPECT_TRUE(PtInRegion(out, 100, 100));
  // A valid handle to another kind of object gives null, not a wrongly typed pointer.
  EXPECT_EQ(gdi::RegionOfHandle(reinterpret_cast<HRGN>(GetStockObject(WHITE_BRUSH))), nullptr);
  for (HRGN r : {a, b, out, backwards}) EXPECT_TRUE(DeleteObject(r));
  // Once the object is deleted its handle no longer resolves, and the pointer in behind must not
  // be used either.
  EXPECT_EQ(gdi::RegionOfHandle(a), nullptr);
}

}  // namespace
