// The five sound slots on a fake device.
#include "soundslots.h"

#include <numeric>

#include "soundfixture.h"
#include "wavebuilder.h"

namespace {

// Ten seconds at 22050 Hz: still playing for as long as a test runs.
const std::vector<uint8_t> kLong = PcmWave(220500);
// 441 frames at 22050 Hz last 20 ms. The sample value 0x20 differs from the 0x90 that fills kLong,
// so a test can tell from the device's samples which of the two a slot holds.
const std::vector<uint8_t> kShort = PcmWave(441, 0x20);

// The tests compare whole message texts, so a change of wording in the sound code has to be made
// here too. This one is for a RIFF WAVE whose sound cannot be used, the next for bytes that are no
// RIFF WAVE.
constexpr const char* kReadError = "LoadDirectSound mmioRead error";
constexpr const char* kOpenError = "LoadDirectSound mmioOpen error";

// A well-formed RIFF WAVE whose format tag 3 means float samples. The container is accepted and
// only the format is refused, which leads to kReadError and not to kOpenError.
std::vector<uint8_t> FloatWave() {
  return RiffBuilder().Format(3, 1, 22050, 32).Chunk("data", std::vector<uint8_t>(400)).Bytes();
}

using SoundSlots = SoundTest;

TEST_F(SoundSlots, ASixthSoundFindsNoSlotAndIsDropped) {
  Open();
  // The clock stands still and the fake finishes nothing by itself, so each sound keeps its slot
  // and the next one gets the next higher number.
  for (int32_t slot = 0; slot < 5; ++slot) EXPECT_EQ(PlayWave(kLong, kPanCentre), slot);
  EXPECT_EQ(PlayWave(kShort, kPanCentre), -1);
  EXPECT_EQ(device.Calls("Load").size(), 5u);
  EXPECT_TRUE(messages.empty());
  // A slot that finished is the first free one again.
  device.Finish(3);
  EXPECT_EQ(PlayWave(kShort, kPanCentre), 3);
  // 0x20 is the sample value of kShort, so the slot's old samples were really replaced.
  EXPECT_EQ(device.channels[3].samples[0], 0x20);
}

TEST_F(SoundSlots, ABusySlotIsNotTaken) {
  Open();
  EXPECT_EQ(PlayWave(kLong, kPanCentre), 0);
  PlayWaveInSlot(0, kShort, kPanLeft);
  // Still one Load, and 220500 samples are those of kLong. kPanLeft would have set the right side
  // to 0, so 255 on both sides shows that the refused call did not touch the panning either.
  EXPECT_EQ(device.Calls("Load").size(), 1u);
  EXPECT_EQ(device.channels[0].samples.size(), 220500u);
  EXPECT_EQ(device.channels[0].left, 255);
  EXPECT_EQ(device.channels[0].right, 255);
  EXPECT_EQ(PlayWave(kShort, kPanCentre), 1);
  // Finished, the slot takes the next sound; its old one is freed first.
  device.Finish(0);
  device.log.clear();
  PlayWaveInSlot(0, kShort, kPanCentre);
  EXPECT_EQ(device.log, (std::vector<std::string>{"Release 0", "Load 0", "Play 0"}));
}

TEST_F(SoundSlots, SlotsOutsideTheFiveAreIdleAndNeverPlay) {
  Open();
  PlayWaveInSlot(5, kShort, kPanCentre);
  PlayWaveInSlot(-1, kShort, kPanCentre);
  StopSlot(5);
  // Open() cleared the log, so an empty one means that none of the three calls reached the device.
  EXPECT_TRUE(device.log.empty());
  EXPECT_TRUE(IsSlotIdle(-1));
  EXPECT_TRUE(IsSlotIdle(5));
  EXPECT_FALSE(IsSlotPlaying(5));
  EXPECT_FALSE(IsSlotPlaying(-1));
}

TEST_F(SoundSlots, QueriesFollowThePlayingSlots) {
  Open();
  EXPECT_FALSE(AnySoundPlaying());
  EXPECT_TRUE(IsSlotIdle(0));
  PlayWave(kLong, kPanCentre);
  PlayWave(kLong, kPanCentre);
  EXPECT_TRUE(AnySoundPlaying());
  EXPECT_TRUE(IsSlotPlaying(1));
  EXPECT_FALSE(IsSlotIdle(1));
  // Stopping one slot must leave the other playing; StopAllSounds then ends what is left.
  StopSlot(1);
  EXPECT_TRUE(IsSlotIdle(1));
  EXPECT_TRUE(IsSlotPlaying(0));
  StopAllSounds();
  EXPECT_FALSE(AnySoundPlaying());
}

TEST_F(SoundSlots, AnUnreadableSoundIsRefusedAndTheSlotStaysUsable) {
  Open();
  // The result is the slot that was chosen, not a sign of success: a refused sound still gives 0.
  // As nothing plays there, the next sound is given slot 0 again.
  EXPECT_EQ(PlayWave(FloatWave(), kPanCentre), 0);
  EXPECT_EQ(messages, (std::vector<std::string>{kReadError}));
  EXPECT_FALSE(device.channels[0].loaded);
  EXPECT_FALSE(IsSlotPlaying(0));
  EXPECT_EQ(PlayWave(kShort, kPanCentre), 0);
  EXPECT_TRUE(IsSlotPlaying(0));

  // Not a RIFF WAVE at all: the other message; each shows once in a run, not at every sound.
  const std::vector<uint8_t> junk = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1, 0, 2};
  // Slot 0 is still busy with kShort, so the refused sounds from here on are given slot 1.
  EXPECT_EQ(PlayWave(junk, kPanCentre), 1);
  PlayWave(junk, kPanCentre);
  PlayWave(FloatWave(), kPanCentre);
  EXPECT_EQ(messages, (std::vector<std::string>{kReadError, kOpenError}));
  EXPECT_TRUE(SoundAvailable());
  // Five sounds were asked for and four refused; the single Load is that of kShort.
  EXPECT_EQ(device.Calls("Load").size(), 1u);
}

TEST_F(SoundSlots, ASoundWithoutSamplesPlaysNothingAndSaysNothing) {
  Open();
  // A data chunk of zero bytes is a readable sound of zero frames, not an error. Hence no message,
  // and no buffer is asked of the device.
  const auto empty = RiffBuilder().Format(1, 1, 22050, 8).Chunk("data", {}).Bytes();
  EXPECT_EQ(PlayWave(empty, kPanCentre), 0);
  EXPECT_TRUE(device.log.empty());
  EXPECT_TRUE(messages.empty());
  EXPECT_TRUE(IsSlotIdle(0));
}

TEST_F(SoundSlots, PanningIsSetOnEveryPlay) {
  Open();
  struct {
    int pan;
    uint8_t left, right;
  } const cases[] = {{kPanLeft, 255, 0}, {kPanCentre, 255, 255}, {kPanRight, 0, 255},
                     {7, 255, 255},      {kPanLeft, 255, 0},     {0, 255, 255}};
  // An unknown value such as 7 plays on both sides. The last two rows play left and then 0: if the
  // panning of the sound before were kept, the right side would still be 0 instead of 255.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pan);
    EXPECT_EQ(PlayWave(kShort, c.pan), 0);
    EXPECT_EQ(device.channels[0].left, c.left);
    EXPECT_EQ(device.channels[0].right, c.right);
    // Frees slot 0, so that the next row lands in it again and meets the panning this row left
    // there.
    device.Finish(0);
  }
}

TEST_F(SoundSlots, WithoutADeviceEverythingSucceedsSilently) {
  struct {
    FakeSoundBackend::OpenResult result;
    const char* message;
  } const cases[] = {
      {FakeSoundBackend::OpenResult::kNoDevice,
       "DirectSoundCreate error.  Please make sure you have DirectX correctly installed.  Sound will be disabled."},
      {FakeSoundBackend::OpenResult::kNoCooperation, "DirectSound SetCooperativeLevel error"},
      {FakeSoundBackend::OpenResult::kNoPrimaryBuffer,
       "DirectSound CreateSoundBuffer (primary) error.  Please make sure you have DirectX correctly installed.  Sound "
       "will be disabled."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    FakeSoundBackend absent;
    absent.openResult = c.result;
    messages.clear();
    // Called directly and not through Open(), which would use the fixture's device and clear the
    // log that is checked below.
    InitSound(absent);
    EXPECT_EQ(messages, (std::vector<std::string>{c.message}));
    EXPECT_FALSE(SoundAvailable());
    // Seven plays are more than the five slots, yet none gives -1: without a device no slot fills
    // up.
    for (int i = 0; i < 7; ++i) EXPECT_EQ(PlayWave(kLong, kPanCentre), 0);
    PlayWaveInSlot(0, kLong, kPanCentre);
    PlayWave(FloatWave(), kPanCentre);
    // A voice that cannot play is over at once, so no one waits for it.
    EXPECT_FALSE(IsSlotPlaying(0));
    EXPECT_TRUE(IsSlotIdle(0));
    EXPECT_FALSE(AnySoundPlaying());
    StopAllSounds();
    // Still only the message from InitSound: without a device even the unreadable float sound is
    // not reported.
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(absent.log, (std::vector<std::string>{"Open"}));
    // The device is local to this turn of the loop, so sound is shut down while it still exists.
    // The sleeps are not cleared between turns, so the check after it covers the turns before as
    // well.
    ShutdownSound();
    EXPECT_TRUE(sleeps.empty());
  }
}

TEST_F(SoundSlots, ADeviceThatStopsTakingSoundDoesNotHoldItsSlots) {
  // The fake never finishes by itself, like a device that was unplugged mid-sound.
  Open();
  // 11025 frames at 22050 Hz are 500 ms, the length used in the step below.
  const auto halfSecond = PcmWave(11025);
  EXPECT_EQ(PlayWave(halfSecond, kPanCentre), 0);
  // One millisecond before the length plus the grace time is over, the slot still counts as
  // playing; the next millisecond ends it, although the device reported nothing.
  now += 500 + reviva::kSoundEndGraceMilliseconds - 1;
  EXPECT_TRUE(IsSlotPlaying(0));
  now += 1;
  EXPECT_FALSE(IsSlotPlaying(0));
  EXPECT_FALSE(AnySoundPlaying());
  device.log.clear();
  EXPECT_EQ(PlayWave(kShort, kPanCentre), 0);
  // The slot was given up by the clock alone and still held its old buffer, so that is released
  // before the new load.
  EXPECT_EQ(device.log, (std::vector<std::string>{"Release 0", "Load 0", "Play 0"}));
}

TEST_F(SoundSlots, ABufferTheDeviceCannotMakeTurnsSoundOff) {
  Open();
  device.loadFails = true;
  EXPECT_EQ(PlayWave(kShort, kPanCentre), 0);
  EXPECT_EQ(messages, (std::vector<std::string>{"LoadDirectSound CreateSoundBuffer error.  Please make sure you have "
                                                "DirectX correctly installed.  Sound will be disabled."}));
  EXPECT_FALSE(SoundAvailable());
  // A failed load closes the device, and later plays behave as if there had been none: they give
  // slot 0 and make no device call.
  EXPECT_FALSE(device.open);
  device.log.clear();
  EXPECT_EQ(PlayWave(kShort, kPanCentre), 0);
  EXPECT_TRUE(device.log.empty());
}

TEST_F(SoundSlots, APlayThatFailsSaysSo) {
  Open();
  device.playError = -5;
  EXPECT_EQ(PlayWave(kShort, kPanCentre), 0);
  EXPECT_EQ(messages, (std::vector<std::string>{"DirectSound Play error #-5"}));
  // Unlike a failed load, a failed play costs only this one sound; the device stays in use.
  EXPECT_TRUE(SoundAvailable());
  EXPECT_FALSE(IsSlotPlaying(0));
}

TEST_F(SoundSlots, ShutdownWithNothingPlayingDoesNotWait) {
  Open();
  PlayWave(kShort, kPanCentre);
  device.Finish(0);
  device.log.clear();
  const uint64_t start = now;
  // TearDown shuts down once more after this, so a second call has to be harmless.
  ShutdownSound();
  EXPECT_TRUE(sleeps.empty());
  EXPECT_EQ(now, start);
  EXPECT_EQ(device.log, (std::vector<std::string>{"Release 0", "Close"}));
  EXPECT_FALSE(SoundAvailable());
  EXPECT_EQ(PlayWave(kShort, kPanCentre), 0);
  // The two entries are the Release and the Close from above; the play after the shutdown added
  // none.
  EXPECT_EQ(device.log.size(), 2u);
}

TEST_F(SoundSlots, ShutdownWaitsAtMostThreeSecondsForALongSound) {
  Open();
  PlayWave(kLong, kPanCentre);
  const uint64_t start = now;
  ShutdownSound();
  // The wait of 3000 ms is followed by one more sleep of 100, which gives 31 sleeps and 3100 ms.
  EXPECT_EQ(std::accumulate(sleeps.begin(), sleeps.end(), 0u), 3100u);
  EXPECT_EQ(sleeps.size(), 31u);
  EXPECT_EQ(now - start, 3100u);
  // The long sound was still playing when the wait ran out; its buffer is freed all the same.
  EXPECT_FALSE(device.channels[0].loaded);
  EXPECT_FALSE(SoundAvailable());
}

// Polls while the sound plays, then the device's buffer plays out.
TEST_F(SoundSlots, ShutdownStopsWaitingWhenTheSoundEnds) {
  Open();
  PlayWave(kLong, kPanCentre);
  // Takes the place of the fixture's sleep, so it must record and move the clock itself. It also
  // lets the sound end in the middle of the shutdown, which no code outside the sleep could do.
  reviva::SetSoundSleep([this](uint32_t ms) {
    sleeps.push_back(ms);
    now += ms;
    // The clock starts at 50000, so seven sleeps of 100 bring it to 700 ms and the sound ends. The
    // eighth sleep in the expected list is the one that follows the end.
    if (now - 50000 >= 700) device.Finish(0);
  });
  ShutdownSound();
  EXPECT_EQ(sleeps, (std::vector<uint32_t>{100, 100, 100, 100, 100, 100, 100, 100}));
}

}  // namespace
