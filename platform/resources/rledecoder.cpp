/*
 * Expands a run-length stream through one cursor, x and y, which runs and escapes both move. Input
 * is taken in byte pairs: a non-zero count repeats the value, while a zero count makes the second
 * byte an escape or the length of a literal run. The end-of-bitmap escape, leaving the top row and
 * running out of pairs all count as success.
 */
#include "rledecoder.h"

#include <algorithm>

namespace reviva::res {
namespace {

enum Escape : uint8_t { kEndOfLine = 0, kEndOfBitmap = 1, kDelta = 2 };

}  // namespace

bool DecodeRle(ByteView bits, int width, int height, bool fourBit, std::vector<uint8_t>* indices, std::string* error) {
  const size_t w = static_cast<size_t>(width);
  const size_t h = static_cast<size_t>(height);
  size_t x = 0, y = 0;  // y counts rows from the bottom
  auto put = [&](uint8_t index) {
    if (indices && x < w && y < h) (*indices)[(h - 1 - y) * w + x] = index;
    ++x;
  };
  const uint8_t* d = bits.data();
  size_t i = 0;
  // Every step eats at least two bytes, so the loop ends with the data.
  while (i + 1 < bits.size() && y < h) {
    const uint8_t count = d[i];
    const uint8_t value = d[i + 1];
    i += 2;
    if (count > 0) {
      const uint8_t hi = fourBit ? static_cast<uint8_t>(value >> 4) : value;
      const uint8_t lo = fourBit ? static_cast<uint8_t>(value & 15) : value;
      // In 4-bit data the two nibbles alternate: count 3 with value 0x12 gives 1, 2, 1.
      for (unsigned k = 0; k < count; ++k) put((k & 1) ? lo : hi);
      continue;
    }
    if (value == kEndOfLine) {
      x = 0;
      ++y;
    } else if (value == kEndOfBitmap) {
      return true;
    } else if (value == kDelta) {
      if (!bits.Has(i, 2)) {
        if (error) *error = "RLE bitmap data ends inside a delta";
        return false;
      }
      x += d[i];
      y += d[i + 1];
      i += 2;
    } else {
      const size_t n = value;
      const size_t bytes = fourBit ? (n + 1) / 2 : n;
      if (!bits.Has(i, bytes)) {
        if (error) *error = "RLE bitmap data ends inside an absolute run";
        return false;
      }
      for (size_t k = 0; k < n; ++k) {
        const uint8_t b = d[i + (fourBit ? k / 2 : k)];
        put(fourBit ? ((k & 1) ? static_cast<uint8_t>(b & 15) : static_cast<uint8_t>(b >> 4)) : b);
      }
      // Absolute runs are padded to an even length: five 4-bit pixels fill 3 bytes but advance 4.
      // The clamp keeps i within the data when the last pad byte is absent.
      i += std::min(bits.size() - i, (bytes + 1) & ~size_t{1});
    }
  }
  return true;
}

}  // namespace reviva::res
