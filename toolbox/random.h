#pragma once
// The one random generator of the game. Every random choice goes through Chance and
// RandomRange, so one seed fixes the whole sequence; tests script the draws through the seam.
#include <cstdint>
#include <functional>

namespace reviva {

// A source of non-negative 31-bit draws.
using RandomSource = std::function<int32_t()>;

// Replaces the generator (tests script draws); an empty source restores the default one.
void SetRandomSource(RandomSource source);
// The source in use (empty while the default generator draws), so a caller can put it back.
RandomSource GetRandomSource();
// Draws one number from the current source (0 .. 2^31-1).
int32_t DrawRandom();
// Seeds the default generator (std::minstd_rand).
void SeedRandomWith(uint32_t seed);
// The seed the game's generator was last given (0 before any): the run's seed, which a
// generator of its own (the thoughts') derives its seed from, so that it too differs from run
// to run and still draws nothing from the game's.
uint32_t RunSeed();

}  // namespace reviva

// Seeds the default generator with the calendar time in seconds.
void SeedRandom();
// True with the given percent probability; always draws exactly once.
bool Chance(int16_t percent);
// An integer in lo..hi inclusive; hi = lo - 1 returns lo without drawing.
int32_t RandomRange(int32_t lo, int32_t hi);
// RandomRange(0, n - 1).
int32_t RandomBelow(int32_t n);
