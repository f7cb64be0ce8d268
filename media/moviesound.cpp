#include "moviesound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstring>

#include "moviedecoder.h"
#include "soundsystem.h"

namespace reviva {

bool MovieSound::Load(const std::string& path) {
  Stop();
  samples_.clear();
  position_ = 0;
  if (!OpenSoundDeviceEarly()) return false;
  int rate = 0;
  Uint16 format = 0;
  int channels = 0;
  // The mixer keeps the format it was opened with; only the rate and channels may differ.
  if (Mix_QuerySpec(&rate, &format, &channels) == 0 || format != AUDIO_S16SYS) return false;
  samples_ = DecodeMovieSound(path, rate, channels);
  return !samples_.empty();
}

void MovieSound::Start() {
  if (samples_.empty() || hooked_) return;
  position_ = 0;
  Mix_HookMusic(&MovieSound::Mix, this);
  hooked_ = true;
}

void MovieSound::Stop() {
  if (!hooked_) return;
  // Takes the device's lock: the hook is not running when this returns.
  Mix_HookMusic(nullptr, nullptr);
  hooked_ = false;
}

void MovieSound::Mix(void* self, uint8_t* stream, int length) {
  auto& sound = *static_cast<MovieSound*>(self);
  const size_t wanted = size_t(std::max(length, 0)) / sizeof(int16_t);
  const size_t at = sound.position_.load();
  const size_t count = std::min(wanted, sound.samples_.size() - std::min(at, sound.samples_.size()));
  if (count) std::memcpy(stream, sound.samples_.data() + at, count * sizeof(int16_t));
  std::memset(stream + count * sizeof(int16_t), 0, (wanted - count) * sizeof(int16_t));
  sound.position_ = at + count;
}

}  // namespace reviva
