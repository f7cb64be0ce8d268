/*
 * Builds PCM WAVE files in memory and saves them in one go. Float clips can be shaped by FadeEdges
 * and converted by ToPcm16; both public writers check their arguments and then share WriteRiff for
 * the header.
 */
#include "wavwriter.h"

#include <algorithm>
#include <cmath>

#include "binaryfile.h"

namespace reviva::art {
namespace {

bool WriteRiff(const QString& path, int sampleRate, int channels, int bits, const QByteArray& data) {
  QByteArray out;
  out.append("RIFF", 4);
  // The 36 counts what follows this field before the samples: 4 for WAVE, 24 for the format chunk,
  // 8 for the data chunk's header.
  PutLe32(out, 36 + uint32_t(data.size()));
  out.append("WAVEfmt ", 8);
  PutLe32(out, 16);
  PutLe16(out, 1);  // PCM
  PutLe16(out, uint16_t(channels));
  PutLe32(out, uint32_t(sampleRate));
  PutLe32(out, uint32_t(sampleRate * channels * bits / 8));
  PutLe16(out, uint16_t(channels * bits / 8));
  PutLe16(out, uint16_t(bits));
  out.append("data", 4);
  PutLe32(out, uint32_t(data.size()));
  out.append(data);
  return SaveBytes(path, out);
}

}  // namespace

bool WriteWav8(const QString& path, const std::vector<uint8_t>& samples, int sampleRate) {
  if (sampleRate <= 0) return false;
  return WriteRiff(path, sampleRate, 1, 8,
                   QByteArray(reinterpret_cast<const char*>(samples.data()), qsizetype(samples.size())));
}

bool WriteWav16(const QString& path, const std::vector<int16_t>& samples, int sampleRate, int channels) {
  if (channels < 1 || channels > 2 || sampleRate <= 0) return false;
  QByteArray data;
  data.reserve(qsizetype(samples.size() * 2));
  for (int16_t s : samples) PutLe16(data, uint16_t(s));
  return WriteRiff(path, sampleRate, channels, 16, data);
}

std::vector<int16_t> ToPcm16(const std::vector<float>& samples, float peak) {
  float maxAbs = 0;
  for (float s : samples) maxAbs = std::max(maxAbs, std::fabs(s));
  // Silence gets gain 0, which avoids dividing by zero.
  const float gain = maxAbs > 0 ? peak / maxAbs : 0.0f;
  std::vector<int16_t> out(samples.size());
  for (size_t i = 0; i < samples.size(); ++i) {
    // A peak above 1 clips here rather than overflowing 16 bits.
    const float v = std::clamp(samples[i] * gain, -1.0f, 1.0f);
    out[i] = int16_t(std::lround(v * 32767.0f));
  }
  return out;
}

void FadeEdges(std::vector<float>& samples, int fadeIn, int fadeOut) {
  const int n = int(samples.size());
  // With fadeIn 4 the gains are 0, 0.25, 0.5, 0.75. Where the two fades overlap, their gains
  // multiply.
  for (int i = 0; i < fadeIn && i < n; ++i) samples[i] *= float(i) / float(fadeIn);
  for (int i = 0; i < fadeOut && i < n; ++i) samples[n - 1 - i] *= float(i) / float(fadeOut);
}

}  // namespace reviva::art
