#pragma once
// What the main window calls to start the sound device and to reach it. ShutdownSound and
// StopAllSounds are the slots' own (soundslots.h).
#include "soundslots.h"

namespace reviva {

// Opens the SDL2_mixer device once, from the main window's first showing; its failure messages
// and the later sound messages go to messageBox. Without a device the game runs silently.
void StartSound(SoundMessageBox messageBox);

// Opens the same device ahead of StartSound, without a word when it fails, for the intro movie
// that plays before any window shows; StartSound then finds it open. True when it is open.
bool OpenSoundDeviceEarly();

}  // namespace reviva
