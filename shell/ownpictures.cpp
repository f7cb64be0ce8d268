/*
 * Moves the picture history between history_ and the shared registry key; loading replaces
 * history_ whole.
 */
#include "ownpictures.h"

void OwnPictures::LoadGlimmetSettings(const reviva::RegistryKey* sharedKey) {
  history_ = reviva::LoadGlimmetSettings(sharedKey);
}

bool OwnPictures::SaveGlimmetSettings(reviva::RegistryKey& sharedKey) const {
  return reviva::SaveGlimmetSettings(sharedKey, history_);
}
