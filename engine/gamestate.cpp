#include "gamestate.h"

#include "resetfortests.h"

// Constant-initialised, so every global holds its start value before any code runs.
constinit EngineGlobals gEngineGlobals;

void ResetGameState() { gEngineGlobals = EngineGlobals(); }

namespace {

const reviva::RegisterResetForTests kReset(ResetGameState);

}  // namespace
