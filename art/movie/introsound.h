#pragma once
// The intro movie's sound: the harbour's waves under a music-box tune, and a chime for the title.
#include <cstdint>
#include <vector>

namespace reviva::art::intro {

inline constexpr int kSoundRate = 22050;

// Mono 16-bit samples for the whole movie, at kSoundRate.
std::vector<int16_t> IntroSound();

}  // namespace reviva::art::intro
