#pragma once
// The rules of play: which card seat to play may play, who wins a trick, who leads first, and
// when hearts are broken. They read the rules in force (gRules) and the game state.
#include <cstdint>

#include "cards.h"

// May gSeatToPlay play hand[slot] now? An empty slot never; when the rules allow no card of
// the hand at all, every card of it is allowed, so the game cannot stall.
bool IsLegalPlay(const Hand hand, int16_t slot);
// Why gSeatToPlay may not play hand[slot] now, as the status line tells him; nullptr when he
// may (or the slot holds no card).
const char* IllegalPlayReason(const Hand hand, int16_t slot);
// The first lead's rule, as the turn prompt and a refused card both say it.
constexpr const char* kLeadTwoOfClubsText = " You must lead the two of clubs.";
constexpr const char* kLeadAClubText = " You must lead a club.";
// The rules alone, without the fallback (what the fallback tests against).
bool IsLegalPlayByRules(const Hand hand, int16_t slot);
// At least one card of the hand is allowed by the rules alone.
bool HasLegalPlayByRules(const Hand hand);

// The highest card of the led suit; a leader outside 1-4 wins nothing and is returned as it is.
Seat TrickWinner(const Trick trick, Seat leader);

// With twoClubsLeads the holder of the two of clubs (gFirstLeader when nobody holds it),
// otherwise gFirstLeader.
Seat GetFirstLeader();

// The hearts-broken rule for a card seat has just played: a heart, or the queen of spades
// under queenIsHeart, breaks hearts and records the trick and the seat.
void ApplyRevivaBroken(Seat seat, Card card);
