/*
 * Checks the arithmetic of a hand and of a game: what a trick is worth, what a shot moon does to
 * the four seats, who wins, and how statistics and ratings move. The tests work through the
 * engine's globals: they set rules and totals, lay cards in gTricks, let AwardTrick collect them
 * and then call ScoreHand, ApplyShootTheMoon or EndGame. The order matters, since ScoreHand builds
 * on what the awards gathered and a moon is settled only after the choice. Screen effects are read
 * back from the log.
 */
#include "scoring.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "gameflow.h"
#include "gamestate.h"
#include "recorders.h"
#include "trickplay.h"

namespace {

// Cards are plain numbers here: 13 to 25 are the hearts, 10 is the queen and 48 the jack. The
// others used, such as 0, 1 and 2, bring no points.
class ScoringTest : public EngineTest {
 protected:
  // Awards one trick of the four cards (seats 1-4) at the current trick number.
  void Award(std::array<int, 4> cards, Seat winner) {
    // AwardTrick moves gTrickNumber on, so calls in a row fill one row after another, and a full
    // hand has to start at row 0.
    for (Seat seat = 1; seat <= 4; ++seat) gTricks[gTrickNumber][seat] = uint8_t(cards[seat - 1]);
    AwardTrick(winner);
  }

  // A hand in which the shooter takes every heart and the queen in tricks 0-11; the last trick
  // holds the jack and no heart and goes to jackTaker.
  void PlayMoonHand(Seat shooter, Seat jackTaker) {
    Award({13, 14, 10, 1}, shooter);
    // Eleven tricks with one heart each; with 13 and 14 before them the shooter has all thirteen.
    for (int heart = 15; heart <= 25; ++heart) Award({heart, 0, 1, 2}, shooter);
    Award({48, 0, 1, 2}, jackTaker);
  }

  std::array<int, 4> HandPoints() const { return {gHandPoints[1], gHandPoints[2], gHandPoints[3], gHandPoints[4]}; }
};

TEST_F(ScoringTest, AwardTrickCountsPointsAndWhoCanStillShoot) {
  struct Case {
    uint8_t queenBonus, jackPenalty;
    std::array<int, 4> cards;
    int points;
    bool blocksOthers;
    int queens, jacks;
  };
  // With both rules on, the first trick is 13 for the queen plus two hearts, 15; the last is 13 +
  // 2 - 10 = 5. Queens and jacks are counted even when their rule is off.
  const Case cases[] = {
      {1, 1, {10, 13, 14, 0}, 15, true, 1, 0},
      {0, 1, {10, 0, 1, 2}, 0, true, 1, 0},     // no points, but the queen still blocks the moon
      {1, 1, {48, 0, 1, 2}, -10, false, 0, 1},  // the jack never blocks
      {1, 0, {48, 0, 1, 2}, 0, false, 0, 1},
      {1, 1, {30, 31, 32, 33}, 0, false, 0, 0},
      {1, 1, {13, 48, 10, 25}, 5, true, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.points);
    ResetGameState();
    gRules.queenBonus = c.queenBonus;
    gRules.jackPenalty = c.jackPenalty;
    gTrickNumber = 3;
    Award(c.cards, 2);
    EXPECT_EQ(gHandPoints[2], c.points);
    EXPECT_EQ(gTricksTaken[2], 1);
    EXPECT_EQ(gTrickLeader, 2);
    EXPECT_EQ(gSeatToPlay, 2);
    EXPECT_EQ(gTrickNumber, 4);
    EXPECT_EQ(gQueenCount[2], c.queens);
    EXPECT_EQ(gJackCount[2], c.jacks);
    // A heart or the queen in seat 2's trick ends the chance of the three others, not his own.
    for (Seat seat : {1, 3, 4}) EXPECT_EQ(gCannotShoot[seat], c.blocksOthers ? 1 : 0);
    EXPECT_EQ(gCannotShoot[2], 0);
  }
}

TEST_F(ScoringTest, TheLastTrickStaysOnTheTable) {
  // Rows count from 0, so 12 is the thirteenth trick. The second award, at 5, shows that erasing
  // is what happens earlier in the hand.
  gTrickNumber = 12;
  log.clear();
  Award({0, 1, 2, 3}, 1);
  EXPECT_EQ(gTrickNumber, 13);
  EXPECT_FALSE(Logged("EraseTrickCards"));
  gTrickNumber = 5;
  Award({0, 1, 2, 3}, 1);
  EXPECT_TRUE(Logged("EraseTrickCards"));
}

struct MoonCase {
  uint8_t queenBonus, jackPenalty, noTricksPenalty;
  Seat jackTaker;
  // 1 gives each of the others 26 points, 0 takes 26 off the shooter.
  uint8_t choice;
  std::array<int, 4> points;
};

class MoonTest : public ScoringTest, public ::testing::WithParamInterface<MoonCase> {};

TEST_P(MoonTest, TheShooterAndTheOthersEndTheHandAt) {
  const MoonCase& c = GetParam();
  gRules.queenBonus = c.queenBonus;
  gRules.jackPenalty = c.jackPenalty;
  gRules.noTricksPenalty = c.noTricksPenalty;
  gTotalScores[1] = 10;
  PlayMoonHand(2, c.jackTaker);
  ScoreHand();
  // ScoreHand has only named the shooter and stopped at the choice; without one the rest of the
  // test would mean nothing.
  ASSERT_EQ(gMain.MoonShooter, 2);
  EXPECT_EQ(gMain.PlayStep, kPlayMoonChoice);
  EXPECT_EQ(gTrickNumber, 13);
  ApplyShootTheMoon(2, c.choice);
  EXPECT_EQ(HandPoints(), c.points);
  EXPECT_EQ(gTotalScores[1], 10 + c.points[0]);
  EXPECT_EQ(gShootCount[2], 1);
  EXPECT_EQ(gMain.MoonShooter, 255);
  EXPECT_EQ(gMain.PlayStep, kPlayWaitMoonClick);  // a computer seat shot in a solo game
}

// The 26 holds even with the queen rule off, when the cards bring the shooter only 13. Jack and
// no-tricks penalty come on top: with jackTaker 3, seat 3 ends at -10 + 26 = 16, and seats 1 and
// 4, without a trick, at -5 + 26 = 21.
INSTANTIATE_TEST_SUITE_P(
    Choices, MoonTest,
    ::testing::Values(MoonCase{1, 1, 0, 2, 1, {26, -10, 26, 26}}, MoonCase{1, 1, 0, 2, 0, {0, -36, 0, 0}},
                      MoonCase{0, 0, 0, 2, 0, {0, -26, 0, 0}}, MoonCase{0, 0, 0, 2, 1, {26, 0, 26, 26}},
                      MoonCase{0, 1, 0, 2, 1, {26, -10, 26, 26}}, MoonCase{1, 1, 1, 3, 1, {21, 0, 16, 21}},
                      MoonCase{1, 0, 1, 2, 0, {-5, -26, -5, -5}}));

TEST_F(ScoringTest, TheShooterGivesBackWhatTheHandGaveHimWhateverTheRulesSayNow) {
  gRules.queenBonus = 1;
  gRules.jackPenalty = 0;
  PlayMoonHand(3, 3);
  // The hand gave 13 + 13 = 26 points, and all 26 must come off again. Reckoned by the changed
  // rule only 13 would, leaving the shooter 13 instead of 0.
  gRules.queenBonus = 0;  // changed in the Rules dialog after the queen was taken
  ScoreHand();
  ApplyShootTheMoon(3, 1);
  EXPECT_EQ(HandPoints(), (std::array<int, 4>{26, 26, 0, 26}));
  ResetGameState();
  gRules.queenBonus = 0;
  PlayMoonHand(3, 3);
  // The reverse: the hand gave 13 for the hearts and -10 for the jack. Giving back 13 leaves -10,
  // and the choice makes it -36; giving back 26 would end at -49.
  gRules.queenBonus = 1;
  ScoreHand();
  ApplyShootTheMoon(3, 0);
  EXPECT_EQ(HandPoints(), (std::array<int, 4>{0, 0, -36, 0}));
}

TEST_F(ScoringTest, SeatOneShootingAsksAndShowsTheMascot) {
  PlayMoonHand(1, 1);
  log.clear();
  ScoreHand();
  EXPECT_EQ(gMain.MoonShooter, 1);
  EXPECT_TRUE(Logged("Mascot 180"));
  EXPECT_TRUE(Logged("Status You shot the moon! What do you want to do?"));
  ApplyShootTheMoon(1, 1);
  // Seat 1's own moon goes straight to the tally, while after a computer's, as in MoonTest, the
  // game waits for a click.
  EXPECT_EQ(gMain.PlayStep, kPlayScoreTally);
}

TEST_F(ScoringTest, AHandWithoutShooterAddsUpWithTheNoTricksPenalty) {
  gRules.noTricksPenalty = 1;
  Award({13, 14, 10, 1}, 1);
  // The six odd hearts go to seat 2; the five even ones join seat 1's 15 from the first trick,
  // making 20.
  for (int heart = 15; heart <= 25; ++heart) Award({heart, 0, 1, 2}, heart % 2 ? Seat(2) : Seat(1));
  Award({48, 0, 1, 2}, 3);
  ScoreHand();
  EXPECT_EQ(gMain.MoonShooter, 255);
  EXPECT_EQ(HandPoints(), (std::array<int, 4>{20, 6, -10, -5}));
  EXPECT_EQ(gTotalScores[4], -5);
  EXPECT_EQ(gTrickNumber, 12);  // the last trick stays the current one
  EXPECT_EQ(gMain.PlayStep, kPlayScoreTally);
  EXPECT_EQ(gMain.GameIsOver, 0);
}

TEST_F(ScoringTest, TheGameEndsWhenAnyTotalReachesGameTo) {
  gRules.gameTo = 100;
  gTotalScores[1] = 90;
  gTotalScores[2] = 20;
  gTotalScores[3] = 99;
  Award({13, 14, 10, 1}, 2);
  // Seat 3 gets one heart, 99 + 1 = 100, so reaching the limit exactly is enough. Seats 1 and 2
  // stay below it at 90 and 20 + 25 = 45.
  for (int heart = 15; heart <= 25; ++heart) Award({heart, 0, 1, 2}, heart == 15 ? Seat(3) : Seat(2));
  Award({0, 1, 2, 3}, 1);
  ScoreHand();
  EXPECT_EQ(gTotalScores[3], 100);
  EXPECT_EQ(gMain.GameIsOver, 1);
}

TEST(GameWinnerTest, LowestTotalWinsAndTiesCountForSeatOneOnly) {
  struct Case {
    // Index 0 belongs to no seat; a search that included its 0 would go wrong in the first six
    // cases.
    int16_t totals[5];
    // A tie for the lowest gives 1 if seat 1 is in it, otherwise -1.
    int16_t best;
    std::vector<Seat> lowest;
  };
  const Case cases[] = {
      {{0, 45, 40, 40, 60}, -1, {2, 3}},      {{0, 40, 40, 45, 60}, 1, {1, 2}},     {{0, 50, 30, 40, 20}, 4, {4}},
      {{0, 30, 30, 30, 30}, 1, {1, 2, 3, 4}}, {{0, 31, 30, 30, 30}, -1, {2, 3, 4}}, {{0, 40, 40, 30, 60}, 3, {3}},
      {{0, -5, 10, 10, 2}, 1, {1}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FindGameWinner(c.totals), c.best);
    EXPECT_EQ(LowestTotalSeats(c.totals), c.lowest);
  }
}

TEST_F(ScoringTest, EndGameCountsTheSoloGameAndTheStreak) {
  struct Case {
    uint8_t lastWon;
    int32_t streak;
    int16_t seat1Total;  // others 50
    int32_t newStreak;
    uint8_t newLastWon;
  };
  const Case cases[] = {
      {1, 0, 10, 1, 1},  // after a reset: a win makes 1
      {1, 0, 90, 1, 0},  // after a reset: a loss starts losses at 1
      {1, 3, 10, 4, 1}, {0, 2, 90, 3, 0}, {0, 2, 10, 1, 1}, {1, 5, 50, 6, 1},  // a tie in it wins
  };
  for (const Case& c : cases) {
    ResetGameState();
    gSoloLastWon = c.lastWon;
    gSoloStreak = c.streak;
    gTotalScores[1] = c.seat1Total;
    gTotalScores[2] = gTotalScores[3] = gTotalScores[4] = 50;
    gTrickNumber = 12;
    // Stands for a card of the last trick, which its award leaves lying; EndGame has to clear it.
    gTricks[12][1] = 5;
    log.clear();
    EndGame();
    const bool won = c.newLastWon == 1;
    EXPECT_EQ(gSoloPlayed, 1);
    EXPECT_EQ(gSoloWon, won ? 1 : 0);
    EXPECT_EQ(gSoloLost, won ? 0 : 1);
    EXPECT_EQ(gSoloStreak, c.newStreak);
    EXPECT_EQ(gSoloLastWon, c.newLastWon);
    EXPECT_EQ(gTricks[12][1], 255);
    // When seat 1 loses with 90, the other three tie at 50, hence the winner -1.
    EXPECT_TRUE(Logged(won ? "GameOver 1 1" : "GameOver 0 -1"));
  }
}

TEST(RatingTest, NewRatingAgainstTheTable) {
  struct Case {
    int32_t mine;
    std::vector<int32_t> others;
    bool won;
    int32_t rating;
  };
  // An even match moves 16 points, and each 25 points between the others' average and mine shifts
  // that by one: against 1700 a win brings 16 + 4 = 20, a loss costs 12. An opponent at 0 counts
  // as 1600, so 1500 gains 20. A loss stops at 100.
  const Case cases[] = {
      {1600, {1600}, true, 1616},        {1600, {1600}, false, 1584},      {1600, {1700}, true, 1620},
      {1600, {1700}, false, 1588},       {1600, {2000}, true, 1632},       {1600, {2000}, false, 1599},
      {1600, {2400, 2400}, false, 1599}, {1600, {1650, 1600}, true, 1617}, {1500, {0}, true, 1520},
      {105, {100}, false, 100},          {100, {2000}, false, 100},        {2400, {1600}, true, 2401},
      {1600, {1601, 1600}, true, 1616},  {1600, {}, true, 1600},
  };
  for (const Case& c : cases) EXPECT_EQ(ComputeNewRating(c.mine, c.others, c.won), c.rating) << c.mine;
}

TEST(RatingTest, MultiplesOfTwentyFivePointsGiveWholeSteps) {
  for (int k = -20; k <= 20; ++k) {
    // Beyond 16 steps, 400 points, the difference counts no further. At k = 20 a win brings 32,
    // and a loss, which would come to 0, still costs 1.
    const int kk = std::max(-16, std::min(16, k));
    const int32_t other = 1600 + 25 * k;
    EXPECT_EQ(ComputeNewRating(1600, {other}, true), 1600 + std::max(1, 16 + kk)) << k;
    EXPECT_EQ(ComputeNewRating(1600, {other}, false), 1600 + std::min(-1, kk - 16)) << k;
  }
}

TEST_F(ScoringTest, ANetworkGameRatesOnlyAgainstOtherHumans) {
  FakeNetwork net;
  reviva::ScopedInstall netInstalled(NetworkSeatSeam(), net);
  gGameMode = kModeNetwork;
  net.others = {1700};
  gTotalScores[1] = 10;
  gTotalScores[2] = gTotalScores[3] = gTotalScores[4] = 50;
  EndGame();
  EXPECT_EQ(net.mine, 1620);
  EXPECT_EQ(gSoloPlayed, 0);
  // The same win with no other human at the table leaves the rating alone.
  net.humans = 1;
  EndGame();
  EXPECT_EQ(net.mine, 1620);
  net.humans = 2;
  net.mine = 0;  // no rating
  EndGame();
  EXPECT_EQ(net.mine, 0);
}

TEST_F(ScoringTest, SoloStatisticsTextsAndReset) {
  EXPECT_EQ(SoloStatsText(), "Because you have not yet finished \r a solo game, there are no results.");
  EXPECT_EQ(SoloResultLine(), "Won 0, Lost 0 (0.0%)");
  gSoloPlayed = 4;
  gSoloWon = 3;
  gSoloLost = 1;
  gSoloStreak = 2;
  gSoloLastWon = 1;
  EXPECT_EQ(SoloStatsText(), "Solo Games Played: 4\rWon: 3 (75.0%)\rLost: 1\rCurrent Streak: Won 2");
  EXPECT_EQ(SoloResultLine(), "Won 3, Lost 1 (75.0%)");
  prompts.statisticsResult = 1;
  ShowSoloStats();
  EXPECT_EQ(gSoloPlayed, 4);
  prompts.statisticsResult = 2;
  ShowSoloStats();
  EXPECT_EQ(gSoloPlayed, 0);
  EXPECT_EQ(gSoloWon, 0);
  EXPECT_EQ(gSoloStreak, 0);
  // A streak of 0 with this flag at 1 is the state from which the "after a reset" cases of EndGame
  // start.
  EXPECT_EQ(gSoloLastWon, 1);
}

TEST_F(ScoringTest, StartNextGameShowsTheResultLine) {
  gSoloPlayed = 3;
  gSoloWon = 1;
  gSoloLost = 2;
  gRules.handicap = -25;
  gGameState = kStateTrickPlay;
  gMain.PlayStep = kPlayGameOver;
  StartNextGame(kStateIdle);
  EXPECT_EQ(gGameState, kStateIdle);
  EXPECT_EQ(gMain.PlayStep, 0);
  EXPECT_EQ(gTotalScores[1], -25);
  EXPECT_TRUE(Logged("Status Won 1, Lost 2 (33.3%)"));
}

}  // namespace
