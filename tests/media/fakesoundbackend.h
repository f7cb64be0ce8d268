#pragma once
// A sound device that plays nothing: it records what the slots ask of it, and a sound counts as
// playing from Play until it is stopped, released or told to finish.
#include <string>
#include <vector>

#include "soundbackend.h"

class FakeSoundBackend : public reviva::SoundBackend {
 public:
  struct Channel {
    bool loaded = false;
    bool playing = false;
    uint8_t left = 255;
    uint8_t right = 255;
    reviva::WaveFormat format;
    std::vector<uint8_t> samples;
  };

  OpenResult Open() override {
    log.push_back("Open");
    open = openResult == OpenResult::kOpened;
    return openResult;
  }
  void Close() override {
    log.push_back("Close");
    open = false;
  }
  bool Load(int slot, const reviva::WaveSound& sound) override {
    Release(slot);
    log.push_back("Load " + std::to_string(slot));
    if (loadFails) return false;
    Channel& c = channels[slot];
    c.loaded = true;
    c.format = sound.format;
    c.samples.assign(sound.samples.begin(), sound.samples.end());
    return true;
  }
  void Release(int slot) override {
    Channel& c = channels[slot];
    if (!c.loaded) return;
    log.push_back("Release " + std::to_string(slot));
    // The mixer must have let go of a sound before it is freed.
    c.playing = false;
    c.loaded = false;
    c.samples.clear();
  }
  void SetPanning(int slot, uint8_t left, uint8_t right) override {
    channels[slot].left = left;
    channels[slot].right = right;
  }
  int Play(int slot) override {
    log.push_back("Play " + std::to_string(slot));
    if (playError != 0) return playError;
    channels[slot].playing = channels[slot].loaded;
    return 0;
  }
  void Stop(int slot) override {
    log.push_back("Stop " + std::to_string(slot));
    channels[slot].playing = false;
  }
  bool IsPlaying(int slot) override { return channels[slot].playing; }

  void Finish(int slot) { channels[slot].playing = false; }
  // The entries of the log that start with prefix.
  std::vector<std::string> Calls(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const auto& entry : log) {
      if (entry.rfind(prefix, 0) == 0) out.push_back(entry);
    }
    return out;
  }

  OpenResult openResult = OpenResult::kOpened;
  bool loadFails = false;
  int playError = 0;
  bool open = false;
  Channel channels[reviva::kSoundSlotCount];
  std::vector<std::string> log;
};
