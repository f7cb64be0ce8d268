#pragma once
// The intro movie read with FFmpeg: QuickTime files only, the pictures as 32-bit RGB frames one
// after the other, the sound whole in the sound device's format. A file that is missing, empty,
// too large, of another kind or damaged before its first picture does not open; one damaged
// later simply ends there. No Qt; interface thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace reviva {

struct MovieLimits {
  uint64_t maxFileBytes = uint64_t{256} << 20;
  int maxWidth = 4096;
  int maxHeight = 4096;
  // Sound beyond this is not decoded: the picture goes on in silence.
  int maxSoundSeconds = 120;
};

enum class MovieError { kNone, kNoFile, kEmpty, kTooLarge, kNotAMovie, kNoPicture, kBadSize, kNoFirstFrame };

struct MovieFrame {
  int width = 0;
  int height = 0;
  // From the movie's first picture.
  int64_t milliseconds = 0;
  // width x height pixels of 0xffRRGGBB, row after row.
  std::vector<uint32_t> pixels;
};

class MovieDecoder {
 public:
  // nullptr when the file cannot be played; error tells why.
  static std::unique_ptr<MovieDecoder> Open(const std::string& path, MovieError* error = nullptr,
                                            const MovieLimits& limits = {});
  ~MovieDecoder();
  MovieDecoder(const MovieDecoder&) = delete;
  MovieDecoder& operator=(const MovieDecoder&) = delete;

  // The movie's box: the size of its first picture.
  int Width() const;
  int Height() const;

  // The next picture; false at the end of the movie or where it is damaged.
  bool NextFrame(MovieFrame& frame);

 private:
  struct Impl;
  explicit MovieDecoder(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

// The movie's sound as interleaved 16-bit samples at this rate and channel count; empty when the
// movie has none or it cannot be read. Reads the file on its own, apart from the pictures.
std::vector<int16_t> DecodeMovieSound(const std::string& path, int rate, int channels, const MovieLimits& limits = {});

}  // namespace reviva
