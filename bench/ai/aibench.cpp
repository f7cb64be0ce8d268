// Plays fixed-seed hands with one computer seat at the skill and style under test (rotated
// over seats 2 to 4, the other two at "Average"/"Average", seat 1 the expert that the tutor
// uses) and prints that seat's points per hand. Totals are reset every hand, so no seat ever
// trails by the 40 points that switch a lower skill to the expert tactics.
//
//   bench-ai [--hands N] [--seed S]
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "aistate.h"
#include "cards.h"
#include "computerplayer.h"
#include "gameflow.h"
#include "gamestate.h"
#include "passingstep.h"
#include "playrules.h"
#include "random.h"
#include "scoring.h"
#include "thoughts.h"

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

// The engine's own hand reset, plus the game counts, since every hand here is a game of its own.
void StartHand() {
  ResetHand();
  for (int seat = 0; seat <= 4; ++seat) {
    gTotalScores[seat] = 0;
    gQueenCount[seat] = 0;
    gJackCount[seat] = 0;
  }
  ResetMoonFlags();
}

void PassCards(uint8_t direction) {
  if (direction == kNoPass) return;
  PassSet sets[5];
  for (auto& set : sets) ClearPassSet(set);
  // Seat 1 confirms first; then the seat that passes to seat 1, then the other two in seat order.
  const Seat toOne = direction == kPassLeft ? 4 : direction == kPassAcross ? 3 : 2;
  std::vector<Seat> order = {1, toOne};
  for (Seat seat = 2; seat <= 4; ++seat)
    if (seat != toOne) order.push_back(seat);
  for (Seat seat : order) ComputerPassSeat(seat, gHands[seat], sets[seat]);
  for (Seat seat = 1; seat <= 4; ++seat) AddPassedCards(gHands[reviva::PassReceiver(seat, direction)], sets[seat]);
}

// One hand; answers the test seat's points and adds its counts to the tally.
int PlayHand(uint32_t seed, uint8_t direction, Seat testSeat, Tally& tally) {
  StartHand();
  reviva::SeedRandomWith(seed);
  ShuffleDeck(gDeck);
  DealHands(gDeck, gHands[1], gHands[2], gHands[3], gHands[4]);
  SetAiStyle(gOpponents);
  PassCards(direction);

  gTrickLeader = gSeatToPlay = GetFirstLeader();
  for (int trick = 0; trick < 13; ++trick) {
    for (int turn = 0; turn < 4; ++turn) {
      const Seat seat = gSeatToPlay;
      int16_t slot = ComputerPlaySeat(seat);
      const bool usable = slot >= 0 && slot < kHandSlots && gHands[seat][slot] != kNoCard &&
                          (seat != 1 || IsLegalPlay(gHands[seat], slot));
      if (!usable) {
        ++tally.badDecisions;
        slot = 0;
        while (slot < kHandSlots && !IsLegalPlay(gHands[seat], slot)) ++slot;
      }
      const Card card = gHands[seat][slot];
      gTricks[gTrickNumber][seat] = card;
      gHands[seat][slot] = kNoCard;
      ApplyRevivaBroken(seat, card);
      gSeatToPlay = NextSeat(seat);
    }
    if (gTrickNumber == 0 && GetMoonFlag(testSeat)) ++tally.moonsTried;
    PushMoonFlags();
    AwardTrick(TrickWinner(gTricks[gTrickNumber], gTrickLeader));
    ResetThoughts();
  }

  int points = gHandPoints[testSeat];
  Seat shooter = kNoSeat;
  for (Seat seat = 1; seat <= 4; ++seat)
    if (!gCannotShoot[seat]) shooter = seat;
  // A computer shooter takes the 26 off its own score.
  if (shooter == testSeat) {
    points -= gRules.queenBonus ? 52 : 39;
    ++tally.moonsMade;
  }
  tally.queens += gQueenCount[testSeat];
  tally.jacks += gJackCount[testSeat];
  return points;
}

Tally RunConfiguration(int skill, int style, long hands, uint32_t baseSeed) {
  Tally tally;
  for (long h = 0; h < hands; ++h) {
    const Seat testSeat = Seat(2 + h % 3);
    gOpponents = OpponentSettings{};
    for (Seat seat = 2; seat <= 4; ++seat) {
      gOpponents.skill[seat] = seat == testSeat ? uint8_t(skill) : 3;
      gOpponents.style[seat] = seat == testSeat ? uint8_t(style) : 2;
    }
    const uint8_t direction = uint8_t(h % 4);
    tally.Add(PlayHand(baseSeed + uint32_t(h), direction, testSeat, tally));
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

  ResetGameState();
  ResetAiState();
  gGameMode = kModeSolo;
  gGameState = kStateTrickPlay;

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
      const Tally t = RunConfiguration(skill, style, hands, seed);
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
