/*
 * Puts the computer players' globals back to their start values and registers that reset for
 * tests.
 */
#include "aistate.h"

#include "resetfortests.h"

constinit AiGlobals gAiGlobals;

void ResetAiState() { gAiGlobals = AiGlobals(); }

namespace {

const reviva::RegisterResetForTests kReset(ResetAiState);

}  // namespace
