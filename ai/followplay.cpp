/*
 * Chooses the card of a seat that follows another's lead. FollowPlay separates three cases: it
 * holds the led suit with seats still to play, it holds the suit and plays last, or it is void.
 * Each case is a ladder of wishes, where a later step applies only while choice is still negative,
 * so the order of the steps is the priority. Each hit also records its reason through SetThought.
 * The candidate list must already be filled by PPlays, and GetSuitLed refreshes fgSuitLed before
 * IsHumanCardWinning needs it.
 */
#include "followplay.h"

#include "aistate.h"
#include "candidates.h"
#include "gamestate.h"
#include "thoughts.h"

namespace {

// Diamonds are the last suit in card order, so one comparison covers the jack, queen, king and
// ace.
bool IsHighDiamondOrQueen(Card c) { return c >= kJackOfDiamonds || c == kQueenOfSpades; }

// The high cards a seat counts on the last two tricks before it takes one for the jack: the jack, king
// and ace of spades, the three top hearts and the jack, queen and king of clubs.
bool IsKeptHighCard(Card c) {
  for (Card high : {CardOf(kSpades, kJack), CardOf(kSpades, kKing), CardOf(kSpades, kAce), CardOf(kHearts, kQueen),
                    CardOf(kHearts, kKing), CardOf(kHearts, kAce), CardOf(kClubs, kJack), CardOf(kClubs, kQueen),
                    CardOf(kClubs, kKing)})
    if (c == high) return true;
  return false;
}

}  // namespace

bool IsHumanCardWinning() {
  const Card human = TableCard(1);
  if (human == kNoCard || human / 13 != fgSuitLed) return true;
  for (int seat = 2; seat <= 4; ++seat) {
    const Card card = TableCard(seat);
    if (card != kNoCard && card / 13 == fgSuitLed && card > human) return false;
  }
  return true;
}

int16_t FollowPlay(const Hand hand, int seat) {
  // Stays 0 below skill 4, so those seats pass the short-spades test further down whatever they
  // hold.
  const int S = gAiSkill == 4 ? CountSuitHeld(hand, kSpades) : 0;
  const bool jackSeen = SeenBySeat(hand, kJackOfDiamonds);
  const bool queenSeen = SeenBySeat(hand, kQueenOfSpades);
  const uint8_t* table = CurrentTrick();
  const bool jackOnTable = TrickHasCard(table, kJackOfDiamonds);
  const bool queenOnTable = TrickHasCard(table, kQueenOfSpades);
  const bool highSpadeOnTable =
      TrickHasCard(table, CardOf(kSpades, kKing)) || TrickHasCard(table, CardOf(kSpades, kAce));
  const int32_t suit = GetSuitLed();
  const bool haveSuit = suit >= 0 && CountSuitHeld(hand, suit) > 0;
  const int leader = gTrickLeader;
  // The seat before the leader plays last and the one across from it plays third.
  const bool last = leader >= 1 && leader <= 4 && seat == PreviousSeat(static_cast<Seat>(leader));
  const bool third = leader >= 1 && leader <= 4 && seat == AcrossSeat(static_cast<Seat>(leader));
  const int W = HighestLedOnTable();
  const int risk = seat >= 1 && seat <= 4 ? gAiRisk[seat] : 3;
  const bool jp = gRules.jackPenalty, qb = gRules.queenBonus;
  const int trick = TrickIndex();

  int16_t choice = -1;
  auto choose = [&](int16_t found, int reason) {
    // A failed search leaves both the choice and the recorded reason alone.
    if (found < 0) return;
    choice = found;
    SetThought(static_cast<uint16_t>(reason), seat);
  };

  if (haveSuit && !last) {
    SetThought(23, seat);
    // A first trick without bleeding is played from the top; the queen, and under the jack rule
    // the high diamonds, are held back while something else can go.
    if (trick == 0 && !gRules.bleedFirstTrick) {
      if (qb)
        choose(HighestCandidate([](Card c) { return c == CardOf(kSpades, kKing) || c == CardOf(kSpades, kAce); }), 24);
      if (choice < 0 && jp) choose(HighestCandidate([](Card c) { return !IsHighDiamondOrQueen(c); }), 25);
      if (choice < 0) choose(HighestCandidate([](Card c) { return c != kQueenOfSpades; }), 26);
      if (choice < 0) choose(HighestCandidate(), 27);
      return choice;
    }
    // The jack takes ten points off, so the seat tries to win it with its highest card above the
    // table.
    if (jackOnTable && jp) choose(HighestCandidate([=](Card c) { return c > W && c != kQueenOfSpades; }), 28);
    // The king or ace already beats the queen, so playing her here leaves her to another seat.
    if (choice < 0 && highSpadeOnTable) choose(CandidateSlot(kQueenOfSpades), 29);
    if (trick > 0 && (trick == 11 || trick == 12) && queenSeen && !jackSeen && jp && !IsCandidate(kJackOfDiamonds) &&
        choice < 0) {
      int k = 0;
      for (Card c : fgPossibleCards) {
        if (c == kNoCard) continue;
        if (IsKeptHighCard(c)) ++k;
        // Each diamond takes off ten, so a diamond lead cannot get past the test below. King and
        // ace of spades as candidates give 2, and the lower one that still wins is played.
        if (c > CardOf(kClubs, kAce)) k -= 10;
      }
      if (k > 1) choose(LowestCandidate([=](Card c) { return c > W && c != kQueenOfSpades; }), 67);
    }
    if (choice < 0 && third && (trick == 0 || risk > 3)) {
      // Counts the suit's cards that are gone or held: 4 gone and 3 candidates make 7, leaving six
      // on the table or with others, so a high card is still allowed.
      const int n = CountSuitInCompletedTricks(suit) + CountCandidates();
      // With the queen bonus on, the queen must be gone or in this hand, or a later seat could
      // still drop her on the trick.
      const bool queenAccounted = !qb || InCompletedTricks(kQueenOfSpades) || HoldsCard(hand, kQueenOfSpades);
      if (n < 8 && queenAccounted && suit != kHearts)
        choose(HighestCandidate([](Card c) { return !IsHighDiamondOrQueen(c); }), 30);
    }
    // Ducks as high as it can: under the nine of clubs, a seat with the four, seven and jack sheds
    // the seven.
    if (choice < 0 && jp) choose(HighestCandidate([=](Card c) { return c < W && c < kJackOfDiamonds; }), 31);
    if (choice < 0 && !jp) choose(HighestCandidate([=](Card c) { return c < W; }), 32);
    if (choice < 0 && jp)
      choose(LowestCandidate([](Card c) { return c != kJackOfDiamonds && c != kQueenOfSpades; }), 33);
    if (choice < 0) choose(LowestCandidate(), 34);
    return choice;
  }

  if (haveSuit) {
    SetThought(35, seat);
    if (highSpadeOnTable && qb) choose(CandidateSlot(kQueenOfSpades), 36);
    if (choice < 0 && jackOnTable && jp && !queenOnTable)
      choose(HighestCandidate([=](Card c) { return c > W && c != kQueenOfSpades; }), 28);
    // Sums what the trick would cost: 13 for the queen, 1 for each heart, 10 off for the jack.
    int p = 0;
    for (int s = 1; s <= 4; ++s) {
      const Card c = TableCard(s);
      if (c == kQueenOfSpades && qb) p += 13;
      if (IsHeartCard(c)) p += 1;
      if (c == kJackOfDiamonds && jp) p -= 10;
    }
    // The seat's own jack would win here, so its ten points come off too.
    if (suit == kDiamonds && IsCandidate(kJackOfDiamonds) && jp && W < kJackOfDiamonds) p -= 10;
    // With risk 3 and two hearts on the table, p is 2: not above 2 for skills 2 and 3, but above 1
    // for skill 4, which ducks. Skill 1 sees no danger at any count.
    const bool danger = ((gAiSkill == 2 || gAiSkill == 3) && p > risk - 1) || (gAiSkill == 4 && p > risk - 2);
    // The queen on a high spade and a grab for the jack keep their own reasons.
    if (choice >= 0) return choice;
    if (!danger) {
      SetThought(37, seat);
      if (choice < 0 && jp && W < kJackOfDiamonds) choose(CandidateSlot(kJackOfDiamonds), 38);
      // While the jack is unseen, the higher diamonds are kept back, since they can still capture
      // it.
      if (choice < 0 && jp && !jackSeen)
        choose(HighestCandidate([](Card c) { return c < kJackOfDiamonds && c != kQueenOfSpades; }), 39);
      if (choice < 0 && qb) choose(HighestCandidate([](Card c) { return c != kQueenOfSpades; }), 40);
      if (choice < 0) choose(HighestCandidate(), 41);
    } else {
      SetThought(42, seat);
      if (choice < 0)
        choose(HighestCandidate([=](Card c) { return c < W && !(jp && c == kJackOfDiamonds); }), jp ? 43 : 44);
      if (choice < 0 && qb)
        choose(HighestCandidate([](Card c) { return c < kJackOfDiamonds && c != kQueenOfSpades; }), 45);
      // Nothing fits under the table's best card, so the trick may be the seat's anyway and its
      // highest card goes with it.
      if (choice < 0) choose(HighestCandidate(), 47);
    }
    return choice;
  }

  SetThought(48, seat);
  // Void in the suit, the seat cannot win, so it throws off its burdens: the queen first, then
  // spades that could be forced to take her, then the higher hearts.
  if (trick > 0) choose(CandidateSlot(kQueenOfSpades), 49);
  if (S < 3) {
    if (choice < 0 && !queenSeen) choose(CandidateSlot(CardOf(kSpades, kAce)), 51);
    if (choice < 0 && !queenSeen) choose(CandidateSlot(CardOf(kSpades, kKing)), 52);
  }
  if (choice < 0 && trick > 0) choose(HighestOfSuit(kHearts, kSix, kAce), 53);
  if (choice < 0) choose(HighestOfSuit(kClubs, kThree, kAce), 55);
  if (choice < 0) {
    if (jp) {
      // Under the jack rule, small diamonds go only while seat 1's card is not beaten by a
      // computer seat; otherwise the later steps decide.
      if (IsHumanCardWinning()) choose(HighestOfSuit(kDiamonds, kTwo, kTen), 56);
    } else {
      choose(HighestOfSuit(kDiamonds, kTwo, kAce), 58);
    }
  }
  if (choice < 0) choose(HighestOfSuit(kSpades, kTwo, kJack), 59);
  // What remains is mostly low cards, and the jack is given away only when it is the sole
  // candidate.
  if (choice < 0 && jp) choose(LowestCandidate([](Card c) { return c != kJackOfDiamonds; }), 61);
  if (choice < 0) choose(LowestCandidate(), 62);
  return choice;
}
