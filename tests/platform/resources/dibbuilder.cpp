/*
 * Writes bitmaps as raw bytes for tests that need exact control over the layout. PackRows or
 * EncodeRle turns a function of x and y into stored pixel bits, the caller puts these into a
 * DibLayout, and PackDib writes header, masks, palette and bits in that order. BitmapFile then
 * reads the packed header back to work out where the bits begin. PackDib does not check the fields
 * against each other, so a layout can also describe a damaged bitmap.
 */
#include "dibbuilder.h"

namespace reviva::res::testing {
namespace {

void Put16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}
// The low half goes first, so 0x12345678 comes out as 78 56 34 12.
void Put32(std::vector<uint8_t>& out, uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

}  // namespace

std::vector<uint8_t> PackDib(const DibLayout& layout) {
  std::vector<uint8_t> out;
  // The 12-byte core header has 16-bit sizes and three-byte palette entries stored blue first. It
  // has no room for compression, masks or a colour count, so those fields of the layout are
  // ignored.
  if (layout.headerSize == 12) {
    Put32(out, 12);
    Put16(out, static_cast<uint32_t>(layout.width));
    Put16(out, static_cast<uint32_t>(layout.height));
    Put16(out, 1);
    Put16(out, layout.bitCount);
    for (uint32_t c : layout.palette) {
      out.push_back(static_cast<uint8_t>(c));
      out.push_back(static_cast<uint8_t>(c >> 8));
      out.push_back(static_cast<uint8_t>(c >> 16));
    }
  } else {
    // The size is written as given, even one that matches no real header: 20 is still followed by
    // the full 40 bytes of fields.
    Put32(out, layout.headerSize);
    Put32(out, static_cast<uint32_t>(layout.width));
    Put32(out, static_cast<uint32_t>(layout.height));
    Put16(out, 1);
    Put16(out, layout.bitCount);
    Put32(out, layout.compression);
    Put32(out, static_cast<uint32_t>(layout.bits.size()));
    Put32(out, 2835);
    Put32(out, 2835);
    Put32(out, layout.colorsUsed);
    Put32(out, 0);
    if (layout.headerSize > 40) {
      for (uint32_t m : layout.masks) Put32(out, m);
      // Larger headers hold the masks at offset 40, and zeros fill the rest up to the declared
      // size. Three masks in a 124-byte header end at 52 and leave 72 zero bytes.
      out.resize(layout.headerSize, 0);
    } else {
      for (uint32_t m : layout.masks) Put32(out, m);
    }
    for (uint32_t c : layout.palette) Put32(out, c & 0xFFFFFF);
  }
  out.insert(out.end(), layout.bits.begin(), layout.bits.end());
  return out;
}

std::vector<uint8_t> BitmapFile(const std::vector<uint8_t>& dib) {
  uint32_t headerSize = dib[0] | (dib[1] << 8);
  uint32_t offset = 14 + headerSize;
  // The bits follow the header and palette (and masks); the file header points at them.
  if (headerSize == 12) {
    const uint16_t bpp = static_cast<uint16_t>(dib[10] | (dib[11] << 8));
    if (bpp <= 8) offset += 3u << bpp;
  } else {
    const uint16_t bpp = static_cast<uint16_t>(dib[14] | (dib[15] << 8));
    const uint32_t compression = dib[16] | (dib[17] << 8);
    const uint32_t used = dib[32] | (dib[33] << 8) | (dib[34] << 16);
    // Only a 40-byte header has its three masks behind it; in larger ones they are already counted
    // in headerSize.
    if (compression == 3 && headerSize == 40) offset += 12;
    // A colour count of 0 means a full palette. An 8-bit picture then has its bits at 14 + 40 +
    // 1024 = 1078, and one with 5 colours at 14 + 40 + 20 = 74.
    offset += 4 * (used != 0 ? used : (bpp <= 8 ? 1u << bpp : 0));
  }
  std::vector<uint8_t> out = {'B', 'M'};
  Put32(out, static_cast<uint32_t>(14 + dib.size()));
  Put32(out, 0);
  Put32(out, offset);
  out.insert(out.end(), dib.begin(), dib.end());
  return out;
}

std::vector<uint8_t> PackRows(int width, int height, bool topDown, int bitCount,
                              const std::function<uint32_t(int x, int y)>& value) {
  // Rows are rounded up to 32 bits: 5 pixels of 24 bits are 120 bits, so 151 / 32 * 4 = 16 bytes.
  const size_t stride = (static_cast<size_t>(width) * bitCount + 31) / 32 * 4;
  std::vector<uint8_t> out(stride * height, 0);
  for (int r = 0; r < height; ++r) {
    const int y = topDown ? r : height - 1 - r;
    uint8_t* row = out.data() + stride * r;
    for (int x = 0; x < width; ++x) {
      const uint32_t v = value(x, y);
      switch (bitCount) {
        case 1:
          // The leftmost pixel takes the highest bit. The OR relies on the buffer starting out as
          // zeros.
          row[x / 8] |= static_cast<uint8_t>((v & 1) << (7 - x % 8));
          break;
        case 4:
          row[x / 2] |= static_cast<uint8_t>((v & 15) << ((x & 1) ? 0 : 4));
          break;
        case 8:
          row[x] = static_cast<uint8_t>(v);
          break;
        case 16:
          row[2 * x] = static_cast<uint8_t>(v);
          row[2 * x + 1] = static_cast<uint8_t>(v >> 8);
          break;
        case 24:
          row[3 * x] = static_cast<uint8_t>(v);
          row[3 * x + 1] = static_cast<uint8_t>(v >> 8);
          row[3 * x + 2] = static_cast<uint8_t>(v >> 16);
          break;
        default:
          row[4 * x] = static_cast<uint8_t>(v);
          row[4 * x + 1] = static_cast<uint8_t>(v >> 8);
          row[4 * x + 2] = static_cast<uint8_t>(v >> 16);
          row[4 * x + 3] = 0;
          break;
      }
    }
  }
  return out;
}

std::vector<uint8_t> EncodeRle(int width, int height, bool fourBit, const std::function<uint8_t(int x, int y)>& index) {
  std::vector<uint8_t> out;
  for (int y = height - 1; y >= 0; --y) {
    int x = 0;
    while (x < width) {
      int run = 1;
      while (x + run < width && run < 255 && index(x + run, y) == index(x, y)) ++run;
      // One or two leftover pixels are written as runs even if they differ, because an absolute
      // run can't be that short: after a 0 byte, the counts 0, 1 and 2 mean end of line, end of
      // bitmap and delta.
      if (run >= 2 || width - x < 3) {
        const uint8_t v = index(x, y);
        out.push_back(static_cast<uint8_t>(run));
        out.push_back(fourBit ? static_cast<uint8_t>((v << 4) | v) : v);
        x += run;
        continue;
      }
      // Absolute run up to the next repeat (at least three pixels).
      int n = 1;
      while (x + n < width && n < 255 && (x + n + 1 >= width || index(x + n, y) != index(x + n + 1, y))) ++n;
      // At least three pixels remain here, so this can't pass the row's end. For 1 2 2 2 the
      // search stops at one pixel, 1 2 2 is written literally and the last 2 becomes a run of one.
      if (n < 3) n = 3;
      out.push_back(0);
      out.push_back(static_cast<uint8_t>(n));
      std::vector<uint8_t> bytes;
      for (int k = 0; k < n; ++k) {
        const uint8_t v = index(x + k, y);
        if (!fourBit) {
          bytes.push_back(v);
        } else if (k % 2 == 0) {
          bytes.push_back(static_cast<uint8_t>(v << 4));
        } else {
          bytes.back() |= v;
        }
      }
      // Absolute runs are padded to an even byte count: five 4-bit pixels take three bytes and one
      // pad byte.
      if (bytes.size() % 2) bytes.push_back(0);
      out.insert(out.end(), bytes.begin(), bytes.end());
      x += n;
    }
    out.push_back(0);
    out.push_back(0);
  }
  out.push_back(0);
  out.push_back(1);
  return out;
}

}  // namespace reviva::res::testing
