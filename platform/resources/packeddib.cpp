// DecodePackedDib: the bitmap resources of a module, as the header, palette and bits that a
// bitmap file holds after its 14-byte file header.
#include <bit>

#include "byteview.h"
#include "diblayout.h"
#include "resourcemodule.h"
#include "rledecoder.h"

namespace reviva::res {
namespace {

constexpr uint32_t kBiRgb = 0;
constexpr uint32_t kBiRle8 = 1;
constexpr uint32_t kBiRle4 = 2;
constexpr uint32_t kBiBitfields = 3;
constexpr uint32_t kCoreHeaderSize = 12;
constexpr uint32_t kInfoHeaderSize = 40;
// Run-length data can describe a large picture in few bytes; nothing the game shows is near this.
constexpr int kMaxSide = 16384;
// 16,777,216 pixels: 4096 x 4096 just passes, while 16384 x 16384 fails although each side alone
// is allowed.
constexpr uint64_t kMaxPixels = uint64_t{1} << 24;
constexpr uint32_t kOpaque = 0xFF000000u;

// One colour channel given by a bit mask, scaled to 8 bits.
struct Channel {
  int shift = 0;
  int bits = 0;
  uint32_t mask = 0;

  explicit Channel(uint32_t m) : mask(m) {
    // countr_zero(0) is 32, and shifting a 32-bit value by 32 is undefined. An empty mask keeps
    // bits at 0, for which Get answers 0.
    if (m == 0) return;
    // For example, 0x7C00 gives shift 10 and bits 5.
    shift = std::countr_zero(m);
    bits = std::popcount(m >> shift);
  }
  uint32_t Get(uint32_t v) const {
    if (bits == 0) return 0;
    const uint32_t raw = (v & mask) >> shift;
    if (bits >= 8) return raw >> (bits - 8);
    const uint32_t top = (uint32_t{1} << bits) - 1;
    // Scales to 0..255 with rounding. For 5 bits top is 31: 31 gives (7905 + 15) / 31 = 255 and 16
    // gives (4080 + 15) / 31 = 132.
    return (raw * 255 + top / 2) / top;
  }
};

}  // namespace

// Reads the fields, rejects bad sizes and combinations, and derives the offsets last. By then
// width, rows and bitCount are bounded, so the 64-bit products cannot overflow.
std::optional<DibLayout> ReadDibLayout(ByteView head, size_t size, std::string* error) {
  const auto fail = [&](const char* why) -> std::optional<DibLayout> {
    if (error) *error = why;
    return std::nullopt;
  };
  // Fields are read from the head; what follows them is only measured against the whole size.
  const ByteView in = head.size() > size ? ByteView(head.data(), size) : head;
  uint32_t headerSize = 0;
  if (!in.U32(0, &headerSize)) return fail("bitmap header is truncated");

  DibLayout layout;
  int32_t width = 0, height = 0;
  uint16_t bitCount = 0;
  uint32_t compression = kBiRgb, colorsUsed = 0;
  // The short header has 16-bit sides, so it cannot be top-down, and no compression field, so
  // kBiRgb stands. Its palette entries are 3 bytes, without a spare one.
  if (headerSize == kCoreHeaderSize) {
    uint16_t w = 0, h = 0;
    if (!in.U16(4, &w) || !in.U16(8, &h) || !in.U16(10, &bitCount)) return fail("bitmap header is truncated");
    width = w;
    height = h;
    layout.paletteEntrySize = 3;
  } else if (headerSize >= kInfoHeaderSize) {
    // headerSize may exceed 40 for longer header kinds but must fit the bitmap. With 40 bytes
    // known to be present, the reads below need no test of their own.
    if (headerSize > size || !in.Has(0, kInfoHeaderSize)) return fail("bitmap header is truncated");
    in.I32(4, &width);
    in.I32(8, &height);
    in.U16(14, &bitCount);
    in.U32(16, &compression);
    in.U32(32, &colorsUsed);
  } else {
    return fail("unknown bitmap header size");
  }

  // INT32_MIN has no positive counterpart, so it must be refused before the negation below.
  if (width <= 0 || height == 0 || height == INT32_MIN) return fail("bitmap has no area");
  layout.topDown = height < 0;
  const int rows = layout.topDown ? -height : height;
  if (width > kMaxSide || rows > kMaxSide || uint64_t(width) * uint64_t(rows) > kMaxPixels)
    return fail("bitmap is too large");
  if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 16 && bitCount != 24 && bitCount != 32)
    return fail("unsupported bits per pixel");

  const bool rle = compression == kBiRle8 || compression == kBiRle4;
  if (compression == kBiRle8 && bitCount != 8) return fail("RLE8 bitmap is not 8 bits");
  if (compression == kBiRle4 && bitCount != 4) return fail("RLE4 bitmap is not 4 bits");
  if (rle && layout.topDown) return fail("RLE bitmap is top-down");
  if (compression == kBiBitfields && bitCount != 16 && bitCount != 32)
    return fail("bit-field bitmap is not 16 or 32 bits");
  if (compression != kBiRgb && !rle && compression != kBiBitfields) return fail("unsupported bitmap compression");

  uint64_t at = headerSize;
  uint32_t* masks = layout.masks;
  if (compression == kBiBitfields) {
    const size_t maskAt = kInfoHeaderSize;
    if (!in.U32(maskAt, &masks[0]) || !in.U32(maskAt + 4, &masks[1]) || !in.U32(maskAt + 8, &masks[2]))
      return fail("bitmap colour masks are truncated");
    // After a 40-byte header the masks are extra data that move the palette to offset 52. A longer
    // header is taken to contain them, so `at` stays at its end.
    if (headerSize == kInfoHeaderSize) at += 12;
  } else if (bitCount == 16) {
    masks[0] = 0x7C00;
    masks[1] = 0x03E0;
    masks[2] = 0x001F;
  } else {
    masks[0] = 0xFF0000;
    masks[1] = 0x00FF00;
    masks[2] = 0x0000FF;
  }

  layout.width = width;
  layout.rows = rows;
  layout.bitCount = bitCount;
  layout.compression = compression;
  layout.paletteAt = at;
  // Zero colours used means a full palette at 8 bits or fewer, such as 16 entries at 4 bits.
  // Deeper bitmaps keep the given count, because a palette they carry must be skipped to reach the
  // bits.
  layout.paletteCount = bitCount <= 8 && colorsUsed == 0 ? (uint64_t{1} << bitCount) : uint64_t{colorsUsed};
  const uint64_t paletteBytes = layout.paletteCount * layout.paletteEntrySize;
  // The first test protects the second: size - at is unsigned and would wrap.
  if (at > size || paletteBytes > size - at) return fail("bitmap palette is truncated");
  layout.bitsAt = at + paletteBytes;
  // Rows are padded to 32-bit words: 10 pixels of 24 bits make 240 bits, (240 + 31) / 32 = 8
  // words, 32 bytes.
  layout.stride = (uint64_t(width) * bitCount + 31) / 32 * 4;
  if (!layout.IsRle() && layout.stride * uint64_t(rows) > size - layout.bitsAt)
    return fail("bitmap bits are truncated");
  return layout;
}

bool CheckDibBits(const DibLayout& layout, ByteView dib, std::string* error) {
  if (!layout.IsRle()) return true;
  // Passing null for the indices checks the stream with the decoder that DecodePackedDib uses,
  // without storing a picture.
  return DecodeRle(dib.From(static_cast<size_t>(layout.bitsAt)), layout.width, layout.rows,
                   layout.compression == kBiRle4, nullptr, error);
}

std::optional<Dib> DecodePackedDib(const uint8_t* data, size_t size, std::string* error) {
  // Null data counts as zero bytes, so the layout read reports a truncated header.
  const ByteView whole(data, data ? size : 0);
  const auto found = ReadDibLayout(whole, whole.size(), error);
  if (!found) return std::nullopt;
  const DibLayout& layout = *found;
  const int bitCount = layout.bitCount;

  Dib dib;
  dib.width = layout.width;
  dib.height = layout.rows;
  dib.bitCount = bitCount;
  const bool indexed = bitCount <= 8;
  if (indexed) {
    // Sized for each index the depth can express and filled with opaque black, so an index beyond
    // a short palette still finds a colour.
    dib.palette.assign(size_t{1} << bitCount, kOpaque);
    for (size_t i = 0; i < dib.palette.size() && i < layout.paletteCount; ++i) {
      const uint8_t* p = data + layout.paletteAt + i * layout.paletteEntrySize;
      // Entries are stored blue first: bytes FF 00 00 become 0xFF0000FF.
      dib.palette[i] = kOpaque | (uint32_t{p[2]} << 16) | (uint32_t{p[1]} << 8) | p[0];
    }
  }
  const ByteView bits = whole.From(static_cast<size_t>(layout.bitsAt));

  const size_t w = static_cast<size_t>(layout.width);
  const size_t h = static_cast<size_t>(layout.rows);

  dib.pixels.resize(w * h);
  if (indexed) dib.indices.resize(w * h);
  if (layout.IsRle()) {
    if (!DecodeRle(bits, layout.width, layout.rows, layout.compression == kBiRle4, &dib.indices, error))
      return std::nullopt;
  } else {
    const Channel red(layout.masks[0]), green(layout.masks[1]), blue(layout.masks[2]);
    for (size_t r = 0; r < h; ++r) {
      const uint8_t* row = bits.data() + r * layout.stride;
      // Rows are stored bottom up unless topDown is set: with h = 3, stored row 0 lands in output
      // row 2.
      const size_t out = (layout.topDown ? r : h - 1 - r) * w;
      for (size_t x = 0; x < w; ++x) {
        switch (bitCount) {
          case 1:
            // The leftmost pixel is the highest bit: x = 10 reads bit 5 of byte 1.
            dib.indices[out + x] = (row[x / 8] >> (7 - x % 8)) & 1;
            break;
          case 4:
            // Even x takes the high half of the byte, odd x the low half.
            dib.indices[out + x] = (row[x / 2] >> ((x & 1) ? 0 : 4)) & 15;
            break;
          case 8:
            dib.indices[out + x] = row[x];
            break;
          case 16: {
            const uint32_t v = row[2 * x] | (uint32_t{row[2 * x + 1]} << 8);
            dib.pixels[out + x] = kOpaque | (red.Get(v) << 16) | (green.Get(v) << 8) | blue.Get(v);
            break;
          }
          case 24: {
            const uint8_t* p = row + 3 * x;
            dib.pixels[out + x] = kOpaque | (uint32_t{p[2]} << 16) | (uint32_t{p[1]} << 8) | p[0];
            break;
          }
          default: {
            const uint8_t* p = row + 4 * x;
            const uint32_t v = p[0] | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16) | (uint32_t{p[3]} << 24);
            // The fourth byte counts only where a mask covers it; alpha is set to opaque
            // regardless.
            dib.pixels[out + x] = kOpaque | (red.Get(v) << 16) | (green.Get(v) << 8) | blue.Get(v);
            break;
          }
        }
      }
    }
  }
  if (indexed) {
    // Run-length and plain indexed bitmaps both arrive here with just their indices filled, so
    // this one pass colours either kind.
    for (size_t i = 0; i < dib.pixels.size(); ++i) dib.pixels[i] = dib.palette[dib.indices[i]];
  }
  return dib;
}

}  // namespace reviva::res
