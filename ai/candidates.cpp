/*
 * Works out which cards the deciding seat may consider and answers small questions about the table
 * and the cards gone. PPlays writes the candidates into fgPossibleCards, slot for slot with the
 * hand, so a candidate's index is also the hand slot to play. The candidate queries read that
 * shared list and therefore need PPlays to have run for the same hand. Table readings go through
 * TrickIndex, which clamps the trick number before it indexes gTricks.
 */
#include "candidates.h"

#include "gamestate.h"

namespace {

bool IsValidSeat(int seat) { return seat >= 1 && seat <= 4; }

}  // namespace

int TrickIndex() {
  if (gTrickNumber < 0) return 0;
  if (gTrickNumber > 13) return 13;
  return gTrickNumber;
}

const uint8_t* CurrentTrick() { return gTricks[TrickIndex()]; }

Card TableCard(int seat) {
  if (!IsValidSeat(seat)) return kNoCard;
  const Card card = CurrentTrick()[seat];
  return card < kDeckSize ? card : kNoCard;
}

Card LeaderCard() { return TableCard(gTrickLeader); }

// The result is also kept in fgSuitLed, which IsHumanCardWinning reads later without working it
// out again.
int32_t GetSuitLed() {
  const Card card = LeaderCard();
  fgSuitLed = card == kNoCard ? -1 : card / 13;
  return fgSuitLed;
}

int HighestLedOnTable() {
  const Card led = LeaderCard();
  if (led == kNoCard) return -1;
  int high = led;
  for (int seat = 1; seat <= 4; ++seat) {
    const Card card = TableCard(seat);
    // Dividing by 13 gives the suit, so an off-suit card cannot win: with the five of clubs led
    // (29), the nine of clubs (33) raises the result and a diamond at 45 does not.
    if (card != kNoCard && card / 13 == led / 13 && card > high) high = card;
  }
  return high;
}

bool InCompletedTricks(Card card) {
  if (card >= kDeckSize) return false;
  // Only rows below the current trick count as completed, so cards lying on the table now are not
  // included.
  for (int t = 0; t < TrickIndex(); ++t)
    for (int seat = 1; seat <= 4; ++seat)
      if (gTricks[t][seat] == card) return true;
  return false;
}

int CountSuitInCompletedTricks(int suit) {
  int count = 0;
  for (int t = 0; t < TrickIndex(); ++t)
    for (int seat = 1; seat <= 4; ++seat) {
      const Card card = gTricks[t][seat];
      if (card < kDeckSize && card / 13 == suit) ++count;
    }
  return count;
}

bool HoldsCard(const Hand hand, Card card) {
  if (card >= kDeckSize) return false;
  for (int slot = 0; slot < kHandSlots; ++slot)
    if (hand[slot] == card) return true;
  return false;
}

int CountSuitHeld(const Hand hand, int suit) {
  int count = 0;
  for (int slot = 0; slot < kHandSlots; ++slot)
    if (hand[slot] < kDeckSize && hand[slot] / 13 == suit) ++count;
  return count;
}

bool SeenBySeat(const Hand hand, Card card) { return HoldsCard(hand, card) || InCompletedTricks(card); }

Card ChosenCard(int16_t choice) { return choice >= 0 && choice < kHandSlots ? fgPossibleCards[choice] : kNoCard; }

int16_t CandidateSlot(Card card) {
  if (card == kNoCard) return -1;
  for (int16_t slot = 0; slot < kHandSlots; ++slot)
    if (fgPossibleCards[slot] == card) return slot;
  return -1;
}

bool IsCandidate(Card card) { return CandidateSlot(card) >= 0; }

int CountCandidates() {
  int count = 0;
  for (Card card : fgPossibleCards)
    if (card != kNoCard) ++count;
  return count;
}

void PPlays(const Hand hand, int seat) {
  for (auto& entry : fgPossibleCards) entry = kNoCard;
  auto admit = [&](auto test) {
    for (int slot = 0; slot < kHandSlots; ++slot) {
      const Card card = hand[slot];
      if (card < kDeckSize && test(card)) fgPossibleCards[slot] = card;
    }
  };
  const bool firstTrick = TrickIndex() == 0;
  // Also when leading, so no decision reads the suit of an earlier trick.
  const int32_t led = GetSuitLed();

  if (gTrickLeader != seat) {
    // A heart led to the first trick may be followed with hearts only when bleeding is allowed.
    if (led >= 0 && !(firstTrick && led == kHearts && !gRules.bleedFirstTrick))
      admit([&](Card c) { return c / 13 == led; });
    // Reached with a void in the led suit, with nothing led, or with a heart led to a first trick
    // that may not bleed: the whole hand becomes eligible.
    if (CountCandidates() == 0) admit([](Card) { return true; });
  } else if (!firstTrick) {
    // Until gRevivaBroken is set, hearts may not be led, nor the queen of spades when she counts
    // as a heart.
    if (gRevivaBroken)
      admit([](Card) { return true; });
    else if (gRules.queenIsHeart)
      admit([](Card c) { return !IsHeartCard(c) && c != kQueenOfSpades; });
    else
      admit([](Card c) { return !IsHeartCard(c); });
  } else if (gRules.twoClubsLeads) {
    if (gRules.mustLeadTwoClubs)
      admit([](Card c) { return c == kTwoOfClubs; });
    else
      admit([](Card c) { return CardOfSuitIn(c, kClubs, kTwo, kAce); });
  } else {
    admit([](Card c) { return !IsHeartCard(c) && c != kQueenOfSpades; });
  }

  if (firstTrick) {
    bool other = false;
    for (Card card : fgPossibleCards) other |= card != kNoCard && card != kQueenOfSpades;
    // The queen leaves the first trick's list only when another candidate remains, so this step
    // cannot empty it.
    if (other)
      for (auto& entry : fgPossibleCards)
        if (entry == kQueenOfSpades) entry = kNoCard;
  }

  // Covers leads whose filter matched nothing, such as a hand of hearts alone before they are
  // broken.
  if (CountCandidates() == 0) admit([](Card) { return true; });
}
