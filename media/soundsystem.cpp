#include "soundsystem.h"

#include "sdlsoundbackend.h"

namespace reviva {

void StartSound(SoundMessageBox messageBox) {
  static SdlSoundBackend device;
  SetSoundMessageBox(std::move(messageBox));
  InitSound(device);
}

}  // namespace reviva
