/*
 * Decides which cards may be played, who takes a trick and who leads first, reading gRules and the
 * shared game state. IsLegalPlay asks the strict rules first and falls back when they leave the
 * hand no card, and IllegalPlayReason explains only what IsLegalPlay refuses. ApplyRevivaBroken
 * alone writes state, which later leads then read.
 */
#include "playrules.h"

#include "gamestate.h"

namespace {

bool IsCurrentTrickRow() { return gTrickNumber >= 0 && gTrickNumber <= 13; }

// Hearts, and the queen under queenIsHeart: what may not be led before hearts are broken.
bool CountsAsHeart(Card card) { return IsHeart(card) || (gRules.queenIsHeart && card == kQueenOfSpades); }

}  // namespace

bool IsLegalPlayByRules(const Hand hand, int16_t slot) {
  if (hand == nullptr || slot < 0 || slot >= kHandSlots || !IsCurrentTrickRow()) return false;
  const Card card = hand[slot];
  if (card == kNoCard || card >= kDeckSize) return false;
  const bool firstTrick = gTrickNumber == 0;

  if (gSeatToPlay != gTrickLeader) {
    const int8_t led = CardSuit(TrickCard(gTricks[gTrickNumber], gTrickLeader));
    bool legal = CardSuit(card) == led || led < 0 || CountSuit(hand, led) == 0;
    if (legal && firstTrick && !gRules.bleedFirstTrick) {
      // A heart may go on the first trick only from a hand of nothing but hearts.
      if (IsHeart(card) && CountSuit(hand, kHearts) != CountCards(hand)) legal = false;
      if (gRules.queenIsHeart && card == kQueenOfSpades && CountSuit(hand, kSpades) != 1) legal = false;
    }
    return legal;
  }

  if (firstTrick && gRules.twoClubsLeads) {
    if (gRules.mustLeadTwoClubs) return card == kTwoOfClubs;
    return IsClub(card);
  }

  if (gRevivaBroken) return true;
  if (!CountsAsHeart(card)) return true;
  // Before hearts are broken they may be led only when nothing else is left. Under queenIsHeart,
  // four hearts and the queen count 5 of 5 cards and may lead; with a diamond added it is 5 of 6
  // and they may not.
  int16_t heartLike = CountSuit(hand, kHearts);
  if (gRules.queenIsHeart && HandHasCard(hand, kQueenOfSpades)) ++heartLike;
  return CountCards(hand) == heartLike;
}

bool HasLegalPlayByRules(const Hand hand) {
  for (int16_t slot = 0; slot < kHandSlots; ++slot) {
    if (IsLegalPlayByRules(hand, slot)) return true;
  }
  return false;
}

const char* IllegalPlayReason(const Hand hand, int16_t slot) {
  // This also guards the gTricks index below: with gTrickNumber out of range the rules allow no
  // card, so IsLegalPlay falls back to true and the function returns here.
  if (hand == nullptr || slot < 0 || slot >= kHandSlots || hand[slot] >= kDeckSize || IsLegalPlay(hand, slot)) {
    return nullptr;
  }
  const Card card = hand[slot];
  if (gSeatToPlay != gTrickLeader) {
    const int8_t led = CardSuit(TrickCard(gTricks[gTrickNumber], gTrickLeader));
    if (led >= 0 && CardSuit(card) != led && CountSuit(hand, led) > 0) return " You must follow suit.";
    return " Points may not be played on the first trick.";
  }
  if (gTrickNumber == 0 && gRules.twoClubsLeads) return gRules.mustLeadTwoClubs ? kLeadTwoOfClubsText : kLeadAClubText;
  return " Hearts have not been broken.";
}

bool IsLegalPlay(const Hand hand, int16_t slot) {
  if (hand == nullptr || slot < 0 || slot >= kHandSlots) return false;
  const Card card = hand[slot];
  if (card == kNoCard || card >= kDeckSize) return false;
  if (IsLegalPlayByRules(hand, slot)) return true;
  // For example, a leader without a club when twoClubsLeads asks for one may lead anything.
  return !HasLegalPlayByRules(hand);
}

Seat TrickWinner(const Trick trick, Seat leader) {
  if (leader < 1 || leader > 4) return leader;
  Seat winner = leader;
  const int8_t suit = CardSuit(trick[leader]);
  if (suit < 0) return winner;
  for (Seat seat = 1; seat <= 4; ++seat) {
    const Card card = trick[seat];
    if (card == kNoCard || CardSuit(card) != suit) continue;
    // Both cards are of the led suit here, so the card numbers alone decide.
    if (int8_t(card) > int8_t(trick[winner])) winner = seat;
  }
  return winner;
}

Seat GetFirstLeader() {
  if (gRules.twoClubsLeads) {
    for (Seat seat = 1; seat <= 4; ++seat) {
      for (int slot = 0; slot < kHandSlots; ++slot) {
        if (gHands[seat][slot] == kTwoOfClubs) return seat;
      }
    }
  }
  return (gFirstLeader >= 1 && gFirstLeader <= 4) ? gFirstLeader : Seat(1);
}

void ApplyRevivaBroken(Seat seat, Card card) {
  // Only the first break is recorded; later hearts leave its trick and seat alone.
  if (gRevivaBroken) return;
  if (IsHeart(card) || (gRules.queenIsHeart && card == kQueenOfSpades)) {
    gRevivaBroken = 1;
    gRevivaBrokenTrick = gTrickNumber;
    gRevivaBrokenSeat = seat;
  }
}
