/*
 * Chooses a card for ordinary play, sending a seat that is not leading to FollowPlay. LeadPlay
 * works through a ladder of leads over the candidates from PPlays, most steps acting only while
 * choice is negative. Some steps set choice back to -1 to reject a card, which lets the steps
 * after them decide. Their order therefore carries meaning.
 */
#include "leadplay.h"

#include "aistate.h"
#include "candidates.h"
#include "followplay.h"
#include "gamestate.h"
#include "random.h"
#include "thoughts.h"

int16_t NormalPlay(const Hand hand, int seat) {
  return gTrickLeader == seat ? LeadPlay(hand, seat) : FollowPlay(hand, seat);
}

int16_t LeadPlay(const Hand hand, int seat) {
  // Only an Expert counts cards; a seat on expert tactics for trailing still counts nothing.
  int H[4] = {}, T[4] = {};
  if (gAiSkill == 4)
    for (int s = 0; s < 4; ++s) {
      H[s] = CountSuitHeld(hand, s);
      // T holds own cards plus those in completed tricks, so T + H counts own cards twice: 3
      // hearts held and 4 gone give 7 + 3 = 10, under the limit of 11.
      T[s] = H[s] + CountSuitInCompletedTricks(s);
    }
  const bool queenSeen = SeenBySeat(hand, kQueenOfSpades);
  const bool jp = gRules.jackPenalty, qb = gRules.queenBonus;
  const int trick = TrickIndex();
  SetThought(63, seat);

  int16_t choice = -1;
  auto choose = [&](int16_t found, int reason) {
    if (found < 0) return;
    choice = found;
    // Reason 0 leaves the thought already recorded in place.
    if (reason) SetThought(static_cast<uint16_t>(reason), seat);
  };

  if (trick == 0) {
    choose(HighestOfSuit(kClubs, kTwo, kAce), 64);
    if (choice < 0) choice = HighestCandidate();
    return choice;
  }

  if (jp) {
    int n = 0;
    for (Card c : {CardOf(kDiamonds, kQueen), CardOf(kDiamonds, kKing), CardOf(kDiamonds, kAce)})
      n += (InCompletedTricks(c) ? 1 : 0) + (IsCandidate(c) ? 1 : 0);
    // Each of the three higher diamonds is gone or in this hand, so no other seat can beat the
    // jack.
    if (n == 3) choose(CandidateSlot(kJackOfDiamonds), 65);
  }
  const bool jackCandidate = IsCandidate(kJackOfDiamonds);

  if (trick >= 1 && trick <= 3) {
    int32_t r = RandomRange(0, 3);
    // Folding 1 into 0 gives spades two of the drawn values, clubs and diamonds one each.
    if (r == 1) r = 0;
    if (H[kDiamonds] < 2 && r == 3) choose(HighestOfSuit(kDiamonds, kTwo, kTen), 0);
    if (H[kClubs] < 2 && r == 2) choose(HighestOfSuit(kClubs, kTwo, kAce), 0);
    if (H[kSpades] < 2 && r == 0) choose(HighestOfSuit(kSpades, kTwo, kJack), 0);
    if (choice < 0) {
      // No test of choice between these three, so a later hit replaces an earlier one: spades win
      // over clubs, clubs over diamonds.
      if (H[kDiamonds] < 2) choose(HighestOfSuit(kDiamonds, kTwo, kTen), 0);
      if (H[kClubs] < 2) choose(HighestOfSuit(kClubs, kTwo, kAce), 0);
      if (H[kSpades] < 3) choose(HighestOfSuit(kSpades, kTwo, kJack), 0);
    }
  }
  if (choice < 0 && T[kHearts] + H[kHearts] < 11) choose(LowestOfSuit(kHearts, kTwo, kFour), 68);
  if (qb) {
    // Holding the queen as a candidate cancels the lead found so far, and the suits further down
    // are tried instead.
    if (IsCandidate(kQueenOfSpades))
      choice = -1;
    else if (choice < 0 && !queenSeen)
      choose(HighestOfSuit(kSpades, kTwo, kJack), 69);
  }
  // With the queen bonus off, a spade up to the jack replaces even a lead already chosen.
  if ((choice < 0 && T[kSpades] + H[kSpades] < 9 && queenSeen) || !qb) choose(HighestOfSuit(kSpades, kTwo, kJack), 71);
  if (choice < 0 && T[kClubs] + H[kClubs] < 9) choose(LowestOfSuit(kClubs, kTwo, kSix), 72);
  if (choice < 0 && T[kDiamonds] + H[kDiamonds] < 9 && !jp) choose(LowestOfSuit(kDiamonds, kTwo, kEight), 73);
  if (choice < 0 && T[kDiamonds] + H[kDiamonds] < 9 && jp && !jackCandidate)
    choose(LowestOfSuit(kDiamonds, kTwo, kEight), 74);
  if (choice < 0 && jp && !jackCandidate) choose(LowestOfSuit(kDiamonds, kTwo, kTen), 75);
  if (choice < 0)
    choose(LowestCandidate([](Card c) { return c >= CardOf(kDiamonds, kTwo) && c != kJackOfDiamonds; }), 76);
  if (choice < 0 && !jp) choose(LowestOfSuit(kDiamonds, kTwo, kAce), 77);
  if (choice < 0) choose(LowestOfSuit(kClubs, kTwo, kAce), 78);
  if (choice < 0 && !qb) {
    choose(LowestCandidate([](Card c) { return c < CardOf(kHearts, kFive) || c > CardOf(kHearts, kAce); }), 79);
    if (jp && choice >= 0 && ChosenCard(choice) >= kJackOfDiamonds) choice = -1;
  }
  if (choice < 0 && qb && !queenSeen) {
    // Anything but hearts and the queen; a jack or better diamond it admits is cleared below.
    choose(LowestCandidate([](Card c) { return !IsHeartCard(c) && c != kQueenOfSpades; }), 80);
    if (jp && choice >= 0 && ChosenCard(choice) >= kJackOfDiamonds) choice = -1;
  }
  // Hearts follow spades in card order, so this range is the ace of spades and the hearts from two
  // to six.
  if (choice < 0) choose(LowestInRange(CardOf(kSpades, kAce), CardOf(kHearts, kSix)), 82);
  // ChosenCard answers kNoCard for -1, so this test is harmless without a choice.
  if (ChosenCard(choice) == kQueenOfSpades && qb) choice = -1;
  if (choice < 0 && qb && gAiSkill == 4 && !queenSeen)
    choose(LowestCandidate([](Card c) {
             return c != kQueenOfSpades && c != kJackOfDiamonds && c != CardOf(kSpades, kKing) &&
                    c != CardOf(kSpades, kAce);
           }),
           81);
  // With the queen gone and a higher diamond in hand, the jack is not led; the next step looks for
  // another card.
  if (ChosenCard(choice) == kJackOfDiamonds && jp && queenSeen &&
      HighestCandidate([](Card c) { return c > kJackOfDiamonds; }) >= 0)
    choice = -1;
  if (choice < 0 && jp) choose(LowestCandidate([](Card c) { return c != kJackOfDiamonds; }), 83);
  if (choice < 0) choose(LowestCandidate(), 83);
  return choice;
}
