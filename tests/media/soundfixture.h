#pragma once
// The sound slots on a fake device, a scripted clock and a sleep that only moves that clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fakesoundbackend.h"
#include "soundslots.h"
#include "tickcount.h"

class SoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reviva::SetMillisecondClock([this] { return now; });
    reviva::SetSoundSleep([this](uint32_t ms) {
      sleeps.push_back(ms);
      now += ms;
    });
    reviva::SetSoundMessageBox([this](const std::string& text) { messages.push_back(text); });
  }
  void TearDown() override {
    ShutdownSound();
    reviva::SetSoundMessageBox(nullptr);
    reviva::SetSoundSleep(nullptr);
    reviva::SetMillisecondClock(nullptr);
  }
  void Open() {
    InitSound(device);
    device.log.clear();
    sleeps.clear();
  }

  uint64_t now = 50000;
  std::vector<uint32_t> sleeps;
  std::vector<std::string> messages;
  FakeSoundBackend device;
};
