#pragma once
// The game's sound effects. The base class is silent.
#include <cstdint>

#include "seam.h"

constexpr int32_t kSoundCardPlayed = 9129;
constexpr int32_t kSoundIllegalCard = 9131;
constexpr int32_t kSoundKeepAlive = 9666;

class SoundEffects {
 public:
  virtual ~SoundEffects() = default;

  virtual void PlaySoundEffect(int32_t /*id*/) {}
  virtual void PlaySoundEffectSlot0(int32_t /*id*/) {}
  // The location's own sound (0 the pass), when sound effects are on.
  virtual void PlayLocationSound(int16_t /*index*/) {}
  virtual bool AnySoundPlaying() { return false; }
};

reviva::Seam<SoundEffects>& SoundEffectsSeam();
inline SoundEffects& GetSoundEffects() { return SoundEffectsSeam().Get(); }
