// Reading WAVE bytes: the sound as the file means it, and damaged files read safely inside
// their bytes.
#include "wavefile.h"

#include <gtest/gtest.h>

#include "wavebuilder.h"

namespace {

using reviva::ReadWave;
using reviva::WaveError;

// Filler for the body of one chunk, not a whole file like the result of the builder's own Bytes.
std::vector<uint8_t> Bytes(size_t n, uint8_t value = 0x90) { return std::vector<uint8_t>(n, value); }

// One file for ReadWave and what must come of it. For a refused file the frames are not compared
// and stand at 0.
struct WaveCase {
  const char* name;
  std::vector<uint8_t> bytes;
  WaveError error;
  uint64_t frames;  // when readable
};

// Three groups: readable files, bytes that are no RIFF WAVE, and RIFF WAVE files that cannot be
// played. Frames are whole ones: 9 bytes of 16-bit mono give 4, and 40 bytes of 16-bit stereo give
// 10. The RIFF size 4 + 24 + 8 + 40 counts the form, the format chunk with its header, the data
// header and 40 of the 100 data bytes, so 40 frames remain.
std::vector<WaveCase> Cases() {
  // A new builder at each call, because Chunk and Format add to the builder they are called on; a
  // shared one would carry chunks from case to case. One byte is one frame here, so the frames
  // equal the data bytes.
  const auto fmt8 = [] { return RiffBuilder().Format(1, 1, 22050, 8); };
  const auto fmt16 = [] { return RiffBuilder().Format(1, 1, 22050, 16); };
  // Some refused formats name their block size because the builder's channels * (bits / 8) would
  // be 0 for no channels or 4 bits; a given value leaves the named fault as the one under test. In
  // the last case the chunk size 0xFFFFFFFF plus its pad byte would wrap to 0 in 32 bits, and the
  // reader would go on inside the chunk. Taken at its true size, it leaves no data to be found.
  std::vector<WaveCase> cases = {
      {"plain 8-bit mono", PcmWave(100), WaveError::kNone, 100},
      {"riff size larger than the resource", fmt8().Chunk("data", Bytes(100)).Bytes(100000), WaveError::kNone, 100},
      {"riff size cuts the data short", fmt8().Chunk("data", Bytes(100)).Bytes(4 + 24 + 8 + 40), WaveError::kNone, 40},
      {"format of 18 bytes", RiffBuilder().Format(1, 1, 22050, 8, 18).Chunk("data", Bytes(10)).Bytes(),
       WaveError::kNone, 10},
      {"odd list chunk with its pad byte before the data",
       fmt8().Chunk("LIST", Bytes(5, 'x')).Chunk("data", Bytes(7)).Bytes(), WaveError::kNone, 7},
      {"list chunks before the format and the data",
       RiffBuilder()
           .Chunk("LIST", Bytes(26, 'i'))
           .Format(1, 2, 44100, 16)
           .Chunk("LIST", Bytes(3, 'j'))
           .Chunk("data", Bytes(40))
           .Bytes(),
       WaveError::kNone, 10},
      {"data before the format", RiffBuilder().Chunk("data", Bytes(9)).Format(1, 1, 11025, 8).Bytes(), WaveError::kNone,
       9},
      {"data size larger than what follows", fmt16().Chunk("data", Bytes(101), 1000, false).Bytes(), WaveError::kNone,
       50},
      {"data of half a frame at the end", fmt16().Chunk("data", Bytes(9)).Bytes(), WaveError::kNone, 4},
      {"empty data", fmt8().Chunk("data", {}).Bytes(), WaveError::kNone, 0},
      {"24-bit stereo", RiffBuilder().Format(1, 2, 48000, 24).Chunk("data", Bytes(60)).Bytes(), WaveError::kNone, 10},
      {"a second format chunk is not read", fmt8().Format(3, 1, 22050, 32).Chunk("data", Bytes(4)).Bytes(),
       WaveError::kNone, 4},

      {"empty", {}, WaveError::kNotRiffWave, 0},
      {"shorter than a header", std::vector<uint8_t>{'R', 'I', 'F', 'F', 4, 0}, WaveError::kNotRiffWave, 0},
      {"not riff",
       [] {
         auto b = PcmWave(10);
         // Byte 3 is the last letter of RIFF, so the file begins with RIFX while the rest stays a
         // good sound.
         b[3] = 'X';
         return b;
       }(),
       WaveError::kNotRiffWave, 0},
      {"riff of another form", fmt8().Chunk("data", Bytes(4)).Bytes({}, "AVI "), WaveError::kNotRiffWave, 0},
      {"riff size too small for the form", fmt8().Chunk("data", Bytes(4)).Bytes(2), WaveError::kNotRiffWave, 0},

      {"no format", RiffBuilder().Chunk("data", Bytes(10)).Bytes(), WaveError::kNotPlayable, 0},
      {"no data", fmt8().Bytes(), WaveError::kNotPlayable, 0},
      {"format cut to 14 bytes", RiffBuilder().Format(1, 1, 22050, 8, 14).Chunk("data", Bytes(4)).Bytes(),
       WaveError::kNotPlayable, 0},
      {"format cut by the end of the file", RiffBuilder().Chunk("fmt ", Bytes(6, 1), 16, false).Bytes(),
       WaveError::kNotPlayable, 0},
      {"float", RiffBuilder().Format(3, 1, 22050, 32).Chunk("data", Bytes(8)).Bytes(), WaveError::kNotPlayable, 0},
      {"extensible", RiffBuilder().Format(0xFFFE, 2, 44100, 16, 40).Chunk("data", Bytes(8)).Bytes(),
       WaveError::kNotPlayable, 0},
      {"adpcm", RiffBuilder().Format(2, 1, 22050, 4, 20, 256).Chunk("data", Bytes(8)).Bytes(), WaveError::kNotPlayable,
       0},
      {"no channels", RiffBuilder().Format(1, 0, 22050, 8, 16, 1).Chunk("data", Bytes(8)).Bytes(),
       WaveError::kNotPlayable, 0},
      {"rate of zero", RiffBuilder().Format(1, 1, 0, 8).Chunk("data", Bytes(8)).Bytes(), WaveError::kNotPlayable, 0},
      {"12-bit samples", RiffBuilder().Format(1, 1, 22050, 12, 16, 2).Chunk("data", Bytes(8)).Bytes(),
       WaveError::kNotPlayable, 0},
      {"block size not the frame size", RiffBuilder().Format(1, 2, 22050, 16, 16, 3).Chunk("data", Bytes(12)).Bytes(),
       WaveError::kNotPlayable, 0},
      {"chunk size that runs past every end",
       fmt8().Chunk("LIST", Bytes(4), 0xFFFFFFFF).Chunk("data", Bytes(4)).Bytes(), WaveError::kNotPlayable, 0},
  };
  return cases;
}

TEST(WaveFile, ReadsWhatTheBytesHoldAndNoMore) {
  for (const WaveCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    // The samples are a view into c.bytes, not a copy, so the case has to live as long as the
    // sound is looked at.
    const auto sound = ReadWave(c.bytes);
    EXPECT_EQ(sound.error, c.error);
    // A refused file promises nothing about its format or samples. The checks below also divide by
    // blockAlign, which has to be nonzero for a readable one.
    if (c.error != WaveError::kNone) continue;
    EXPECT_EQ(sound.Frames(), c.frames);
    EXPECT_EQ(sound.samples.size() % sound.format.blockAlign, 0u);
    // An empty view need not point into the file, so its address is not compared. For the others
    // the end may equal the end of the bytes but not pass it.
    if (!sound.samples.empty()) {
      EXPECT_GE(sound.samples.data(), c.bytes.data());
      EXPECT_LE(sound.samples.data() + sound.samples.size(), c.bytes.data() + c.bytes.size());
    }
  }
}

TEST(WaveFile, FormatOfSixteenBytesHasNoExtraSize) {
  // The bytes after a 16-byte format are the next chunk's header, not an extra size.
  const auto bytes = RiffBuilder().Format(1, 2, 44100, 16).Chunk("data", Bytes(8)).Bytes();
  const auto sound = ReadWave(bytes);
  ASSERT_EQ(sound.error, WaveError::kNone);
  // Read as an extra size, the first two letters of the "data" header, 0x64 and 0x61, would give
  // 24932.
  EXPECT_EQ(sound.format.extraSize, 0);
  EXPECT_EQ(sound.format.channels, 2);
  EXPECT_EQ(sound.format.samplesPerSec, 44100u);
  EXPECT_EQ(sound.format.bitsPerSample, 16);
  // 16-bit stereo takes 4 bytes a frame, so 8 bytes are 2 frames.
  EXPECT_EQ(sound.Frames(), 2u);
}

TEST(WaveFile, DataIsTheDataChunksBytes) {
  std::vector<uint8_t> data = {1, 2, 3, 4, 5};
  const auto bytes = RiffBuilder().Chunk("LIST", Bytes(3, 'x')).Format(1, 1, 8000, 8).Chunk("data", data).Bytes();
  const auto sound = ReadWave(bytes);
  ASSERT_EQ(sound.error, WaveError::kNone);
  // The list chunk of 3 bytes and the data of 5 are both odd and carry a pad byte. The first must
  // be stepped over to find the format, and the second must not show up as a sixth sample.
  EXPECT_EQ(std::vector<uint8_t>(sound.samples.begin(), sound.samples.end()), data);
}

TEST(WaveFile, EveryCutOfAGoodFileIsReadInsideIt) {
  const auto whole = RiffBuilder()
                         .Chunk("LIST", Bytes(9, 'l'))
                         .Format(1, 2, 22050, 16, 18)
                         .Chunk("data", Bytes(64))
                         .Chunk("cue ", Bytes(7))
                         .Bytes();
  // The whole file has 144 bytes, with the data body from 64 to 128. The cuts therefore fall
  // inside each header and each body; at 100, for example, 36 of the 64 data bytes are there. Both
  // ends count: nothing at all, and the complete file.
  for (size_t n = 0; n <= whole.size(); ++n) {
    // A copy of exactly n bytes, so that its end is the true end of the memory the reader was
    // given.
    const std::vector<uint8_t> cut(whole.begin(), whole.begin() + static_cast<ptrdiff_t>(n));
    const auto sound = ReadWave(cut);
    // The error itself is not checked, since it changes with the place of the cut; what must hold
    // is that a sound that is accepted ends inside the cut.
    if (sound.error == WaveError::kNone && !sound.samples.empty()) {
      EXPECT_LE(sound.samples.data() + sound.samples.size(), cut.data() + cut.size()) << n;
    }
  }
}

TEST(WaveFile, LongSoundsAreCut) {
  // 100 Hz is the slowest rate taken; a damaged rate must not make a sound of hours.
  const auto bytes = RiffBuilder().Format(1, 1, 100, 8).Chunk("data", Bytes(100 * 400)).Bytes();
  const auto sound = ReadWave(bytes);
  ASSERT_EQ(sound.error, WaveError::kNone);
  // 40000 bytes at 100 Hz are 400 seconds. The test shows a cut only while kLongestSoundSeconds is
  // below 400; with a larger limit all 40000 frames would stay and this comparison would fail.
  EXPECT_EQ(sound.Frames(), 100u * reviva::kLongestSoundSeconds);
  // The duration follows the frames that were kept, not the size the data chunk states.
  EXPECT_EQ(sound.DurationMilliseconds(), 1000u * reviva::kLongestSoundSeconds);
}

}  // namespace
