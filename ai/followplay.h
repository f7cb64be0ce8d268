#pragma once
// The card of a seat that does not lead: with the suit led and not last, with it and last
// (weighing the points on the table against its risk), or void in it.
#include <cstdint>

#include "cards.h"

int16_t FollowPlay(const Hand hand, int seat);
// Seat 1 has not played, or its card is off suit, or no computer seat has beaten it.
bool IsHumanCardWinning();
