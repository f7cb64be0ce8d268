/*
 * Checks the card engine from single bytes up to a whole deal. A card is one byte, 0 to 51 in four
 * suits of 13, and 255 marks an empty slot; hands, pass sets, tricks and decks are plain arrays of
 * such bytes. The tests mostly compare whole arrays after a call, so a card that moves, vanishes
 * or doubles shows up. The deck tests also depend on the shared random source, which they seed or
 * script before they shuffle.
 */
#include "cards.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "gamestate.h"
#include "random.h"

namespace {

// Copies the bytes into a vector of ints, so that arrays compare by content instead of by address
// and a failure prints numbers.
std::vector<int> Bytes(const uint8_t* data, int count) { return std::vector<int>(data, data + count); }

// The suit is card / 13 and the rank card % 13: 38 is 2 * 13 + 12, so suit 2, rank 12. The empty
// slot 255 counts as valid but has neither suit nor rank, while 52 to 254 are invalid.
TEST(CardTest, SuitRankAndValidity) {
  struct Case {
    int card;
    bool valid;
    int suit;
    int rank;
  };
  const Case cases[] = {{0, true, 0, 0},     {12, true, 0, 12},   {13, true, 1, 0},     {25, true, 1, 12},
                        {26, true, 2, 0},    {38, true, 2, 12},   {39, true, 3, 0},     {51, true, 3, 12},
                        {255, true, -1, -1}, {52, false, -1, -1}, {128, false, -1, -1}, {254, false, -1, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.card);
    EXPECT_EQ(IsValidCard(uint8_t(c.card)), c.valid);
    EXPECT_EQ(CardSuit(uint8_t(c.card)), c.suit);
    EXPECT_EQ(CardRank(uint8_t(c.card)), c.rank);
    EXPECT_EQ(IsSpade(uint8_t(c.card)), c.suit == 0);
    EXPECT_EQ(IsHeart(uint8_t(c.card)), c.suit == 1);
    EXPECT_EQ(IsClub(uint8_t(c.card)), c.suit == 2);
    EXPECT_EQ(IsDiamond(uint8_t(c.card)), c.suit == 3);
  }
}

TEST(CardTest, SeatsGoRoundAndOutsideSeatsStayInTheTable) {
  // Each table is indexed by seat. Entry 0 is the answer for no seat: next is 1, previous is 4 and
  // across stays 0, the same answers that 255 gets below.
  const int next[] = {1, 2, 3, 4, 1};
  const int previous[] = {4, 4, 1, 2, 3};
  const int across[] = {0, 3, 4, 1, 2};
  for (int seat = 0; seat <= 4; ++seat) {
    EXPECT_EQ(NextSeat(uint8_t(seat)), next[seat]) << seat;
    EXPECT_EQ(PreviousSeat(uint8_t(seat)), previous[seat]) << seat;
    EXPECT_EQ(AcrossSeat(uint8_t(seat)), across[seat]) << seat;
  }
  EXPECT_EQ(NextSeat(255), 1);
  EXPECT_EQ(PreviousSeat(255), 4);
  EXPECT_EQ(AcrossSeat(255), 0);
}

TEST(HandTest, SortHandPutsEmptySlotsFirstThenSuitsInOrder) {
  struct Case {
    std::array<uint8_t, 13> in;
    std::array<uint8_t, 13> out;
  };
  // Cards sort by their byte, except that 255 comes before 0 although it is the larger number.
  const Case cases[] = {
      {{255, 26, 10, 255, 51, 13, 255, 255, 255, 255, 255, 255, 255},
       {255, 255, 255, 255, 255, 255, 255, 255, 255, 10, 13, 26, 51}},
      {{51, 50, 49, 48, 47, 46, 45, 44, 43, 42, 41, 40, 39}, {39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51}},
      {{12, 0, 25, 13, 38, 26, 255, 39, 51, 1, 14, 27, 40}, {255, 0, 1, 12, 13, 14, 25, 26, 27, 38, 39, 40, 51}},
  };
  for (const Case& c : cases) {
    std::array<uint8_t, 13> hand = c.in;
    EXPECT_TRUE(SortHand(hand.data()));
    EXPECT_EQ(hand, c.out);
  }
}

TEST(HandTest, AnInvalidHandIsLeftAloneAndAnswersZero) {
  // The 200 in slot 3 is neither a card nor empty, and one such byte makes the whole hand invalid:
  // card 3 is there in slot 0, yet HandHasCard denies it.
  std::array<uint8_t, 13> hand = {3, 2, 1, 200, 0, 5, 6, 7, 8, 9, 10, 11, 12};
  const auto before = hand;
  EXPECT_FALSE(IsValidHand(hand.data()));
  EXPECT_FALSE(SortHand(hand.data()));
  EXPECT_EQ(CountCards(hand.data()), 0);
  EXPECT_EQ(CountSuit(hand.data(), 0), 0);
  EXPECT_FALSE(HandHasCard(hand.data(), 3));
  // 0 is the answer for an invalid hand but also a real slot number, so it tells a caller nothing
  // unless the hand is known to be valid.
  EXPECT_EQ(FindCardSlot(hand.data(), 3), 0);
  EXPECT_EQ(hand, before);
  EXPECT_FALSE(IsValidHand(nullptr));
  EXPECT_EQ(CountCards(nullptr), 0);
}

TEST(HandTest, CountsAndLookups) {
  Hand hand;
  ClearHand(hand);
  // 13, one past the last slot, means that the card is not in the hand.
  EXPECT_EQ(FindCardSlot(hand, 10), 13);
  hand[4] = 10;
  hand[7] = 13;
  hand[9] = 14;
  EXPECT_EQ(CountCards(hand), 3);
  EXPECT_EQ(CountSuit(hand, kHearts), 2);
  EXPECT_EQ(CountSuit(hand, kSpades), 1);
  EXPECT_TRUE(HandHasCard(hand, 13));
  // Ten slots hold 255 here, but an empty slot is never reported as a card.
  EXPECT_FALSE(HandHasCard(hand, 255));
  EXPECT_EQ(FindCardSlot(hand, 14), 9);
  EXPECT_EQ(FindCardSlot(hand, 40), 13);
  EXPECT_EQ(FindCardSlot(hand, 60), 0);  // invalid card byte
}

TEST(PassSetTest, AddPassedCardsFillsEmptySlotsInOrderThenSorts) {
  // Slots 2, 7 and 11 are empty and take 40, 3 and 17 in that order. The 255 in the set adds
  // nothing, and the sort then puts each card in its place.
  Hand hand = {0, 1, 255, 2, 4, 5, 6, 255, 30, 31, 32, 255, 50};
  const PassSet set = {40, 3, 17, 255};
  ASSERT_TRUE(AddPassedCards(hand, set));
  EXPECT_EQ(Bytes(hand, 13), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 17, 30, 31, 32, 40, 50}));
}

TEST(PassSetTest, AddPassedCardsNeverReadsPastTheFourEntries) {
  // Six empty slots but four entries: the last two slots stay empty.
  Hand hand = {255, 255, 255, 255, 255, 255, 0, 1, 2, 3, 4, 5, 6};
  const PassSet set = {40, 41, 42, 43};
  ASSERT_TRUE(AddPassedCards(hand, set));
  // Seven cards held and four passed make 11, and the sort moves the two slots still empty to the
  // front.
  EXPECT_EQ(CountCards(hand), 11);
  EXPECT_EQ(Bytes(hand, 13), (std::vector<int>{255, 255, 0, 1, 2, 3, 4, 5, 6, 40, 41, 42, 43}));
}

TEST(PassSetTest, RemovePassedCardsEmptiesTheirSlotsWithoutSorting) {
  // Each card starts in the slot of its own number, so the emptied slots 3 and 12 show that cards
  // are found by value and that the others stay where they were.
  Hand hand = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  const PassSet set = {12, 3, 255, 255};
  ASSERT_TRUE(RemovePassedCards(hand, set));
  EXPECT_EQ(Bytes(hand, 13), (std::vector<int>{0, 1, 2, 255, 4, 5, 6, 7, 8, 9, 10, 11, 255}));
  EXPECT_EQ(CountPassSetCards(set), 2);
}

TEST(TrickTest, TrickFunctions) {
  Trick trick;
  ClearTrick(trick);
  EXPECT_EQ(CountTrickCards(trick), 0);
  // A trick is indexed by seat, 1 to 4. Seats outside that range, such as 0 and 9 below, answer
  // 255, the same as a seat that has not played.
  trick[1] = 28;
  trick[3] = 13;
  EXPECT_EQ(CountTrickCards(trick), 2);
  EXPECT_EQ(CountTrickCardsOfSuit(trick, kHearts), 1);
  EXPECT_FALSE(IsTrickComplete(trick));
  EXPECT_TRUE(TrickHasCard(trick, 13));
  EXPECT_FALSE(TrickHasCard(trick, 255));
  EXPECT_EQ(TrickCard(trick, 3), 13);
  EXPECT_EQ(TrickCard(trick, 0), 255);
  EXPECT_EQ(TrickCard(trick, 9), 255);
  trick[2] = 1;
  trick[4] = 2;
  EXPECT_TRUE(IsTrickComplete(trick));
}

TEST(DeckTest, TheDealPartitionsTheDeckIntoSortedHands) {
  for (uint32_t seed : {1u, 7u, 99u, 2024u}) {
    reviva::SeedRandomWith(seed);
    Deck deck;
    ASSERT_TRUE(ShuffleDeck(deck));
    Hand hands[4];
    ASSERT_TRUE(DealHands(deck, hands[0], hands[1], hands[2], hands[3]));
    std::vector<int> all;
    for (auto& hand : hands) {
      EXPECT_EQ(CountCards(hand), 13);
      // Strictly rising values prove both the order and that no card is repeated within the hand.
      for (int slot = 0; slot < 12; ++slot) EXPECT_LT(hand[slot], hand[slot + 1]);
      all.insert(all.end(), hand, hand + 13);
    }
    std::sort(all.begin(), all.end());
    // After sorting, the four hands together must read 0 to 51, so no card is lost or dealt twice.
    for (int card = 0; card < 52; ++card) EXPECT_EQ(all[card], card);
    // Seat 1 takes deck 0, 4, 8, ...
    for (int slot = 0; slot < 13; ++slot) EXPECT_TRUE(HandHasCard(hands[0], deck[4 * slot]));
  }
}

TEST(DeckTest, ShuffleDrawsAgainWhileBothPlacesAreTheSame) {
  // RandomRange(0, 51) takes a draw modulo 52. First swap: a = 0, b = 0 drawn again as 1; then
  // 999 swaps of places 5 and 6.
  int drawn = 0;
  // Answers by the number of the draw: 0, 0, 1 for the first swap, then 5 on odd draws and 6 on
  // even ones, so that every later pair differs and none is drawn again.
  reviva::SetRandomSource([&]() -> int32_t {
    const int n = drawn++;
    if (n == 0 || n == 1) return 0;
    if (n == 2) return 1;
    return (n % 2 == 1) ? 5 : 6;
  });
  Deck deck;
  EXPECT_TRUE(ShuffleDeck(deck));
  // The source refers to the local counter drawn, so it must be gone before the test returns.
  reviva::SetRandomSource({});
  EXPECT_EQ(drawn, 3 + 999 * 2);
  std::vector<int> expected(52);
  for (int card = 0; card < 52; ++card) expected[card] = card;
  std::swap(expected[0], expected[1]);
  // 999 swaps of the same two places is an odd number, so they amount to one swap. All other cards
  // keep the ascending order the shuffle starts from.
  std::swap(expected[5], expected[6]);
  EXPECT_EQ(Bytes(deck, 52), expected);
}

}  // namespace
