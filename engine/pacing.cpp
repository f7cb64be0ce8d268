/*
 * Draws the computer's think delay in ticks from the delay level and the shared random sequence.
 */
#include "pacing.h"

#include "gamestate.h"
#include "random.h"
#include "ticks.h"

int16_t DrawThinkDelay(int16_t gameDelay) {
  if (gameDelay == 0) {
    // The draw keeps the random sequence the same at every level.
    RandomRange(kThinkDelayLevel0Draw.low, kThinkDelayLevel0Draw.high);
    return kThinkDelayLevel0;
  }
  // Levels outside 0-4 must not index the table; they get level 0's delay without a draw.
  if (gameDelay < 0 || gameDelay > 4) return kThinkDelayLevel0;
  const ThinkDelayStep& level = kThinkDelaySteps[gameDelay];
  return int16_t(RandomRange(0, level.spread) * level.step + kThinkDelayBase);
}

int16_t Pacing::RandomThinkDelay() { return DrawThinkDelay(gGameDelay); }

reviva::Seam<Pacing>& PacingSeam() {
  static reviva::Seam<Pacing> seam;
  return seam;
}
