#include "introsound.h"

#include <cmath>
#include <numbers>

#include "introart.h"
#include "paint.h"
#include "wavwriter.h"

namespace reviva::art::intro {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

double Note(int semitonesFromA4) { return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0); }

// A plucked music-box tine: a bright attack and a long soft ring.
void Tine(std::vector<float>& out, double start, double frequency, double level) {
  const size_t first = size_t(start * kSoundRate);
  const size_t length = size_t(1.4 * kSoundRate);
  for (size_t i = 0; i < length && first + i < out.size(); ++i) {
    const double t = double(i) / kSoundRate;
    const double attack = std::min(1.0, t / 0.004);
    const double ring = std::exp(-t * 3.2);
    const double shine = std::exp(-t * 14.0);
    const double s = std::sin(kTwoPi * frequency * t) + 0.35 * shine * std::sin(kTwoPi * frequency * 2 * t) +
                     0.12 * shine * std::sin(kTwoPi * frequency * 5.4 * t);
    out[first + i] += float(level * attack * ring * s);
  }
}

// A bell for the title: a few inharmonic partials that die away slowly.
void Bell(std::vector<float>& out, double start, double frequency, double level) {
  const double partials[][3] = {{1.0, 1.0, 1.6}, {2.0, 0.5, 2.4}, {2.76, 0.35, 3.5}, {5.4, 0.18, 6.0}};
  const size_t first = size_t(start * kSoundRate);
  for (size_t i = 0; first + i < out.size(); ++i) {
    const double t = double(i) / kSoundRate;
    const double attack = std::min(1.0, t / 0.006);
    double s = 0;
    for (const auto& partial : partials)
      s += partial[1] * std::exp(-t * partial[2]) * std::sin(kTwoPi * frequency * partial[0] * t);
    out[first + i] += float(level * attack * s);
  }
}

// Waves on the quay: filtered noise that swells and falls back.
void Waves(std::vector<float>& out) {
  Rng rng(314);
  double low = 0, lower = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = double(i) / kSoundRate;
    const double noise = rng.Uniform(-1, 1);
    low += 0.08 * (noise - low);
    lower += 0.05 * (low - lower);
    const double swell = 0.35 + 0.65 * std::pow(std::sin(std::numbers::pi * t / 2.7), 2);
    out[i] += float(0.9 * swell * lower);
  }
}

}  // namespace

std::vector<int16_t> IntroSound() {
  std::vector<float> mix(size_t(kSeconds * kSoundRate), 0.0f);
  Waves(mix);
  // G major, a little tune that climbs and settles (semitones from A4, start in seconds).
  const double tune[][2] = {{-2, 0.55}, {2, 0.85}, {5, 1.15}, {10, 1.45}, {9, 1.90}, {5, 2.20},
                            {7, 2.50},  {5, 2.80}, {2, 3.25}, {5, 3.55},  {-2, 3.85}};
  for (const auto& note : tune) Tine(mix, note[1], Note(int(note[0])), 0.30);
  // The title: a bell over the chord.
  for (int semitones : {-14, -2, 2, 5}) Tine(mix, 4.20, Note(semitones), 0.22);
  Bell(mix, 4.20, Note(10), 0.30);
  FadeEdges(mix, kSoundRate / 3, int(0.6 * kSoundRate));
  return ToPcm16(mix, 0.5f);
}

}  // namespace reviva::art::intro
