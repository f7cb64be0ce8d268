#include "soundeffects.h"

namespace {
SoundEffects gDefaultSoundEffects;
SoundEffects* gInstalledSoundEffects = nullptr;
}  // namespace

SoundEffects& GetSoundEffects() { return gInstalledSoundEffects ? *gInstalledSoundEffects : gDefaultSoundEffects; }

void SetSoundEffects(SoundEffects* instance) { gInstalledSoundEffects = instance; }
