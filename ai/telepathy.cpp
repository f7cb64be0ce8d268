#include "telepathy.h"

#include <random>

#include "aistate.h"
#include "computerplayer.h"
#include "gamestate.h"
#include "random.h"
#include "resetfortests.h"
#include "thoughts.h"

namespace {

// A thought draws from its own generator, so the game's sequence is never touched. It is seeded
// at its first draw from the run's seed, mixed so that it never walks the game's own sequence:
// every start makes other remarks.
constexpr uint32_t kThoughtSalt = 20250101u;

struct ThoughtDraws {
  std::minstd_rand generator;
  bool seeded = false;
};

ThoughtDraws& Thoughts() {
  static ThoughtDraws draws;
  return draws;
}

uint32_t DrawThought() {
  ThoughtDraws& draws = Thoughts();
  if (!draws.seeded) {
    const uint32_t seed = reviva::RunSeed() * 2654435761u + kThoughtSalt;
    draws.generator.seed(seed == 0 ? 1u : seed);
    draws.seeded = true;
  }
  return static_cast<uint32_t>(draws.generator());
}

const reviva::RegisterResetForTests kReset([] { Thoughts().seeded = false; });

// Everything a thought could disturb, put back when it ends.
class ThoughtScope {
 public:
  ThoughtScope() : state_(AiStateSnapshot::Take()), source_(reviva::GetRandomSource()) {
    reviva::SetRandomSource([] { return static_cast<int32_t>(DrawThought()); });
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
