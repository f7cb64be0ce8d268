/*
 * Turns effect numbers into wave bytes and passes them, centred, to the sound slots. Each play
 * call asks the effects switch first; numbered effects are then sought in the location's module
 * and after that in the program's, while a location's own sounds have no such fallback. Two global
 * caches, shared by all instances, spare repeated look-ups of the two commonest cases.
 */
#include "soundeffectplayers.h"

#include "resourcemodule.h"
#include "soundslots.h"

reviva::CachedWave gSilenceWaveCache;
reviva::CachedWave gCardWaveCache;

void ResetSoundEffectCaches() {
  gSilenceWaveCache = reviva::CachedWave{};
  gCardWaveCache = reviva::CachedWave{};
}

namespace reviva {
namespace {

// The pointer alone is not enough: a module loaded later can occupy the address of an unloaded
// one, so the path must match too.
bool SameLocation(const CachedWave& cache, const res::ResourceModule* location) {
  return cache.location == location && (!location || cache.locationPath == location->Path());
}

}  // namespace

SoundEffectPlayers::SoundEffectPlayers(LocationSource location, const res::ResourceModule& program,
                                       EffectsSwitch effectsOn)
    : location_(std::move(location)), program_(program), effectsOn_(std::move(effectsOn)) {}

const std::vector<uint8_t>* SoundEffectPlayers::FindWave(int32_t id, CachedWave* cache,
                                                         std::optional<std::vector<uint8_t>>& found) const {
  const res::ResourceModule* location = location_ ? location_() : nullptr;
  // The cache does not record the id, so each cache must serve a single one. A failed look-up is
  // not remembered as an answer and is tried again.
  if (cache && cache->wave && SameLocation(*cache, location)) return &*cache->wave;
  if (location && id >= 0) found = location->Wave(static_cast<uint32_t>(id));
  if (!found && id >= 0) found = program_.Wave(static_cast<uint32_t>(id));
  // Without a cache the result points into the caller's found, which must outlive its use.
  if (!cache) return found ? &*found : nullptr;
  *cache = CachedWave{std::move(found), location, location ? location->Path() : std::string()};
  return cache->wave ? &*cache->wave : nullptr;
}

void SoundEffectPlayers::PlaySoundEffect(int32_t id) {
  if (!effectsOn_ || !effectsOn_()) return;
  std::optional<std::vector<uint8_t>> found;
  if (const auto* wave = FindWave(id, id == kSoundKeepAlive ? &gSilenceWaveCache : nullptr, found)) {
    PlayWave(*wave, kPanCentre);
  }
}

void SoundEffectPlayers::PlaySoundEffectSlot0(int32_t id) {
  if (!effectsOn_ || !effectsOn_()) return;
  bool elsewhere = false;
  if (id == kSoundCardPlayed) {
    // Otherwise the location's pass sound would be cut by the first received card, and a
    // character's voice by every card played.
    elsewhere = IsSlotPlaying(0) && SlotSoundSerial(0) != slot0Serial_;
    if (!elsewhere) StopSlot(0);
  }
  std::optional<std::vector<uint8_t>> found;
  const auto* wave = FindWave(id, id == kSoundCardPlayed ? &gCardWaveCache : nullptr, found);
  if (!wave) return;
  if (elsewhere) {
    PlayWave(*wave, kPanCentre);
    return;
  }
  const uint32_t before = SlotSoundSerial(0);
  PlayWaveInSlot(0, *wave, kPanCentre);
  // PlayWaveInSlot leaves a busy slot alone. Only a changed serial shows that this sound went in;
  // otherwise another caller's sound would be taken for ours and cut by the next card.
  if (SlotSoundSerial(0) != before) slot0Serial_ = SlotSoundSerial(0);
}

void SoundEffectPlayers::PlayLocationSound(int16_t index) {
  if (!effectsOn_ || !effectsOn_()) return;
  const res::ResourceModule* location = location_ ? location_() : nullptr;
  if (!location) return;
  // Only the low byte counts, and it is signed: index 2 gives 4002, index 255 becomes -1 and gives
  // 3999.
  const auto wave = location->Wave(static_cast<uint32_t>(kLocationSoundBase + static_cast<int8_t>(index)));
  if (wave) PlayWave(*wave, kPanCentre);
}

bool SoundEffectPlayers::AnySoundPlaying() { return ::AnySoundPlaying(); }

}  // namespace reviva
