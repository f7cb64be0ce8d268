/*
 * Decides whether a seat plans to shoot the moon and which candidate slot it plays for that plan.
 * ShouldShoot weighs ShootScore and OldShouldShoot weighs OldShootScore; both keep the plan in
 * gMoonFlags[seat] and drop it once gCannotShoot[seat] is set. DoShooting and DoAlternateShooting
 * read the table through a ShootingView, prefer harmless cards in the opening tricks and later try
 * to win tricks. Both return a slot, or -1 when there is no candidate.
 */
#include "shootmoon.h"

#include <climits>

#include "aistate.h"
#include "candidates.h"
#include "gamestate.h"
#include "thoughts.h"

namespace {

bool IsValidSeat(int seat) { return seat >= 1 && seat <= 4; }

// Positions before slot 0 hold no card.
Card SlotCard(const Hand hand, int slot) { return slot >= 0 && slot < kHandSlots ? hand[slot] : kNoCard; }

void ClearPlanWhenBeaten(int seat) {
  if (gCannotShoot[seat]) gMoonFlags[seat] = 0;
}

// What both playing methods read before choosing. haveSuit says the hand can follow the led suit,
// W is the highest led card on the table, and cnt[s] counts the cards of suit s in completed
// tricks and in the hand, so 13 - cnt[s] are still elsewhere.
struct ShootingView {
  bool haveSuit = false;
  int W = -1;
  int cnt[4] = {};
};

ShootingView LookAtTable(const Hand hand) {
  ShootingView view;
  const int32_t suit = GetSuitLed();
  view.haveSuit = suit >= 0 && CountSuitHeld(hand, suit) > 0;
  view.W = HighestLedOnTable();
  for (int s = 0; s < 4; ++s) view.cnt[s] = CountSuitInCompletedTricks(s) + CountSuitHeld(hand, s);
  return view;
}

// Compares plain card numbers, so a card of a later suit would also pass. TakeTheTrick is
// therefore called only when the hand holds the led suit.
int16_t LowestAboveW(int W) {
  return LowestCandidate([=](Card c) { return c > W && !(gRules.jackPenalty && c == kJackOfDiamonds); });
}

// The lowest candidate above W, skipping the jack under jackPenalty (and then giving reason 18).
int16_t TakeTheTrick(int W, int seat) {
  const int16_t choice = LowestAboveW(W);
  if (choice >= 0 && gRules.jackPenalty) SetThought(18, seat);
  return choice;
}

// Every higher card of its suit lies in a completed trick.
bool IsMasterCard(Card card) {
  const int ace = CardOf(card / 13, kAce);
  // For an ace the loop does not run and the answer is true. A higher card in the seat's own hand
  // makes it false, so of ace and king held together only the ace counts.
  for (int higher = card + 1; higher <= ace; ++higher)
    if (!InCompletedTricks(static_cast<Card>(higher))) return false;
  return true;
}

}  // namespace

// The hand must be sorted upwards, because runs are looked for in the slots just before each
// honour. A card counts inside a higher card's run and again by itself: ace, king, queen of spades
// give 110 at the ace, 40 at the king and 20 at the queen, 170 in all with strength 45.
int32_t ShootScore(const Hand hand) {
  int32_t score = 0;
  bool aceOfReviva = false;
  int strength[4] = {};
  int n[4] = {};
  for (int s = 0; s < 4; ++s) {
    const int A = CardOf(s, kAce), K = CardOf(s, kKing), Q = CardOf(s, kQueen), J = CardOf(s, kJack),
              T = CardOf(s, kTen);
    for (int i = 0; i < kHandSlots; ++i) {
      const int c = hand[i];
      if (c == A) {
        if (s == kHearts) {
          score += 40;
          aceOfReviva = true;
        }
        score += 40;
        strength[s] += 10;
        if (SlotCard(hand, i - 1) == K) {
          if (s == kHearts) score += 20;
          score += 30;
          strength[s] += 5;
          if (SlotCard(hand, i - 2) == Q) {
            score += 40;
            strength[s] += 10;
            if (SlotCard(hand, i - 3) == J) {
              score += 60;
              if (SlotCard(hand, i - 4) == T) {
                score += 80;
                strength[s] += 20;
              }
            }
          }
        }
      } else if (c == K) {
        score += 20;
        strength[s] += 10;
        if (SlotCard(hand, i - 1) == Q) {
          if (s == kHearts) score += 20;
          score += 20;
          if (SlotCard(hand, i - 2) == J) {
            score += 30;
            strength[s] += 5;
            if (SlotCard(hand, i - 3) == T) {
              score += 60;
              strength[s] += 10;
            }
          }
        }
      } else if (c == Q) {
        score += 20;
        strength[s] += 10;
      } else if (c == J || c == T) {
        score += 15;
        strength[s] += 10;
      }
    }
  }
  for (int s = 0; s < 4; ++s) n[s] = CountSuitHeld(hand, s);

  for (int s = 0; s < 4; ++s) {
    for (int i = 0; i < kHandSlots; ++i) {
      const int rank = hand[i] - CardOf(s, kTwo);
      if (hand[i] == kNoCard || rank < kTwo || rank > kFive) continue;
      // The score is tested anew for each card, so one deduction can move the next card to the
      // dearer table. At 160, the two of a short suit costs 15 and leaves 145; the three after it
      // then costs 20.
      if (score > 150) {
        if (n[s] < 5) score -= rank <= 1 ? 15 : 10;
      } else {
        static constexpr int kLowCost[4] = {25, 20, 15, 15};
        score -= kLowCost[rank];
      }
    }
  }

  auto holdsHeartIn = [&](int lo, int hi) {
    for (int c = lo; c <= hi; ++c)
      if (HoldsCard(hand, static_cast<Card>(c))) return true;
    return false;
  };
  // Without the heart ace another seat can win a heart trick, so any lower heart sinks the score.
  if (score > 100 && !aceOfReviva && holdsHeartIn(CardOf(kHearts, kTwo), CardOf(kHearts, kKing))) score -= 1000;
  if (score > 100) {
    if (n[kHearts] > 1 && n[kHearts] < 6 && aceOfReviva && holdsHeartIn(CardOf(kHearts, kTwo), CardOf(kHearts, kEight)))
      score -= 1000;
    // With few hearts, each other suit of four or more cards needs strength 25. Ace and king just
    // reach it with 10 + 5 + 10; ace and queen stop at 20.
    if (n[kHearts] < 5)
      for (int s = 0; s < 4; ++s)
        if (s != kHearts && n[s] > 3 && strength[s] < 25) score -= 1000;
  }
  return score;
}

void ShouldShoot(const Hand hand, int seat, int32_t threshold) {
  if (!IsValidSeat(seat)) return;
  // After the first trick the hand is not scored again; the plan can only be dropped.
  if (TrickIndex() != 0) {
    ClearPlanWhenBeaten(seat);
    return;
  }
  gMoonFlags[seat] = ShootScore(hand) > threshold ? 1 : 0;
  ClearPlanWhenBeaten(seat);
}

int32_t OldShootScore(const Hand hand) {
  int32_t score = 25 * TrickIndex();
  for (int slot = 0; slot < kHandSlots; ++slot) {
    const Card c = hand[slot];
    if (c >= kDeckSize) continue;
    static constexpr int kRankValue[13] = {-60, -30, -20, 0, 0, 0, 0, 0, 5, 10, 20, 40, 100};
    score += kRankValue[c % 13];
    if (CardOfSuitIn(c, kHearts, kTwo, kSeven)) score -= 400;
  }
  // This test comes before the suit bonuses, so a long strong suit cannot rescue a total of 109 or
  // less.
  if (score <= 109) return INT32_MIN;
  for (int s = 0; s < 4; ++s) {
    int sScore = 0;
    int cnt = 0;
    for (int slot = 0; slot < kHandSlots; ++slot) {
      const Card c = hand[slot];
      if (c >= kDeckSize || c / 13 != s) continue;
      ++cnt;
      static constexpr int kHonour[13] = {0, 0, 0, 0, 0, 0, 0, 0, 5, 10, 20, 40, 80};
      sScore += kHonour[c % 13];
    }
    // In a suit of five the ace alone passes with 80, while king and queen make exactly 60 and
    // fail.
    if (sScore > 60 && cnt > 4) score += 100;
    if (s == kHearts) {
      // Comes on top of the 100 above. Ace and king of hearts pass with 120; ace and queen make
      // exactly 100 and do not.
      if (sScore > 100 && cnt > 5) score += 400;
      if (cnt > 0 && !HoldsCard(hand, CardOf(kHearts, kAce))) score -= 500;
    }
  }
  if (gRules.queenBonus) score += HoldsCard(hand, kQueenOfSpades) ? 100 : -50;
  return score;
}

void OldShouldShoot(const Hand hand, int seat, int32_t threshold) {
  if (!IsValidSeat(seat)) return;
  if (TrickIndex() < 4) {
    const int32_t score = OldShootScore(hand);
    if (score != INT32_MIN && score > threshold) gMoonFlags[seat] = 1;
  }
  ClearPlanWhenBeaten(seat);
}

int16_t DoShooting(const Hand hand, int seat) {
  const ShootingView view = LookAtTable(hand);
  const int risk = IsValidSeat(seat) ? gAiRisk[seat] : 3;
  // E is the number of opening tricks: risk 1 gives five, risk 3 three, and risk 5 or more one.
  int E = 6 - risk;
  if (E < 1) E = 1;
  int16_t choice = -1;

  if (TrickIndex() < E) {
    choice = LowestCandidate([](Card c) { return !IsHeartCard(c) && c != kQueenOfSpades && c != kJackOfDiamonds; });
    if (choice >= 0) SetThought(15, seat);
    if (choice < 0) {
      // With no harmless card, the scan stops at the queen of spades; without her it ends on the
      // last filled slot.
      for (int16_t slot = 0; slot < kHandSlots; ++slot) {
        if (fgPossibleCards[slot] == kNoCard) continue;
        choice = slot;
        SetThought(16, seat);
        if (fgPossibleCards[slot] == kQueenOfSpades) break;
      }
    }
  }
  if (choice < 0 && gTrickLeader == seat) {
    // Below 11 hearts accounted for, only the ten or higher is led. From 11 on at most two are
    // elsewhere, and the ace of spades as lower bound admits any heart.
    const int H = view.cnt[kHearts] < 11 ? CardOf(kHearts, kNine) : CardOf(kSpades, kAce);
    choice = HighestCandidate([=](Card c) { return c > H && c < CardOf(kClubs, kTwo); });
    if (choice >= 0) SetThought(17, seat);
  }
  if (choice < 0) {
    if (view.haveSuit) {
      choice = TakeTheTrick(view.W, seat);
    } else {
      choice = HighestCandidate([](Card c) { return !IsHeartCard(c) && !(gRules.queenBonus && c == kQueenOfSpades); });
      if (choice >= 0) SetThought(gRules.queenBonus ? 19 : 20, seat);
    }
  }
  if (choice < 0) {
    choice = HighestCandidate();
    if (choice >= 0) SetThought(21, seat);
  }
  return choice;
}

int16_t DoAlternateShooting(const Hand hand, int seat) {
  const ShootingView view = LookAtTable(hand);
  bool heartOnTable = false;
  for (int s = 1; s <= 4; ++s)
    if (s != gTrickLeader && IsHeartCard(TableCard(s))) heartOnTable = true;
  const int risk = IsValidSeat(seat) ? gAiRisk[seat] : 3;
  int E = 6 - risk;
  // Risk 6 gives 0 and becomes 2, risk 5 stays at 1, and risk 1 gives 5 and is cut to 4.
  if (E < 1) E = 2;
  if (E > 4) E = 4;
  const int trick = TrickIndex();

  // A heart on the table or gRevivaBroken ends the opening early. This block returns in every
  // case, so the rules below belong to the later phase alone.
  if (trick < E && !heartOnTable && !gRevivaBroken) {
    int16_t choice =
        LowestCandidate([](Card c) { return !IsHeartCard(c) && c != kQueenOfSpades && c != kJackOfDiamonds; });
    if (choice >= 0) {
      SetThought(15, seat);
    } else {
      choice = HighestCandidate();
      if (choice >= 0) SetThought(16, seat);
    }
    return choice;
  }

  int16_t choice = -1;
  if (gTrickLeader == seat) {
    choice = HighestCandidate(IsMasterCard);
    // With E at 3 this covers trick indexes 4 and 5. Outside that window a lead without a master
    // card falls through to the scan for the queen of spades or a heart.
    if (choice < 0 && E < trick && trick < 6) {
      auto inRanges = [](Card c) {
        return CardOfSuitIn(c, kDiamonds, kSeven, kJack) || CardOfSuitIn(c, kClubs, kSeven, kJack) ||
               CardOfSuitIn(c, kSpades, kSeven, kJack);
      };
      // A count of 1 with a card found means it is the only one of its suit in the hand and none
      // lies in a completed trick.
      if (view.cnt[kDiamonds] == 1) choice = HighestOfSuit(kDiamonds, kSeven, kJack);
      if (choice < 0 && view.cnt[kClubs] == 1) choice = HighestOfSuit(kClubs, kSeven, kJack);
      if (choice < 0 && view.cnt[kSpades] == 1) choice = HighestOfSuit(kSpades, kSeven, kJack);
      if (choice < 0) choice = HighestCandidate(inRanges);
      if (choice < 0) choice = LowestCandidate();
      if (choice >= 0) SetThought(18, seat);
    }
  } else if (view.haveSuit) {
    choice = TakeTheTrick(view.W, seat);
  } else {
    choice = LowestCandidate([](Card c) { return !IsHeartCard(c) && !(gRules.queenBonus && c == kQueenOfSpades); });
    if (choice >= 0) SetThought(gRules.queenBonus ? 19 : 20, seat);
  }
  if (choice < 0) {
    // The queen of spades ends the scan; without her the last heart found stands.
    for (int16_t slot = 0; slot < kHandSlots; ++slot) {
      const Card c = fgPossibleCards[slot];
      if (c == kQueenOfSpades) {
        choice = slot;
        SetThought(22, seat);
        break;
      }
      if (IsHeartCard(c)) {
        choice = slot;
        SetThought(21, seat);
      }
    }
  }
  if (choice < 0) choice = LowestCandidate();
  return choice;
}
