/*
 * Keeps the state of the sound slots and drives the backend that InitSound opened. A play releases
 * the slot, parses the wave, loads it into the device, then sets panning and a deadline before
 * starting it. A slot counts as playing only while the device says so and the deadline has not
 * passed. A null device pointer is the "sound off" state that the operations check for. The state
 * is plain globals without a lock, so calls must not overlap between threads.
 */
#include "soundslots.h"

#include <chrono>
#include <cstdio>
#include <set>
#include <string>
#include <thread>

#include "tickcount.h"

namespace {

constexpr const char* kCreateError =
    "DirectSoundCreate error.  Please make sure you have DirectX correctly installed.  Sound will be disabled.";
constexpr const char* kCooperativeLevelError = "DirectSound SetCooperativeLevel error";
constexpr const char* kPrimaryBufferError =
    "DirectSound CreateSoundBuffer (primary) error.  Please make sure you have DirectX correctly installed.  Sound "
    "will be disabled.";
constexpr const char* kOpenError = "LoadDirectSound mmioOpen error";
constexpr const char* kReadError = "LoadDirectSound mmioRead error";
constexpr const char* kBufferError =
    "LoadDirectSound CreateSoundBuffer error.  Please make sure you have DirectX correctly installed.  Sound will be "
    "disabled.";
constexpr const char* kPlayError = "DirectSound Play error #%d";

constexpr uint64_t kShutdownWaitMilliseconds = 3000;
constexpr uint32_t kShutdownPollMilliseconds = 100;
// After the last sound the device still plays the buffer it was given (1024 frames, 23 ms at
// 44.1 kHz); a little more than that lets it out before the device closes.
constexpr uint32_t kShutdownSettleMilliseconds = 100;

struct SlotBuffer {
  bool loaded = false;
  uint64_t length = 0;  // milliseconds
  uint64_t endsBy = 0;  // milliseconds: past this the sound no longer counts as playing
};

// The device; none while sound is unavailable.
reviva::SoundBackend* gDirectSound = nullptr;
SlotBuffer SoundSlots[reviva::kSoundSlotCount];
// Load counts live outside SlotBuffer because ReleaseSlot resets that, while a serial has to keep
// changing from one sound to the next.
uint32_t SlotLoads[reviva::kSoundSlotCount];

// A local static is built on first use, so the box can be set whatever the order in which globals
// are initialised.
reviva::SoundMessageBox& MessageBox() {
  static reviva::SoundMessageBox box;
  return box;
}

reviva::SoundSleep& Sleeper() {
  static reviva::SoundSleep sleep;
  return sleep;
}

// A damaged effect would otherwise stop the game with the same box at every card.
std::set<std::string>& ShownMessages() {
  static std::set<std::string> shown;
  return shown;
}

void ShowSoundMessage(const std::string& text) {
  // The whole text is the key, so play errors with different numbers each show once.
  if (!ShownMessages().insert(text).second) return;
  if (MessageBox()) {
    MessageBox()(text);
  } else {
    std::fprintf(stderr, "%s\n", text.c_str());
  }
}

void Sleep(uint32_t milliseconds) {
  if (Sleeper()) {
    Sleeper()(milliseconds);
  } else {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
  }
}

bool IsSlot(int32_t slot) { return slot >= 0 && slot < reviva::kSoundSlotCount; }

// Indexes without a range check: callers either loop over the slots or test IsSlot first.
bool IsBufferPlaying(int32_t slot) {
  const SlotBuffer& buffer = SoundSlots[slot];
  return gDirectSound && buffer.loaded && reviva::Milliseconds() < buffer.endsBy && gDirectSound->IsPlaying(slot);
}

void ReleaseSlot(int32_t slot) {
  if (SoundSlots[slot].loaded && gDirectSound) gDirectSound->Release(slot);
  // The state is reset even without a device, so no stale length or deadline survives.
  SoundSlots[slot] = SlotBuffer{};
}

// Releases everything without waiting.
void CloseDevice() {
  if (!gDirectSound) return;
  // Slots go first, since the backend expects Close only after every slot is released.
  for (int32_t slot = 0; slot < reviva::kSoundSlotCount; ++slot) ReleaseSlot(slot);
  gDirectSound->Close();
  gDirectSound = nullptr;
}

void LoadDirectSound(int32_t slot, std::span<const uint8_t> wave) {
  ReleaseSlot(slot);
  if (!gDirectSound) return;
  // Counted before the wave is parsed: a damaged or empty wave changes the serial too, because the
  // slot's former sound is already gone.
  ++SlotLoads[slot];
  const reviva::WaveSound sound = reviva::ReadWave(wave);
  if (sound.error == reviva::WaveError::kNotRiffWave) {
    ShowSoundMessage(kOpenError);
    return;
  }
  if (sound.error != reviva::WaveError::kNone) {
    ShowSoundMessage(kReadError);
    return;
  }
  // A sound without samples has nothing to play.
  if (sound.samples.empty()) return;
  if (!gDirectSound->Load(slot, sound)) {
    ShowSoundMessage(kBufferError);
    // One refused sound turns all sound off. This slot is already marked unloaded, so the shutdown
    // waits only for the others, blocking the caller meanwhile.
    ShutdownSound();
    return;
  }
  SoundSlots[slot].loaded = true;
  SoundSlots[slot].length = sound.DurationMilliseconds();
}

void PlayBuffer(int32_t slot, int pan) {
  SlotBuffer& buffer = SoundSlots[slot];
  // Also the way out after a failed load, as callers run this straight after LoadDirectSound
  // without checking its outcome.
  if (!gDirectSound || !buffer.loaded) return;
  // The channel keeps its panning from the last sound, so every play sets it.
  switch (pan) {
    case kPanLeft:
      gDirectSound->SetPanning(slot, 255, 0);
      break;
    case kPanRight:
      gDirectSound->SetPanning(slot, 0, 255);
      break;
    default:
      gDirectSound->SetPanning(slot, 255, 255);
      break;
  }
  // A 2000 ms sound started at 10000 has 13000 as its deadline, one second of grace included.
  buffer.endsBy = reviva::Milliseconds() + buffer.length + reviva::kSoundEndGraceMilliseconds;
  if (const int error = gDirectSound->Play(slot); error != 0) {
    char text[64];
    std::snprintf(text, sizeof text, kPlayError, error);
    ShowSoundMessage(text);
  }
}

}  // namespace

void InitSound(reviva::SoundBackend& device) {
  // An earlier device is closed at once, cutting its sounds, and messages already shown may appear
  // again.
  CloseDevice();
  ShownMessages().clear();
  switch (device.Open()) {
    case reviva::SoundBackend::OpenResult::kOpened:
      gDirectSound = &device;
      return;
    case reviva::SoundBackend::OpenResult::kNoDevice:
      ShowSoundMessage(kCreateError);
      return;
    case reviva::SoundBackend::OpenResult::kNoCooperation:
      ShowSoundMessage(kCooperativeLevelError);
      return;
    case reviva::SoundBackend::OpenResult::kNoPrimaryBuffer:
      ShowSoundMessage(kPrimaryBufferError);
      return;
  }
}

void ShutdownSound() {
  if (!gDirectSound) return;
  // Only sounds that play are waited for, at most three seconds; with none the device closes
  // at once.
  const uint64_t start = reviva::Milliseconds();
  bool played = false;
  // The sounds are looked at once per poll: one with 250 ms left is waited for three times, 300
  // ms, and the settling pause brings the total to about 400 ms.
  while (AnySoundPlaying() && reviva::Milliseconds() - start < kShutdownWaitMilliseconds) {
    played = true;
    Sleep(kShutdownPollMilliseconds);
  }
  if (played) Sleep(kShutdownSettleMilliseconds);
  CloseDevice();
}

bool SoundAvailable() { return gDirectSound != nullptr; }

int32_t PlayWave(std::span<const uint8_t> wave, int pan) {
  for (int32_t slot = 0; slot < reviva::kSoundSlotCount; ++slot) {
    if (!IsBufferPlaying(slot)) {
      LoadDirectSound(slot, wave);
      PlayBuffer(slot, pan);
      // The number is returned even when loading or starting failed, so it tells where the sound
      // was put, not that it is heard.
      return slot;
    }
  }
  return -1;
}

void PlayWaveInSlot(int32_t slot, std::span<const uint8_t> wave, int pan) {
  // The range test has to come first, as IsBufferPlaying would index outside the array.
  if (!IsSlot(slot) || IsBufferPlaying(slot)) return;
  LoadDirectSound(slot, wave);
  PlayBuffer(slot, pan);
}

bool IsSlotPlaying(int32_t slot) { return IsSlot(slot) && IsBufferPlaying(slot); }

bool IsSlotIdle(int32_t slot) { return !IsSlotPlaying(slot); }

// A slot never loaded also gives 0. Compare serials for equality only, since the count can wrap.
uint32_t SlotSoundSerial(int32_t slot) { return IsSlot(slot) ? SlotLoads[slot] : 0; }

bool AnySoundPlaying() {
  for (int32_t slot = 0; slot < reviva::kSoundSlotCount; ++slot) {
    if (IsBufferPlaying(slot)) return true;
  }
  return false;
}

void StopSlot(int32_t slot) {
  // The sound stays loaded after stopping; its memory is released by the next load or when the
  // device closes.
  if (IsSlot(slot) && gDirectSound && SoundSlots[slot].loaded) gDirectSound->Stop(slot);
}

void StopAllSounds() {
  for (int32_t slot = 0; slot < reviva::kSoundSlotCount; ++slot) StopSlot(slot);
}

namespace reviva {

void SetSoundMessageBox(SoundMessageBox box) { MessageBox() = std::move(box); }

void SetSoundSleep(SoundSleep sleep) { Sleeper() = std::move(sleep); }

}  // namespace reviva
