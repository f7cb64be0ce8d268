/*
 * Draws random numbers from a replaceable source or, while that is empty, from one default
 * generator. Chance and RandomRange both go through DrawRandom, so their order of calls decides
 * who gets which number.
 */
#include "random.h"

#include <ctime>
#include <random>

#include "resetfortests.h"

namespace reviva {
namespace {

std::minstd_rand& Generator() {
  static std::minstd_rand generator;
  return generator;
}

RandomSource& Source() {
  static RandomSource source;
  return source;
}

uint32_t gRunSeed = 0;

const RegisterResetForTests kReset([] {
  Source() = {};
  Generator() = std::minstd_rand();
  gRunSeed = 0;
});

}  // namespace

void SetRandomSource(RandomSource source) { Source() = std::move(source); }

RandomSource GetRandomSource() { return Source(); }

int32_t DrawRandom() {
  // The mask clears the sign bit, so a scripted -1 becomes 2147483647.
  if (Source()) return Source()() & 0x7fffffff;
  // minstd_rand yields 1 .. 2^31-2, a non-negative 31-bit value.
  return static_cast<int32_t>(Generator()());
}

void SeedRandomWith(uint32_t seed) {
  gRunSeed = seed;
  Generator().seed(seed == 0 ? 1u : seed);
}

uint32_t RunSeed() { return gRunSeed; }

}  // namespace reviva

void SeedRandom() { reviva::SeedRandomWith(static_cast<uint32_t>(std::time(nullptr))); }

bool Chance(int16_t percent) {
  const int32_t r = reviva::DrawRandom();
  // r % 100 + 1 lies in 1..100, so 0 percent never succeeds and 100 always does.
  return (r % 100) + 1 <= percent;
}

int32_t RandomRange(int32_t lo, int32_t hi) {
  // 64 bits keep the widest span from overflowing. For 3..7, n is 5, and a draw of 12 gives 3 + 2
  // = 5.
  const int64_t n = static_cast<int64_t>(hi) - lo + 1;
  if (n == 0) return lo;
  const int64_t r = reviva::DrawRandom();
  int64_t m = r % n;
  if (m < 0) m = -m;  // a negative span still yields a non-negative offset
  return static_cast<int32_t>(lo + m);
}

int32_t RandomBelow(int32_t n) { return RandomRange(0, n - 1); }
