// The program module's own pictures, effects and layout defaults.
#include <gtest/gtest.h>

#include "moduleprobe.h"

namespace reviva::arttest {
namespace {

constexpr char kProgramDll[] = REVIVA_PROGRAM_DLL;

using ProgramArt = ModuleSuite<kProgramDll>;

TEST_F(ProgramArt, HoldsTheLayoutDefaults) {
  // The text is compared as it stands, top before left. The entries ending in "0,0" carry only a
  // position, so "1,424,0,0" puts the name board at left 424, top 1.
  const std::pair<int, const char*> defaults[] = {
      {10000, "310,119,351,193"}, {10100, "1,424,0,0"},       {10101, "9,83,0,0"},
      {10102, "9,153,0,0"},       {10103, "24,83,0,0"},       {10104, "24,153,0,0"},
      {10200, "209,235,292,411"}, {10201, "169,235,293,384"}, {10202, "209,215,292,384"}};
  for (const auto& [id, text] : defaults) EXPECT_EQ(module_->String(id), text) << id;
}

// A picture with its mask: same size, the mask 8-bit with the grey palette, with both opaque
// and transparent pixels.
struct Masked {
  int picture, mask;
};

// A width or height of 0 leaves that dimension unchecked. The ASSERTs return from this helper
// only, so a caller that goes on to use the picture has to fetch and check it itself.
void ExpectMasked(const res::ResourceModule& m, Masked pm, int width = 0, int height = 0) {
  const auto pic = m.Bitmap(pm.picture);
  const auto mask = m.Bitmap(pm.mask);
  ASSERT_TRUE(pic) << pm.picture;
  ASSERT_TRUE(mask) << pm.mask;
  EXPECT_EQ(pic->bitCount, 24) << pm.picture;
  EXPECT_EQ(mask->width, pic->width) << pm.mask;
  EXPECT_EQ(mask->height, pic->height) << pm.mask;
  EXPECT_TRUE(HasGreyPalette(*mask)) << pm.mask;
  bool opaque = false, clear = false;
  for (uint8_t v : mask->indices) {
    // In Blend a mask value of 0 shows the picture fully and 255 not at all. Requiring both rules
    // out a mask that is blank or covers the whole rectangle.
    opaque |= v == 0;
    clear |= v == 255;
  }
  EXPECT_TRUE(opaque && clear) << pm.mask;
  if (width) {
    EXPECT_EQ(pic->width, width) << pm.picture;
  }
  if (height) {
    EXPECT_EQ(pic->height, height) << pm.picture;
  }
}

TEST_F(ProgramArt, BoardsFitTheirDefaultPlaces) {
  ExpectMasked(*module_, {10000, 10001}, 74, 41);
  // The name board at 424,1 stays on the 618-pixel table and holds the seats' anchors.
  ExpectMasked(*module_, {10100, 10101});
  const auto board = module_->Bitmap(10100);
  ASSERT_TRUE(board);
  EXPECT_LE(424 + board->width, 618);
  // The lower anchors, strings 10103 and 10104, have top 24, so the board must reach more than 12
  // pixels below them.
  EXPECT_GT(board->height, 24 + 12);
}

TEST_F(ProgramArt, PassArrowsHaveThreeStatesOverOneMask) {
  // Each base holds three pictures followed by their shared mask: 10200, 10201 and 10202 all go
  // with 10203.
  for (int base : {10200, 10210, 10220}) {
    for (int state = 0; state < 3; ++state) ExpectMasked(*module_, {base + state, base + 3});
  }
}

TEST_F(ProgramArt, MascotAndGameOverFramesHaveMasksAtPlus25) {
  // Picture 1050 has its mask at 1075. Each run is shorter than 25 ids, so its pictures and masks
  // do not collide.
  for (int f = 1050; f <= 1054; ++f) ExpectMasked(*module_, {f, f + 25});
  for (int f = 300; f <= 303; ++f) ExpectMasked(*module_, {f, f + 25});
  for (int f = 350; f <= 352; ++f) ExpectMasked(*module_, {f, f + 25});
}

TEST_F(ProgramArt, CreditsFitOnTheTable) {
  ExpectMasked(*module_, {30000, 30001});
  const auto credits = module_->Bitmap(30000);
  ASSERT_TRUE(credits);
  EXPECT_LE(credits->width, 618);
  EXPECT_LE(credits->height, 420);
}

TEST_F(ProgramArt, AboutAndChatPictures) {
  const auto about = module_->Bitmap(500);
  ASSERT_TRUE(about);
  EXPECT_EQ(about->width, 620);
  EXPECT_EQ(about->height, 420);
  for (int id = 501; id <= 504; ++id) {
    const auto b = module_->Bitmap(id);
    ASSERT_TRUE(b) << id;
    EXPECT_EQ(b->width, 19) << id;
    EXPECT_EQ(b->height, 20) << id;
  }
}

TEST_F(ProgramArt, SoundEffectsAreShortPcm) {
  struct Effect {
    int id;
    int bits;
    double maxSeconds;
  };
  // Each entry gives the id, the bits per sample and the longest duration in seconds. Only 9666 is
  // 8-bit.
  const Effect effects[] = {{9128, 16, 0.8}, {9129, 16, 0.1}, {9131, 16, 0.5}, {9133, 16, 1.0},
                            {9134, 16, 0.1}, {9135, 16, 0.1}, {9136, 16, 1.0}, {9140, 16, 0.5},
                            {9141, 16, 1.0}, {9500, 16, 2.0}, {9501, 16, 2.0}, {9666, 8, 0.04}};
  for (const Effect& e : effects) {
    const auto bytes = module_->Wave(e.id);
    ASSERT_TRUE(bytes) << e.id;
    const auto info = ReadWave(*bytes);
    ASSERT_TRUE(info) << e.id;
    EXPECT_EQ(info->rate, 22050) << e.id;
    EXPECT_EQ(info->bits, e.bits) << e.id;
    EXPECT_EQ(info->channels, 1) << e.id;
    EXPECT_LE(info->seconds, e.maxSeconds) << e.id;
    // The near-silent sound needs its own limits. Its peak is on the 8-bit scale, where the
    // distance from 128 never exceeds 128, so the floor of 8000 below could not be met. At 22050
    // Hz, 0.036 seconds is about 794 samples.
    if (e.id == 9666) {
      EXPECT_NEAR(info->seconds, 0.036, 0.001);
      EXPECT_LE(info->peak, 2) << "near silence";
    } else {
      EXPECT_GT(info->peak, 8000) << e.id;
      EXPECT_LT(info->peak, 24000) << e.id << " stays near -6 dBFS";
    }
  }
  // The counterpart of Lunaford's HoldsItsOwnSounds, which requires this id in the location.
  EXPECT_FALSE(module_->Wave(9139)) << "the pop-up sound belongs to the locations";
}

}  // namespace
}  // namespace reviva::arttest
