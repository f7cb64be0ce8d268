// DecodePackedDib on DIBs written byte by byte: each layout, compression and damage.
#include <gtest/gtest.h>

#include <climits>

#include "dibbuilder.h"
#include "peimagebuilder.h"
#include "resourcemodule.h"

namespace reviva::res {
namespace {

using testing::DibLayout;
using testing::PackDib;

constexpr uint32_t kBiRle8 = 1, kBiRle4 = 2, kBiBitfields = 3;

// Entry i has the value i in all three channels, so a decoded colour shows directly which index it
// came from.
std::vector<uint32_t> Grey(int n) {
  std::vector<uint32_t> p;
  for (int i = 0; i < n; ++i) p.push_back(0x010101u * static_cast<uint32_t>(i));
  return p;
}

// Indexed depths get a full grey palette, which agrees with the default colour count of 0. Depths
// that are not valid, such as 7, get one too, so the depth is what is wrong with them and not a
// missing palette.
DibLayout Layout(int32_t w, int32_t h, uint16_t bpp, std::vector<uint8_t> bits, uint32_t compression = 0) {
  DibLayout s;
  s.width = w;
  s.height = h;
  s.bitCount = bpp;
  s.compression = compression;
  if (bpp <= 8) s.palette = Grey(1 << bpp);
  s.bits = std::move(bits);
  return s;
}

struct IndexedCase {
  const char* name;
  DibLayout layout;
  // Given apart from the layout, whose stored height is negative for a top-down picture.
  int width, height;
  std::vector<uint8_t> indices;  // top row first
};
void PrintTo(const IndexedCase& c, std::ostream* os) { *os << c.name; }

class IndexedDib : public ::testing::TestWithParam<IndexedCase> {};

// Pixels are checked through the decoded palette rather than against fixed colours, so this ties
// indices, palette and pixels together; the exact colours are left to the tests further down.
TEST_P(IndexedDib, DecodesIndicesAndColours) {
  const auto& c = GetParam();
  const auto bytes = PackDib(c.layout);
  std::string error;
  const auto dib = DecodePackedDib(bytes.data(), bytes.size(), &error);
  ASSERT_TRUE(dib.has_value()) << error;
  EXPECT_EQ(dib->width, c.width);
  EXPECT_EQ(dib->height, c.height);
  EXPECT_EQ(dib->bitCount, c.layout.bitCount);
  EXPECT_EQ(dib->indices, c.indices);
  // The decoder must return 2^bitCount entries. This is an ASSERT because the loop below indexes
  // the palette with the expected indices.
  ASSERT_EQ(dib->palette.size(), size_t{1} << c.layout.bitCount);
  ASSERT_EQ(dib->pixels.size(), c.indices.size());
  for (size_t i = 0; i < c.indices.size(); ++i) EXPECT_EQ(dib->pixels[i], dib->palette[c.indices[i]]);
}

// In rle8, the bottom row gets 5 5 5 and its last pixel stays 0. The next row gets 1 2 3, then the
// delta 0 2 1 0 moves from x 3 to x 4, so the single 9 falls off the edge and is dropped. In the
// top row the run of six 7s is cut to four. In rle8_delta_up, 0 2 1 1 moves one pixel right and
// one row up, so the two 4s land in the middle row.
const IndexedCase kIndexed[] = {
    // Bottom-up: the first stored row is the bottom one; rows pad to four bytes.
    {"one_bit", Layout(10, 2, 1, {0b10110000, 0b01000000, 0, 0, 0xFF, 0xC0, 0, 0}), 10, 2, {1, 1, 1, 1, 1, 1, 1,
                                                                                            1, 1, 1, 1, 0, 1, 1,
                                                                                            0, 0, 0, 0, 0, 1}},
    {"four_bit", Layout(3, 1, 4, {0x12, 0x30, 0, 0}), 3, 1, {1, 2, 3}},
    {"eight_bit_top_down", Layout(2, -2, 8, {5, 6, 0, 0, 7, 8, 0, 0}), 2, 2, {5, 6, 7, 8}},
    {"eight_bit_bottom_up", Layout(2, 2, 8, {5, 6, 0, 0, 7, 8, 0, 0}), 2, 2, {7, 8, 5, 6}},
    // Runs, an absolute run with its pad byte, a delta, a run clipped at the right edge.
    {"rle8",
     Layout(4, 3, 8, {3, 5, 0, 0, 0, 3, 1, 2, 3, 0, 0, 2, 1, 0, 1, 9, 0, 0, 6, 7, 0, 1}, kBiRle8),
     4,
     3,
     {7, 7, 7, 7, 1, 2, 3, 0, 5, 5, 5, 0}},
    {"rle8_delta_up", Layout(3, 3, 8, {0, 2, 1, 1, 2, 4, 0, 1}, kBiRle8), 3, 3, {0, 0, 0, 0, 4, 4, 0, 0, 0}},
    {"rle8_without_end_mark", Layout(2, 1, 8, {2, 3}, kBiRle8), 2, 1, {3, 3}},
    {"rle4_run_alternates", Layout(5, 1, 4, {5, 0x12, 0, 1}, kBiRle4), 5, 1, {1, 2, 1, 2, 1}},
    {"rle4_absolute_odd", Layout(5, 1, 4, {0, 5, 0x12, 0x34, 0x50, 0, 0, 1}, kBiRle4), 5, 1, {1, 2, 3, 4, 5}},
};

// The table's names serve as test names unchanged, so they may hold only letters, digits and
// underscores and must not repeat.
INSTANTIATE_TEST_SUITE_P(Table, IndexedDib, ::testing::ValuesIn(kIndexed),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PackedDib, ShortPaletteIsPaddedWithBlack) {
  // Index 200 has no stored colour and must come out as opaque black; the final 0 only pads the
  // row to four bytes.
  DibLayout s = Layout(3, 1, 8, {1, 2, 200, 0});
  s.palette = {0x112233, 0x445566, 0x778899};
  // The count has to match the palette: left at 0 it would announce 256 entries, and the pixel
  // bytes would be read as colours.
  s.colorsUsed = 3;
  const auto bytes = PackDib(s);
  const auto dib = DecodePackedDib(bytes.data(), bytes.size(), nullptr);
  ASSERT_TRUE(dib.has_value());
  EXPECT_EQ(dib->palette.size(), 256u);
  EXPECT_EQ(dib->pixels, (std::vector<uint32_t>{0xFF445566, 0xFF778899, 0xFF000000}));
}

TEST(PackedDib, CoreHeaderWithThreeBytePalette) {
  DibLayout s = Layout(2, 1, 8, {1, 2, 0, 0});
  // PackDib now writes 16-bit sizes and three bytes per colour, so a reader that stepped by four
  // would get both the colours and the start of the bits wrong.
  s.headerSize = 12;
  const auto bytes = PackDib(s);
  const auto dib = DecodePackedDib(bytes.data(), bytes.size(), nullptr);
  ASSERT_TRUE(dib.has_value());
  EXPECT_EQ(dib->pixels, (std::vector<uint32_t>{0xFF010101, 0xFF020202}));
}

struct DirectCase {
  const char* name;
  DibLayout layout;
  std::vector<uint32_t> pixels;  // top row first
};
void PrintTo(const DirectCase& c, std::ostream* os) { *os << c.name; }

class DirectDib : public ::testing::TestWithParam<DirectCase> {};

// Pictures without a palette must leave indices and palette empty, so that a caller can tell the
// two kinds apart.
TEST_P(DirectDib, DecodesColours) {
  const auto bytes = PackDib(GetParam().layout);
  std::string error;
  const auto dib = DecodePackedDib(bytes.data(), bytes.size(), &error);
  ASSERT_TRUE(dib.has_value()) << error;
  EXPECT_EQ(dib->pixels, GetParam().pixels);
  EXPECT_TRUE(dib->indices.empty());
  EXPECT_TRUE(dib->palette.empty());
}

// With a 40-byte header the masks follow it; with a larger one they are part of it. The same masks
// can so be tested in both places.
DibLayout WithMasks(DibLayout s, std::vector<uint32_t> masks, uint32_t headerSize = 40) {
  s.masks = std::move(masks);
  s.headerSize = headerSize;
  return s;
}

// Stored bytes run blue, green, red, so 1 2 3 becomes 0xFF030201. In the 565 row the last pixel
// has blue 16 of 31, and 16 * 255 / 31 = 131.6 rounds to 0x84. In the swapped rows the bytes 11 22
// 33 form the word 0x332211, and the red mask 0x0000FF picks out 0x11.
const DirectCase kDirect[] = {
    {"rgb24_bottom_up", Layout(1, 2, 24, {1, 2, 3, 0, 0x10, 0x20, 0x30, 0}), {0xFF302010, 0xFF030201}},
    {"rgb24_top_down", Layout(1, -2, 24, {1, 2, 3, 0, 0x10, 0x20, 0x30, 0}), {0xFF030201, 0xFF302010}},
    {"rgb32_alpha_ignored", Layout(1, 1, 32, {0x11, 0x22, 0x33, 0x44}), {0xFF332211}},
    {"rgb16_is_555",
     Layout(3, 1, 16, {0x00, 0x7C, 0xE0, 0x03, 0x1F, 0x00, 0, 0}),
     {0xFFFF0000, 0xFF00FF00, 0xFF0000FF}},
    {"bitfields16_565",
     WithMasks(Layout(3, 1, 16, {0x00, 0xF8, 0xE0, 0x07, 0x10, 0x00, 0, 0}, kBiBitfields), {0xF800, 0x07E0, 0x001F}),
     {0xFFFF0000, 0xFF00FF00, 0xFF000084}},
    {"bitfields32_swapped",
     WithMasks(Layout(1, 1, 32, {0x11, 0x22, 0x33, 0}, kBiBitfields), {0x0000FF, 0x00FF00, 0xFF0000}),
     {0xFF112233}},
    {"bitfields32_v5_header",
     WithMasks(Layout(1, 1, 32, {0x11, 0x22, 0x33, 0}, kBiBitfields), {0x0000FF, 0x00FF00, 0xFF0000}, 124),
     {0xFF112233}},
};

INSTANTIATE_TEST_SUITE_P(Table, DirectDib, ::testing::ValuesIn(kDirect),
                         [](const auto& info) { return std::string(info.param.name); });

struct BadCase {
  const char* name;
  std::vector<uint8_t> bytes;
};
void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }

std::vector<uint8_t> Packed(DibLayout s) { return PackDib(s); }
// Drops bytes from the end; n must not exceed the size, or the subtraction wraps.
std::vector<uint8_t> Cut(std::vector<uint8_t> v, size_t n) {
  v.resize(v.size() - n);
  return v;
}
// Changes only the count in the header. The palette stays as it was, so the two disagree.
DibLayout WithColorsUsed(DibLayout s, uint32_t n) {
  s.colorsUsed = n;
  return s;
}
DibLayout WithHeaderSize(DibLayout s, uint32_t n) {
  s.headerSize = n;
  return s;
}
// The colour count stays 0, so the header still announces a full palette that isn't there.
DibLayout NoPalette(DibLayout s) {
  s.palette.clear();
  return s;
}

// Some rows aim at arithmetic. INT32_MIN has no positive counterpart, so a top-down height can't
// simply be negated. 0x40000000 colours of four bytes are 2^32, which wraps to 0 in 32 bits. 4096
// by 4097 is one row more than 2^24 pixels, and 16384 by 16384 asks for 2^28 pixels from two
// bytes. For bits_one_byte_short, three 24-bit pixels take 9 bytes, padded to 12, so two rows need
// 24 and only 23 are left.
const BadCase kBad[] = {
    {"empty", {}},
    {"three_bytes", {40, 0, 0}},
    {"header_size_20", Packed(WithHeaderSize(Layout(1, 1, 24, {0, 0, 0, 0}), 20))},
    {"header_cut", Cut(Packed(Layout(1, 1, 24, {})), 10)},
    {"width_0", Packed(Layout(0, 1, 24, {0, 0, 0, 0}))},
    {"width_negative", Packed(Layout(-3, 1, 24, {0, 0, 0, 0}))},
    {"height_0", Packed(Layout(1, 0, 24, {0, 0, 0, 0}))},
    {"height_min", Packed(Layout(1, INT32_MIN, 24, {0, 0, 0, 0}))},
    {"size_overflows", Packed(Layout(0x7FFFFFFF, 0x7FFFFFFF, 32, {0, 0, 0, 0}))},
    {"too_wide", Packed(Layout(20000, 1, 8, std::vector<uint8_t>(20000)))},
    {"too_many_pixels", Packed(Layout(4096, 4097, 8, {0, 1}, kBiRle8))},
    {"rle_huge_from_two_bytes", Packed(Layout(16384, 16384, 8, {0, 1}, kBiRle8))},
    {"bits_far_short", Packed(Layout(100, 100, 24, std::vector<uint8_t>(10)))},
    {"bits_one_byte_short", Cut(Packed(Layout(3, 2, 24, std::vector<uint8_t>(24))), 1)},
    {"bpp_0", Packed(Layout(1, 1, 0, {0, 0, 0, 0}))},
    {"bpp_2", Packed(Layout(1, 1, 2, {0, 0, 0, 0}))},
    {"bpp_7", Packed(Layout(1, 1, 7, {0, 0, 0, 0}))},
    {"jpeg", Packed(Layout(1, 1, 24, {0, 0, 0, 0}, 4))},
    {"png", Packed(Layout(1, 1, 24, {0, 0, 0, 0}, 5))},
    {"rle8_of_4_bits", Packed(Layout(1, 1, 4, {0, 1}, kBiRle8))},
    {"rle4_of_8_bits", Packed(Layout(1, 1, 8, {0, 1}, kBiRle4))},
    {"rle_top_down", Packed(Layout(1, -1, 8, {0, 1}, kBiRle8))},
    {"bitfields_of_24_bits", Packed(WithMasks(Layout(1, 1, 24, {0, 0, 0, 0}, kBiBitfields), {1, 2, 4}))},
    {"bitfields_masks_cut", Cut(Packed(WithMasks(Layout(1, 1, 32, {}, kBiBitfields), {1, 2, 4})), 2)},
    {"palette_missing", Packed(NoPalette(Layout(1, 1, 8, {0, 0, 0, 0})))},
    {"colours_used_huge", Packed(WithColorsUsed(Layout(1, 1, 8, {0, 0, 0, 0}), 0xFFFFFFFF))},
    {"colours_used_huge_24", Packed(WithColorsUsed(Layout(1, 1, 24, {0, 0, 0, 0}), 0x40000000))},
    {"rle_delta_cut", Packed(Layout(2, 2, 8, {0, 2, 1}, kBiRle8))},
    {"rle_absolute_cut", Packed(Layout(8, 1, 8, {0, 5, 1, 2}, kBiRle8))},
    {"rle4_absolute_cut", Packed(Layout(8, 1, 4, {0, 5, 0x12}, kBiRle4))},
};

class BadDib : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadDib, FailsWithAReason) {
  // For the empty row data() may be null with a size of 0, which has to fail like the others.
  const auto& bytes = GetParam().bytes;
  std::string error;
  EXPECT_FALSE(DecodePackedDib(bytes.data(), bytes.size(), &error).has_value());
  EXPECT_FALSE(error.empty());
}

// The header check a module makes without decoding refuses each of them too.
TEST_P(BadDib, ItsHeaderCheckFailsWithAReason) {
  // Something after it, so that even an empty bitmap lies inside the section.
  const auto image = testing::BuildPeImage({{2, u"", 7, 0x409, GetParam().bytes}, {10, u"", 1, 0x409, {1}}}, false);
  std::string error;
  const auto module = ResourceModule::FromMemory(image.bytes, &error);
  // The module itself must open, since the damage is inside the bitmap and the resource tree
  // around it is intact. Otherwise the next check would have nothing to ask.
  ASSERT_NE(module, nullptr) << error;
  EXPECT_FALSE(module->BitmapInfo(7, &error).has_value());
  EXPECT_FALSE(error.empty());
}

INSTANTIATE_TEST_SUITE_P(Table, BadDib, ::testing::ValuesIn(kBad),
                         [](const auto& info) { return std::string(info.param.name); });

// The size alone looks plausible, so the pointer has to be checked before the first header byte is
// read.
TEST(PackedDib, NullDataFails) {
  std::string error;
  EXPECT_FALSE(DecodePackedDib(nullptr, 100, &error).has_value());
  EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace reviva::res
