#pragma once
// The 1/60-second tick clock that every delay, pace and time-out of the game counts in.
#include <cstdint>
#include <functional>

namespace reviva {

// Milliseconds since an arbitrary start, from a monotonic clock.
using MillisecondClock = std::function<uint64_t()>;

// Replaces the clock (tests script time); an empty clock restores the monotonic one.
void SetMillisecondClock(MillisecondClock clock);
uint64_t Milliseconds();

}  // namespace reviva

// Ticks of 1/60 s: milliseconds * 60 / 1000, worked out in 64 bits so it never wraps early.
uint32_t TickCount();
