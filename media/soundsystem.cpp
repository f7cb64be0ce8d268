/*
 * Shares one device, built on first use, between early opening and regular start; the message box
 * is set before opening so that failures reach it.
 */
#include "soundsystem.h"

#include "sdlsoundbackend.h"

namespace reviva {
namespace {

SdlSoundBackend& Device() {
  static SdlSoundBackend device;
  return device;
}

}  // namespace

void StartSound(SoundMessageBox messageBox) {
  SetSoundMessageBox(std::move(messageBox));
  InitSound(Device());
}

bool OpenSoundDeviceEarly() { return Device().Open() == SoundBackend::OpenResult::kOpened; }

}  // namespace reviva
