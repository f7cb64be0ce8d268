/*
 * Sets up fixed card positions for a seat and checks which card NormalPlay picks and which reason
 * number it leaves in gThoughtReason. A case row is copied into the global rules, skill, risk,
 * tricks and hand; PPlays then prepares the seat's candidates and NormalPlay answers with a hand
 * slot, which CardAt turns back into a card. Random steps draw from a scripted list, so a case
 * always gives the same result. PlayOrder runs the same calls but looks only at the reason, and
 * HumanCardWinning tests the check on seat 1's card by itself.
 */
#include <gtest/gtest.h>

#include "aitestsupport.h"
#include "candidates.h"
#include "followplay.h"
#include "leadplay.h"

namespace {

// Cards are numbered 13 to a suit from the two up, in the order spades, hearts, clubs, diamonds:
// 30 is 26 + 4, the six of clubs, and 48 is 39 + 9, the jack of diamonds. Tricks count from 0, so
// trick 5 is the sixth.
struct Row {
  int trick;
  int cards[4];  // seats 1-4, -1 none
};

// One position with its expected answer. The cases fill it by position, so a new or moved field
// shifts the meaning of every later value in both suites below.
struct TacticCase {
  const char* name;
  // Skill goes into the one global gAiSkill, while risk is stored only for the seat under test.
  int skill, risk;
  // These six share one type, so two swapped values still compile and quietly test another rule
  // set.
  uint8_t jackPenalty, queenBonus, queenIsHeart, twoClubsLeads, mustLeadTwoClubs, broken;
  int trick, leader, seat;
  // At most 13 cards, in rising order; more would wrap the unsigned slot arithmetic in the test
  // body.
  std::vector<int> hand;
  std::vector<Row> table;  // completed tricks and the current one
  std::vector<int32_t> draws;
  // The expected card number, not the slot that NormalPlay returns.
  int card;
  int16_t reason;
};

// Serves both suites. A case is a lead when leader and seat are equal, and a follow when they
// differ and the table holds cards of the current trick.
class TacticTable : public AiTable, public ::testing::WithParamInterface<TacticCase> {};

TEST_P(TacticTable, PlaysThisCardForThisReason) {
  const TacticCase& c = GetParam();
  gRules.jackPenalty = c.jackPenalty;
  gRules.queenBonus = c.queenBonus;
  gRules.queenIsHeart = c.queenIsHeart;
  gRules.twoClubsLeads = c.twoClubsLeads;
  gRules.mustLeadTwoClubs = c.mustLeadTwoClubs;
  gRevivaBroken = c.broken;
  gAiSkill = c.skill;
  gAiRisk[c.seat] = int16_t(c.risk);
  At(c.trick, c.leader, c.seat);
  for (const Row& row : c.table) SetTrick(row.trick, row.cards[0], row.cards[1], row.cards[2], row.cards[3]);
  ClearHand(gHands[c.seat]);
  // The hand is packed against the end of the 13 slots: four cards land in slots 9 to 12 and the
  // slots before them stay as ClearHand left them. The returned slot therefore isn't an index into
  // c.hand.
  for (size_t i = 0; i < c.hand.size(); ++i) gHands[c.seat][13 - c.hand.size() + i] = uint8_t(c.hand[i]);
  ScriptedDraws draws(c.draws);
  PPlays(gHands[c.seat], c.seat);
  const int16_t slot = NormalPlay(gHands[c.seat], c.seat);
  // A leftover number means that the random step the case was written for was not reached, even if
  // the card happens to match.
  EXPECT_EQ(draws.Left(), 0u);
  EXPECT_EQ(CardAt(c.seat, slot), c.card);
  EXPECT_EQ(gThoughtReason[c.seat], c.reason);
}

// Fields: skill, risk, jackPenalty, queenBonus, queenIsHeart, twoClubsLeads, mustLeadTwoClubs,
// broken, trick, leader, seat, hand (sorted), table, draws, card, reason.
INSTANTIATE_TEST_SUITE_P(
    Lead, TacticTable,
    ::testing::Values(
        TacticCase{"FirstTrickMustLeadTwo", 4, 3, 1, 1, 1, 1, 1, 0, 0, 2, 2, {5, 26, 30, 40}, {}, {}, 26, 64},
        TacticCase{"FirstTrickRotatingHighestClub", 4, 3, 1, 1, 1, 0, 0, 0, 0, 2, 2, {5, 26, 30, 40}, {}, {}, 30, 64},
        TacticCase{"FirstTrickRotatingNoClub", 4, 3, 1, 1, 1, 0, 0, 0, 0, 2, 2, {5, 14, 40, 45}, {}, {}, 45, 63},
        // r 3 picks the high diamond; the queen among the candidates clears it; a low spade follows.
        TacticCase{
            "QueenBonusDropsShortSuitLead", 3, 3, 1, 1, 0, 1, 0, 0, 2, 2, 2, {3, 10, 14, 30, 45}, {}, {3}, 3, 71},
        TacticCase{
            "NoQueenBonusLeadsSpadeBelowQueen", 3, 3, 1, 0, 1, 1, 0, 0, 2, 2, 2, {3, 7, 14, 30, 45}, {}, {3}, 7, 71},
        // r 1 counts as 0: the short spades of a seat that counts nothing.
        TacticCase{"DrawOneCountsAsZero", 3, 3, 1, 1, 1, 1, 0, 0, 1, 3, 3, {3, 7, 30, 45}, {}, {1}, 7, 63},
        TacticCase{
            "JackIsTopDoggie", 4, 3, 1, 1, 1, 1, 0, 1, 5, 2, 2, {3, 30, 48}, {{1, {49, 50, 51, 10}}}, {}, 48, 65},
        TacticCase{"NonExpertLeadsLowHeart", 3, 3, 1, 1, 1, 1, 0, 1, 5, 2, 2, {14, 30, 40}, {}, {}, 14, 68},
        TacticCase{"OnlyTheJackLeft", 4, 3, 1, 1, 1, 1, 0, 1, 5, 2, 2, {48}, {}, {}, 48, 83}),
    [](const auto& info) { return std::string(info.param.name); });

// Several cases come in pairs that differ in one fact. With one heart on the table (30, 14, 31)
// the last seat takes the trick with 35, its highest club; with two (30, 14, 15) it ducks with 27,
// its only club below 30. In third seat behind 30 and 31, risk 5 plays the ace of clubs, 38, and
// risk 3 plays 27. A seat void in clubs throws the diamond 44 while seat 1's 30 is winning, but
// the spade 5 once seat 4's 33 has beaten it.
INSTANTIATE_TEST_SUITE_P(
    Follow, TacticTable,
    ::testing::Values(
        TacticCase{"LastSeatOneHeartNoDanger",
                   4,
                   3,
                   0,
                   1,
                   1,
                   1,
                   0,
                   1,
                   5,
                   1,
                   4,
                   {10, 27, 33, 35},
                   {{5, {30, 14, 31, -1}}},
                   {},
                   35,
                   40},
        TacticCase{"LastSeatTwoHeartsDucks",
                   4,
                   3,
                   0,
                   1,
                   1,
                   1,
                   0,
                   1,
                   5,
                   1,
                   4,
                   {10, 27, 33, 35},
                   {{5, {30, 14, 15, -1}}},
                   {},
                   27,
                   44},
        TacticCase{"LastSeatTakesTheJack",
                   3,
                   2,
                   1,
                   1,
                   1,
                   1,
                   0,
                   1,
                   5,
                   1,
                   4,
                   {41, 45, 50, 51},
                   {{5, {40, 48, 42, -1}}},
                   {},
                   51,
                   28},
        TacticCase{
            "QueenOnTheAceNotLast", 4, 3, 1, 1, 1, 1, 0, 0, 1, 1, 2, {3, 10, 30}, {{1, {12, -1, -1, -1}}}, {}, 10, 29},
        TacticCase{
            "QueenOnTheAceLast", 4, 3, 1, 1, 1, 1, 0, 0, 1, 1, 4, {3, 10, 30}, {{1, {12, 5, 6, -1}}}, {}, 10, 36},
        TacticCase{
            "VoidDumpsTheQueen", 4, 3, 1, 1, 1, 1, 0, 0, 1, 1, 2, {10, 14, 40}, {{1, {30, -1, -1, -1}}}, {}, 10, 49},
        TacticCase{"VoidDumpsHighHeartNotTheTwoOfClubs",
                   4,
                   3,
                   1,
                   1,
                   1,
                   1,
                   0,
                   1,
                   1,
                   1,
                   2,
                   {3, 18, 22, 26},
                   {{1, {40, -1, -1, -1}}},
                   {},
                   22,
                   53},
        TacticCase{"VoidLowDiamondWhileHumanWins",
                   4,
                   3,
                   1,
                   1,
                   1,
                   1,
                   0,
                   0,
                   3,
                   1,
                   2,
                   {5, 40, 44},
                   {{3, {30, -1, -1, -1}}},
                   {},
                   44,
                   56},
        TacticCase{"VoidSpadeWhenHumanIsBeaten",
                   4,
                   3,
                   1,
                   1,
                   1,
                   1,
                   0,
                   0,
                   3,
                   4,
                   2,
                   {5, 40, 44},
                   {{3, {30, -1, -1, 33}}},
                   {},
                   5,
                   59},
        TacticCase{"TwelfthTrickTakesCheaply",
                   4,
                   3,
                   1,
                   1,
                   1,
                   1,
                   0,
                   1,
                   11,
                   1,
                   2,
                   {32, 35, 36, 37},
                   {{0, {26, 27, 28, 10}}, {11, {30, -1, -1, -1}}},
                   {},
                   32,
                   67},
        TacticCase{
            "FirstTrickHighSpade", 4, 3, 1, 1, 1, 0, 0, 0, 0, 1, 2, {3, 11, 30}, {{0, {5, -1, -1, -1}}}, {}, 11, 24},
        TacticCase{"ThirdSeatRiskyPlay",
                   4,
                   5,
                   1,
                   1,
                   1,
                   1,
                   0,
                   0,
                   2,
                   1,
                   3,
                   {27, 35, 38},
                   {{0, {26, 10, 29, 39}}, {2, {30, 31, -1, -1}}},
                   {},
                   38,
                   30},
        TacticCase{"ThirdSeatCarefulDucks",
                   4,
                   3,
                   1,
                   1,
                   1,
                   1,
                   0,
                   0,
                   2,
                   1,
                   3,
                   {27, 35, 38},
                   {{0, {26, 10, 29, 39}}, {2, {30, 31, -1, -1}}},
                   {},
                   27,
                   31}),
    [](const auto& info) { return std::string(info.param.name); });

// The flag last is true when the seat after this one is the leader, counting 4 round to 1: leader
// 1 makes seat 4 last, and leader 3 makes seat 2 last.
struct OrderCase {
  int leader, seat;
  bool last;
};

// Separate from TacticTable because only the range of the reason matters here, not the card.
class PlayOrder : public AiTable, public ::testing::WithParamInterface<OrderCase> {};

// The last seat weighs the points on the table (reasons 35-47); the others do not.
TEST_P(PlayOrder, LastSeatIsTheOneBeforeTheLeader) {
  const auto& c = GetParam();
  gAiSkill = 4;
  At(5, c.leader, c.seat);
  // This test lays down only the leader's card, even for a last seat, so the seat's place has to
  // follow from leader and seat rather than from how many cards are on the table. The hand has one
  // club below 30 and one above it, which leaves both ducking and winning open.
  gTricks[5][c.leader] = 30;
  SetHand(c.seat, {27, 33});
  PPlays(gHands[c.seat], c.seat);
  NormalPlay(gHands[c.seat], c.seat);
  const int16_t reason = gThoughtReason[c.seat];
  if (c.seat == 1) GTEST_SKIP() << "seat 1 records no reason";
  // Compared in both directions, so a seat that isn't last fails if its reason falls into the
  // range. A last seat can have a reason outside it elsewhere: LastSeatTakesTheJack expects 28.
  // Keep the jack of diamonds out of this position, or the range no longer tells the seats apart.
  EXPECT_EQ(reason >= 35 && reason <= 47, c.last) << reason;
}

INSTANTIATE_TEST_SUITE_P(Seats, PlayOrder,
                         ::testing::Values(OrderCase{1, 4, true}, OrderCase{1, 2, false}, OrderCase{1, 3, false},
                                           OrderCase{2, 3, false}, OrderCase{3, 2, true}, OrderCase{4, 3, true},
                                           OrderCase{4, 2, false}));

// The answer is expected to be false only when seat 1 has followed suit and a higher card of that
// suit lies on the table.
TEST_F(AiTable, HumanCardWinning) {
  At(3, 4, 2);
  // Set by hand because nothing else in this test names the suit led before the check reads it.
  fgSuitLed = kClubs;
  EXPECT_TRUE(IsHumanCardWinning()) << "seat 1 has not played";
  // The spade 5 can't take a club trick, yet the expected answer stays true: an off-suit card from
  // seat 1 is not treated as beaten.
  SetTrick(3, 5, -1, -1, 33);
  EXPECT_TRUE(IsHumanCardWinning()) << "seat 1 off suit";
  SetTrick(3, 30, -1, -1, 29);
  EXPECT_TRUE(IsHumanCardWinning());
  // Only seat 4's card changes, from 29 below seat 1's 30 to 33 above it, and that alone flips the
  // answer.
  SetTrick(3, 30, -1, -1, 33);
  EXPECT_FALSE(IsHumanCardWinning());
}

}  // namespace
