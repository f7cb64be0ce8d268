// The real device under SDL's dummy driver: the program's own effects play and end.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <string>
#include <thread>
#include <vector>

#include "programresources.h"
#include "resourcemodule.h"
#include "soundeffectplayers.h"
#include "soundsystem.h"

namespace {

bool WaitUntilIdle(int32_t slot) {
  // Generous: the dummy driver takes sound at its real pace, the machine may be busy.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (IsSlotPlaying(slot)) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

class SdlSound : public ::testing::Test {
 protected:
  void SetUp() override {
    // The waits of the shutdown are not what these tests are about.
    reviva::SetSoundSleep([](uint32_t) {});
    reviva::StartSound([this](const std::string& text) { messages.push_back(text); });
    ASSERT_TRUE(SoundAvailable()) << (messages.empty() ? "" : messages[0]);
  }
  void TearDown() override {
    StopAllSounds();
    ShutdownSound();
    EXPECT_FALSE(SoundAvailable());
    reviva::SetSoundMessageBox(nullptr);
    reviva::SetSoundSleep(nullptr);
    ResetSoundEffectCaches();
  }
  std::vector<std::string> messages;
};

TEST_F(SdlSound, TheCardSoundPlaysInSlotZeroAndEnds) {
  reviva::SoundEffectPlayers effects{[] { return nullptr; }, reviva::ProgramResources(), [] { return true; }};
  effects.PlaySoundEffectSlot0(kSoundCardPlayed);
  EXPECT_TRUE(IsSlotPlaying(0));
  EXPECT_TRUE(effects.AnySoundPlaying());
  EXPECT_TRUE(WaitUntilIdle(0));
  // Again, and stopped at once by the next card.
  effects.PlaySoundEffectSlot0(kSoundCardPlayed);
  effects.PlaySoundEffectSlot0(kSoundCardPlayed);
  EXPECT_TRUE(IsSlotPlaying(0));
  EXPECT_TRUE(IsSlotIdle(1));
  EXPECT_TRUE(messages.empty());
}

TEST_F(SdlSound, EveryEffectOfTheProgramIsPlayable) {
  const auto& program = reviva::ProgramResources();
  const auto ids = program.Ids(reviva::res::kTypeWave);
  ASSERT_FALSE(ids.empty());
  for (uint32_t id : ids) {
    SCOPED_TRACE(id);
    const auto wave = program.Wave(id);
    ASSERT_TRUE(wave);
    const int32_t slot = PlayWave(*wave, kPanLeft + static_cast<int>(id % 3));
    EXPECT_GE(slot, 0);
    EXPECT_TRUE(IsSlotPlaying(slot));
    StopAllSounds();
    EXPECT_FALSE(AnySoundPlaying());
  }
  EXPECT_TRUE(messages.empty());
}

TEST_F(SdlSound, FiveSoundsAtOnceAndNoSixth) {
  const auto wave = reviva::ProgramResources().Wave(9500);
  ASSERT_TRUE(wave);
  for (int32_t slot = 0; slot < 5; ++slot) EXPECT_EQ(PlayWave(*wave, kPanCentre), slot);
  EXPECT_EQ(PlayWave(*wave, kPanCentre), -1);
  StopAllSounds();
  EXPECT_EQ(PlayWave(*wave, kPanCentre), 0);
}

// SDL would otherwise take SIGTERM for a quit event that nobody reads, and the game could not be
// ended from outside.
TEST_F(SdlSound, TheDeviceLeavesTheTerminationSignalsAlone) {
  for (int number : {SIGTERM, SIGINT}) {
    struct sigaction action {};
    ASSERT_EQ(sigaction(number, nullptr, &action), 0);
    EXPECT_EQ(action.sa_handler, SIG_DFL) << number;
  }
}

}  // namespace
