/*
 * Tests which cards seat 1 may play and what message the refused ones get, who wins a trick, who
 * leads first, and when hearts become broken. Legality is table driven: a row gives the rule
 * flags, trick state and hand, and one parameterized body checks it. The tests write the engine's
 * globals directly and rely on EngineTest for fresh state. Cards are numbered in blocks of 13:
 * spades from 0, hearts from 13, clubs from 26, diamonds from 39.
 */
#include "playrules.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "cards.h"
#include "gamestate.h"
#include "recorders.h"

namespace {

// The table rows fill these fields by position, so moving a field means reordering the rows.
struct LegalCase {
  std::string name;
  uint8_t twoClubsLeads, mustLeadTwoClubs, bleedFirstTrick, queenIsHeart;
  int16_t trick;
  int led;  // -1 seat 1 leads; else the card seat 4 led
  uint8_t broken;
  std::vector<int> hand;
  std::set<int> legal;
  const char* reason = nullptr;  // what every other card of the hand is told
};

// The leading space is part of each message, as the test compares whole strings.
constexpr const char* kFollow = " You must follow suit.";
constexpr const char* kFirstTrick = " Points may not be played on the first trick.";
constexpr const char* kNotBroken = " Hearts have not been broken.";

class LegalPlayTest : public EngineTest, public ::testing::WithParamInterface<LegalCase> {};

TEST_P(LegalPlayTest, AllowsExactlyTheseCards) {
  const LegalCase& c = GetParam();
  gRules.twoClubsLeads = c.twoClubsLeads;
  gRules.mustLeadTwoClubs = c.mustLeadTwoClubs;
  gRules.bleedFirstTrick = c.bleedFirstTrick;
  gRules.queenIsHeart = c.queenIsHeart;
  gTrickNumber = c.trick;
  gRevivaBroken = c.broken;
  gSeatToPlay = 1;
  gTrickLeader = c.led < 0 ? 1 : 4;
  if (c.led >= 0) gTricks[c.trick][4] = uint8_t(c.led);
  Hand hand;
  ClearHand(hand);
  for (size_t i = 0; i < c.hand.size(); ++i) hand[i + 1] = uint8_t(c.hand[i]);  // slot 0 stays empty
  std::set<int> legal;
  // Collects card values, not slots, to match the row's set. An empty slot judged legal would add
  // its filler value and fail the comparison.
  for (int16_t slot = 0; slot < 13; ++slot) {
    if (IsLegalPlay(hand, slot)) legal.insert(hand[slot]);
  }
  EXPECT_EQ(legal, c.legal);
  for (int16_t slot = 0; slot < 13; ++slot) {
    const char* reason = IllegalPlayReason(hand, slot);
    if (hand[slot] == kNoCard || legal.count(hand[slot])) {
      EXPECT_EQ(reason, nullptr) << "slot " << slot;
    } else {
      ASSERT_NE(reason, nullptr) << "slot " << slot;
      // A row that refuses a card must give a reason, and the same text has to fit all its refused
      // cards.
      ASSERT_NE(c.reason, nullptr);
      EXPECT_STREQ(reason, c.reason) << "card " << int(hand[slot]);
    }
  }
  EXPECT_FALSE(IsLegalPlay(hand, 0));
  // Slots run from 0 to 12, so -1 and 13 fall just outside the hand.
  EXPECT_FALSE(IsLegalPlay(hand, -1));
  EXPECT_FALSE(IsLegalPlay(hand, 13));
}

// In QueenHeartsAndAClubLeadClub seat 1 leads with hearts unbroken and holds 10, 13, 14 and 27.
// The queen counts as a heart, so only club 27 is legal; without it, QueenAndHeartsLeadAny allows
// the other three. Row names become test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Rules, LegalPlayTest,
    ::testing::Values(
        LegalCase{
            "MustLeadTheTwoItself", 1, 1, 0, 1, 0, -1, 0, {26, 27, 0, 40}, {26}, " You must lead the two of clubs."},
        LegalCase{"AnyClubLeads", 1, 0, 0, 1, 0, -1, 0, {26, 27, 0, 40}, {26, 27}, " You must lead a club."},
        LegalCase{"RotatedLeadNoHeartNoQueen", 0, 0, 0, 1, 0, -1, 0, {0, 13, 27, 40, 10}, {0, 27, 40}, kNotBroken},
        LegalCase{"RotatedLeadAllHearts",
                  0,
                  0,
                  0,
                  1,
                  0,
                  -1,
                  0,
                  {13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24},
                  {13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24}},
        LegalCase{"FirstTrickVoidNoHearts", 1, 0, 0, 1, 0, 26, 0, {13, 14, 40, 41}, {40, 41}, kFirstTrick},
        LegalCase{"FirstTrickVoidAllHearts", 1, 0, 0, 1, 0, 26, 0, {13, 14, 15}, {13, 14, 15}},
        LegalCase{"FirstTrickQueenWithOtherSpades", 1, 0, 0, 1, 0, 26, 0, {10, 3, 5, 40}, {3, 5, 40}, kFirstTrick},
        LegalCase{"FirstTrickQueenOnlySpade", 1, 0, 0, 1, 0, 26, 0, {10, 40, 41}, {10, 40, 41}},
        LegalCase{"FirstTrickQueenOrdinaryWithoutQueenIsHeart", 1, 0, 0, 0, 0, 26, 0, {10, 3, 40}, {10, 3, 40}},
        LegalCase{"BleedingAllowsEverything", 1, 0, 1, 1, 0, 26, 0, {10, 13, 3, 40}, {10, 13, 3, 40}},
        LegalCase{"QueenAndHeartsLeadAny", 1, 0, 0, 1, 3, -1, 0, {10, 13, 14}, {10, 13, 14}},
        LegalCase{"QueenHeartsAndAClubLeadClub", 1, 0, 0, 1, 3, -1, 0, {10, 13, 14, 27}, {27}, kNotBroken},
        LegalCase{"QueenIsSpadeWithoutQueenIsHeart", 1, 0, 0, 0, 3, -1, 0, {10, 13, 14}, {10}, kNotBroken},
        LegalCase{"FollowingHeartsWithHearts", 1, 0, 0, 1, 5, 15, 0, {13, 20, 30}, {13, 20}, kFollow},
        LegalCase{"FollowingSuitOnly", 1, 0, 0, 1, 5, 30, 0, {13, 28, 29, 40}, {28, 29}, kFollow},
        LegalCase{"BrokenLeadsAnything", 1, 0, 0, 1, 5, -1, 1, {10, 13, 30}, {10, 13, 30}},
        LegalCase{"NoLegalCardMeansEveryCard", 1, 1, 0, 1, 0, -1, 0, {27, 28, 0}, {27, 28, 0}},
        LegalCase{"NoClubForTheFirstLead", 1, 0, 0, 1, 0, -1, 0, {0, 13, 40}, {0, 13, 40}}),
    [](const ::testing::TestParamInfo<LegalCase>& info) { return info.param.name; });

TEST_F(EngineTest, TrickWinnerIsTheHighestCardOfTheLedSuit) {
  struct Case {
    Trick trick;
    Seat leader;
    Seat winner;
  };
  // Index 0 is filler because seats count from 1, and 255 marks a seat that has not played. In the
  // first row seat 1 leads 28, and seat 3's 30 wins although seat 2's 51 is the higher number.
  const Case cases[] = {
      {{255, 28, 51, 30, 27}, 1, 3},  // the highest club, a diamond never wins
      {{255, 0, 12, 11, 1}, 3, 2},    // seat 3 led the king, seat 2 the ace
      {{255, 13, 40, 41, 42}, 1, 1},  // nobody followed hearts
      {{255, 5, 255, 255, 4}, 4, 1},  // an unfinished trick
      {{255, 30, 31, 32, 33}, 0, 0},  // no leader: nobody
  };
  for (const Case& c : cases) EXPECT_EQ(TrickWinner(c.trick, c.leader), c.winner);
}

TEST_F(EngineTest, FirstLeaderIsTheTwoOfClubsOrTheRotation) {
  SetHand(gHands[3], {26, 1, 2});
  // The rotation names a different seat than the holder of card 26, so the result shows which
  // source decided.
  gFirstLeader = 2;
  gRules.twoClubsLeads = 1;
  EXPECT_EQ(GetFirstLeader(), 3);
  gRules.twoClubsLeads = 0;
  EXPECT_EQ(GetFirstLeader(), 2);
  // Nobody holds the two: the rotation decides, never a seat 0.
  gRules.twoClubsLeads = 1;
  ClearHand(gHands[3]);
  EXPECT_EQ(GetFirstLeader(), 2);
}

TEST_F(EngineTest, HeartsBreakOnAHeartAndOnTheQueenOnlyWhenItCounts) {
  struct Case {
    uint8_t queenIsHeart;
    Card card;
    bool breaks;
  };
  const Case cases[] = {{1, 13, true}, {0, 25, true}, {1, 10, true}, {0, 10, false}, {1, 30, false}};
  for (const Case& c : cases) {
    gRevivaBroken = 0;
    // Neither value can come from a break in trick 4 by seat 3, so finding them unchanged proves
    // nothing was recorded.
    gRevivaBrokenTrick = -1;
    gRevivaBrokenSeat = 255;
    gRules.queenIsHeart = c.queenIsHeart;
    gTrickNumber = 4;
    ApplyRevivaBroken(3, c.card);
    EXPECT_EQ(gRevivaBroken, c.breaks ? 1 : 0) << int(c.card);
    EXPECT_EQ(gRevivaBrokenTrick, c.breaks ? 4 : -1);
    EXPECT_EQ(gRevivaBrokenSeat, c.breaks ? 3 : 255);
  }
  // Once broken, a later heart does not move the record.
  gRevivaBroken = 1;
  // The last loop row left this at -1, so the earlier break is set up by hand.
  gRevivaBrokenTrick = 4;
  gTrickNumber = 7;
  ApplyRevivaBroken(2, 14);
  EXPECT_EQ(gRevivaBrokenTrick, 4);
}

}  // namespace
