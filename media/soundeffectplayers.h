#pragma once
// The game's sound effects by number: looked up in the location plug-in first, so that a
// location can replace any of them, then in the program's own resources; played only while the
// player wants game sound effects.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "soundeffects.h"

namespace reviva::res {
class ResourceModule;
}

// The location's own sounds are numbered from here (its pass sound is the first).
constexpr int32_t kLocationSoundBase = 4000;

namespace reviva {

// A sound found once and kept, with the location that was loaded when it was found: a new
// location may bring its own, so the sound is looked up again once the location changes.
struct CachedWave {
  std::optional<std::vector<uint8_t>> wave;
  const res::ResourceModule* location = nullptr;
  std::string locationPath;
};

}  // namespace reviva

// The sounds last found for 9666 (the keep-alive silence) and 9129 (a card moved).
extern reviva::CachedWave gSilenceWaveCache;
extern reviva::CachedWave gCardWaveCache;
void ResetSoundEffectCaches();

namespace reviva {

class SoundEffectPlayers : public SoundEffects {
 public:
  // The loaded location plug-in, or none.
  using LocationSource = std::function<const res::ResourceModule*()>;
  // The player's "Play game action sound effects".
  using EffectsSwitch = std::function<bool()>;

  SoundEffectPlayers(LocationSource location, const res::ResourceModule& program, EffectsSwitch effectsOn);

  // In the first free slot, centred.
  void PlaySoundEffect(int32_t id) override;
  // In slot 0 when it is free, centred. A card sound first stops the slot-0 sound, so it always
  // starts; but a sound that reached slot 0 as the first free one (a voice, the pass sound) is
  // left to finish, and the card sound takes the first free slot instead.
  void PlaySoundEffectSlot0(int32_t id) override;
  // The location's WAVE 4000 + index (a signed byte), centred, in the first free slot.
  void PlayLocationSound(int16_t index) override;
  bool AnySoundPlaying() override;

 private:
  // The sound's bytes, from the cache when it still holds for the loaded location; found is
  // where a fresh look-up keeps them when there is no cache.
  const std::vector<uint8_t>* FindWave(int32_t id, CachedWave* cache, std::optional<std::vector<uint8_t>>& found) const;

  LocationSource location_;
  const res::ResourceModule& program_;
  EffectsSwitch effectsOn_;
  uint32_t slot0Serial_ = 0;  // of the last sound this put into slot 0
};

}  // namespace reviva
