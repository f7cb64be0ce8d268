#pragma once
// The game's own delays: two deadline slots, a blocking wait and the computer's think delay.
// The base class never waits (every deadline has passed) but still draws the think delay, so a
// headless game takes the same random numbers as one on screen.
#include <cstdint>

#include "seam.h"

class Pacing {
 public:
  virtual ~Pacing() = default;

  // Arms the slot (0 or 1) with now + ticks when it is not armed; true (and disarmed) once the
  // deadline has come.
  virtual bool TimerElapsed(int16_t /*slot*/, int32_t /*ticks*/) { return true; }
  virtual void ResetTimer(int16_t /*slot*/) {}
  virtual void ResetTimers() {}
  // Blocks for the ticks.
  virtual void WaitTicks(int32_t /*ticks*/) {}
  // Ticks by gGameDelay: level 0 is 4 (one draw still taken), else a random spread above 6.
  virtual int16_t RandomThinkDelay();
};

reviva::Seam<Pacing>& PacingSeam();
inline Pacing& GetPacing() { return PacingSeam().Get(); }

// The think delay's draws by delay level, shared by every pacing.
int16_t DrawThinkDelay(int16_t gameDelay);
