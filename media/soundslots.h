#pragma once
// All sound plays through five slots. A caller hands over the bytes of a WAVE resource and a
// pan; the sound goes into the first slot that is not playing, plays once, and the slot number
// lets the caller follow it (a character's mouth moves while its voice plays). Interface thread
// only.
#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "soundbackend.h"

// Pan codes; any other code plays centred.
constexpr int kPanLeft = 1;
constexpr int kPanRight = 2;
constexpr int kPanCentre = 3;

// Opens the device once at start-up. On failure its message shows and sound stays off for the
// run: every operation below then does nothing and reports nothing playing.
void InitSound(reviva::SoundBackend& device);
// Waits for the playing sounds (at most 3 s, polled every 100 ms), then a second more, then
// releases every slot and the device. Nothing without a device.
void ShutdownSound();
bool SoundAvailable();

// The first slot not playing, or -1 when all five play (the sound is dropped). Without a device
// no slot ever plays, so this is 0 and nothing sounds.
int32_t PlayWave(std::span<const uint8_t> wave, int pan);
// Plays only when the slot is 0 to 4 and not playing.
void PlayWaveInSlot(int32_t slot, std::span<const uint8_t> wave, int pan);

// A slot outside 0 to 4 is never playing and always idle. A sound the device has stopped
// consuming (a lost device) stops counting as playing soon after its length has passed, so no
// one waits on it forever.
bool IsSlotPlaying(int32_t slot);
bool IsSlotIdle(int32_t slot);
bool AnySoundPlaying();
// Changes whenever a sound is loaded into the slot, so a caller can tell whether the sound
// there is still the one it played.
uint32_t SlotSoundSerial(int32_t slot);
void StopSlot(int32_t slot);
void StopAllSounds();

namespace reviva {

// Where the sound messages go (the main window shows them in an error box); each text shows at
// most once in a run. Unset, they go to stderr.
using SoundMessageBox = std::function<void(const std::string&)>;
void SetSoundMessageBox(SoundMessageBox box);

// The blocking sleep of ShutdownSound; tests advance a scripted clock instead. Empty restores
// the real one.
using SoundSleep = std::function<void(uint32_t milliseconds)>;
void SetSoundSleep(SoundSleep sleep);

// How long past its own length a sound may still count as playing.
inline constexpr uint64_t kSoundEndGraceMilliseconds = 1000;

}  // namespace reviva
