#include "telepathy.h"

#include <random>

#include "aistate.h"
#include "computerplayer.h"
#include "gamestate.h"
#include "random.h"
#include "resetfortests.h"
#include "thoughts.h"

namespace {

// A thought draws from its own generator, so the game's sequence is never touched.
constexpr uint32_t kThoughtSeed = 20250101u;

std::minstd_rand& ThoughtGenerator() {
  static std::minstd_rand generator(kThoughtSeed);
  return generator;
}

const reviva::RegisterResetForTests kReset([] { ThoughtGenerator().seed(kThoughtSeed); });

// Everything a thought could disturb, put back when it ends.
class ThoughtScope {
 public:
  ThoughtScope() : state_(AiStateSnapshot::Take()), source_(reviva::GetRandomSource()) {
    reviva::SetRandomSource([] { return static_cast<int32_t>(ThoughtGenerator()()); });
  }
  ~ThoughtScope() {
    reviva::SetRandomSource(source_);
    state_.Restore();
  }
  ThoughtScope(const ThoughtScope&) = delete;
  ThoughtScope& operator=(const ThoughtScope&) = delete;

 private:
  AiStateSnapshot state_;
  reviva::RandomSource source_;
};

}  // namespace

const char* ThoughtForSeat(int32_t seat) {
  if (seat < 2 || seat > 4) return nullptr;
  ThoughtScope scope;
  if (static_cast<int8_t>(gGameState) < static_cast<int8_t>(kStateTrickPlay) && !gThoughtSet[seat]) {
    const int32_t first = 3 * (seat - 2) + 1;
    LookUpThoughtPhrase(kRemarkTable, RandomRange(first, first + 2));
    return gThoughtText.c_str();
  }
  if (!gThoughtSet[seat]) ComputerPlaySeat(static_cast<Seat>(seat));
  LookUpThoughtPhrase(kReasonTable, gThoughtReason[seat]);
  return gThoughtText.c_str();
}
