// The intro movie read with FFmpeg: a short QuickTime movie made by the ffmpeg tool plays its
// pictures in order and its sound; a file that is damaged, empty, of another kind or too large
// does not open at all.
#include "moviedecoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Opens a small fixture movie and checks its pictures, times and sound, then feeds the decoder
// files it must refuse. The bad files are mostly made from the fixture's own bytes, which Bytes
// reads whole, giving an empty vector when the file can't be read. Pictures are pulled one by one
// with NextFrame until it returns false, while DecodeMovieSound returns the whole sound at once
// and answers with an empty vector where it refuses.
std::vector<char> Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The process id in the folder's name keeps test processes running at the same time out of each
// other's files.
struct BadMovies : testing::Test {
  fs::path folder = fs::temp_directory_path() / ("reviva-badmovies-" + std::to_string(::getpid()));
  void SetUp() override { fs::create_directories(folder); }
  void TearDown() override { fs::remove_all(folder); }
  std::string Write(const std::string& name, const std::vector<char>& bytes) {
    const fs::path path = folder / name;
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before its path is handed out.
    std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
    return path.string();
  }
};

TEST(MovieDecoder, PlaysThePicturesInOrderAtTheirTimes) {
  // Starts as an error, so that kNone afterwards proves a successful Open sets it.
  reviva::MovieError error = reviva::MovieError::kNotAMovie;
  auto movie = reviva::MovieDecoder::Open(REVIVA_MOVIE_FIXTURE, &error);
  ASSERT_TRUE(movie);
  EXPECT_EQ(error, reviva::MovieError::kNone);
  EXPECT_EQ(movie->Width(), 96);
  EXPECT_EQ(movie->Height(), 64);
  std::vector<int64_t> times;
  reviva::MovieFrame frame;
  while (movie->NextFrame(frame)) {
    ASSERT_EQ(frame.width, 96);
    ASSERT_EQ(frame.height, 64);
    ASSERT_EQ(frame.pixels.size(), size_t(96 * 64));
    // The top byte is alpha, so every pixel must be fully opaque, as 0xff102030 is.
    EXPECT_TRUE(std::all_of(frame.pixels.begin(), frame.pixels.end(), [](uint32_t p) { return p >> 24 == 0xff; }));
    times.push_back(frame.milliseconds);
  }
  // 0.6 s at 10 pictures a second.
  ASSERT_EQ(times.size(), 6u);
  // The fourth picture, for example, is due at 300 ms; one millisecond is left for rounding.
  for (size_t i = 0; i < times.size(); ++i) EXPECT_NEAR(double(times[i]), 100.0 * double(i), 1.0);
  EXPECT_FALSE(movie->NextFrame(frame)) << "the end stays the end";
}

TEST(MovieDecoder, TheSoundComesInTheFormatAskedFor) {
  const std::vector<int16_t> stereo = reviva::DecodeMovieSound(REVIVA_MOVIE_FIXTURE, 44100, 2);
  // 0.6 s of a 440 Hz tone, give or take the encoder's padding.
  EXPECT_NEAR(double(stereo.size()) / 2 / 44100, 0.6, 0.05);
  // Compared by absolute value, so a peak below zero counts as well.
  const int peak = std::abs(int{*std::max_element(
      stereo.begin(), stereo.end(), [](int16_t a, int16_t b) { return std::abs(int{a}) < std::abs(int{b}); })});
  EXPECT_GT(peak, 1000);
  const std::vector<int16_t> mono = reviva::DecodeMovieSound(REVIVA_MOVIE_FIXTURE, 22050, 1);
  EXPECT_NEAR(double(mono.size()) / 22050, 0.6, 0.05);
  EXPECT_TRUE(reviva::DecodeMovieSound(REVIVA_MOVIE_FIXTURE, 0, 2).empty());
  EXPECT_TRUE(reviva::DecodeMovieSound(REVIVA_PICTURE_FIXTURE, 44100, 2).empty());

  reviva::MovieLimits short_;
  // A sound over the limit gives nothing at all, rather than being cut to fit.
  short_.maxSoundSeconds = 0;
  EXPECT_TRUE(reviva::DecodeMovieSound(REVIVA_MOVIE_FIXTURE, 44100, 2, short_).empty());
}

TEST_F(BadMovies, NoneOpens) {
  const std::vector<char> movie = Bytes(REVIVA_MOVIE_FIXTURE);
  // Guards the cut at 40 bytes below, which would run past the end of a shorter or unread fixture.
  ASSERT_GT(movie.size(), 1000u);
  struct Case {
    const char* what;
    std::string path;
    reviva::MovieError error;
  };
  const std::vector<Case> cases = {
      {"truncated to half",
       Write("half.mov", std::vector<char>(movie.begin(), movie.begin() + ptrdiff_t(movie.size() / 2))),
       reviva::MovieError::kNotAMovie},
      {"truncated to its first bytes", Write("head.mov", std::vector<char>(movie.begin(), movie.begin() + 40)),
       reviva::MovieError::kNotAMovie},
      {"zero bytes", Write("empty.mov", {}), reviva::MovieError::kEmpty},
      {"a text file", Write("text.mov", std::vector<char>(2000, 'a')), reviva::MovieError::kNotAMovie},
      {"a picture renamed", Write("picture.mov", Bytes(REVIVA_PICTURE_FIXTURE)), reviva::MovieError::kNotAMovie},
      {"missing", (folder / "missing.mov").string(), reviva::MovieError::kNoFile},
      {"a folder", folder.string(), reviva::MovieError::kNoFile},
  };
  for (const Case& c : cases) {
    // Reset for each case, so an error left by the previous file can't pass for this one's.
    reviva::MovieError error = reviva::MovieError::kNone;
    EXPECT_FALSE(reviva::MovieDecoder::Open(c.path, &error)) << c.what;
    EXPECT_EQ(error, c.error) << c.what;
    EXPECT_TRUE(reviva::DecodeMovieSound(c.path, 44100, 2).empty()) << c.what;
  }
}

TEST(MovieDecoder, AFileOrPictureTooLargeDoesNotOpen) {
  reviva::MovieError error = reviva::MovieError::kNone;
  reviva::MovieLimits small;
  // Below the fixture's size, which NoneOpens asserts to be over 1000 bytes.
  small.maxFileBytes = 1000;
  EXPECT_FALSE(reviva::MovieDecoder::Open(REVIVA_MOVIE_FIXTURE, &error, small));
  EXPECT_EQ(error, reviva::MovieError::kTooLarge);
  reviva::MovieLimits narrow;
  // One less than the fixture's width of 96, so the limit is tested right at its edge.
  narrow.maxWidth = 95;
  EXPECT_FALSE(reviva::MovieDecoder::Open(REVIVA_MOVIE_FIXTURE, &error, narrow));
  EXPECT_EQ(error, reviva::MovieError::kBadSize);
}

}  // namespace
