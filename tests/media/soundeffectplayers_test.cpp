// The effect players: where a sound is looked up, which slot it takes, and the sound switch.
#include "soundeffectplayers.h"

#include <map>
#include <memory>

#include "peimagebuilder.h"
#include "resourcemodule.h"
#include "soundfixture.h"
#include "wavebuilder.h"

namespace {

using reviva::res::ResourceModule;

// A module whose WAVE n is a short sound of one sample value, so a test can tell whose it is.
std::unique_ptr<ResourceModule> ModuleWith(const std::map<uint16_t, uint8_t>& waves) {
  std::vector<reviva::res::testing::TestResource> resources;
  for (const auto& [id, value] : waves) {
    reviva::res::testing::TestResource r;
    r.typeName = u"WAVE";
    r.id = id;
    r.data = PcmWave(2205, value);
    resources.push_back(std::move(r));
  }
  std::string error;
  auto module = ResourceModule::FromMemory(reviva::res::testing::BuildPeImage(resources, false).bytes, &error);
  EXPECT_TRUE(module) << error;
  return module;
}

constexpr uint8_t kProgram = 0x10;
constexpr uint8_t kLocation = 0x70;
constexpr uint8_t kOther = 0xA0;

class SoundEffectsTest : public SoundTest {
 protected:
  void SetUp() override {
    SoundTest::SetUp();
    ResetSoundEffectCaches();
    Open();
  }
  void TearDown() override {
    ResetSoundEffectCaches();
    SoundTest::TearDown();
  }
  // The value of the sound in a slot, 0 when it holds none.
  uint8_t In(int slot) const {
    const auto& c = device.channels[slot];
    return c.loaded && !c.samples.empty() ? c.samples[0] : 0;
  }

  std::unique_ptr<ResourceModule> program =
      ModuleWith({{9128, kProgram}, {9129, kProgram}, {9131, kProgram}, {9133, kProgram}, {9666, kProgram}});
  std::unique_ptr<ResourceModule> lunaford = ModuleWith({{4000, kLocation}, {3999, kOther}, {9139, kLocation}});
  std::unique_ptr<ResourceModule> oldtown = ModuleWith({{9129, kLocation}, {9131, kLocation}, {9666, kLocation}});
  const ResourceModule* location = lunaford.get();
  bool effectsOn = true;
  reviva::SoundEffectPlayers effects{[this] { return location; }, *program, [this] { return effectsOn; }};
};

TEST_F(SoundEffectsTest, TheLocationIsSearchedBeforeTheProgram) {
  location = oldtown.get();
  effects.PlaySoundEffect(9131);
  EXPECT_EQ(In(0), kLocation);
  effects.PlaySoundEffect(9133);
  EXPECT_EQ(In(1), kProgram);
  location = nullptr;
  effects.PlaySoundEffect(9131);
  EXPECT_EQ(In(2), kProgram);
  EXPECT_TRUE(messages.empty());
}

TEST_F(SoundEffectsTest, ALocationOnlySoundNeedsTheLocation) {
  effects.PlaySoundEffect(9139);
  EXPECT_EQ(In(0), kLocation);
  location = oldtown.get();
  effects.PlaySoundEffect(9139);
  location = nullptr;
  effects.PlaySoundEffect(9139);
  // Neither module has it: nothing plays and nothing is said.
  effects.PlaySoundEffect(9999);
  effects.PlaySoundEffectSlot0(9998);
  EXPECT_EQ(device.Calls("Load").size(), 1u);
  EXPECT_TRUE(messages.empty());
}

TEST_F(SoundEffectsTest, TheLocationsOwnSoundsComeFromItAlone) {
  effects.PlayLocationSound(0);
  EXPECT_EQ(In(0), kLocation);
  effects.PlayLocationSound(-1);
  EXPECT_EQ(In(1), kOther);
  effects.PlayLocationSound(1);
  location = oldtown.get();
  effects.PlayLocationSound(0);
  location = nullptr;
  effects.PlayLocationSound(0);
  EXPECT_EQ(device.Calls("Load").size(), 2u);
}

TEST_F(SoundEffectsTest, SoundEffectsOffPlaysNothingAndLeavesTheCaches) {
  effectsOn = false;
  effects.PlaySoundEffect(9131);
  effects.PlaySoundEffect(kSoundKeepAlive);
  effects.PlaySoundEffectSlot0(kSoundCardPlayed);
  effects.PlayLocationSound(0);
  EXPECT_TRUE(device.log.empty());
  EXPECT_FALSE(gSilenceWaveCache.wave);
  EXPECT_FALSE(gCardWaveCache.wave);
}

TEST_F(SoundEffectsTest, ACardSoundStopsTheLastOneAndStartsAgainInSlotZero) {
  effects.PlaySoundEffectSlot0(kSoundCardPlayed);
  EXPECT_TRUE(IsSlotPlaying(0));
  device.log.clear();
  effects.PlaySoundEffectSlot0(kSoundCardPlayed);
  EXPECT_EQ(device.log, (std::vector<std::string>{"Stop 0", "Release 0", "Load 0", "Play 0"}));
  EXPECT_EQ(In(0), kProgram);
  EXPECT_TRUE(IsSlotIdle(1));
}

TEST_F(SoundEffectsTest, ACardSoundLeavesAFirstFreeSoundInSlotZeroToFinish) {
  // The pass sound goes off, then the received cards are laid out with their sounds.
  effects.PlayLocationSound(0);
  ASSERT_EQ(In(0), kLocation);
  effects.PlaySoundEffectSlot0(kSoundCardPlayed);
  EXPECT_TRUE(IsSlotPlaying(0));
  EXPECT_EQ(In(0), kLocation);
  EXPECT_EQ(In(1), kProgram);
  EXPECT_TRUE(device.Calls("Stop").empty());
  // A voice the same way; once it is over, card sounds are back in slot 0.
  device.Finish(0);
  device.Finish(1);
  EXPECT_EQ(PlayWave(PcmWave(100, kOther), kPanLeft), 0);
  effects.PlaySoundEffectSlot0(kSoundCardPlayed);
  EXPECT_EQ(In(0), kOther);
  EXPECT_TRUE(IsSlotPlaying(1));
  device.Finish(0);
  effects.PlaySoundEffectSlot0(kSoundCardPlayed);
  effects.PlaySoundEffectSlot0(kSoundCardPlayed);
  EXPECT_EQ(In(0), kProgram);
  EXPECT_EQ(device.Calls("Stop 0").size(), 2u);
}

TEST_F(SoundEffectsTest, ASlotZeroSoundIsDroppedWhileSlotZeroPlays) {
  effects.PlaySoundEffectSlot0(9128);
  device.log.clear();
  effects.PlaySoundEffectSlot0(9128);
  effects.PlaySoundEffectSlot0(9133);
  EXPECT_TRUE(device.log.empty());
  // The first free slot is another matter.
  effects.PlaySoundEffect(9128);
  EXPECT_EQ(In(1), kProgram);
}

TEST_F(SoundEffectsTest, CachedSoundsFollowTheLocation) {
  // Each step plays the card sound (slot 0) and the keep-alive (slot 1) at a location. Back at
  // the first, its own sounds replace the program's that were cached in between.
  const struct {
    const ResourceModule* location;
    uint8_t heard;
  } steps[] = {{oldtown.get(), kLocation}, {lunaford.get(), kProgram}, {oldtown.get(), kLocation}};
  for (const auto& step : steps) {
    location = step.location;
    device.Finish(1);
    effects.PlaySoundEffectSlot0(kSoundCardPlayed);
    effects.PlaySoundEffect(kSoundKeepAlive);
    EXPECT_EQ(In(0), step.heard);
    EXPECT_EQ(In(1), step.heard);
    ASSERT_TRUE(gCardWaveCache.wave);
    EXPECT_EQ(gCardWaveCache.location, step.location);
  }
}

TEST_F(SoundEffectsTest, AKeepAliveThatNoModuleHoldsIsLookedForAgain) {
  auto bare = ModuleWith({{9129, kProgram}});
  reviva::SoundEffectPlayers quiet{[this] { return location; }, *bare, [] { return true; }};
  quiet.PlaySoundEffect(kSoundKeepAlive);
  EXPECT_FALSE(gSilenceWaveCache.wave);
  location = oldtown.get();
  quiet.PlaySoundEffect(kSoundKeepAlive);
  EXPECT_EQ(In(0), kLocation);
}

TEST_F(SoundEffectsTest, AnySoundPlayingIsTheSlots) {
  EXPECT_FALSE(effects.AnySoundPlaying());
  effects.PlaySoundEffect(9131);
  EXPECT_TRUE(effects.AnySoundPlaying());
  StopAllSounds();
  EXPECT_FALSE(effects.AnySoundPlaying());
}

}  // namespace
