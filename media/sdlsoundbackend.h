#pragma once
// The sound slots on SDL2_mixer: mixer channel n is slot n. Each sound is converted to the
// device's format when it is loaded, and its chunk is freed only after its channel was halted.
#include <cstdint>
#include <vector>

#include "soundbackend.h"

struct Mix_Chunk;

namespace reviva {

class SdlSoundBackend : public SoundBackend {
 public:
  ~SdlSoundBackend() override;

  OpenResult Open() override;
  void Close() override;
  bool Load(int slot, const WaveSound& sound) override;
  void Release(int slot) override;
  void SetPanning(int slot, uint8_t left, uint8_t right) override;
  int Play(int slot) override;
  void Stop(int slot) override;
  bool IsPlaying(int slot) override;

 private:
  struct Channel {
    Mix_Chunk* chunk = nullptr;
    std::vector<uint8_t> samples;  // the chunk's bytes, owned here
  };

  bool open_ = false;
  int rate_ = 0;
  uint16_t format_ = 0;
  int channels_ = 0;
  Channel slots_[kSoundSlotCount];
};

}  // namespace reviva
