#pragma once
// RIFF WAVE files of 16-bit PCM, the only sound format the game plays from its modules.
#include <QString>
#include <cstdint>
#include <vector>

namespace reviva::art {

// Writes interleaved 16-bit samples (channels 1 or 2) as a PCM WAVE file.
bool WriteWav16(const QString& path, const std::vector<int16_t>& samples, int sampleRate = 22050, int channels = 1);

// Writes unsigned 8-bit mono PCM (128 = silence), for the tiny near-silent keep-alive sound.
bool WriteWav8(const QString& path, const std::vector<uint8_t>& samples, int sampleRate = 22050);

// Scales float samples so the loudest one reaches `peak` (0..1 of full scale; ART.md asks for
// about -6 dBFS = 0.5) and rounds them to 16 bits. Silence stays silence.
std::vector<int16_t> ToPcm16(const std::vector<float>& samples, float peak = 0.5f);

// Short linear fades at both ends (in samples) so a clip never starts or stops with a click.
void FadeEdges(std::vector<float>& samples, int fadeIn, int fadeOut);

}  // namespace reviva::art
