#pragma once
// Scoring: the award of a trick, the score of a hand with the no-tricks rule and shooting the
// moon, the end of a game with its winner, the solo statistics and the network rating.
#include <cstdint>
#include <string>
#include <vector>

#include "cards.h"

namespace reviva {

// The hand points a trick gives its winner under the rules in force: 1 for each heart, 13 for the
// queen of spades with queenBonus, -10 for the jack of diamonds with jackPenalty.
int16_t TrickPoints(const Trick trick);
// Of those, the points for hearts and the queen: what a shooter gives back.
int16_t TrickMoonPoints(const Trick trick);
// A heart or the queen (whatever queenBonus says) is in the trick: whoever does not take it can no
// longer shoot the moon.
bool TrickHoldsPoints(const Trick trick);

}  // namespace reviva

// The winner takes the current trick.
void AwardTrick(Seat winner);
// After the thirteenth trick: finds a shooter, then scores the hand or asks for his choice.
void ScoreHand();
// choice 1: everybody else + 26; 0: the shooter takes - 26.
void ApplyShootTheMoon(Seat shooter, uint8_t choice);
// Winner, statistics, rating, reports, then the game-over show.
void EndGame();
// The lowest total wins; a tie for it is a win for seat 1 only when he is in it, and no single
// winner otherwise (-1).
int16_t FindGameWinner(const int16_t totals[5]);
// Every seat with the lowest total.
std::vector<Seat> LowestTotalSeats(const int16_t totals[5]);

// The local player's rating after a network game against the other players' ratings (0 counts
// as 1600). With nobody else rated the rating stays.
int32_t ComputeNewRating(int32_t mine, const std::vector<int32_t>& others, bool won);
void UpdateRating(bool won);

// "Won %d, Lost %d (%3.1f%%)".
std::string SoloResultLine();
// The text of the Statistics dialog.
std::string SoloStatsText();
// Game menu "Solo Stats...": the dialog, and its Reset.
void ShowSoloStats();
