// What a sound costs on the interface thread: reading and converting a WAVE into its slot each
// time it plays, and the status queries the game timer makes on every tick. Runs on SDL's
// dummy driver unless SDL_AUDIODRIVER says otherwise.
//
//   bench-media [--rounds N]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "programresources.h"
#include "resourcemodule.h"
#include "soundsystem.h"
#include "wavefile.h"

namespace {

using Clock = std::chrono::steady_clock;

double MicrosecondsSince(Clock::time_point start, int rounds) {
  return std::chrono::duration<double, std::micro>(Clock::now() - start).count() / rounds;
}

}  // namespace

int main(int argc, char** argv) {
  int rounds = 200;
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], "--rounds") == 0) rounds = std::max(1, std::atoi(argv[i + 1]));
  }
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  reviva::SetSoundSleep([](uint32_t) {});
  reviva::StartSound([](const std::string& text) { std::fprintf(stderr, "%s\n", text.c_str()); });
  if (!SoundAvailable()) return 1;

  const auto& program = reviva::ProgramResources();
  std::printf("%-6s %9s %10s %12s\n", "WAVE", "length", "bytes", "play (us)");
  for (uint32_t id : program.Ids(reviva::res::kTypeWave)) {
    const auto wave = program.Wave(id);
    if (!wave) continue;
    const auto sound = reviva::ReadWave(*wave);
    const auto start = Clock::now();
    for (int r = 0; r < rounds; ++r) {
      StopSlot(0);
      PlayWaveInSlot(0, *wave, kPanCentre);
    }
    std::printf("%-6u %6llu ms %10zu %12.1f\n", id, static_cast<unsigned long long>(sound.DurationMilliseconds()),
                wave->size(), MicrosecondsSince(start, rounds));
  }

  const auto wave = program.Wave(9500);
  for (int slot = 0; slot < 3; ++slot) PlayWave(*wave, kPanCentre);
  bool any = false;
  const int queries = rounds * 1000;
  auto start = Clock::now();
  for (int r = 0; r < queries; ++r) any ^= AnySoundPlaying();
  std::printf("AnySoundPlaying, three slots playing: %.3f us\n", MicrosecondsSince(start, queries));
  start = Clock::now();
  for (int r = 0; r < queries; ++r) any ^= IsSlotPlaying(r % 5);
  std::printf("IsSlotPlaying: %.3f us\n", MicrosecondsSince(start, queries));
  // Printed, so the loops are not optimised away.
  std::printf("(%d)\n", any ? 1 : 0);

  StopAllSounds();
  ShutdownSound();
  return 0;
}
