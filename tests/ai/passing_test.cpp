#include "passing.h"

#include <gtest/gtest.h>

#include "aitestsupport.h"
#include "computerplayer.h"

namespace {

enum class Routine { Normal, Shoot, Expert, ExpertShoot };

struct PassCase {
  const char* name;
  Routine routine;
  int risk;
  uint8_t jackPenalty, queenBonus;
  std::vector<int> hand;
  std::vector<int32_t> draws;
  std::vector<int> passed;  // in pass order
  int16_t reason;
};

class PassTable : public AiTable, public ::testing::WithParamInterface<PassCase> {};

TEST_P(PassTable, PassesTheseCardsInOrder) {
  const PassCase& c = GetParam();
  gRules.jackPenalty = c.jackPenalty;
  gRules.queenBonus = c.queenBonus;
  gAiRisk[3] = int16_t(c.risk);
  ClearHand(gHands[3]);
  for (size_t i = 0; i < c.hand.size(); ++i) gHands[3][i] = uint8_t(c.hand[i]);
  PassSet set = {1, 2, 3, 4};
  gStopShooterLatch = 1;
  ScriptedDraws draws(c.draws);
  switch (c.routine) {
    case Routine::Normal:
      NormalPass(gHands[3], set, 3);
      break;
    case Routine::Shoot:
      ShootPass(gHands[3], set, 3);
      break;
    case Routine::Expert:
      ExpertPass(gHands[3], set, 3);
      break;
    case Routine::ExpertShoot:
      ExpertShootPass(gHands[3], set, 3);
      break;
  }
  EXPECT_EQ(draws.Left(), 0u) << "every scripted draw is used";
  EXPECT_EQ(std::vector<int>(set, set + 3), c.passed);
  EXPECT_EQ(set[3], kNoCard);
  EXPECT_EQ(CountCards(gHands[3]), int16_t(c.hand.size() - 3));
  for (int card : c.passed) EXPECT_FALSE(HandHasCard(gHands[3], uint8_t(card)));
  EXPECT_EQ(gThoughtReason[3], c.reason);
  if (c.routine == Routine::Normal) {
    EXPECT_EQ(gStopShooterLatch, 0u);
  }
}

// Draws: RandomRange(0, 9) answers the draw itself for draws below 10.
const std::vector<int> kMixed = {0, 1, 13, 14, 23, 26, 27, 28, 29, 30, 31, 39, 40};
const std::vector<int> kMixedWithQueen = {3, 10, 13, 14, 23, 26, 27, 28, 29, 30, 31, 39, 40};

INSTANTIATE_TEST_SUITE_P(
    Passing, PassTable,
    ::testing::Values(
        // risk 3 with r 9 > 3: the two diamonds go, r3 is drawn, then the queen rank of hearts.
        PassCase{"NormalRisk3RandomStep", Routine::Normal, 3, 1, 1, kMixed, {9, 0, 0}, {40, 39, 23}, 13},
        // r 2 is not above risk 3: straight to the high cards from the queen rank down.
        PassCase{"NormalRisk3NoRandomStep", Routine::Normal, 3, 1, 1, kMixed, {2}, {23, 31, 30}, 13},
        // risk 5 and two spades: both spades from the top, then the high cards from the ace.
        PassCase{"NormalRisk5DumpsSpades", Routine::Normal, 5, 1, 1, kMixed, {0}, {1, 0, 23}, 13},
        // risk 6 holding the queen with few spades: the queen, then the diamonds; r3 never drawn.
        PassCase{"NormalRisk6DumpsQueen", Routine::Normal, 6, 1, 1, kMixedWithQueen, {7, 9}, {10, 40, 39}, 11},
        // risk 2 without spades: nothing in step 2, r 1 is not above 2, high cards from the king.
        PassCase{"NormalRisk2NoSpades",
                 Routine::Normal,
                 2,
                 1,
                 1,
                 {13, 14, 15, 26, 27, 28, 29, 30, 31, 39, 40, 41, 42},
                 {1},
                 {31, 30, 29},
                 13},
        PassCase{"NormalJackPenaltyKeepsHighDiamonds",
                 Routine::Normal,
                 3,
                 1,
                 1,
                 {0, 1, 13, 14, 26, 27, 28, 29, 30, 48, 49, 50, 51},
                 {9, 0, 0},
                 {30, 29, 28},
                 13},
        PassCase{"NormalNoJackPenaltyPassesThem",
                 Routine::Normal,
                 3,
                 0,
                 1,
                 {0, 1, 13, 14, 26, 27, 28, 29, 30, 48, 49, 50, 51},
                 {9, 0, 0},
                 {49, 48, 30},
                 14},
        PassCase{"ShootPassesAllTwos",
                 Routine::Shoot,
                 3,
                 1,
                 1,
                 {0, 5, 6, 7, 13, 20, 21, 26, 33, 34, 39, 45, 46},
                 {},
                 {0, 13, 26},
                 7},
        PassCase{"ExpertShootKeepsKingUnderAce",
                 Routine::ExpertShoot,
                 3,
                 1,
                 1,
                 {8, 9, 11, 12, 13, 24, 25, 30, 31, 32, 38, 45, 51},
                 {},
                 {13, 30, 31},
                 7},
        PassCase{"ExpertShootKeepsFiveHearts",
                 Routine::ExpertShoot,
                 3,
                 1,
                 1,
                 {5, 8, 9, 11, 12, 13, 14, 20, 24, 25, 30, 38, 51},
                 {},
                 {30, 5, 8},
                 7},
        PassCase{"ExpertSingleQueenGoesFirst",
                 Routine::Expert,
                 3,
                 1,
                 0,
                 {10, 13, 14, 15, 16, 26, 27, 28, 29, 39, 40, 41, 42},
                 {},
                 {10, 16, 29},
                 13},
        PassCase{"ExpertQueenKingAce",
                 Routine::Expert,
                 3,
                 1,
                 1,
                 {10, 11, 12, 13, 14, 15, 16, 26, 27, 28, 39, 40, 41},
                 {},
                 {10, 12, 11},
                 0},
        PassCase{"ExpertVoidsClubsThenDiamonds",
                 Routine::Expert,
                 3,
                 1,
                 1,
                 {0, 1, 2, 3, 4, 13, 14, 15, 16, 26, 30, 40, 45},
                 {},
                 {30, 26, 45},
                 12}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AiTable, PassEntryWithFewCardsPassesWhatThereIs) {
  Skill(2, 3);
  SetHand(2, {5, 40});
  PassSet set;
  ScriptedDraws draws{0};
  ComputerPassSeat2(gHands[2], set);
  EXPECT_EQ(set[0], 40);
  EXPECT_EQ(set[1], 5);
  EXPECT_EQ(set[2], kNoCard);
  EXPECT_EQ(set[3], kNoCard);
  EXPECT_EQ(CountCards(gHands[2]), 0);
}

TEST_F(AiTable, PassEntryPicksTheRoutineBySkill) {
  // The queen, king and ace of spades with queenBonus: an Expert dumps exactly those.
  const std::vector<int> hand = {10, 11, 12, 13, 14, 15, 16, 26, 27, 28, 39, 40, 41};
  Skill(4, 4);
  SetHand(4, hand);
  PassSet set;
  ComputerPassSeat4(gHands[4], set);
  EXPECT_EQ(std::vector<int>(set, set + 3), (std::vector<int>{10, 12, 11}));
  EXPECT_EQ(gExpertAI, 0) << "EndAI restores the flag";

  // Below expert level the same hand draws its random step (risk 3, r 0: none).
  Skill(4, 3);
  SetHand(4, hand);
  ScriptedDraws draws{0};
  ComputerPassSeat4(gHands[4], set);
  EXPECT_EQ(draws.Drawn(), 1);
}

}  // namespace
