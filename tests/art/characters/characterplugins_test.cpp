// Opens each of our character plug-ins with the resource reader and checks that every resource
// the game reads from a player plug-in is there and fits together.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <optional>
#include <ostream>
#include <string>

#include "moduleprobe.h"
#include "resourcemodule.h"

namespace {

using reviva::res::Dib;
using reviva::res::ResourceModule;

// Right and bottom are exclusive, so width is a plain difference and a rectangle contains itself.
struct Rect {
  int left = 0, top = 0, right = 0, bottom = 0;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  bool Contains(const Rect& r) const {
    return r.left >= left && r.top >= top && r.right <= right && r.bottom <= bottom;
  }
};

struct Plugin {
  const char* file;
  const char* shortName;
  const char* displayName;  // nullptr: the plug-in must not have one
  const char* gender;
  bool photoFrame;
  int slots;  // phrase and voice slots filled in every category
};

void PrintTo(const Plugin& p, std::ostream* os) { *os << p.file; }

const Plugin kPlugins[] = {
    {"plaTov.dll", "Tov", "Tov", "male", false, 3},
    {"plaRix.dll", "Rix", "Rix", "female", false, 3},
    {"plaBem.dll", "Bem", "Bem", "private", false, 3},
    {"plaUmbrix.dll", "...", nullptr, "private", false, 1},
    {"plaGlimmet_Guy.dll", "Guy", "Glimmet Guy", "male", true, 2},
    {"plaGlimmet_Gal.dll", "Gal", "Glimmet Gal", "female", true, 2},
};

// Categories of remarks the game asks for: reactions, game over, idle chatter, the moon, the
// queen and the jack.
const int kCategories[] = {0, 10, 20, 30, 40, 50, 60, 300, 310, 320, 330, 340};
// Added to a base id to select one of three positions. The step of 2 leaves room for the mask in
// the next id: bodies are 5000, 5002 and 5004, with masks 5001, 5003 and 5005.
const int kOffsets[] = {0, 2, 4};

class CharacterPluginTest : public ::testing::TestWithParam<Plugin> {
 protected:
  // The module is opened anew for each test. A fatal failure here keeps the test body from running
  // with a null module.
  void SetUp() override {
    std::string error;
    module_ = ResourceModule::Open(std::string(REVIVA_TEST_RUN_DIR) + "/" + GetParam().file, &error);
    ASSERT_NE(module_, nullptr) << error;
  }
  // Layouts are stored as text under a string id. A missing or unreadable one is recorded as a
  // failure and returned as an empty rectangle, so the remaining checks still run.
  Rect RectOf(int id) {
    const auto text = module_->String(id);
    std::optional<reviva::arttest::Rect> r;
    if (text) r = reviva::arttest::ParseLayout(*text);
    EXPECT_TRUE(r.has_value()) << "rect " << id;
    if (!r) return {};
    return {r->left, r->top, r->right, r->bottom};
  }
  Dib Picture(int id, int bits) {
    auto dib = module_->Bitmap(id);
    EXPECT_TRUE(dib.has_value()) << "bitmap " << id;
    if (!dib) return {};
    EXPECT_EQ(dib->bitCount, bits) << "bitmap " << id;
    EXPECT_GT(dib->width, 0) << "bitmap " << id;
    return *dib;
  }
  // A picture and its mask in the next id: same size, grey palette.
  Dib Sprite(int id) {
    Dib picture = Picture(id, 24);
    Dib mask = Picture(id + 1, 8);
    EXPECT_EQ(mask.width, picture.width) << id;
    EXPECT_EQ(mask.height, picture.height) << id;
    // Samples every 51st palette entry, so 0, 51, 102 up to 255 in a full palette. Entry 51 must
    // be 0x333333; the top byte is masked off because it is not part of the colour.
    for (size_t i = 0; i < mask.palette.size(); i += 51)
      EXPECT_EQ(mask.palette[i] & 0xffffffu, uint32_t(i * 0x010101u)) << id;
    return picture;
  }
  // In a mask, index 0 is opaque and higher values let more through. A missing mask counts as not
  // opaque.
  bool FullyOpaque(int maskId) {
    auto mask = module_->Bitmap(maskId);
    if (!mask) return false;
    for (uint8_t v : mask->indices)
      if (v != 0) return false;
    return true;
  }
  std::unique_ptr<ResourceModule> module_;
};

TEST_P(CharacterPluginTest, NamesAndGender) {
  const Plugin& p = GetParam();
  EXPECT_EQ(module_->String(50500).value_or("<none>"), p.shortName);
  if (p.displayName)
    EXPECT_EQ(module_->String(50501).value_or("<none>"), p.displayName);
  else
    EXPECT_FALSE(module_->String(50501).has_value()) << "a stand-in is never listed";
  EXPECT_EQ(module_->String(50510).value_or("<none>"), p.gender);
}

TEST_P(CharacterPluginTest, EveryPositionHasEveryPicture) {
  for (int off : kOffsets) {
    SCOPED_TRACE(off);
    for (int id : {5000, 5100, 5200, 5210, 5300, 5310, 5400}) Sprite(id + off);
  }
  Dib portrait = Picture(6000, 24);
  EXPECT_EQ(portrait.width, 160);
  EXPECT_EQ(portrait.height, 100);
}

TEST_P(CharacterPluginTest, LayersFitTheBodyAndTheirSheets) {
  for (int off : kOffsets) {
    SCOPED_TRACE(off);
    const Dib body = Sprite(5000 + off);
    // A body's layout string has the same id number as its bitmap, so 5002 names both.
    const Rect place = RectOf(5000 + off);
    EXPECT_EQ(place.Width(), body.width);
    EXPECT_EQ(place.Height(), body.height);

    // Poses are whole bodies cut from one sheet.
    const Dib poses = Sprite(5100 + off);
    const Rect sheet{0, 0, poses.width, poses.height};
    // These rectangles are source areas within the pose sheet, not places on screen, so they are
    // checked against the sheet.
    for (int id : {6105, 6110}) {
      const Rect src = RectOf(id + off);
      EXPECT_TRUE(sheet.Contains(src)) << id;
      EXPECT_EQ(src.Width(), body.width);
      EXPECT_EQ(src.Height(), body.height);
    }
    EXPECT_EQ(RectOf(5100 + off).left, place.left);

    // Gestures: the second is drawn with the first one's size.
    const Dib g1 = Sprite(5300 + off), g2 = Sprite(5310 + off);
    EXPECT_EQ(g1.width, g2.width);
    EXPECT_EQ(g1.height, g2.height);
    EXPECT_EQ(RectOf(5300 + off).left, place.left);

    // Eyes and mouth frames are small opaque pictures laid over the body, inside it.
    const Rect bodyRect{place.left, place.top, place.left + body.width, place.top + body.height};
    for (int id : {5200, 5210}) {
      const Dib eyes = Sprite(id + off);
      // Only the left and top of the layout are used; the extent comes from the picture itself.
      const Rect at = RectOf(id + off);
      EXPECT_TRUE(bodyRect.Contains({at.left, at.top, at.left + eyes.width, at.top + eyes.height})) << id;
      // The mask follows its picture: 5200 at offset 2 has its mask at 5203.
      EXPECT_TRUE(FullyOpaque(id + off + 1)) << id;
    }
    const Dib mouths = Sprite(5400 + off);
    // The 6400 and 6410 layouts cut the two frames from the sheet, while 5400 says where a frame
    // is laid on the body.
    const Rect m1 = RectOf(6400 + off), m2 = RectOf(6410 + off), mouthAt = RectOf(5400 + off);
    EXPECT_TRUE((Rect{0, 0, mouths.width, mouths.height}).Contains(m1));
    EXPECT_TRUE((Rect{0, 0, mouths.width, mouths.height}).Contains(m2));
    EXPECT_EQ(m1.Width(), m2.Width());
    EXPECT_EQ(m1.Height(), m2.Height());
    EXPECT_GT(m1.top + m1.Height(), 0);
    // Bottom is exclusive, so the second frame may start on the very row where the first one ends.
    EXPECT_LE(m1.bottom, m2.top) << "the two mouth frames do not overlap";
    EXPECT_TRUE(bodyRect.Contains({mouthAt.left, mouthAt.top, mouthAt.left + m1.Width(), mouthAt.top + m1.Height()}));

    // Speech: an information-tip area on the body and a bubble anchor.
    const Rect tip = RectOf(6500 + off);
    EXPECT_GT(tip.Width(), 0);
    EXPECT_GT(tip.Height(), 0);
    const Rect anchor = RectOf(6510 + off);
    // An anchor at 0,0 is taken as not filled in.
    EXPECT_TRUE(anchor.left != 0 || anchor.top != 0);
  }
}

TEST_P(CharacterPluginTest, FlagsSayWhatCoversTheBody) {
  // A missing flag reads as an empty string and so counts as not "1".
  auto flag = [&](int id) { return module_->String(id).value_or(""); };
  for (int off : kOffsets) {
    // A flag's id is its picture's id plus 40000. Poses and gestures carry "1"; eyes and mouths,
    // which are laid over the body, must not.
    for (int id : {45100, 45300, 45310}) EXPECT_EQ(flag(id + off), "1") << id + off;
    for (int id : {45200, 45210, 45400}) EXPECT_NE(flag(id + off), "1") << id + off;
  }
  EXPECT_EQ(flag(45500), "1") << "masks are alpha maps";
}

TEST_P(CharacterPluginTest, EveryCategoryHasPhrasesAndVoices) {
  const Plugin& p = GetParam();
  for (int category : kCategories) {
    for (int slot = 0; slot < 10; ++slot) {
      // Phrase and voice share category and slot over different bases: category 340, slot 2 is
      // string 55342 and wave 5342.
      const auto phrase = module_->String(55000 + category + slot);
      const auto voice = module_->Wave(5000 + category + slot);
      if (slot < p.slots) {
        ASSERT_TRUE(phrase.has_value()) << category << "/" << slot;
        EXPECT_FALSE(phrase->empty());
        EXPECT_LT(phrase->size(), 120u);
        ASSERT_TRUE(voice.has_value()) << category << "/" << slot;
        const auto& w = *voice;
        // A plain PCM header takes 44 bytes, so this both demands sound data and keeps the header
        // reads below in bounds.
        ASSERT_GT(w.size(), 44u);
        EXPECT_EQ(std::memcmp(w.data(), "RIFF", 4), 0);
        EXPECT_EQ(std::memcmp(w.data() + 8, "WAVEfmt ", 8), 0);
        // WAV numbers are little-endian: the bytes 0x22 0x56 give 0x5622, which is 22050.
        auto u16 = [&](size_t at) { return unsigned(w[at] | w[at + 1] << 8); };
        auto u32 = [&](size_t at) { return u16(at) | u16(at + 2) << 16; };
        EXPECT_EQ(u16(20), 1u) << "PCM";
        EXPECT_EQ(u16(22), 1u) << "mono";
        EXPECT_EQ(u32(24), 22050u);
        EXPECT_EQ(u16(34), 16u);
        // 22050 / 4 is 5512 bytes. At 44100 bytes per second for 16-bit mono, that is about an
        // eighth of a second.
        EXPECT_GT(w.size(), 22050u / 4) << "a clip says something";
      } else {
        // Slots beyond the promised number may be filled, but then only with both the phrase and
        // its voice.
        EXPECT_EQ(phrase.has_value(), voice.has_value()) << "each voice speaks its phrase";
      }
    }
  }
  EXPECT_TRUE(module_->Wave(4970).has_value()) << "greeting";
}

TEST_P(CharacterPluginTest, PhotoFrameOnlyOnGlimmets) {
  const Plugin& p = GetParam();
  for (int off : kOffsets) {
    auto frame = module_->Bitmap(6600 + off);
    EXPECT_EQ(frame.has_value(), p.photoFrame) << off;
    if (!frame) continue;
    EXPECT_EQ(frame->bitCount, 8);
    const Rect place = RectOf(6600 + off);
    EXPECT_EQ(place.Width(), frame->width);
    EXPECT_EQ(place.Height(), frame->height);
    const Dib body = Sprite(5000 + off);
    // The frame's layout counts from the body's own corner, so it is checked against a rectangle
    // at 0,0 and not against the body's place, as the eyes are.
    EXPECT_TRUE((Rect{0, 0, body.width, body.height}).Contains(place)) << "relative to the body";
    // The opening lets the picture through; the corners stay transparent.
    EXPECT_EQ(frame->indices[size_t(frame->height / 2) * frame->width + frame->width / 2], 0);
    EXPECT_GT(frame->indices[0], 128);
  }
  const auto colour = module_->String(36600);
  EXPECT_EQ(colour.has_value(), p.photoFrame);
  if (colour) {
    // The text must hold three comma-separated numbers. The count is asserted first, so the range
    // check reads only parsed values.
    int r = -1, g = -1, b = -1;
    ASSERT_EQ(std::sscanf(colour->c_str(), "%d,%d,%d", &r, &g, &b), 3);
    for (int v : {r, g, b}) EXPECT_TRUE(v >= 0 && v <= 255);
  }
}

INSTANTIATE_TEST_SUITE_P(Cast, CharacterPluginTest, ::testing::ValuesIn(kPlugins), [](const auto& info) {
  std::string name = info.param.file;
  // Drops the 3 letters in front and the 4 of ".dll", 7 in all: "plaTov.dll" has 10 characters and
  // leaves "Tov". Test names may hold only letters, digits and underscores, so the dot has to go.
  name = name.substr(3, name.size() - 7);
  return name;
});

}  // namespace
