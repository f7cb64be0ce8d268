#pragma once
// Readiness and ratings at a network table. Every player, computers included, must be ready
// before the host deals; humans say so by clicking the waiting table and, after each hand, by
// themselves. Ratings go round at the end of a game.
#include <cstdint>

#include "nsptypes.h"

// PlayerReady to everybody, and handled here at once.
void SendPlayerReady();
// The same at the end of a hand.
void SendPlayerReady2();
void HandlePlayerReadyMessage(NSpPlayerID id);
// Four players, every one ready.
bool AllNetPlayersReady();

void SendRatingPoints(int32_t rating);
void HandleRatingPointsMessage(NSpPlayerID sender, int32_t rating);
