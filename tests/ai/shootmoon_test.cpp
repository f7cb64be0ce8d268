#include "shootmoon.h"

#include <gtest/gtest.h>

#include <climits>

#include "aitestsupport.h"
#include "candidates.h"
#include "computerplayer.h"

namespace {

struct ScoreCase {
  const char* name;
  std::vector<int> hand;
  int32_t score;
};

class ShootScoreTable : public AiTable, public ::testing::WithParamInterface<ScoreCase> {};

TEST_P(ShootScoreTable, ScoresTheHand) {
  SetHand(2, GetParam().hand);
  EXPECT_EQ(ShootScore(gHands[2]), GetParam().score);
}

INSTANTIATE_TEST_SUITE_P(
    Moon, ShootScoreTable,
    ::testing::Values(
        // The ten to the ace of hearts: 310 + 150 + 20 + 15 + 15; nothing else scores.
        ScoreCase{"HeartRun", {4, 5, 6, 7, 21, 22, 23, 24, 25, 30, 31, 32, 33}, 510},
        // A spade run (430) with the eight of hearts and no ace of hearts fails the hand.
        ScoreCase{"LowHeartWithoutAce", {7, 8, 9, 10, 11, 12, 20, 30, 31, 32, 43, 44, 45}, 430 - 1000},
        // The ace of hearts instead: 40 more for it and 40 as an ace.
        ScoreCase{"AceOfHeartsAlone", {7, 8, 9, 10, 11, 12, 25, 30, 31, 32, 43, 44, 45}, 510},
        // Four clubs without strength while holding fewer than five hearts.
        ScoreCase{"LongWeakSuit", {7, 8, 9, 10, 11, 12, 25, 30, 31, 32, 33, 44, 45}, 510 - 1000},
        // Below 150 the low cards cost 25, 20, 15, 15: 20 for the king of spades and 15 for the
        // jack of clubs, minus the two to five of spades, the two and three of clubs and the
        // three to five of diamonds.
        ScoreCase{"LowCardsOnWeakHand", {0, 1, 2, 3, 6, 7, 11, 26, 27, 35, 40, 41, 42}, 20 + 15 - 75 - 45 - 50},
        // Above 150 they cost 15, 15, 10, 10, and only in a suit of fewer than five cards: the
        // two of clubs costs, the two of a seven-card spade suit does not.
        ScoreCase{"LowCardsOnStrongHand", {0, 7, 8, 9, 10, 11, 12, 21, 22, 23, 24, 25, 26}, 430 + 510 - 15}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AiTable, ShouldShootComparesWithTheThreshold) {
  SetHand(2, {4, 5, 6, 7, 21, 22, 23, 24, 25, 30, 31, 32, 33});
  At(0, 1, 2);
  ShouldShoot(gHands[2], 2, 509);
  EXPECT_EQ(gMoonFlags[2], 1);
  ShouldShoot(gHands[2], 2, 510);
  EXPECT_EQ(gMoonFlags[2], 0) << "the score must exceed the threshold";
  ShouldShoot(gHands[2], 2, 200);
  gCannotShoot[2] = 1;
  ShouldShoot(gHands[2], 2, 200);
  EXPECT_EQ(gMoonFlags[2], 0);
}

TEST_F(AiTable, ShouldShootAfterTheFirstTrickOnlyClears) {
  SetHand(2, {4, 5, 6, 7, 21, 22, 23, 24, 25, 30, 31, 32, 33});
  At(1, 1, 2);
  ShouldShoot(gHands[2], 2, 100);
  EXPECT_EQ(gMoonFlags[2], 0);
  gMoonFlags[2] = 1;
  ShouldShoot(gHands[2], 2, 100000);
  EXPECT_EQ(gMoonFlags[2], 1);
  gCannotShoot[2] = 1;
  ShouldShoot(gHands[2], 2, 100);
  EXPECT_EQ(gMoonFlags[2], 0);
}

TEST_F(AiTable, OldShouldShootStartsHigherEachTrick) {
  // An ace and two tens: 110 on the first trick, no hearts, no queen bonus.
  gRules.queenBonus = 0;
  SetHand(3, {3, 4, 5, 12, 29, 30, 31, 34, 42, 43, 44, 45, 47});
  At(0, 1, 3);
  EXPECT_EQ(OldShootScore(gHands[3]), 110);
  OldShouldShoot(gHands[3], 3, 250);
  EXPECT_EQ(gMoonFlags[3], 0);
  At(1, 1, 3);
  EXPECT_EQ(OldShootScore(gHands[3]), 135);
  OldShouldShoot(gHands[3], 3, 134);
  EXPECT_EQ(gMoonFlags[3], 1);
  At(2, 1, 3);
  OldShouldShoot(gHands[3], 3, 100000);
  EXPECT_EQ(gMoonFlags[3], 1) << "never clears a plan it set";
  At(4, 1, 3);
  gMoonFlags[3] = 0;
  OldShouldShoot(gHands[3], 3, 0);
  EXPECT_EQ(gMoonFlags[3], 0) << "no evaluation from the fifth trick";
  gRules.queenBonus = 1;
  At(0, 1, 3);
  EXPECT_EQ(OldShootScore(gHands[3]), 60) << "110, then 50 off for lacking the queen";
  SetHand(3, {3, 4, 5, 11, 29, 30, 31, 34, 42, 43, 44, 45, 47});
  EXPECT_EQ(OldShootScore(gHands[3]), INT32_MIN) << "50 is not above 109: no second test";
}

TEST_F(AiTable, OldShouldShootWeighsHearts) {
  // Ace to eight of hearts with the ace of spades: the long strong hearts add 400 and 100.
  SetHand(3, {12, 19, 20, 21, 22, 23, 24, 25, 38, 39, 40, 41, 51});
  const int32_t step2 = 100 + (100 + 40 + 20 + 10 + 5) + 100 + 100 - 60 - 30 - 20;
  EXPECT_EQ(OldShootScore(gHands[3]), step2 + 400 + 100 - 50);
}

// The shooting plays read the candidates as PPlays leaves them.
TEST_F(AiTable, ShooterBelowExpertPlaysTheJackWhenNothingElseTakes) {
  At(5, 2, 3);
  SetTrick(5, -1, 45, -1, -1);
  SetHand(3, {5, 14, 40, 48});
  gRevivaBroken = 1;
  PPlays(gHands[3], 3);
  EXPECT_EQ(CardAt(3, DoShooting(gHands[3], 3)), 48);
  EXPECT_EQ(gThoughtReason[3], 21);
}

TEST_F(AiTable, ShooterBelowExpertTakesTheTrickCheaply) {
  At(5, 2, 3);
  SetTrick(5, -1, 41, -1, -1);
  SetHand(3, {40, 44, 46, 51});
  PPlays(gHands[3], 3);
  EXPECT_EQ(CardAt(3, DoShooting(gHands[3], 3)), 44);
  EXPECT_EQ(gThoughtReason[3], 18);
}

TEST_F(AiTable, EarlyShootingPlaysWhenOnlyPointCardsAreLeft) {
  // Void in clubs on the second trick: every candidate is a heart, the queen or the jack.
  At(1, 1, 2);
  SetTrick(0, 26, 27, 28, 29);
  SetTrick(1, 30, -1, -1, -1);
  SetHand(2, {10, 14, 20, 48});
  PPlays(gHands[2], 2);
  EXPECT_EQ(CardAt(2, DoShooting(gHands[2], 2)), 10);
  EXPECT_EQ(gThoughtReason[2], 16);
  EXPECT_EQ(CardAt(2, DoAlternateShooting(gHands[2], 2)), 48);
  EXPECT_EQ(gThoughtReason[2], 16);
}

TEST_F(AiTable, ExpertShooterLeadsAMasterCardSilently) {
  At(6, 4, 4);
  SetTrick(2, 51, 39, 40, 41);
  gRevivaBroken = 1;
  SetHand(4, {3, 20, 38, 50});
  gThoughtReason[4] = 99;
  PPlays(gHands[4], 4);
  EXPECT_EQ(CardAt(4, DoAlternateShooting(gHands[4], 4)), 50) << "the king, its ace gone, above the ace of clubs";
  EXPECT_EQ(gThoughtReason[4], 99);
}

TEST_F(AiTable, ExpertShooterVoidWithNothingGoodPlaysTheQueen) {
  At(6, 1, 2);
  SetTrick(6, 30, -1, -1, -1);
  gRevivaBroken = 1;
  SetHand(2, {10, 14, 20});
  PPlays(gHands[2], 2);
  EXPECT_EQ(CardAt(2, DoAlternateShooting(gHands[2], 2)), 10);
  EXPECT_EQ(gThoughtReason[2], 22);
}

TEST_F(AiTable, PlanningSeatShootsThroughThePlayEntry) {
  // An Expert seat 2 with the heart run plans at the first trick and plays the low club.
  Skill(2, 4);
  At(0, 1, 2);
  SetTrick(0, 26, -1, -1, -1);
  SetHand(2, {4, 5, 6, 7, 21, 22, 23, 24, 25, 30, 31, 32, 33});
  ScriptedDraws draws{0};
  EXPECT_EQ(CardAt(2, ComputerPlaySeat2()), 30);
  EXPECT_EQ(GetMoonFlag(2), 1);
  EXPECT_EQ(gThoughtReason[2], 15);
}

}  // namespace
