/*
 * Checks the conversion of milliseconds to ticks of a sixtieth of a second, with a scripted clock
 * for exact values and the real one for order.
 */
#include "tickcount.h"

#include <gtest/gtest.h>

namespace {

class ScriptedClock : public ::testing::Test {
 protected:
  void At(uint64_t ms) {
    now_ = ms;
    // The clock captures this fixture, so TearDown must remove it before the fixture is destroyed.
    reviva::SetMillisecondClock([this] { return now_; });
  }
  void TearDown() override { reviva::SetMillisecondClock({}); }
  uint64_t now_ = 0;
};

// Ticks are ms * 60 / 1000 rounded down: 16 ms gives 0.96, so 0, and 17 ms gives 1.02, so 1.
TEST_F(ScriptedClock, TicksAreSixtiethsOfASecond) {
  const std::pair<uint64_t, uint32_t> cases[] = {{0, 0}, {16, 0}, {17, 1}, {1000, 60}, {1001, 60}, {60000, 3600}};
  for (const auto& [ms, ticks] : cases) {
    At(ms);
    EXPECT_EQ(TickCount(), ticks) << ms << " ms";
  }
}

TEST_F(ScriptedClock, KeepsGrowingPastTheTimeA32BitProductWouldWrap) {
  // 2^32 / 60 ms is about 19.9 hours; a 32-bit ms * 60 wraps just after it.
  At(71582788);
  EXPECT_EQ(TickCount(), 4294967u);
  At(71582789);
  EXPECT_EQ(TickCount(), 4294967u);
  At(71582789 + 1000);
  EXPECT_EQ(TickCount(), 4294967u + 60);
  At(30ull * 24 * 3600 * 1000);  // a month of up-time
  EXPECT_EQ(TickCount(), 30u * 24 * 3600 * 60);
}

TEST(TickCount, TheRealClockNeverGoesBack) {
  reviva::SetMillisecondClock({});
  const uint32_t first = TickCount();
  // Equal counts pass, since both calls can fall within one tick.
  EXPECT_GE(TickCount(), first);
}

}  // namespace
