/*
 * Picks the three cards a seat passes, by one of four plans: ordinary or expert, each with or
 * without a moon plan. The plans share Passer, which moves cards out of the caller's hand into the
 * caller's pass set and stops at three. Each plan runs from its strongest wish to a plain fill, so
 * earlier steps claim the places first. Since the hand changes as cards leave, suit counts taken
 * beforehand describe the hand as it was at that moment.
 */
#include "passing.h"

#include "aistate.h"
#include "candidates.h"
#include "gamestate.h"
#include "random.h"
#include "thoughts.h"

namespace {

// Moves cards from the hand to the next free pass entries; full after three.
class Passer {
 public:
  Passer(Hand hand, PassSet set, int seat) : hand_(hand), set_(set), seat_(seat) { ClearPassSet(set_); }

  bool Full() const { return count_ >= 3; }

  // Passes the card when the hand holds it; answers whether it did.
  bool PassCard(Card card) {
    if (Full() || card >= kDeckSize) return false;
    for (int slot = 0; slot < kHandSlots; ++slot)
      if (hand_[slot] == card) return PassSlot(slot);
    return false;
  }
  bool PassSlot(int slot) {
    // This guard keeps the count at three or less and makes repeated or empty slots harmless.
    if (Full() || hand_[slot] >= kDeckSize) return false;
    set_[count_++] = hand_[slot];
    hand_[slot] = kNoCard;
    return true;
  }
  // Each card of the suit from the highest down, recording the reason at each.
  void PassSuitFromTop(int suit, uint16_t reason) {
    for (int slot = kHandSlots - 1; slot >= 0 && !Full(); --slot) {
      const Card card = hand_[slot];
      if (card < kDeckSize && card / 13 == suit) {
        SetThought(reason, seat_);
        PassSlot(slot);
      }
    }
  }
  // Cards by rank from startRank down ten ranks, hearts, clubs, diamonds at one rank.
  void PassHighCards(int startRank) {
    // Ten ranks from the king (11) end at the four (2). Spades are left out, since the plans
    // handle them separately.
    for (int k = 0; k <= 9 && !Full(); ++k) {
      const int rank = startRank - k;
      if (rank < 0) break;
      for (int suit : {kHearts, kClubs, kDiamonds}) {
        const Card card = CardOf(suit, rank);
        if (!HoldsCard(hand_, card)) continue;
        if (gRules.jackPenalty) {
          // Under the jack rule the jack and higher diamonds stay in hand.
          if (card >= kJackOfDiamonds) continue;
          SetThought(13, seat_);
        } else {
          SetThought(14, seat_);
        }
        PassCard(card);
        if (Full()) return;
      }
    }
  }
  // The lowest cards by rank from the two up, spades, hearts, clubs, diamonds at one rank.
  void PassLowestByRank(bool skipHearts) {
    for (int rank = 0; rank < 13 && !Full(); ++rank)
      for (int suit = 0; suit < 4 && !Full(); ++suit) {
        if (skipHearts && suit == kHearts) continue;
        PassCard(CardOf(suit, rank));
      }
  }
  // Fills the remaining places from the bottom of the hand, whatever the cards are.
  void PassFromSlotZero() {
    for (int slot = 0; slot < kHandSlots && !Full(); ++slot) PassSlot(slot);
  }

 private:
  uint8_t* hand_;
  uint8_t* set_;
  int seat_;
  int count_ = 0;
};

int16_t RiskOf(int seat) { return seat >= 1 && seat <= 4 ? gAiRisk[seat] : 3; }

}  // namespace

void NormalPass(Hand hand, PassSet passSet, int seat) {
  Passer pass(hand, passSet, seat);
  gStopShooterLatch = 0;
  const int risk = RiskOf(seat);
  const int S = CountSuitHeld(hand, kSpades);

  bool queenPassed = false;
  // The fewer spades guard the queen, the sooner she goes: risk 3 passes her with at most one
  // spade in hand, risk 5 with up to three.
  if (S < risk - 1) {
    if (gRules.queenBonus && pass.PassCard(kQueenOfSpades)) {
      SetThought(8, seat);
      queenPassed = true;
    }
    // At risk 5 a seat with one or two spades and no queen passed gives them up from the highest
    // down, to be void.
    if (risk > 4 && S < risk - 2 && !queenPassed) {
      for (int slot = kHandSlots - 1; slot >= 0; --slot) {
        if (!CardOfSuitIn(hand[slot], kSpades, kTwo, kAce)) continue;
        pass.PassSlot(slot);
        if (pass.Full()) return;
        SetThought(9, seat);
      }
    }
  }

  const int32_t r = RandomRange(0, 9);
  // A daring seat skips these extra passes more often: risk 3 enters on a draw of 4 or more, risk
  // 5 on 6 or more.
  if (risk < r) {
    const int32_t r2 = RandomRange(0, 9);
    // PassCard changes the hand, so it stands last and runs only when the other conditions hold.
    if (r2 > 4 && S > risk - 1 && gRules.queenBonus && pass.PassCard(kQueenOfSpades)) SetThought(10, seat);
    if (pass.Full()) return;
    const int D = CountSuitHeld(hand, kDiamonds);
    bool highDiamond = false;
    for (int c = kJackOfDiamonds; c <= CardOf(kDiamonds, kAce); ++c)
      highDiamond |= HoldsCard(hand, static_cast<Card>(c));
    // Short diamonds are emptied, unless the jack rule applies and the hand holds the jack or
    // higher.
    if (D < risk && !(gRules.jackPenalty && highDiamond)) pass.PassSuitFromTop(kDiamonds, 11);
    if (pass.Full()) return;
    const int C = CountSuitHeld(hand, kClubs);
    const int32_t r3 = RandomRange(0, 2);
    if (C < risk && r3 != 2) pass.PassSuitFromTop(kClubs, 12);
    if (pass.Full()) return;
  }

  // Risks outside 3 to 5 start at the king, as risk 4 does.
  pass.PassHighCards(risk == 5 ? kAce : risk == 4 ? kKing : risk == 3 ? kQueen : kKing);
  pass.PassFromSlotZero();
}

void ShootPass(Hand hand, PassSet passSet, int seat) {
  Passer pass(hand, passSet, seat);
  SetThought(7, seat);
  // Low cards go so that the high ones, which win tricks, stay for the moon plan.
  pass.PassLowestByRank(false);
}

void ExpertPass(Hand hand, PassSet passSet, int seat) {
  Passer pass(hand, passSet, seat);
  const int risk = RiskOf(seat);
  int n[4];
  for (int s = 0; s < 4; ++s) n[s] = CountSuitHeld(hand, s);

  if (n[kSpades] == 1) {
    // A lone spade is passed whatever it is, which leaves the seat void.
    for (int slot = 0; slot < kHandSlots; ++slot)
      if (CardOfSuitIn(hand[slot], kSpades, kTwo, kAce)) pass.PassSlot(slot);
  }
  // With two or three spades the dangerous ones go: the queen herself, then the ace and king that
  // could be made to take her.
  if (gRules.queenBonus && (n[kSpades] == 2 || n[kSpades] == 3)) {
    pass.PassCard(kQueenOfSpades);
    pass.PassCard(CardOf(kSpades, kAce));
    pass.PassCard(CardOf(kSpades, kKing));
  }
  for (int suit : {kClubs, kDiamonds, kHearts}) {
    if (pass.Full()) return;
    // Suits of up to three cards are emptied in turn: two clubs and one diamond fill the pass and
    // leave two voids. The counts still hold, as only spades have left so far.
    if (n[suit] >= 1 && n[suit] <= 3) pass.PassSuitFromTop(suit, 12);
  }
  if (pass.Full()) return;
  pass.PassHighCards(risk == 5 ? kAce : kKing);
  pass.PassFromSlotZero();
}

void ExpertShootPass(Hand hand, PassSet passSet, int seat) {
  Passer pass(hand, passSet, seat);
  const int hearts = CountSuitHeld(hand, kHearts);
  SetThought(7, seat);
  // With few hearts, those another seat could beat are passed, lowest first. The ace is outside
  // the loop and stays.
  if (hearts < 4) {
    for (int c = CardOf(kHearts, kTwo); c <= CardOf(kHearts, kKing) && !pass.Full(); ++c) {
      const Card card = static_cast<Card>(c);
      if (!HoldsCard(hand, card)) continue;
      const bool ace = HoldsCard(hand, CardOf(kHearts, kAce)), king = HoldsCard(hand, CardOf(kHearts, kKing)),
                 queen = HoldsCard(hand, CardOf(kHearts, kQueen));
      // These tests keep an unbroken run down from the ace: with five, queen and ace, the five and
      // the queen go because the king is missing.
      if (c == CardOf(kHearts, kKing) && ace) continue;
      if (c == CardOf(kHearts, kQueen) && ace && king) continue;
      if (c == CardOf(kHearts, kJack) && ace && king && queen) continue;
      pass.PassCard(card);
    }
  }
  // Five or more hearts are kept as a long suit, and low cards of the other suits go instead.
  pass.PassLowestByRank(hearts >= 5);
  // Acts only if places are still open, as when the other suits held fewer than three cards;
  // hearts may then go too.
  pass.PassLowestByRank(false);
}
