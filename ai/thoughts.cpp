#include "thoughts.h"

#include <algorithm>
#include <random>

#include "aistate.h"
#include "computerplayer.h"
#include "gamestate.h"
#include "phrases.h"
#include "random.h"

uint8_t gThoughtSet[5] = {};
int16_t gThoughtReason[5] = {};
std::string gThoughtText;

namespace {

reviva::StringLookup& PhraseStrings() {
  static reviva::StringLookup strings;
  return strings;
}

// A thought draws from its own generator, so the game's sequence is never touched.
std::minstd_rand& ThoughtGenerator() {
  static std::minstd_rand generator(20250101u);
  return generator;
}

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

void LookUp(int32_t table, int32_t key) {
  // A key no table holds shows nothing rather than another seat's earlier phrase.
  gThoughtText.clear();
  GetIndexedPhrase(gThoughtText, table, key, PhraseStrings());
  if (gThoughtText.size() > 255) gThoughtText.resize(255);
}

}  // namespace

void SetThought(uint16_t reason, int32_t seat) {
  if (seat < 2 || seat > 4) return;
  gThoughtReason[seat] = static_cast<int16_t>(reason);
  gThoughtSet[seat] = 1;
}

void ResetThoughts() {
  for (int seat = 2; seat <= 4; ++seat) gThoughtSet[seat] = 0;
}

void ResetThoughtRecords() {
  std::fill(std::begin(gThoughtSet), std::end(gThoughtSet), uint8_t{0});
  std::fill(std::begin(gThoughtReason), std::end(gThoughtReason), int16_t{0});
}

void SetThoughtPhrases(reviva::StringLookup strings) { PhraseStrings() = std::move(strings); }

const char* ThoughtForSeat(int32_t seat) {
  if (seat < 2 || seat > 4) return nullptr;
  ThoughtScope scope;
  if (static_cast<int8_t>(gGameState) < static_cast<int8_t>(kStateTrickPlay) && !gThoughtSet[seat]) {
    const int32_t first = 3 * (seat - 2) + 1;
    LookUp(kRemarkTable, RandomRange(first, first + 2));
    return gThoughtText.c_str();
  }
  if (!gThoughtSet[seat]) ComputerPlaySeat(static_cast<Seat>(seat));
  LookUp(kReasonTable, gThoughtReason[seat]);
  return gThoughtText.c_str();
}
