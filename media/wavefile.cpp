#include "wavefile.h"

#include <algorithm>
#include <cstring>

#include "byteview.h"

namespace reviva {
namespace {

bool IsId(const res::ByteView& view, size_t offset, const char* id) {
  return view.Has(offset, 4) && std::memcmp(view.data() + offset, id, 4) == 0;
}

struct Chunk {
  bool found = false;
  size_t offset = 0;  // of the body
  size_t size = 0;    // of the body as far as the file holds it
};

// Rates outside these are refused by sound devices of the kind the game was made for.
constexpr uint32_t kLowestRate = 100;
constexpr uint32_t kHighestRate = 200000;
constexpr uint16_t kMostChannels = 8;

bool IsPlayablePcm(const WaveFormat& f) {
  if (f.formatTag != kWaveFormatPcm) return false;
  if (f.channels < 1 || f.channels > kMostChannels) return false;
  if (f.samplesPerSec < kLowestRate || f.samplesPerSec > kHighestRate) return false;
  if (f.bitsPerSample != 8 && f.bitsPerSample != 16 && f.bitsPerSample != 24 && f.bitsPerSample != 32) return false;
  return f.blockAlign == f.channels * (f.bitsPerSample / 8);
}

}  // namespace

uint64_t WaveSound::DurationMilliseconds() const {
  return format.samplesPerSec ? Frames() * 1000 / format.samplesPerSec : 0;
}

WaveSound ReadWave(std::span<const uint8_t> bytes) {
  WaveSound sound;
  const res::ByteView file(bytes.data(), bytes.size());
  uint32_t riffSize = 0;
  if (!IsId(file, 0, "RIFF") || !file.U32(4, &riffSize) || riffSize < 4 || !IsId(file, 8, "WAVE")) {
    sound.error = WaveError::kNotRiffWave;
    return sound;
  }
  // The RIFF size may claim more than the resource holds; the resource's end is the end.
  const size_t riffEnd = static_cast<size_t>(std::min<uint64_t>(uint64_t{riffSize} + 8, bytes.size()));
  const res::ByteView riff(bytes.data(), riffEnd);

  Chunk fmt;
  Chunk data;
  uint64_t at = 12;
  while (riff.Has64(at, 8) && !(fmt.found && data.found)) {
    uint32_t size = 0;
    riff.U32(static_cast<size_t>(at + 4), &size);
    const size_t body = static_cast<size_t>(at + 8);
    const Chunk chunk{true, body, static_cast<size_t>(std::min<uint64_t>(size, riffEnd - body))};
    if (!fmt.found && IsId(riff, static_cast<size_t>(at), "fmt ")) fmt = chunk;
    if (!data.found && IsId(riff, static_cast<size_t>(at), "data")) data = chunk;
    // Chunks of odd size are followed by a pad byte.
    at = body + uint64_t{size} + (size & 1u);
  }

  // A format of 16 bytes has no extra-size field; it counts as 0.
  const res::ByteView fmtView(bytes.data() + fmt.offset, fmt.size);
  WaveFormat& f = sound.format;
  if (!fmt.found || !fmtView.U16(0, &f.formatTag) || !fmtView.U16(2, &f.channels) ||
      !fmtView.U32(4, &f.samplesPerSec) || !fmtView.U32(8, &f.avgBytesPerSec) || !fmtView.U16(12, &f.blockAlign) ||
      !fmtView.U16(14, &f.bitsPerSample)) {
    sound.error = WaveError::kNotPlayable;
    return sound;
  }
  fmtView.U16(16, &f.extraSize);
  if (!IsPlayablePcm(f) || !data.found) {
    sound.error = WaveError::kNotPlayable;
    return sound;
  }

  // Data cut short by the end of the resource plays as far as it goes, in whole frames.
  uint64_t frames = data.size / f.blockAlign;
  frames = std::min<uint64_t>(frames, uint64_t{f.samplesPerSec} * kLongestSoundSeconds);
  sound.samples = bytes.subspan(data.offset, static_cast<size_t>(frames * f.blockAlign));
  return sound;
}

}  // namespace reviva
