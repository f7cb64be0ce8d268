#pragma once
// The intro movie's sound on the game's own sound device, beside the five slots: SDL_mixer's
// music hook, which nothing else in the game uses, mixes it in. No Qt; interface thread only
// (the device's thread only reads what Load prepared).
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace reviva {

class MovieSound {
 public:
  MovieSound() = default;
  ~MovieSound() { Stop(); }
  MovieSound(const MovieSound&) = delete;
  MovieSound& operator=(const MovieSound&) = delete;

  // Opens the device when the game has not yet (OpenSoundDeviceEarly) and decodes the movie's
  // sound in its format. False without a device or without sound: the movie plays silent.
  bool Load(const std::string& path);
  void Start();
  // Once it returns, the device no longer reads the sound.
  void Stop();
  // Samples (of all channels) handed to the device so far.
  size_t Played() const { return position_.load(); }
  size_t Length() const { return samples_.size(); }

 private:
  static void Mix(void* self, uint8_t* stream, int length);

  std::vector<int16_t> samples_;
  std::atomic<size_t> position_{0};
  bool hooked_ = false;
};

}  // namespace reviva
