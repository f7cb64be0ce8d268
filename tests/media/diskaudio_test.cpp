// The card sound of the program, the pass sound of the Lunaford location and the sound of a
// movie, played through SDL's disk driver: the samples written to the file are really there.
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <thread>
#include <vector>

#include "moviesound.h"
#include "programresources.h"
#include "resourcemodule.h"
#include "soundeffectplayers.h"
#include "soundsystem.h"
#include "wavefile.h"

namespace {

// Plays real sounds through SDL's disk driver, which writes the mixed samples to a file, then
// reads that file back and measures the runs of sound in it. The driver variables must be set
// before the device opens, and the device is closed before the file is read, so that the samples
// are all there. The waits between sounds leave 300 ms of silence, well over the 100 ms at which
// SoundStretches splits, so each sound becomes a stretch of its own. Waits give up after 20
// seconds rather than hang.
void WaitUntilQuiet() {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (AnySoundPlaying() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // A gap the analysis can see between the two sounds.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
}

struct Stretch {
  size_t first = 0;  // frames
  size_t frames = 0;
  int peak = 0;
  int rightPeak = 0;  // of the second channel alone
  double rms = 0;
};

// Runs of sound separated by at least gap frames of near silence, from their first loud frame
// to their last.
std::vector<Stretch> SoundStretches(const std::vector<int16_t>& samples, int channels, size_t gap) {
  // Samples from -64 to 64 count as silence.
  constexpr int kQuiet = 64;
  const size_t width = static_cast<size_t>(channels);
  const size_t frames = samples.size() / width;
  // The loudest channel decides, so a sound on one side only still counts. Widening to int first
  // keeps the absolute value of -32768 in range.
  const auto loudness = [&](size_t f) {
    int loudest = 0;
    for (size_t c = 0; c < width; ++c) loudest = std::max(loudest, std::abs(int{samples[f * width + c]}));
    return loudest;
  };
  std::vector<Stretch> out;
  size_t last = 0;
  for (size_t f = 0; f < frames; ++f) {
    if (loudness(f) <= kQuiet) continue;
    // With a gap of 4410, loud frames at 1000 and 5410 share a stretch, while 5411 would begin a
    // new one. The empty check starts the first stretch, when last means nothing yet.
    if (out.empty() || f - last > gap) out.push_back(Stretch{f});
    last = f;
    // The length reaches only to the latest loud frame, so silence at the end is left out but
    // short dips inside are counted.
    out.back().frames = f - out.back().first + 1;
  }
  for (Stretch& s : out) {
    double sum = 0;
    for (size_t f = s.first; f < s.first + s.frames; ++f) {
      s.peak = std::max(s.peak, loudness(f));
      // Mono output has no second channel to read, so rightPeak stays 0.
      if (width > 1) s.rightPeak = std::max(s.rightPeak, std::abs(int{samples[f * width + 1]}));
      for (size_t c = 0; c < width; ++c) sum += double(samples[f * width + c]) * samples[f * width + c];
    }
    // A stretch holds at least the frame that opened it, so the divisor is never zero.
    s.rms = std::sqrt(sum / double(s.frames * width));
  }
  return out;
}

TEST(DiskAudio, TheCardAndThePassSoundReachTheDevice) {
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", REVIVA_DISK_AUDIO_FILE, 1);
  std::vector<std::string> messages;
  reviva::StartSound([&](const std::string& text) { messages.push_back(text); });
  ASSERT_TRUE(SoundAvailable()) << (messages.empty() ? "" : messages[0]);
  int rate = 0;
  Uint16 format = 0;
  int channels = 0;
  // The rate and channel count are taken from the open device, because the raw file has no header
  // to tell them.
  ASSERT_NE(Mix_QuerySpec(&rate, &format, &channels), 0);
  // The file's bytes are copied straight into int16_t below, which holds only for this format.
  ASSERT_EQ(format, AUDIO_S16LSB);

  std::string error;
  const auto lunaford = reviva::res::ResourceModule::Open(REVIVA_LUNAFORD_DLL, &error);
  ASSERT_TRUE(lunaford) << error;
  reviva::SoundEffectPlayers effects{[&] { return lunaford.get(); }, reviva::ProgramResources(), [] { return true; }};
  effects.PlaySoundEffectSlot0(kSoundCardPlayed);
  EXPECT_TRUE(IsSlotPlaying(0));
  WaitUntilQuiet();
  // Hard left: nothing on the right; then centred again in the same slot.
  EXPECT_EQ(PlayWave(*lunaford->Wave(kLocationSoundBase), kPanLeft), 0);
  WaitUntilQuiet();
  effects.PlayLocationSound(0);
  EXPECT_TRUE(IsSlotPlaying(0));
  WaitUntilQuiet();
  // Closing the device ends the writing, so this comes before the file is opened for reading.
  ShutdownSound();
  // The callback writes to a vector local to this test, so it must not outlive it.
  reviva::SetSoundMessageBox(nullptr);
  EXPECT_TRUE(messages.empty());

  std::ifstream in(REVIVA_DISK_AUDIO_FILE, std::ios::binary);
  std::vector<char> raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<int16_t> samples(raw.size() / 2);
  std::memcpy(samples.data(), raw.data(), samples.size() * 2);
  const auto stretches = SoundStretches(samples, channels, static_cast<size_t>(rate) / 10);

  const auto lengthOf = [&](const std::optional<std::vector<uint8_t>>& wave) {
    return wave ? reviva::ReadWave(*wave).DurationMilliseconds() : 0;
  };
  const uint64_t cardMs = lengthOf(reviva::ProgramResources().Wave(kSoundCardPlayed));
  const uint64_t passMs = lengthOf(lunaford->Wave(kLocationSoundBase));
  std::printf("device: %d Hz, %d channels, 16-bit; %zu frames written (%.2f s)\n", rate, channels,
              samples.size() / static_cast<size_t>(channels), double(samples.size()) / channels / rate);
  for (const Stretch& s : stretches) {
    // The level is relative to full scale: a peak of 16384 gives about -6.0 dBFS.
    std::printf("sound at %.3f s: %.1f ms, peak %d (%.1f dBFS), right channel's peak %d, rms %.0f\n",
                double(s.first) / rate, 1000.0 * double(s.frames) / rate, s.peak, 20 * std::log10(s.peak / 32768.0),
                s.rightPeak, s.rms);
  }
  std::printf("card sound %llu ms, pass sound %llu ms as stored\n", static_cast<unsigned long long>(cardMs),
              static_cast<unsigned long long>(passMs));

  // An assertion that stops the test, since the checks below index all three stretches.
  ASSERT_EQ(stretches.size(), 3u);
  for (const Stretch& s : stretches) EXPECT_GT(s.peak, 1000);
  EXPECT_EQ(stretches[1].rightPeak, 0);
  // The same wave as the stretch before, now heard on the right too, so the hard left panning did
  // not stay with the slot.
  EXPECT_GT(stretches[2].rightPeak, 1000);
  // Half the stored length is enough, as a quiet start or fade falls under the threshold and
  // shortens the stretch.
  EXPECT_GT(1000.0 * double(stretches[0].frames) / rate, cardMs / 2.0);
  for (size_t i = 1; i < 3; ++i) {
    EXPECT_GT(1000.0 * double(stretches[i].frames) / rate, passMs / 2.0);
    // The upper bound catches a sound that repeats or runs on: 1000 ms stored may give at most
    // 1020 ms.
    EXPECT_LT(1000.0 * double(stretches[i].frames) / rate, passMs + 20.0);
  }
}

// The intro's sound goes to the game's own device, opened early and found open by StartSound.
TEST(DiskAudio, AMoviesSoundReachesTheDevice) {
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", REVIVA_MOVIE_DISK_AUDIO_FILE, 1);
  reviva::MovieSound sound;
  ASSERT_TRUE(sound.Load(REVIVA_MOVIE_FIXTURE));
  int rate = 0;
  Uint16 format = 0;
  int channels = 0;
  // StartSound has not run yet, so success here shows that Load opened the device.
  ASSERT_NE(Mix_QuerySpec(&rate, &format, &channels), 0);
  // Length counts the samples of all channels: 0.6 s in stereo at 44100 Hz is 52920.
  EXPECT_NEAR(double(sound.Length()) / channels / rate, 0.6, 0.05);
  sound.Start();
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (sound.Played() < sound.Length() && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  sound.Stop();
  EXPECT_EQ(sound.Played(), sound.Length());
  std::vector<std::string> messages;
  reviva::StartSound([&](const std::string& text) { messages.push_back(text); });
  EXPECT_TRUE(SoundAvailable());
  EXPECT_TRUE(messages.empty());
  ShutdownSound();
  reviva::SetSoundMessageBox(nullptr);

  std::ifstream in(REVIVA_MOVIE_DISK_AUDIO_FILE, std::ios::binary);
  std::vector<char> raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<int16_t> samples(raw.size() / 2);
  std::memcpy(samples.data(), raw.data(), samples.size() * 2);
  const auto stretches = SoundStretches(samples, channels, static_cast<size_t>(rate) / 10);
  // A single stretch also means that no dropout longer than 100 ms split the sound.
  ASSERT_EQ(stretches.size(), 1u);
  EXPECT_GT(stretches[0].peak, 1000);
  EXPECT_GT(double(stretches[0].frames) / rate, 0.4);
}

}  // namespace
