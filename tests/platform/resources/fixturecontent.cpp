/*
 * Generates the fixture's contents from fixed formulas, with the expected decoding computed next
 * to the encoded bytes. A picture's index or colour function is used twice: once through PackRows
 * or EncodeRle and PackDib to make the stored DIB, and once directly to list the expected pixels
 * from the top row down. The comparison therefore does not depend on the reader under test.
 * SampleImage hands some of these pieces to BuildPeImage. Nothing is kept between calls, so each
 * call returns the same data.
 */
#include "fixturecontent.h"

#include <functional>

#include "dibbuilder.h"

namespace reviva::res::testing {
namespace {

// Expected pixels are 0xAARRGGBB with full alpha, while the stored colours carry none.
constexpr uint32_t kOpaque = 0xFF000000u;

DibLayout Layout(int w, int h, int bpp, bool topDown) {
  DibLayout layout;
  layout.width = w;
  layout.height = topDown ? -h : h;
  layout.bitCount = static_cast<uint16_t>(bpp);
  return layout;
}

// The picture as packed from its layout, with the expected size and depth; the caller fills in
// the expected palette and pixels.
FixturePicture Packed(uint16_t id, std::string file, const DibLayout& layout, int h) {
  FixturePicture p;
  p.id = id;
  p.file = std::move(file);
  p.dib = PackDib(layout);
  p.expected.width = layout.width;
  // The height comes in separately because layout.height is negative for a top-down picture, and
  // the decoded one must be positive.
  p.expected.height = h;
  p.expected.bitCount = layout.bitCount;
  return p;
}

// An indexed picture: palette of `colours` entries, index(x, y) with y = 0 at the top.
FixturePicture Indexed(uint16_t id, std::string file, int w, int h, int bpp, bool topDown, uint32_t compression,
                       int colours, std::function<uint8_t(int, int)> index, std::function<uint32_t(int)> colour) {
  DibLayout layout = Layout(w, h, bpp, topDown);
  layout.compression = compression;
  // A full palette is stored as 0, the format's way of saying 2^bpp entries; 5 colours at 8 bits
  // are stored as 5.
  layout.colorsUsed = colours == (1 << bpp) ? 0 : static_cast<uint32_t>(colours);
  for (int i = 0; i < colours; ++i) layout.palette.push_back(colour(i));
  // EncodeRle takes no topDown and writes the bottom row first, so a compressed picture has to be
  // passed with topDown false.
  layout.bits = compression == 0 ? PackRows(w, h, topDown, bpp, [&](int x, int y) { return uint32_t{index(x, y)}; })
                                 : EncodeRle(w, h, compression == 2, index);
  FixturePicture p = Packed(id, std::move(file), layout, h);
  // The expected palette has 2^bpp entries whatever was stored, with opaque black in those the
  // file lacks.
  p.expected.palette.assign(size_t{1} << bpp, kOpaque);
  for (int i = 0; i < colours; ++i) p.expected.palette[i] = kOpaque | colour(i);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      p.expected.indices.push_back(index(x, y));
      p.expected.pixels.push_back(p.expected.palette[index(x, y)]);
    }
  }
  return p;
}

// A true-colour picture: colour(x, y) is 0xRRGGBB.
FixturePicture Direct(uint16_t id, std::string file, int w, int h, int bpp, bool topDown,
                      std::function<uint32_t(int, int)> colour) {
  DibLayout layout = Layout(w, h, bpp, topDown);
  layout.bits = PackRows(w, h, topDown, bpp, colour);
  FixturePicture p = Packed(id, std::move(file), layout, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) p.expected.pixels.push_back(kOpaque | colour(x, y));
  }
  return p;
}

// The index must stay within 0 to 255 or the green part wraps. Ramp(9) is red 9, green 246, blue
// 63.
uint32_t Ramp(int i) { return (uint32_t(i) << 16) | (uint32_t(255 - i) << 8) | uint32_t((i * 7) & 255); }

}  // namespace

std::vector<FixturePicture> FixturePictures() {
  std::vector<FixturePicture> all;
  // SampleImage takes the first picture for its bitmap 7, so its place in the list matters.
  all.push_back(Indexed(
      101, "pal8.bmp", 7, 5, 8, false, 0, 256, [](int x, int y) { return uint8_t((x * 37 + y * 11) & 255); }, Ramp));
  all.push_back(Direct(102, "rgb24.bmp", 5, 3, 24, false, [](int x, int y) {
    return (uint32_t(x * 50) << 16) | (uint32_t(y * 80) << 8) | uint32_t(200 - x * 10);
  }));
  all.push_back(Indexed(
      103, "mono1.bmp", 11, 3, 1, false, 0, 2, [](int x, int y) { return uint8_t((x + y) % 3 == 0); },
      [](int i) { return i ? 0xF0E0D0u : 0x102030u; }));
  all.push_back(Indexed(
      104, "pal4.bmp", 9, 4, 4, false, 0, 16, [](int x, int y) { return uint8_t((x * 3 + y) & 15); },
      [](int i) { return Ramp(i * 16); }));
  // Each row is a run of five equal pixels followed by seven changing ones, so both kinds of run
  // occur, the absolute one with its pad byte.
  all.push_back(Indexed(
      105, "rle8.bmp", 12, 4, 8, false, 1, 256, [](int x, int y) { return uint8_t(x < 5 ? 9 + y : x * 13 + y); },
      Ramp));
  all.push_back(Direct(106, "topdown24.bmp", 4, 3, 24, true,
                       [](int x, int y) { return (uint32_t(y * 100) << 16) | (uint32_t(x * 60) << 8) | 0x33u; }));
  all.push_back(Direct(107, "rgb32.bmp", 3, 2, 32, false, [](int x, int y) {
    return (uint32_t(255 - x) << 16) | (uint32_t(y) << 8) | uint32_t(x * y + 5);
  }));
  all.push_back(Indexed(
      108, "rle4.bmp", 10, 3, 4, false, 2, 16, [](int x, int y) { return uint8_t(x < 4 ? y + 1 : (x * 5 + y) & 15); },
      [](int i) { return Ramp(255 - i * 16); }));
  // Only 5 of 256 colours are stored, which exercises the short palette.
  all.push_back(Indexed(
      109, "pal8small.bmp", 6, 2, 8, false, 0, 5, [](int x, int y) { return uint8_t((x + 2 * y) % 5); }, Ramp));
  return all;
}

std::string LongFixtureText() {
  std::string text;
  for (int i = 0; text.size() < 9000; ++i) text += std::to_string(i) + "^phrase number " + std::to_string(i) + "~";
  // The loop ends at or past 9000 characters, so the last phrase is usually cut to reach the exact
  // length.
  text.resize(9000);
  return text;
}

std::vector<uint8_t> FixtureWave() {
  // A 44-byte header for mono 8-bit sound at 0x5622 = 22050 samples a second. The RIFF size is 44
  // because it leaves out its own first 8 bytes: 44 + 8 samples - 8.
  std::vector<uint8_t> wav = {'R', 'I', 'F', 'F', 44, 0, 0,   0,   'W', 'A',  'V',  'E', 'f', 'm',  't',
                              ' ', 16,  0,   0,   0,  1, 0,   1,   0,   0x22, 0x56, 0,   0,   0x22, 0x56,
                              0,   0,   1,   0,   8,  0, 'd', 'a', 't', 'a',  8,    0,   0,   0};
  for (int i = 0; i < 8; ++i) wav.push_back(static_cast<uint8_t>(128 + ((i % 2) ? 40 : -40)));
  return wav;
}

std::vector<uint8_t> FixtureBlob() {
  std::vector<uint8_t> blob;
  // The values wrap at 256: entry 36 is 255 and entry 37 is 6.
  for (int i = 0; i < 300; ++i) blob.push_back(static_cast<uint8_t>(i * 7 + 3));
  return blob;
}

BuiltImage SampleImage() {
  // The tests index dataEntries by this order, so a new resource belongs at the end. The empty
  // string takes id 0 of block 1, which puts "one" at id 1.
  return BuildPeImage(
      {
          {kTypeString, u"", 1, 0x409, StringBlock({u"", u"one"})},
          {kTypeBitmap, u"", 7, 0x409, FixturePictures()[0].dib},
          {0, u"WAVE", 3, 0x409, FixtureWave()},
          {kTypeRcData, u"", 4, 0x409, {9, 8, 7}},
      },
      false);
}

}  // namespace reviva::res::testing
