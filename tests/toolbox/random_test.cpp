/*
 * Pins down how random draws turn into chances and ranges, including how many draws a call takes,
 * because an extra draw would shift all later results. The fixture replaces the global random
 * source with a scripted list. The last test uses the built-in generator instead and compares it
 * with std::minstd_rand.
 */
#include "random.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

// Hands out scripted draws and counts how many were taken.
class ScriptedRandom : public ::testing::Test {
 protected:
  // Installs a new list and restarts the count. Running past the end fails the test and returns 0
  // instead of reading outside the vector.
  void Script(std::vector<int32_t> draws) {
    draws_ = std::move(draws);
    taken_ = 0;
    reviva::SetRandomSource([this] {
      EXPECT_LT(taken_, draws_.size()) << "more draws than scripted";
      return taken_ < draws_.size() ? draws_[taken_++] : 0;
    });
  }
  // The installed source captures this fixture, so it must be removed before the fixture is
  // destroyed.
  void TearDown() override { reviva::SetRandomSource({}); }

  std::vector<int32_t> draws_;
  size_t taken_ = 0;
};

struct ChanceCase {
  int16_t percent;
  int32_t draw;
  bool expected;
};

TEST_F(ScriptedRandom, ChanceComparesTheDrawModulo100PlusOne) {
  // A chance succeeds when draw % 100 + 1 is at most percent. For 50, draw 149 gives 50 and
  // succeeds, while 150 gives 51 and fails.
  const ChanceCase cases[] = {{0, 0, false},       {0, 99, false},  {-5, 0, false},          {-32768, 0, false},
                              {1, 0, true},        {1, 1, false},   {1, 100, true},          {50, 49, true},
                              {50, 50, false},     {50, 149, true}, {50, 150, false},        {99, 98, true},
                              {99, 99, false},     {100, 99, true}, {100, 2147483646, true}, {150, 99, true},
                              {32767, 12345, true}};
  for (const auto& c : cases) {
    Script({c.draw});
    EXPECT_EQ(Chance(c.percent), c.expected) << c.percent << " with draw " << c.draw;
    EXPECT_EQ(taken_, 1u) << "every call draws exactly once";
  }
}

struct RangeCase {
  int32_t lo, hi;
  std::vector<int32_t> draws;
  int32_t expected;
};

TEST_F(ScriptedRandom, RandomRangeIsLoPlusTheDrawModuloTheSpan) {
  // The span is hi - lo + 1: for -10 to 10 it is 21, so draw 20 gives 10. A range with hi below lo
  // returns lo without drawing, but 7 to 7 still takes one draw.
  const RangeCase cases[] = {
      {7, 7, {123}, 7},
      {0, -1, {}, 0},
      {5, 4, {}, 5},
      {0, 51, {0}, 0},
      {0, 51, {51}, 51},
      {0, 51, {52}, 0},
      {0, 51, {103}, 51},
      {-10, 10, {5}, -5},
      {-10, 10, {20}, 10},
      {1, 4, {2147483647}, 4},
      {100, 199, {2147483646}, 146},
  };
  for (const auto& c : cases) {
    Script(c.draws);
    EXPECT_EQ(RandomRange(c.lo, c.hi), c.expected) << c.lo << ".." << c.hi;
    EXPECT_EQ(taken_, c.draws.size()) << c.lo << ".." << c.hi;
  }
}

TEST_F(ScriptedRandom, RandomBelowIsRandomRangeFromZero) {
  Script({9});
  EXPECT_EQ(RandomBelow(4), 1);
  Script({});
  EXPECT_EQ(RandomBelow(0), 0);
  EXPECT_EQ(taken_, 0u);
}

TEST_F(ScriptedRandom, DrawsAreNonNegative31BitNumbers) {
  // The sign bit is masked off: -1 keeps 31 set bits, and INT32_MIN keeps none.
  Script({-1, INT32_MIN});
  EXPECT_EQ(reviva::DrawRandom(), 0x7fffffff);
  EXPECT_EQ(reviva::DrawRandom(), 0);
}

TEST(DefaultRandom, IsMinstdRandAndOneSeedFixesTheSequence) {
  // An empty function selects the built-in generator, the one that seeding affects.
  reviva::SetRandomSource({});
  reviva::SeedRandomWith(1);
  std::minstd_rand reference(1);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(reviva::DrawRandom(), static_cast<int32_t>(reference()));

  reviva::SeedRandomWith(42);
  std::vector<int32_t> first;
  for (int i = 0; i < 20; ++i) first.push_back(RandomRange(0, 51));
  reviva::SeedRandomWith(42);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(RandomRange(0, 51), first[i]);
}

}  // namespace
