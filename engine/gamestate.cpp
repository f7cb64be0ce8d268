#include "gamestate.h"

#include "resetfortests.h"

// Constant-initialised, so every global holds its start value before any code runs.
constinit EngineGlobals gEngineGlobals;

void ResetGameState() { gEngineGlobals = EngineGlobals(); }

Seat GetSeatToPlay() { return gSeatToPlay; }
Seat GetTrickLeader() { return gTrickLeader; }
bool IsPastFirstTrick() { return gTrickNumber > 0; }

namespace {

const reviva::RegisterResetForTests kReset(ResetGameState);

}  // namespace
