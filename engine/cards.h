#pragma once
// The card model every part of the game shares: cards, seats, hands, tricks, pass sets and the
// deck, as plain byte arrays, with the small library of functions that works on them.
#include <cstdint>

// A card byte: 0-51, or 255 for "no card". Suit = card / 13 (spades, hearts, clubs, diamonds),
// rank = card % 13 (the two to the ace).
using Card = uint8_t;
// A seat: 1 the local player (bottom), 2 left, 3 across, 4 right.
using Seat = uint8_t;

constexpr int kSpades = 0;
constexpr int kHearts = 1;
constexpr int kClubs = 2;
constexpr int kDiamonds = 3;

// Ranks within a suit.
constexpr int kTwo = 0;
constexpr int kThree = 1;
constexpr int kFour = 2;
constexpr int kFive = 3;
constexpr int kSix = 4;
constexpr int kSeven = 5;
constexpr int kEight = 6;
constexpr int kNine = 7;
constexpr int kTen = 8;
constexpr int kJack = 9;
constexpr int kQueen = 10;
constexpr int kKing = 11;
constexpr int kAce = 12;

constexpr Card CardOf(int suit, int rank) { return Card(13 * suit + rank); }

constexpr Card kNoCard = 255;
constexpr Card kQueenOfSpades = CardOf(kSpades, kQueen);
constexpr Card kTwoOfClubs = CardOf(kClubs, kTwo);
constexpr Card kJackOfDiamonds = CardOf(kDiamonds, kJack);

constexpr int kHandSlots = 13;
constexpr int kPassSetSize = 4;
constexpr int kDeckSize = 52;

// One card per slot, 255 empty; played cards leave 255, slots never move.
using Hand = uint8_t[kHandSlots];
// Byte 0 unused; bytes 1-4 the card of seat 1-4, 255 not yet played.
using Trick = uint8_t[5];
// Three cards used, the fourth stays 255.
using PassSet = uint8_t[kPassSetSize];
using Deck = uint8_t[kDeckSize];

// Card and seat functions.
bool IsValidCard(Card card);  // -1 <= (int8_t)card < 52, so 255 is valid
bool IsSpade(Card card);
bool IsHeart(Card card);
bool IsClub(Card card);
bool IsDiamond(Card card);
int8_t CardSuit(Card card);    // -1 for 255 and invalid bytes
int8_t CardRank(Card card);    // -1 for 255 and invalid bytes
Seat NextSeat(Seat seat);      // 1 after 4; a seat outside 1-4 gives 1
Seat PreviousSeat(Seat seat);  // 4 before 1; a seat outside 1-4 gives 4
Seat AcrossSeat(Seat seat);    // 1-3, 2-4; a seat outside 1-4 gives 0

// Hand functions: an invalid (or missing) hand does nothing and answers 0.
bool IsValidHand(const Hand hand);
void ClearHand(Hand hand);
bool CopyHand(const Hand source, Hand destination);
int16_t CountCards(const Hand hand);
int16_t CountSuit(const Hand hand, int suit);
bool HandHasCard(const Hand hand, Card card);
// First slot holding the card; 13 when absent; 0 when the hand or the card byte is invalid.
// Callers check hand[slot] == card before using the slot.
int16_t FindCardSlot(const Hand hand, Card card);
// Ascending as signed bytes: empty slots first, then spades, hearts, clubs, diamonds.
bool SortHand(Hand hand);

// Trick functions (no validity test). A seat outside 1-4 has no card.
void ClearTrick(Trick trick);
void CopyTrick(const Trick source, Trick destination);
Card TrickCard(const Trick trick, Seat seat);
int16_t CountTrickCards(const Trick trick);
int16_t CountTrickCardsOfSuit(const Trick trick, int suit);
bool IsTrickComplete(const Trick trick);
bool TrickHasCard(const Trick trick, Card card);

// Pass-set functions.
void ClearPassSet(PassSet set);
void CopyPassSet(const PassSet source, PassSet destination);
int16_t CountPassSetCards(const PassSet set);
// The set's entries go into the hand's empty slots in slot order (at most the four entries),
// then the hand is sorted.
bool AddPassedCards(Hand hand, const PassSet set);
// Every slot holding one of the set's cards becomes empty; the hand is not sorted.
bool RemovePassedCards(Hand hand, const PassSet set);

// Deck functions.
void ClearDeck(Deck deck);
bool IsValidDeck(const Deck deck);
// 52 cards in order, then 1000 random swaps of two different places.
bool ShuffleDeck(Deck deck);
// Seat s takes deck[4i + s - 1] into slot i; each hand is then sorted.
bool DealHands(const Deck deck, Hand seat1, Hand seat2, Hand seat3, Hand seat4);
