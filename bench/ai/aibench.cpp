// Plays fixed-seed hands with one computer seat at the skill and style under test (rotated
// over seats 2 to 4, the other two at "Average"/"Average", seat 1 the expert that the tutor
// uses) and prints that seat's points per hand. Every hand runs through the game's own flow
// (StepGame), seat 1 by the scripted player, and is a game of its own: totals start at 0, so no
// seat ever trails by the 40 points that switch a lower skill to the expert tactics, and hand h
// passes as the h-th hand of a game would. The pacing takes no think delays: at the table they
// draw from the game's random sequence, and here every draw belongs to a decision, so the figures
// stay comparable from one change of the players to the next. Seat 1 answers its own moon as
// the computer seats do, taking -26.
//
//   bench-ai [--hands N] [--seed S]
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "computerplayersrelay.h"
#include "gameflow.h"
#include "gamestate.h"
#include "installcomputerplayers.h"
#include "pacing.h"
#include "playrules.h"
#include "random.h"
#include "scriptedseatone.h"
#include "trickplay.h"

namespace {

constexpr const char* kSkillNames[5] = {"", "Stupid!", "Beginner", "Average", "Expert"};
constexpr const char* kStyleNames[4] = {"", "Conservative", "Average", "Aggressive"};

struct Tally {
  long hands = 0;
  double sum = 0, sumSquares = 0;
  long moonsTried = 0, moonsMade = 0, queens = 0, jacks = 0, badDecisions = 0;
  std::vector<int> points;

  void Add(int p) {
    ++hands;
    sum += p;
    sumSquares += double(p) * p;
    points.push_back(p);
  }
  double Mean() const { return hands ? sum / hands : 0; }
  double StandardError() const {
    if (hands < 2) return 0;
    const double mean = Mean();
    const double variance = (sumSquares - hands * mean * mean) / (hands - 1);
    return std::sqrt(variance / hands);
  }
};

// The players under test, counting every answer that names no card the seat could play.
class CountingPlayers : public reviva::ComputerPlayersRelay {
 public:
  using ComputerPlayersRelay::ComputerPlayersRelay;
  int16_t PlaySeat(Seat seat) override {
    const int16_t slot = ComputerPlayersRelay::PlaySeat(seat);
    const bool usable = slot >= 0 && slot < kHandSlots && gHands[seat][slot] != kNoCard &&
                        (seat != 1 || IsLegalPlay(gHands[seat], slot));
    if (!usable) ++badDecisions;
    return slot;
  }
  long badDecisions = 0;
};

class NoThinkDelays : public Pacing {
 public:
  int16_t RandomThinkDelay() override { return 0; }
};

// One hand; answers the test seat's points and adds its counts to the tally.
int PlayHand(uint32_t seed, uint8_t direction, Seat testSeat, Tally& tally, CountingPlayers& players) {
  const long badBefore = players.badDecisions;
  reviva::SeedRandomWith(seed);
  NewSoloGame();
  gPassDirection = direction;  // read when the deal's animation has ended
  GetComputerPlayers().SetAiStyle(gOpponents);
  reviva::ScriptedSeatOne seatOne('T');
  for (int step = 0; !(gGameState == kStateTrickPlay && gMain.PlayStep == kPlayEndHand); ++step) {
    if (step > 100000) {
      std::fprintf(stderr, "bench-ai: hand %u stalled in state %d step %d\n", seed, int(gGameState),
                   int(gMain.PlayStep));
      std::exit(2);
    }
    StepGame(seatOne.Next());
  }
  tally.moonsTried += gMoonAttempts[testSeat];
  tally.moonsMade += gShootCount[testSeat];
  tally.queens += gQueenCount[testSeat];
  tally.jacks += gJackCount[testSeat];
  tally.badDecisions += players.badDecisions - badBefore;
  return gHandPoints[testSeat];
}

Tally RunConfiguration(int skill, int style, long hands, uint32_t baseSeed, CountingPlayers& players) {
  Tally tally;
  for (long h = 0; h < hands; ++h) {
    const Seat testSeat = Seat(2 + h % 3);
    gOpponents = OpponentSettings{};
    for (Seat seat = 2; seat <= 4; ++seat) {
      gOpponents.skill[seat] = seat == testSeat ? uint8_t(skill) : 3;
      gOpponents.style[seat] = seat == testSeat ? uint8_t(style) : 2;
    }
    const uint8_t direction = uint8_t(h % 4);
    tally.Add(PlayHand(baseSeed + uint32_t(h), direction, testSeat, tally, players));
  }
  return tally;
}

}  // namespace

int main(int argc, char** argv) {
  long hands = 20000;
  uint32_t seed = 1;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (!std::strcmp(argv[i], "--hands")) hands = std::atol(argv[i + 1]);
    if (!std::strcmp(argv[i], "--seed")) seed = uint32_t(std::strtoul(argv[i + 1], nullptr, 10));
  }
  if (hands < 1) hands = 1;

  InstallComputerPlayers();
  CountingPlayers players(GetComputerPlayers());
  NoThinkDelays pacing;
  reviva::ScriptedTable table;
  const reviva::ScopedInstall playersInstalled(ComputerPlayersSeam(), players);
  const reviva::ScopedInstall pacingInstalled(PacingSeam(), pacing);
  const reviva::ScopedInstall tableInstalled(TableViewSeam(), table);

  std::printf("reviva computer players: %ld hands per row, seeds %u..%u, default rules\n", hands, seed,
              seed + uint32_t(hands) - 1);
  std::printf("the seat under test rotates over seats 2-4; the others Average/Average; seat 1 Expert\n\n");
  std::printf("%-9s %-13s %8s %7s %8s %8s %8s %8s %5s\n", "skill", "style", "pts/hand", "s.e.", "moons", "made",
              "queens", "jacks", "bad");

  Tally results[5][4];
  long totalHands = 0;
  const auto start = std::chrono::steady_clock::now();
  for (int skill = 1; skill <= 4; ++skill) {
    for (int style = 1; style <= 3; ++style) {
      const Tally t = RunConfiguration(skill, style, hands, seed, players);
      totalHands += t.hands;
      std::printf("%-9s %-13s %8.3f %7.3f %8ld %8ld %8ld %8ld %5ld\n", kSkillNames[skill], kStyleNames[style], t.Mean(),
                  t.StandardError(), t.moonsTried, t.moonsMade, t.queens, t.jacks, t.badDecisions);
      results[skill][style] = t;
    }
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  std::printf("\nExpert against \"Stupid!\" on the same seeds (paired by hand):\n");
  bool allBetter = true;
  for (int style = 1; style <= 3; ++style) {
    const Tally& expert = results[4][style];
    const Tally& stupid = results[1][style];
    Tally diff;
    for (size_t i = 0; i < expert.points.size(); ++i) diff.Add(expert.points[i] - stupid.points[i]);
    const double unpaired =
        std::sqrt(expert.StandardError() * expert.StandardError() + stupid.StandardError() * stupid.StandardError());
    const double gap = stupid.Mean() - expert.Mean();
    const bool better = gap > 3 * unpaired;
    allBetter &= better;
    std::printf("  %-13s Expert - Stupid = %+.3f  (paired s.e. %.3f, unpaired s.e. %.3f, %.1f s.e.) %s\n",
                kStyleNames[style], diff.Mean(), diff.StandardError(), unpaired, unpaired > 0 ? gap / unpaired : 0.0,
                better ? "ok" : "NOT BETTER");
  }
  std::printf("\n%ld hands in %.2f s: %.0f hands per second\n", totalHands, seconds, totalHands / seconds);
  return allBetter ? 0 : 1;
}
