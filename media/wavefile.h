#pragma once
// The RIFF WAVE sounds the game plays, read straight from the bytes of a WAVE resource. Only
// PCM is accepted; everything is read within the bytes given, whatever the sizes inside say.
#include <cstdint>
#include <span>

namespace reviva {

struct WaveFormat {
  uint16_t formatTag = 0;
  uint16_t channels = 0;
  uint32_t samplesPerSec = 0;
  uint32_t avgBytesPerSec = 0;
  uint16_t blockAlign = 0;
  uint16_t bitsPerSample = 0;
  uint16_t extraSize = 0;
};

inline constexpr uint16_t kWaveFormatPcm = 1;

// Why a WAVE could not be read: not a RIFF WAVE at all, or no usable PCM format and data in it.
enum class WaveError { kNone, kNotRiffWave, kNotPlayable };

struct WaveSound {
  WaveError error = WaveError::kNone;
  WaveFormat format;
  std::span<const uint8_t> samples;  // whole frames only, inside the bytes given

  uint64_t Frames() const { return format.blockAlign ? samples.size() / format.blockAlign : 0; }
  uint64_t DurationMilliseconds() const;
};

// A sound longer than this is cut here, so a damaged rate or size can never ask the device
// for gigabytes.
inline constexpr uint32_t kLongestSoundSeconds = 300;

WaveSound ReadWave(std::span<const uint8_t> bytes);

}  // namespace reviva
