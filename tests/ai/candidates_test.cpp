/*
 * Checks the computer players' decisions on small hand-built positions. The tests write the game's
 * globals directly or through the AiTable fixture, call the player code and compare the card,
 * flag, risk or reason it leaves behind. Cards are numbers in blocks of thirteen to a suit, deuce
 * first: spades from 0, hearts from 13, clubs from 26, so 10 is the queen of spades and 26 the two
 * of clubs. Where a decision depends on chance, a scripted draw fixes the outcome.
 */
#include "candidates.h"

#include <gtest/gtest.h>

#include "aitestsupport.h"
#include "computerplayer.h"
#include "playrules.h"

namespace {

struct CandidateCase {
  const char* name;
  int trick, leader, seat;
  std::vector<int> hand;
  int led;  // the leader's card, -1 nothing led
  // The cases fill these by position, so their order matters. UnbrokenQueenIsHeart and
  // UnbrokenQueenIsSpade differ only in the last one: from 10, 14, 30 the first leaves 30, the
  // second 10 and 30.
  uint8_t broken, twoClubsLeads, mustLeadTwoClubs, bleed, queenIsHeart;
  std::vector<int> expected;
};

// AiTable is already a testing::Test, so the parameter comes through WithParamInterface;
// TestWithParam would bring in a second Test base.
class CandidateTable : public AiTable, public ::testing::WithParamInterface<CandidateCase> {};

// PPlays leaves its answer in fgPossibleCards, and Candidates skips the empty entries there. The
// vectors are compared in order, so a case must list its expected cards in the order PPlays stores
// them.
TEST_P(CandidateTable, PPlaysAdmitsExactlyTheseCards) {
  const CandidateCase& c = GetParam();
  gRules.twoClubsLeads = c.twoClubsLeads;
  gRules.mustLeadTwoClubs = c.mustLeadTwoClubs;
  gRules.bleedFirstTrick = c.bleed;
  gRules.queenIsHeart = c.queenIsHeart;
  gRevivaBroken = c.broken;
  At(c.trick, c.leader, c.seat);
  ClearHand(gHands[c.seat]);
  for (size_t i = 0; i < c.hand.size(); ++i) gHands[c.seat][i] = uint8_t(c.hand[i]);
  // With -1 the row stays empty, which covers both a seat that leads and, in NothingLedYet, a seat
  // whose leader has not played.
  if (c.led >= 0) gTricks[c.trick][c.leader] = uint8_t(c.led);
  PPlays(gHands[c.seat], c.seat);
  EXPECT_EQ(Candidates(), c.expected);
}

// Hands are listed sorted.
INSTANTIATE_TEST_SUITE_P(
    Rules, CandidateTable,
    ::testing::Values(
        CandidateCase{
            "VoidFirstTrickDropsQueenForOtherCards", 0, 1, 2, {5, 10, 14, 40}, 26, 0, 1, 0, 0, 1, {5, 14, 40}},
        CandidateCase{"VoidFirstTrickHeartsAndQueen", 0, 1, 2, {10, 14, 15}, 26, 0, 1, 0, 0, 1, {14, 15}},
        CandidateCase{"VoidFirstTrickOnlyQueen", 0, 1, 2, {10}, 26, 0, 1, 0, 0, 1, {10}},
        CandidateCase{"MustLeadTwoOfClubs", 0, 2, 2, {5, 26, 27}, -1, 0, 1, 1, 0, 1, {26}},
        CandidateCase{"TwoClubsLeadsAnyClub", 0, 2, 2, {5, 26, 27}, -1, 0, 1, 0, 0, 1, {26, 27}},
        CandidateCase{"RotatingFirstLeadNoHeartNoQueen", 0, 3, 3, {5, 10, 14, 30}, -1, 0, 0, 0, 0, 1, {5, 30}},
        CandidateCase{"UnbrokenQueenIsHeartOnlyQueenAndHearts", 4, 2, 2, {10, 14, 20}, -1, 0, 1, 0, 0, 1, {10, 14, 20}},
        CandidateCase{"UnbrokenQueenIsSpade", 4, 2, 2, {10, 14, 30}, -1, 0, 1, 0, 0, 0, {10, 30}},
        CandidateCase{"UnbrokenQueenIsHeart", 4, 2, 2, {10, 14, 30}, -1, 0, 1, 0, 0, 1, {30}},
        CandidateCase{"BrokenEverything", 4, 2, 2, {10, 14, 30}, -1, 1, 1, 0, 0, 1, {10, 14, 30}},
        CandidateCase{"HeartsLedFirstTrickWithoutBleeding", 0, 1, 2, {14, 30}, 20, 0, 0, 0, 0, 1, {14, 30}},
        CandidateCase{"HeartsLedFirstTrickWithBleeding", 0, 1, 2, {14, 30}, 20, 0, 0, 0, 1, 1, {14}},
        CandidateCase{"FollowSuit", 5, 4, 2, {3, 10, 30}, 7, 0, 1, 0, 0, 1, {3, 10}},
        CandidateCase{"NothingLedYet", 5, 2, 3, {3, 14, 30}, -1, 0, 1, 0, 0, 1, {3, 14, 30}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AiTable, SeatOnePlaysOnlyWhatTheRulesAllow) {
  // Void in clubs on the first trick: the computer's own list would discard a heart, which the
  // player may not; the queen is his only spade, so it is the one legal card.
  At(0, 4, 1);
  // Card 26 goes to seat 4, the leader named above; on any other seat it would not count as the
  // card led.
  SetTrick(0, -1, -1, -1, 26);
  SetHand(1, {10, 14, 20});
  const int16_t slot = ComputerPlaySeat1();
  ASSERT_GE(slot, 0);
  // SetHand packs three cards into slots 10 to 12, so the queen, card 10, also sits in slot 10.
  // CardAt makes the check one of the card, not of the slot.
  EXPECT_EQ(CardAt(1, slot), 10);
  EXPECT_TRUE(IsLegalPlay(gHands[1], slot));
}

TEST_F(AiTable, PlayEntryAnswersMinusOneForAnEmptyHand) {
  At(3, 2, 2);
  EXPECT_EQ(ComputerPlaySeat2(), -1);
  EXPECT_EQ(ComputerPlaySeat1(), -1);
  // Seat 7 does not exist and must get the same answer as an empty hand.
  EXPECT_EQ(ComputerPlaySeat(7), -1);
}

struct ExpertSwitchCase {
  int skill, seatTotal, seatHand, humanTotal, humanHand;
  uint8_t expected;
};

class ExpertSwitch : public AiTable, public ::testing::WithParamInterface<ExpertSwitchCase> {};

// Hand points count along with the totals, and the lead must exceed 40: 60 against 19 is 41 and
// switches, 59 against 19 is 40 and does not. With skill 2, 50 + 11 against 19 + 1 is 41 again.
// Skill 1 stays off even 99 behind, and skill 4 is on even when far ahead.
TEST_P(ExpertSwitch, TrailingByMoreThanFortyUsesExpertTactics) {
  const auto& c = GetParam();
  gAiSkill = c.skill;
  gTotalScores[3] = int16_t(c.seatTotal);
  gHandPoints[3] = int16_t(c.seatHand);
  gTotalScores[1] = int16_t(c.humanTotal);
  gHandPoints[1] = int16_t(c.humanHand);
  // Cleared first, so that a 1 can only come from BeginAI.
  gExpertAI = 0;
  BeginAI(3);
  EXPECT_EQ(gExpertAI, c.expected);
  EndAI();
  EXPECT_EQ(gExpertAI, 0);
}

INSTANTIATE_TEST_SUITE_P(Skills, ExpertSwitch,
                         ::testing::Values(ExpertSwitchCase{3, 60, 0, 19, 0, 1}, ExpertSwitchCase{3, 59, 0, 19, 0, 0},
                                           ExpertSwitchCase{3, 50, 9, 10, 9, 0}, ExpertSwitchCase{2, 50, 11, 19, 1, 1},
                                           ExpertSwitchCase{1, 99, 0, 0, 0, 0}, ExpertSwitchCase{4, 0, 0, 99, 0, 1},
                                           ExpertSwitchCase{2, 0, 0, 0, 0, 0}));

// Skills run from 1 to 4. A byte outside that range reads as 3, and seat 1 reads as 4 though
// nothing is set for it here.
TEST_F(AiTable, OutOfRangeSkillDecidesAsAverage) {
  gOpponents.skill[2] = 0;
  EXPECT_EQ(SeatSkill(2), 3);
  gOpponents.skill[2] = 9;
  EXPECT_EQ(SeatSkill(2), 3);
  gOpponents.skill[2] = 1;
  EXPECT_EQ(SeatSkill(2), 1);
  EXPECT_EQ(SeatSkill(1), 4);
}

struct StyleCase {
  int skill, style;
  std::vector<int32_t> draws;
  int16_t before, expected;
};

class StyleTable : public AiTable, public ::testing::WithParamInterface<StyleCase> {};

// Only seat 3 takes the style under test; seats 2 and 4 keep style 2, which gives risk 3 and needs
// no draw. An aggressive seat 3 uses one draw: at skill 3 a draw of 0 gives 5 and 50 gives 6, at
// skill 4 each is one lower. An unknown style such as 0 or 7 leaves the earlier risk as it was.
TEST_P(StyleTable, SetAiStyleGivesTheRiskValue) {
  const auto& c = GetParam();
  OpponentSettings settings;
  for (int seat = 2; seat <= 4; ++seat) {
    settings.skill[seat] = uint8_t(c.skill);
    settings.style[seat] = seat == 3 ? uint8_t(c.style) : 2;
  }
  // A value SetAiStyle never gives in these cases, so the 3 expected below shows that seat 1 is
  // written too.
  gAiRisk[1] = 9;
  gAiRisk[3] = c.before;
  ScriptedDraws draws(c.draws);
  SetAiStyle(settings);
  EXPECT_EQ(draws.Left(), 0u) << "one Chance per aggressive seat";
  EXPECT_EQ(gAiRisk[3], c.expected);
  EXPECT_EQ(gAiRisk[2], 3);
  EXPECT_EQ(gAiRisk[1], 3);
}

// Chance(50) is true for a draw of 0 (0 % 100 + 1 <= 50) and false for 50.
INSTANTIATE_TEST_SUITE_P(Styles, StyleTable,
                         ::testing::Values(StyleCase{3, 1, {}, 0, 2}, StyleCase{4, 1, {}, 0, 2},
                                           StyleCase{3, 2, {}, 0, 3}, StyleCase{4, 2, {}, 0, 3},
                                           StyleCase{3, 3, {0}, 0, 5}, StyleCase{3, 3, {50}, 0, 6},
                                           StyleCase{4, 3, {0}, 0, 4}, StyleCase{4, 3, {50}, 0, 5},
                                           StyleCase{3, 0, {}, 4, 4}, StyleCase{4, 7, {}, 4, 4},
                                           StyleCase{4, 7, {}, 5, 5}));

// Each push saves the flags of all seats and each pop brings back the latest set. The first pop
// returns the plan with seat 4 set and wipes the later change to seat 1; the second returns the
// plan with only seat 2 set.
TEST_F(AiTable, MoonFlagStackRestoresEveryPlanAndStaysInBounds) {
  gMoonFlags[2] = 1;
  PushMoonFlags();
  gMoonFlags[2] = 0;
  gMoonFlags[4] = 1;
  PushMoonFlags();
  gMoonFlags[4] = 0;
  gMoonFlags[1] = 1;
  PopMoonFlags();
  EXPECT_EQ(GetMoonFlag(4), 1);
  EXPECT_EQ(GetMoonFlag(1), 0);
  PopMoonFlags();
  EXPECT_EQ(GetMoonFlag(2), 1);
  EXPECT_EQ(GetMoonFlag(4), 0);
  EXPECT_EQ(gMoonFlagDepth, 0);

  PopMoonFlags();  // nothing to pop
  EXPECT_EQ(gMoonFlagDepth, 0);
  EXPECT_EQ(GetMoonFlag(2), 1);
  // Pushes beyond kMoonFlagLevels must not raise the depth any further.
  for (int i = 0; i < 20; ++i) PushMoonFlags();
  EXPECT_EQ(gMoonFlagDepth, kMoonFlagLevels);
  EXPECT_EQ(GetMoonFlag(9), 0);
}

TEST_F(AiTable, ResetMoonFlagsStartsTheHandClean) {
  gMoonFlags[3] = 1;
  PushMoonFlags();
  gStopShooterLatch = 1;
  SetThought(12, 2);
  ResetMoonFlags();
  EXPECT_EQ(GetMoonFlag(3), 0);
  EXPECT_EQ(gMoonFlagDepth, 0);
  EXPECT_EQ(gStopShooterLatch, 0u);
  EXPECT_EQ(gThoughtSet[2], 0);
  EXPECT_EQ(gThoughtReason[2], 12) << "reasons stay, only the flags clear";
}

// The same position is played three times. Skill 1 with a draw of 1 throws the highest spade, 9,
// for reason 84; skill 2 ignores that draw, and skill 1 with a draw of 3 plays normally.
TEST_F(AiTable, StupidSeatBlundersOnDrawOneOnly) {
  // Spades led on the fourth trick; seat 2 holds three spades.
  At(3, 1, 2);
  SetTrick(3, 5, -1, -1, -1);
  SetHand(2, {3, 7, 9, 30, 40});
  Skill(2, 1);
  {
    ScriptedDraws draws{1};
    EXPECT_EQ(CardAt(2, ComputerPlaySeat2()), 9);
    EXPECT_EQ(gThoughtReason[2], 84);
    EXPECT_EQ(draws.Drawn(), 1);
  }
  Skill(2, 2);
  {
    ScriptedDraws draws{1};
    const int card = CardAt(2, ComputerPlaySeat2());
    EXPECT_EQ(card, 3) << "ducks under the five";
    EXPECT_EQ(gThoughtReason[2], 31);
  }
  Skill(2, 1);
  {
    ScriptedDraws draws{3};
    EXPECT_EQ(CardAt(2, ComputerPlaySeat2()), 3);
    EXPECT_NE(gThoughtReason[2], 84);
  }
}

}  // namespace
