/*
 * Handles cards, hands, tricks, pass sets and the deck as plain byte arrays in which 255 marks an
 * empty place. Functions that read a hand first check every slot and refuse the whole hand if one
 * byte is out of range, while the trick functions index directly. ShuffleDeck fills the array that
 * DealHands spreads over four hands; RemovePassedCards opens slots that AddPassedCards can then
 * fill and sort.
 */
#include "cards.h"

#include "random.h"

bool IsValidCard(Card card) {
  // The signed view turns 255 into -1 and 128 to 254 into values below -1, so one range test
  // accepts the empty marker and rejects the other bytes above 51.
  const int8_t value = int8_t(card);
  return value >= -1 && value < kDeckSize;
}

bool IsSpade(Card card) { return card <= 12; }
bool IsHeart(Card card) { return card >= 13 && card <= 25; }
bool IsClub(Card card) { return card >= 26 && card <= 38; }
bool IsDiamond(Card card) { return card >= 39 && card <= 51; }

// Card 37 gives suit 2 here and rank 11 below, the king of clubs. Without the bound, 255 would
// give suit 19.
int8_t CardSuit(Card card) { return card < kDeckSize ? int8_t(card / 13) : int8_t(-1); }

int8_t CardRank(Card card) { return card < kDeckSize ? int8_t(card % 13) : int8_t(-1); }

Seat NextSeat(Seat seat) { return (seat >= 1 && seat <= 3) ? Seat(seat + 1) : Seat(1); }

Seat PreviousSeat(Seat seat) { return (seat >= 2 && seat <= 4) ? Seat(seat - 1) : Seat(4); }

Seat AcrossSeat(Seat seat) {
  switch (seat) {
    case 1:
      return 3;
    case 2:
      return 4;
    case 3:
      return 1;
    case 4:
      return 2;
    default:
      return 0;
  }
}

bool IsValidHand(const Hand hand) {
  if (hand == nullptr) return false;
  for (int slot = 0; slot < kHandSlots; ++slot) {
    if (!IsValidCard(hand[slot])) return false;
  }
  return true;
}

void ClearHand(Hand hand) {
  if (hand == nullptr) return;
  for (int slot = 0; slot < kHandSlots; ++slot) hand[slot] = kNoCard;
}

bool CopyHand(const Hand source, Hand destination) {
  // Both tests come before the first write, so on false the destination keeps its old cards.
  if (!IsValidHand(source) || destination == nullptr) return false;
  for (int slot = 0; slot < kHandSlots; ++slot) destination[slot] = source[slot];
  return true;
}

int16_t CountCards(const Hand hand) {
  if (!IsValidHand(hand)) return 0;
  int16_t count = 0;
  for (int slot = 0; slot < kHandSlots; ++slot) count += hand[slot] != kNoCard;
  return count;
}

int16_t CountSuit(const Hand hand, int suit) {
  if (!IsValidHand(hand)) return 0;
  int16_t count = 0;
  for (int slot = 0; slot < kHandSlots; ++slot) {
    if (hand[slot] != kNoCard && CardSuit(hand[slot]) == suit) ++count;
  }
  return count;
}

bool HandHasCard(const Hand hand, Card card) {
  // The empty marker is refused, so an empty slot never counts as a held card. FindCardSlot does
  // accept it and then finds the first empty slot.
  if (!IsValidHand(hand) || card >= kDeckSize) return false;
  for (int slot = 0; slot < kHandSlots; ++slot) {
    if (hand[slot] == card) return true;
  }
  return false;
}

int16_t FindCardSlot(const Hand hand, Card card) {
  if (!IsValidHand(hand) || !IsValidCard(card)) return 0;
  for (int16_t slot = 0; slot < kHandSlots; ++slot) {
    if (hand[slot] == card) return slot;
  }
  return kHandSlots;
}

bool SortHand(Hand hand) {
  if (!IsValidHand(hand)) return false;
  bool swapped = true;
  while (swapped) {
    swapped = false;
    for (int slot = 0; slot < kHandSlots - 1; ++slot) {
      // The test is strict because a hand may hold several empty slots: swapping equal bytes would
      // set swapped on every pass and the loop would never end.
      if (int8_t(hand[slot]) > int8_t(hand[slot + 1])) {
        const uint8_t keep = hand[slot];
        hand[slot] = hand[slot + 1];
        hand[slot + 1] = keep;
        swapped = true;
      }
    }
  }
  return true;
}

void ClearTrick(Trick trick) {
  for (int place = 0; place < 5; ++place) trick[place] = kNoCard;
}

void CopyTrick(const Trick source, Trick destination) {
  for (int place = 0; place < 5; ++place) destination[place] = source[place];
}

Card TrickCard(const Trick trick, Seat seat) { return (seat >= 1 && seat <= 4) ? trick[seat] : kNoCard; }

int16_t CountTrickCards(const Trick trick) {
  int16_t count = 0;
  // Starts at 1 because byte 0 belongs to no seat, although clearing and copying a trick include
  // it.
  for (Seat seat = 1; seat <= 4; ++seat) count += trick[seat] != kNoCard;
  return count;
}

int16_t CountTrickCardsOfSuit(const Trick trick, int suit) {
  int16_t count = 0;
  for (Seat seat = 1; seat <= 4; ++seat) {
    if (trick[seat] != kNoCard && CardSuit(trick[seat]) == suit) ++count;
  }
  return count;
}

bool IsTrickComplete(const Trick trick) { return CountTrickCards(trick) == 4; }

bool TrickHasCard(const Trick trick, Card card) {
  // Without this test, 255 would match a seat that has yet to play.
  if (card == kNoCard) return false;
  for (Seat seat = 1; seat <= 4; ++seat) {
    if (trick[seat] == card) return true;
  }
  return false;
}

void ClearPassSet(PassSet set) {
  for (int entry = 0; entry < kPassSetSize; ++entry) set[entry] = kNoCard;
}

void CopyPassSet(const PassSet source, PassSet destination) {
  for (int entry = 0; entry < kPassSetSize; ++entry) destination[entry] = source[entry];
}

int16_t CountPassSetCards(const PassSet set) {
  int16_t count = 0;
  for (int entry = 0; entry < kPassSetSize; ++entry) count += set[entry] != kNoCard;
  return count;
}

bool AddPassedCards(Hand hand, const PassSet set) {
  if (!IsValidHand(hand) || set == nullptr) return false;
  int entry = 0;
  // A hand with more empty slots than the set has entries keeps the rest empty.
  for (int slot = 0; slot < kHandSlots && entry < kPassSetSize; ++slot) {
    // Entries are taken in order, empty ones included: 5, 20, 33, 255 put into four empty slots
    // leaves the last of them empty. Entries beyond the number of empty slots are not placed.
    if (hand[slot] == kNoCard) hand[slot] = set[entry++];
  }
  return SortHand(hand);
}

bool RemovePassedCards(Hand hand, const PassSet set) {
  if (!IsValidHand(hand) || set == nullptr) return false;
  for (int entry = 0; entry < kPassSetSize; ++entry) {
    if (set[entry] == kNoCard) continue;
    for (int slot = 0; slot < kHandSlots; ++slot) {
      // A passed card that the hand does not hold changes nothing, and the result is still true.
      if (hand[slot] == set[entry]) hand[slot] = kNoCard;
    }
  }
  return true;
}

void ClearDeck(Deck deck) {
  for (int place = 0; place < kDeckSize; ++place) deck[place] = kNoCard;
}

bool IsValidDeck(const Deck deck) {
  for (int place = 0; place < kDeckSize; ++place) {
    if (!IsValidCard(deck[place])) return false;
  }
  return true;
}

bool ShuffleDeck(Deck deck) {
  // Starting from each card once and then only exchanging places keeps the deck complete, whatever
  // is drawn.
  for (int place = 0; place < kDeckSize; ++place) deck[place] = uint8_t(place);
  for (int swap = 0; swap < 1000; ++swap) {
    const int32_t a = RandomRange(0, 51);
    int32_t b = RandomRange(0, 51);
    while (b == a) b = RandomRange(0, 51);
    const uint8_t keep = deck[a];
    deck[a] = deck[b];
    deck[b] = keep;
  }
  return IsValidDeck(deck);
}

bool DealHands(const Deck deck, Hand seat1, Hand seat2, Hand seat3, Hand seat4) {
  // All four pointers are checked before any card is written, so a missing hand leaves the others
  // untouched.
  uint8_t* hands[4] = {seat1, seat2, seat3, seat4};
  for (uint8_t* hand : hands) {
    if (hand == nullptr) return false;
  }
  for (int slot = 0; slot < kHandSlots; ++slot) {
    // Cards go round the table one at a time: slot 2 of seat 4, index 3 here, takes deck[11].
    for (int seat = 0; seat < 4; ++seat) hands[seat][slot] = deck[4 * slot + seat];
  }
  for (uint8_t* hand : hands) SortHand(hand);
  return true;
}
