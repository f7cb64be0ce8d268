#pragma once
// JPEG files in both directions over libjpeg-turbo. Every JPEG the game reads comes from a
// file someone else made or from another player, so a file is held to limits before anything
// is decoded: its length first, then the picture's size as its header states it. A damaged file
// is a failure with a reason, never an exit of the program.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace reviva::jpeg {

struct Limits {
  int maxWidth = 1024;
  int maxHeight = 1024;
  size_t maxBytes = size_t(4) << 20;
};

// A picture character's pictures, a portrait.
constexpr Limits kCharacterLimits{1024, 1024, size_t(4) << 20};
// A player's own picture as it travels to the other players.
constexpr Limits kPhotoLimits{256, 256, 65535};
// A picture the player chooses to make his own picture from; it is made small before use.
constexpr Limits kChosenPictureLimits{8192, 8192, size_t(32) << 20};

// How decoded pixels lie in memory: red, green, blue bytes; or blue, green, red and a fourth
// byte of 255, which is a 32-bit 0xffRRGGBB word on a little-endian machine.
enum class PixelLayout : uint8_t { kRgb, kBgrx };

// Pixels in rows of width * 3 bytes (kRgb) or width * 4 bytes (kBgrx).
struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgb;
  PixelLayout layout = PixelLayout::kRgb;
};

struct Header {
  int width = 0;
  int height = 0;
  int components = 0;
};

// The header alone; nullopt with the reason when the bytes hold no readable JPEG header.
std::optional<Header> ReadJpegHeader(std::span<const uint8_t> bytes, std::string* error);

// The whole picture, as RGB; grey pictures are widened. Refused, with the reason, when the
// bytes or the stated size exceed the limits, when the data is damaged or cut short, or when
// the colour space is not one a picture of the game uses.
std::optional<RgbImage> DecodeJpeg(std::span<const uint8_t> bytes, const Limits& limits, std::string* error,
                                   PixelLayout layout = PixelLayout::kRgb);

// A JPEG file of the picture (kRgb) at a quality of 1 to 100 (75 is the library's default).
std::optional<std::vector<uint8_t>> EncodeJpeg(const RgbImage& image, int quality, std::string* error);

// The whole file when it is no longer than maxBytes; nullopt with the reason otherwise.
std::optional<std::vector<uint8_t>> ReadFileCapped(const std::string& path, size_t maxBytes, std::string* error);

}  // namespace reviva::jpeg
