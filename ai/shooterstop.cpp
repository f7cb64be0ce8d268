/*
 * Guesses which seat is shooting the moon and picks a card slot meant to spoil it. FindShooter
 * reads the leader's card, the trick index, gCannotShoot and gAiRisk and returns a seat or -1, the
 * value StopShooterPlay takes as shooter. gStopShooterLatch carries a suspicion from one call to
 * the next. StopShooterPlay tries its rules from narrow to wide and returns the first slot found,
 * or -1 when no candidate is left.
 */
#include "shooterstop.h"

#include "aistate.h"
#include "candidates.h"
#include "gamestate.h"
#include "random.h"
#include "thoughts.h"

namespace {

bool IsValidSeat(int seat) { return seat >= 1 && seat <= 4; }

// The suit of the shooter's hand the expert looks at: seat 1 diamonds, 2 hearts, 3 clubs, 4 spades.
int WatchedSuit(int32_t shooter) {
  switch (shooter) {
    case 1:
      return kDiamonds;
    case 2:
      return kHearts;
    case 3:
      return kClubs;
    case 4:
      return kSpades;
    default:
      return -1;
  }
}

// The lowest-ranked candidate that is not a heart, suits at one rank in the order spades,
// clubs, diamonds, skipping a closed suit.
int16_t LowestNonHeart(int closedSuit) {
  for (int rank = 0; rank < 13; ++rank)
    for (int suit = 0; suit < 4; ++suit) {
      if (suit == kHearts || suit == closedSuit) continue;
      const int16_t slot = CandidateSlot(CardOf(suit, rank));
      if (slot >= 0) return slot;
    }
  return -1;
}

}  // namespace

int32_t FindShooter(int seat) {
  const int L = gTrickLeader;
  const Card c = LeaderCard();
  const int trick = TrickIndex();
  int32_t suspect = -1;

  if ((c == kQueenOfSpades || c == CardOf(kHearts, kQueen) || c == CardOf(kHearts, kKing) ||
       c == CardOf(kHearts, kAce)) &&
      trick < 10 && IsValidSeat(L) && !gCannotShoot[L]) {
    // Seat 1 is suspected whatever r is, another leader only when r is 1. The latch below is set
    // in both cases.
    const int32_t r = RandomRange(0, 6);
    if (r == 1 || L == 1) suspect = L;
    gStopShooterLatch = 1;
    SetThought(5, seat);
  }
  if (trick > 2 && L == 1 &&
      (c == CardOf(kSpades, kKing) || c == CardOf(kSpades, kAce) || c == CardOf(kClubs, kQueen) ||
       c == CardOf(kClubs, kKing) || c == CardOf(kClubs, kAce)) &&
      trick < 10 && !gCannotShoot[1]) {
    suspect = 1;
    SetThought(5, seat);
  }
  if (gStopShooterLatch == 1 && L == 1) suspect = 1;
  if (suspect == -1) {
    // Patience grows with the seat's risk: with gAiRisk 2 it is suspected from trick index 9. A
    // later match overwrites an earlier one, so the highest such seat is returned.
    for (int i = 1; i <= 4; ++i) {
      if (i == seat || gCannotShoot[i]) continue;
      if (trick > gAiRisk[i] + 6) {
        suspect = i;
        SetThought(6, seat);
      }
    }
  }
  return suspect;
}

int16_t StopShooterPlay(const Hand, int seat, int32_t shooter) {
  SetThought(1, seat);
  const Card P = LeaderCard();
  bool beaten = false;
  for (int s = 1; s <= 4; ++s) {
    const Card card = TableCard(s);
    if (s != gTrickLeader && card != kNoCard && card / 13 == fgSuitLed && P != kNoCard && card > P) beaten = true;
  }

  int16_t choice = -1;
  // While the leader's card still wins, overtake it as cheaply as possible: over the ten of
  // hearts, the jack is enough.
  if (seat != gTrickLeader && !beaten && P != kNoCard) {
    choice = LowestCandidate([=](Card c) {
      return c / 13 == P / 13 && c > P && c != kQueenOfSpades && !(gRules.jackPenalty && c == kJackOfDiamonds);
    });
    if (choice >= 0) SetThought(2, seat);
  }
  if (choice < 0 && gExpertAI) {
    const int watched = WatchedSuit(shooter);
    // Testing watched first keeps a shooter of -1 from indexing gHands.
    const bool closed = watched >= 0 && CountSuitHeld(gHands[shooter], watched) > 0;
    choice = LowestNonHeart(closed ? watched : -1);
    if (choice >= 0) SetThought(3, seat);
  }
  if (choice < 0) {
    choice = LowestNonHeart(-1);
    if (choice >= 0) SetThought(3, seat);
  }
  if (choice < 0) {
    // Only hearts can be left here, so this holds back the ace while a lower one exists.
    choice = LowestCandidate([](Card c) { return c != kJackOfDiamonds && c != CardOf(kHearts, kAce); });
    if (choice >= 0) SetThought(4, seat);
  }
  if (choice < 0) {
    choice = LowestCandidate();
    if (choice >= 0) SetThought(4, seat);
  }
  return choice;
}
