#pragma once
// The candidate list and the small readings of the table that every tactic shares. A candidate
// is a slot whose fgPossibleCards entry is not 255; hands are sorted, so an upward scan that
// keeps the last match finds the highest card and a downward one the lowest.
#include <cstdint>

#include "aistate.h"
#include "cards.h"

// Fills fgPossibleCards for the seat deciding: following when another seat leads the trick.
void PPlays(const Hand hand, int seat);
// fgSuitLed from the leader's card of the current trick, -1 when nothing is led.
int32_t GetSuitLed();

// gTrickNumber as a row of gTricks (0-13), whatever the global holds.
int TrickIndex();
const uint8_t* CurrentTrick();
// The leader's card in the current trick, 255 when the leader has not played.
Card LeaderCard();
// The card a seat holds in the current trick, 255 none or for a seat outside 1-4.
Card TableCard(int seat);
// The highest card of the led suit on the table (the leader's card raised by every card of
// that suit above it), -1 when nothing is led.
int HighestLedOnTable();

bool InCompletedTricks(Card card);
int CountSuitInCompletedTricks(int suit);
// In the seat's hand or in a completed trick.
bool SeenBySeat(const Hand hand, Card card);
bool HoldsCard(const Hand hand, Card card);
int CountSuitHeld(const Hand hand, int suit);

inline bool CardInRange(Card card, int lo, int hi) { return card != kNoCard && card >= lo && card <= hi; }
// A card of the suit from rank low to rank high.
inline bool CardOfSuitIn(Card card, int suit, int low, int high) {
  return CardInRange(card, CardOf(suit, low), CardOf(suit, high));
}
inline bool IsHeartCard(Card card) { return CardOfSuitIn(card, kHearts, kTwo, kAce); }

// The chosen slot's card, 255 when nothing is chosen.
Card ChosenCard(int16_t choice);
bool IsCandidate(Card card);
int16_t CandidateSlot(Card card);  // -1 when the card is no candidate
int CountCandidates();

template <class Test>
int16_t HighestCandidate(Test test) {
  int16_t found = -1;
  for (int16_t slot = 0; slot < 13; ++slot) {
    const Card card = fgPossibleCards[slot];
    if (card != kNoCard && test(card)) found = slot;
  }
  return found;
}

template <class Test>
int16_t LowestCandidate(Test test) {
  int16_t found = -1;
  for (int16_t slot = 12; slot >= 0; --slot) {
    const Card card = fgPossibleCards[slot];
    if (card != kNoCard && test(card)) found = slot;
  }
  return found;
}

inline int16_t HighestCandidate() {
  return HighestCandidate([](Card) { return true; });
}
inline int16_t LowestCandidate() {
  return LowestCandidate([](Card) { return true; });
}
inline int16_t HighestInRange(int lo, int hi) {
  return HighestCandidate([=](Card c) { return c >= lo && c <= hi; });
}
inline int16_t LowestInRange(int lo, int hi) {
  return LowestCandidate([=](Card c) { return c >= lo && c <= hi; });
}
// The highest or lowest candidate of the suit from rank low to rank high.
inline int16_t HighestOfSuit(int suit, int low, int high) {
  return HighestInRange(CardOf(suit, low), CardOf(suit, high));
}
inline int16_t LowestOfSuit(int suit, int low, int high) {
  return LowestInRange(CardOf(suit, low), CardOf(suit, high));
}
