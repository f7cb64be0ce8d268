/*
 * Checks the conversions between the five slider positions, 0 to 4, and the values stored for
 * them: a game delay, which falls as the slider moves right, and a bubble time in ticks. Listed
 * pairs are run both ways, so the two directions must agree. Values off the lists must still land
 * on the track.
 */
#include "prefsliders.h"

#include <gtest/gtest.h>

namespace {

using reviva::BubbleDurationOfSlider;
using reviva::BubbleSliderPosition;
using reviva::DelaySliderPosition;
using reviva::GameDelayOfSlider;

TEST(PreferenceSliders, GameSpeedRunsFromSlowestAtTheLeftToFastestAtTheRight) {
  struct Case {
    int32_t delay;
    int position;
  };
  const Case cases[] = {{0, 4}, {1, 3}, {2, 2}, {3, 1}, {4, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.delay);
    EXPECT_EQ(DelaySliderPosition(c.delay), c.position);
    EXPECT_EQ(GameDelayOfSlider(c.position), c.delay);
  }
  // Off the track: the nearest end.
  EXPECT_EQ(DelaySliderPosition(-3), 4);
  EXPECT_EQ(DelaySliderPosition(9), 0);
  EXPECT_EQ(GameDelayOfSlider(7), 0);
}

TEST(PreferenceSliders, EveryBubblePositionStoresItsTimeAndShowsThere) {
  struct Case {
    int position;
    int32_t ticks;
  };
  // 470 at the longest, not 370.
  const Case cases[] = {{0, 170}, {1, 220}, {2, 270}, {3, 320}, {4, 470}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.position);
    EXPECT_EQ(BubbleDurationOfSlider(c.position), c.ticks);
    EXPECT_EQ(BubbleSliderPosition(c.ticks), c.position);
  }
}

TEST(PreferenceSliders, StoredBubbleTimesOffTheListShowOnTheTrack) {
  struct Case {
    int32_t ticks;
    int position;
  };
  // An unlisted time shows at the longest listed one not above it, so 219 stays at 0 and 221 gives
  // 1.
  const Case cases[] = {
      {0, 0},         {-500, 0},  // before the track
      {100, 0},       {169, 0},   // below the shortest
      {200, 0},       {219, 0},  {221, 1}, {300, 2},
      {369, 3},       {370, 4},  {400, 4}, {1000, 4},  // from 370 on: the longest
      {INT32_MAX, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ticks);
    EXPECT_EQ(BubbleSliderPosition(c.ticks), c.position);
  }
  // The time such a position stores on OK is the position's own.
  EXPECT_EQ(BubbleDurationOfSlider(BubbleSliderPosition(400)), 470);
  // 300 shows at position 2, whose own time is 270, so a round trip can change an unlisted value.
  EXPECT_EQ(BubbleDurationOfSlider(BubbleSliderPosition(300)), 270);
}

}  // namespace
