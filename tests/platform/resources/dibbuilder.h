#pragma once
// Packed DIBs and bitmap files written byte by byte, for the reader's tests and fixtures.
#include <cstdint>
#include <functional>
#include <vector>

namespace reviva::res::testing {

struct DibLayout {
  int32_t width = 0;
  int32_t height = 0;  // as stored: negative for top-down
  uint16_t bitCount = 8;
  uint32_t compression = 0;
  uint32_t headerSize = 40;  // 12, 40, 108 or 124
  uint32_t colorsUsed = 0;
  std::vector<uint32_t> palette;  // 0xRRGGBB, written as stored
  std::vector<uint32_t> masks;    // red, green, blue: after a 40-byte header, or in a larger one
  std::vector<uint8_t> bits;
};

std::vector<uint8_t> PackDib(const DibLayout& layout);
// The 14-byte file header in front, as a .bmp file has it.
std::vector<uint8_t> BitmapFile(const std::vector<uint8_t>& packedDib);
// Uncompressed rows, padded to four bytes, in file order. value(x, y) with y = 0 the top row is
// a palette index (8 bits or less), a 16-bit word, or 0xRRGGBB.
std::vector<uint8_t> PackRows(int width, int height, bool topDown, int bitCount,
                              const std::function<uint32_t(int x, int y)>& value);
// RLE8 or RLE4 of index rows (y = 0 the top row): runs for repeats, absolute runs otherwise, an
// end of line after each row and the end-of-bitmap mark.
std::vector<uint8_t> EncodeRle(int width, int height, bool fourBit, const std::function<uint8_t(int x, int y)>& index);

}  // namespace reviva::res::testing
