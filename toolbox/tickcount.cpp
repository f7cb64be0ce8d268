/*
 * Supplies the time in milliseconds, from an installed clock or else the steady one, and derives
 * the ticks from it.
 */
#include "tickcount.h"

#include <chrono>

#include "resetfortests.h"

namespace reviva {
namespace {

// A static inside the function is built at first use, so start-up code in other modules can
// already call it.
MillisecondClock& Clock() {
  static MillisecondClock clock;
  return clock;
}

const RegisterResetForTests kReset([] { Clock() = {}; });

}  // namespace

void SetMillisecondClock(MillisecondClock clock) { Clock() = std::move(clock); }

uint64_t Milliseconds() {
  if (Clock()) return Clock()();
  using namespace std::chrono;
  return static_cast<uint64_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

}  // namespace reviva

// 50 ms make 3 ticks.
uint32_t TickCount() { return static_cast<uint32_t>(reviva::Milliseconds() * 60 / 1000); }
