#pragma once
// The audio device under the five sound slots: one playback channel per slot, each holding the
// last sound loaded into it. The SDL2_mixer one plays; tests use a fake.
#include <cstdint>

#include "wavefile.h"

namespace reviva {

inline constexpr int kSoundSlotCount = 5;

class SoundBackend {
 public:
  enum class OpenResult { kOpened, kNoDevice, kNoCooperation, kNoPrimaryBuffer };

  virtual ~SoundBackend() = default;

  virtual OpenResult Open() = 0;
  // Called once every slot is released.
  virtual void Close() = 0;

  // Replaces the slot's sound with a copy of this one (the old one stopped and freed first);
  // false when the device cannot take it.
  virtual bool Load(int slot, const WaveSound& sound) = 0;
  // Stops the slot and frees its sound.
  virtual void Release(int slot) = 0;
  // 0 to 255 for each side; 255 both is the centre.
  virtual void SetPanning(int slot, uint8_t left, uint8_t right) = 0;
  // From the start, once; 0 or the device's error code.
  virtual int Play(int slot) = 0;
  virtual void Stop(int slot) = 0;
  virtual bool IsPlaying(int slot) = 0;
};

}  // namespace reviva
