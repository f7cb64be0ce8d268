/*
 * Creates the single SoundEffects seam on first use and shares it.
 */
#include "soundeffects.h"

reviva::Seam<SoundEffects>& SoundEffectsSeam() {
  static reviva::Seam<SoundEffects> seam;
  return seam;
}
