#pragma once
// Renders spoken lines with espeak-ng and brings them to the game's sound format with sox:
// 22,050 Hz, 16-bit PCM, mono, silence trimmed, peak near -4 dBFS.
#include <QString>
#include <vector>

#include "cast.h"

namespace reviva::chars {

struct VoiceJob {
  Voice voice;
  QString text;
  QString path;  // the .wav to write
};

// Runs every job, several at a time; false (with a message on stderr) when any failed.
bool RenderVoices(const std::vector<VoiceJob>& jobs);

}  // namespace reviva::chars
