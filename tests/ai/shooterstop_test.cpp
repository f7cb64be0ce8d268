/*
 * Checks how a seat comes to suspect another of shooting the moon, and how it then plays against
 * that seat. FindShooter returns the suspected seat or -1, judging by the lead, the trick number,
 * gCannotShoot, gAiRisk and gStopShooterLatch, which carries a suspicion on until ResetMoonFlags.
 * StopShooterPlay takes the suspect as an argument and needs PPlays to have run on the hand first.
 */
#include "shooterstop.h"

#include <gtest/gtest.h>

#include "aitestsupport.h"
#include "candidates.h"
#include "computerplayer.h"

namespace {

TEST_F(AiTable, SeatOneLeadingAHighHeartIsAlwaysSuspected) {
  At(4, 1, 2);
  SetTrick(4, 24, -1, -1, -1);
  // The draw is used up but doesn't decide: a 3 would clear a computer leader, as the next table
  // shows, yet seat 1 is still suspected.
  ScriptedDraws draws{3};
  EXPECT_EQ(FindShooter(2), 1);
  EXPECT_EQ(draws.Drawn(), 1);
  EXPECT_EQ(gStopShooterLatch, 1u);
  EXPECT_EQ(gThoughtReason[2], 5);
}

struct AceLeadCase {
  int32_t draw;
  int32_t suspect;
};

class AceOfHeartsLead : public AiTable, public ::testing::WithParamInterface<AceLeadCase> {};

TEST_P(AceOfHeartsLead, ComputerLeaderSuspectedOneTimeInSeven) {
  At(2, 3, 4);
  SetTrick(2, -1, -1, 25, -1);
  ScriptedDraws draws{GetParam().draw};
  EXPECT_EQ(FindShooter(4), GetParam().suspect);
  EXPECT_EQ(gStopShooterLatch, 1u) << "latched either way";
  EXPECT_EQ(gThoughtReason[4], 5);
}

// The scripted number is reduced to seven outcomes, of which only 1 accuses the leader: 8 leaves 1
// after division by 7 and gives the same answer as 1.
INSTANTIATE_TEST_SUITE_P(Draws, AceOfHeartsLead,
                         ::testing::Values(AceLeadCase{1, 3}, AceLeadCase{0, -1}, AceLeadCase{6, -1},
                                           AceLeadCase{8, 3}));

TEST_F(AiTable, LeaderThatCannotShootRaisesNoSuspicion) {
  At(2, 3, 4);
  SetTrick(2, -1, -1, 25, -1);
  // This flag rules the leader out before the random step, so no draw is scripted and the latch
  // stays clear.
  gCannotShoot[3] = 1;
  ScriptedDraws draws;
  EXPECT_EQ(FindShooter(4), -1);
  EXPECT_EQ(gStopShooterLatch, 0u);
}

TEST_F(AiTable, SeatOneLeadingHighCardsLateIsSuspected) {
  At(3, 1, 3);
  SetTrick(3, 38, -1, -1, -1);
  ScriptedDraws draws;
  EXPECT_EQ(FindShooter(3), 1);
  At(2, 1, 3);
  SetTrick(2, 38, -1, -1, -1);
  EXPECT_EQ(FindShooter(3), -1) << "only after the third trick";
}

TEST_F(AiTable, LatchMakesEverySeatOneLeadSuspectUntilTheNextHand) {
  gStopShooterLatch = 1;
  // The latch outweighs this flag: seat 1 is suspected even for the low spade 5.
  gCannotShoot[1] = 1;
  At(3, 1, 2);
  SetTrick(3, 5, -1, -1, -1);
  ScriptedDraws draws;
  EXPECT_EQ(FindShooter(2), 1);
  At(3, 4, 2);
  SetTrick(3, -1, -1, -1, 5);
  EXPECT_EQ(FindShooter(2), -1) << "only seat 1's leads";

  ResetMoonFlags();
  At(3, 1, 2);
  SetTrick(3, 5, -1, -1, -1);
  EXPECT_EQ(FindShooter(2), -1) << "a new hand forgets the suspicion";
}

TEST_F(AiTable, LatchedSeatOneSuspectsItselfAndPlaysToStop) {
  // The expert looks at the shooter's diamonds: seat 1 holds one, so diamonds are closed and
  // the lowest club comes before the lower-ranked diamond.
  gStopShooterLatch = 1;
  // Seat 1 is both leader and player, so the latched suspicion falls on itself.
  At(3, 1, 1);
  SetHand(1, {5, 29, 40});
  ScriptedDraws draws;
  EXPECT_EQ(CardAt(1, ComputerPlaySeat1()), 29);
}

struct LateCase {
  int trick;
  int16_t risk;
  std::vector<int> cannot;
  int32_t suspect;
};

class LateInTheHand : public AiTable, public ::testing::WithParamInterface<LateCase> {};

TEST_P(LateInTheHand, SeatsThatCanStillShootAreSuspectedLate) {
  const auto& c = GetParam();
  At(c.trick, 2, 3);
  SetTrick(c.trick, -1, 5, -1, -1);
  gAiRisk[2] = gAiRisk[4] = c.risk;
  for (int seat : c.cannot) gCannotShoot[seat] = 1;
  EXPECT_EQ(FindShooter(3), c.suspect);
  if (c.suspect != -1) {
    EXPECT_EQ(gThoughtReason[3], 6);
  }
}

// For seats 2 and 4 the rows fit trick minus risk of at least 7: 10 - 3 passes, 9 - 3 doesn't.
// Seat 4 is named before seat 2, and seat 1 when both are ruled out.
INSTANTIATE_TEST_SUITE_P(Risk, LateInTheHand,
                         ::testing::Values(LateCase{10, 3, {}, 4}, LateCase{10, 3, {2, 4}, 1}, LateCase{9, 3, {}, -1},
                                           LateCase{9, 2, {}, 4}, LateCase{9, 2, {4}, 2}, LateCase{12, 6, {1}, -1},
                                           LateCase{12, 5, {1}, 4}, LateCase{10, 3, {1, 2, 4}, -1}));

TEST_F(AiTable, StoppingFollowerTakesTheLeadCheaply) {
  At(5, 2, 3);
  SetTrick(5, -1, 14, -1, -1);
  SetHand(3, {10, 13, 15, 20, 25});
  // Repeat this after each SetHand, since the candidates belong to the hand it was given.
  PPlays(gHands[3], 3);
  EXPECT_EQ(CardAt(3, StopShooterPlay(gHands[3], 3, 2)), 15);
  EXPECT_EQ(gThoughtReason[3], 2);

  At(5, 2, 3);
  SetTrick(5, -1, 47, -1, -1);
  SetHand(3, {5, 48, 50});
  PPlays(gHands[3], 3);
  EXPECT_EQ(CardAt(3, StopShooterPlay(gHands[3], 3, 2)), 50) << "never the jack under jackPenalty";

  At(5, 2, 3);
  SetTrick(5, -1, 5, -1, -1);
  SetHand(3, {7, 10, 30});
  PPlays(gHands[3], 3);
  EXPECT_EQ(CardAt(3, StopShooterPlay(gHands[3], 3, 2)), 7) << "never the queen";
}

// Seat 1's 20 already beats the suspect's 14, so seat 2 keeps 22 and 25 and plays its lowest
// heart.
TEST_F(AiTable, BeatenLeaderMeansPlayingLow) {
  At(5, 4, 2);
  SetTrick(5, 20, -1, -1, 14);
  SetHand(2, {13, 22, 25});
  PPlays(gHands[2], 2);
  EXPECT_EQ(CardAt(2, StopShooterPlay(gHands[2], 2, 4)), 13);
  EXPECT_EQ(gThoughtReason[2], 4);
}

TEST_F(AiTable, ExpertStopperAvoidsTheShootersClosedSuit) {
  // Seat 4 is suspected: its spades are watched. It holds one, so the search skips spades.
  At(5, 3, 3);
  gRevivaBroken = 1;
  SetHand(3, {0, 27, 40});
  SetHand(4, {3, 30});
  PPlays(gHands[3], 3);
  gExpertAI = 1;
  EXPECT_EQ(CardAt(3, StopShooterPlay(gHands[3], 3, 4)), 27);
  EXPECT_EQ(gThoughtReason[3], 3);
  // Without the expert flag the suspect's spade no longer matters, and the lowest card, 0, is led.
  gExpertAI = 0;
  EXPECT_EQ(CardAt(3, StopShooterPlay(gHands[3], 3, 4)), 0);
  SetHand(4, {30});
  gExpertAI = 1;
  EXPECT_EQ(CardAt(3, StopShooterPlay(gHands[3], 3, 4)), 0) << "an empty suit stays open";
}

}  // namespace
