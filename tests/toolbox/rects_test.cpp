/*
 * Checks the rectangle helpers: the point test, rounding, resizing from a fixed corner, and
 * fitting one rectangle inside another. Rounding matters throughout, because a half or an odd
 * leftover pixel must fall on the same side each time.
 */
#include "rects.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

// Found by gtest through the rectangle's own (global) namespace.
void PrintTo(const Rect& r, std::ostream* out) {
  *out << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}

namespace {

TEST(Rects, InRectCountsAllFourEdges) {
  // The right and bottom edges count as inside, so (30, 40) is a hit and x = 31 is the first miss.
  const Rect r{10, 20, 30, 40};
  const std::tuple<int, int, bool> cases[] = {{10, 20, true},  {30, 40, true},  {10, 40, true},
                                              {30, 20, true},  {20, 30, true},  {9, 30, false},
                                              {31, 30, false}, {20, 19, false}, {20, 41, false}};
  for (const auto& [x, y, inside] : cases) EXPECT_EQ(InRect(x, y, r), inside) << x << "," << y;
}

TEST(Rects, RoundHalfDownGoesUpOnlyAboveOneHalf) {
  // Positive values go up only past one half: 2.5 gives 2 and 2.51 gives 3. The negative cases all
  // go down to the next lower integer, so -1.2 gives -2.
  const std::pair<float, int32_t> cases[] = {{2.5f, 2},   {3.5f, 3},   {2.51f, 3},  {2.6f, 3},   {2.4f, 2},
                                             {0.0f, 0},   {7.0f, 7},   {-1.2f, -2}, {-1.7f, -2}, {-0.5f, -1},
                                             {-2.5f, -3}, {-3.0f, -3}, {0.75f, 1}};
  for (const auto& [value, expected] : cases) EXPECT_EQ(RoundHalfDown(value), expected) << value;
}

// Converting NaN or an out-of-range float to an integer is undefined in C++, so these need fixed
// results.
TEST(Rects, RoundHalfDownPinsValuesNoIntegerHolds) {
  EXPECT_EQ(RoundHalfDown(std::numeric_limits<float>::quiet_NaN()), 0);
  EXPECT_EQ(RoundHalfDown(1e20f), INT32_MAX);
  EXPECT_EQ(RoundHalfDown(-1e20f), INT32_MIN);
}

TEST(Rects, ScaleRectSizeKeepsLeftAndTop) {
  Rect r{10, 20, 110, 70};
  // 100 x 50 becomes 150 x 75, added to left 10 and top 20.
  ScaleRectSize(&r, 1.5f);
  EXPECT_EQ(r, (Rect{10, 20, 160, 95}));
  Rect odd{0, 0, 101, 51};
  ScaleRectSize(&odd, 0.5f);  // 50.5 and 25.5 round down
  EXPECT_EQ(odd, (Rect{0, 0, 50, 25}));
  // A null pointer must be accepted and do nothing.
  ScaleRectSize(nullptr, 2.0f);
}

struct FitCase {
  const char* name;
  Rect source, target;
  uint32_t flags;
  Rect expected;
};

TEST(Rects, FitRectScalesAndCentres) {
  // The smaller of the two side ratios sets the scale. Fitting 300 x 50 into 200 x 200 gives 200 x
  // 33, and half of the 167 left over, rounded down, puts the top at 83. A negative leftover also
  // rounds down, so an overhang of 1 moves left to -1.
  const FitCase cases[] = {
      {"same size gives the target", {5, 5, 105, 55}, {0, 0, 100, 50}, 0, {0, 0, 100, 50}},
      {"enlarge", {0, 0, 100, 50}, {0, 0, 200, 200}, 0, {0, 50, 200, 150}},
      {"enlarge, offset target", {3, 3, 103, 53}, {10, 20, 210, 220}, 0, {10, 70, 210, 170}},
      {"do not enlarge", {0, 0, 100, 50}, {0, 0, 200, 200}, kFitDontEnlarge, {50, 75, 150, 125}},
      {"do-not-shrink still enlarges", {0, 0, 100, 50}, {0, 0, 200, 200}, kFitDontShrink, {0, 50, 200, 150}},
      {"shrink", {0, 0, 400, 100}, {0, 0, 200, 200}, 0, {0, 75, 200, 125}},
      {"do not shrink", {0, 0, 400, 100}, {0, 0, 200, 200}, kFitDontShrink, {-100, 50, 300, 150}},
      {"wider but lower shrinks", {0, 0, 300, 50}, {0, 0, 200, 200}, 0, {0, 83, 200, 116}},
      {"odd leftover goes right and down", {0, 0, 100, 50}, {0, 0, 201, 201}, kFitDontEnlarge, {50, 75, 150, 125}},
      {"odd overhang goes left", {0, 0, 101, 10}, {0, 0, 100, 100}, kFitDontShrink, {-1, 45, 100, 55}},
      {"empty source is only centred", {0, 0, 0, 0}, {0, 0, 100, 100}, 0, {50, 50, 50, 50}},
      {"64x80 frame", {0, 0, 640, 480}, {0, 0, 64, 80}, 0, {0, 16, 64, 64}},
  };
  for (const auto& c : cases) EXPECT_EQ(FitRect(c.source, c.target, c.flags), c.expected) << c.name;
}

}  // namespace
