// The reader on a module that windres and ld made from fixtures/fixture.rc, and on PE32 and
// PE32+ images written by the test itself.
#include "resourcemodule.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "fixturecontent.h"
#include "peimagebuilder.h"

namespace reviva::res {
namespace {

using testing::FixturePictures;

// Opened once and shared by the tests. On failure each call reports the kept error again and
// returns an empty module, so the reference stays valid and the caller fails on its own checks
// instead of crashing.
const ResourceModule& Fixture() {
  static std::string error;
  static const std::unique_ptr<ResourceModule> module = ResourceModule::Open(REVIVA_FIXTURE_DLL, &error);
  if (!module) {
    ADD_FAILURE() << "fixture module: " << error;
    static const auto empty = ResourceModule::Empty();
    return *empty;
  }
  return *module;
}

std::u16string Long16() {
  // Widens char by char, which is right for ASCII text only.
  const std::string t = testing::LongFixtureText();
  return std::u16string(t.begin(), t.end());
}

TEST(FixtureModule, StringsComeBackAsWritten) {
  const struct {
    uint32_t id;
    std::u16string text;
  } cases[] = {
      {1, u"plain text"},
      {2, u"say \"hi\" \\ done"},                // "" and \\ escapes
      {3, u"caf\u00e9 \u20ac"},                  // octal escapes of code page 1252
      {16, u"Gr\u00fc\u00dfe \u2014 5 \u20ac"},  // UTF-8 after the pragma
      {17, u"\u03a9 and \U0001F600"},
      {31, u"end of block two"},
      {65535, u"last id"},
      {200, u"english"},  // English-US preferred over German, whichever comes first
      {300, u"neutral"},  // neutral preferred over English-US
      {100, Long16()},
  };
  // String n sits in slot n % 16 of block n / 16 + 1. So 16 and 31 are the first and last slots of
  // block 2, and 65535 is the last slot of block 4096.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    const auto text = Fixture().StringW(c.id);
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(*text, c.text);
  }
}

TEST(FixtureModule, StringIsWindows1252) {
  // In code page 1252 the euro sign is 0x80 and the em dash 0x97.
  EXPECT_EQ(Fixture().String(3), "caf\xe9 \x80");
  // The literal is split because the e would otherwise be read as a further digit of the hex
  // escape \xdf.
  EXPECT_EQ(Fixture().String(16),
            "Gr\xfc\xdf"
            "e \x97 5 \x80");
  // A character without a place in the code page turns into one "?", and the emoji counts once
  // although it is two UTF-16 units.
  EXPECT_EQ(Fixture().String(17), "? and ?");
  EXPECT_EQ(Fixture().String(100), testing::LongFixtureText());
}

TEST(FixtureModule, MissingStrings) {
  // 4 and 15: empty slots of a present block; 32: a block that is not there; 199: a slot of the
  // two-language block; past 65535 no id exists.
  for (uint32_t id : {0u, 4u, 15u, 32u, 199u, 65534u, 65536u, 0xFFFFFFFFu}) {
    // 0xFFFFFFFF cut to 16 bits would be 65535, which does exist, so the range has to be checked
    // on the full id.
    SCOPED_TRACE(id);
    EXPECT_FALSE(Fixture().StringW(id).has_value());
    EXPECT_FALSE(Fixture().String(id).has_value());
  }
}

TEST(FixtureModule, BitmapsDecodeToTheirPictures) {
  for (const auto& p : FixturePictures()) {
    SCOPED_TRACE(p.file);
    // windres keeps the DIB byte for byte (top-down and RLE ones too).
    EXPECT_EQ(Fixture().Raw(kTypeBitmap, p.id), p.dib);
    std::string error;
    const auto dib = Fixture().Bitmap(p.id, &error);
    ASSERT_TRUE(dib.has_value()) << error;
    EXPECT_EQ(dib->width, p.expected.width);
    EXPECT_EQ(dib->height, p.expected.height);
    EXPECT_EQ(dib->bitCount, p.expected.bitCount);
    EXPECT_EQ(dib->pixels, p.expected.pixels);
    EXPECT_EQ(dib->indices, p.expected.indices);
    EXPECT_EQ(dib->palette, p.expected.palette);
    // The header alone gives the same size.
    const auto info = Fixture().BitmapInfo(p.id, &error);
    ASSERT_TRUE(info.has_value()) << error;
    EXPECT_EQ(info->width, dib->width);
    EXPECT_EQ(info->height, dib->height);
    EXPECT_EQ(info->bitCount, dib->bitCount);
  }
}

TEST(FixtureModule, MissingBitmapSaysSo) {
  std::string error;
  EXPECT_FALSE(Fixture().Bitmap(110, &error).has_value());
  EXPECT_FALSE(error.empty());
  // Cleared so that the next check sees a message from BitmapInfo and not the one left by Bitmap.
  error.clear();
  EXPECT_FALSE(Fixture().BitmapInfo(110, &error).has_value());
  EXPECT_FALSE(error.empty());
  // 0x10065 is 0x10000 + 101, and bitmap 101 exists, so an id cut to 16 bits would wrongly find
  // it. The call also leaves out the error pointer.
  EXPECT_FALSE(Fixture().Bitmap(0x10065).has_value());
}

TEST(FixtureModule, WaveAndRcData) {
  EXPECT_EQ(Fixture().Wave(1), testing::FixtureWave());
  // Type names match without regard to case: "wave" here and "Wave" further down find the same
  // resource.
  EXPECT_EQ(Fixture().Raw(u"wave", 1), testing::FixtureWave());
  EXPECT_FALSE(Fixture().Wave(2).has_value());
  EXPECT_FALSE(Fixture().RcData(1).has_value());  // a WAVE is not RCDATA
  EXPECT_EQ(Fixture().RcData(5), testing::FixtureBlob());
  EXPECT_EQ(Fixture().RcData(6), (std::vector<uint8_t>{1, 2, 'a', 'b'}));
}

TEST(FixtureModule, IdsAndContains) {
  // Ids are expected in ascending order and without repeats.
  EXPECT_EQ(Fixture().Ids(kTypeBitmap), (std::vector<uint32_t>{101, 102, 103, 104, 105, 106, 107, 108, 109}));
  EXPECT_EQ(Fixture().Ids(kTypeRcData), (std::vector<uint32_t>{5, 6}));  // the named one is left out
  EXPECT_EQ(Fixture().Ids(kTypeWave), (std::vector<uint32_t>{1}));
  EXPECT_TRUE(Fixture().Contains(kTypeBitmap, 105));
  EXPECT_FALSE(Fixture().Contains(kTypeBitmap, 110));
  EXPECT_TRUE(Fixture().Contains(u"Wave", 1));
  EXPECT_FALSE(Fixture().Contains(u"", 1));
  EXPECT_EQ(Fixture().Path(), REVIVA_FIXTURE_DLL);
}

TEST(OpenModule, MissingFileOrFolderFails) {
  std::string error;
  EXPECT_EQ(ResourceModule::Open("/nonexistent/locNowhere.dll", &error), nullptr);
  EXPECT_NE(error.find("locNowhere.dll"), std::string::npos);
  error.clear();
  // A folder exists but is no module, so the existence of the path must not be enough.
  EXPECT_EQ(ResourceModule::Open(std::filesystem::temp_directory_path().string(), &error), nullptr);
  EXPECT_FALSE(error.empty());
}

TEST(OpenModule, EmptyModuleMissesEverything) {
  const auto module = ResourceModule::Empty();
  EXPECT_FALSE(module->String(1).has_value());
  EXPECT_FALSE(module->Bitmap(1).has_value());
  EXPECT_FALSE(module->Wave(1).has_value());
  EXPECT_TRUE(module->Ids(kTypeString).empty());
  EXPECT_EQ(module->Path(), "");
}

// The parameter is BuildPeImage's pe32Plus flag. The plain TESTs below share just the suite name;
// they take no parameter and build PE32 images.
class BuiltModule : public ::testing::TestWithParam<bool> {};

TEST_P(BuiltModule, ReadsEveryKind) {
  const auto pictures = FixturePictures();
  // String block 1 is there in two languages, so String(1) must choose "one" (0x409) over "eins"
  // (0x407). Both lie in slot 1 of the block, since 1 / 16 + 1 = 1 and 1 % 16 = 1.
  std::vector<testing::TestResource> resources = {
      {kTypeString, u"", 1, 0x409, testing::StringBlock({u"", u"one", u"", u"three"})},
      {kTypeString, u"", 1, 0x407, testing::StringBlock({u"", u"eins"})},
      {kTypeBitmap, u"", 7, 0x409, pictures[0].dib},
      {0, u"WAVE", 3, 0x409, testing::FixtureWave()},
      {kTypeRcData, u"", 4, 0x40C, {9, 8, 7}},
  };
  const auto image = testing::BuildPeImage(resources, GetParam());
  std::string error;
  const auto module = ResourceModule::FromMemory(image.bytes, &error);
  ASSERT_NE(module, nullptr) << error;
  EXPECT_EQ(module->String(1), "one");
  EXPECT_EQ(module->String(3), "three");
  // Slot 2 is present with length zero, which reads as missing and not as an empty string.
  EXPECT_FALSE(module->String(2).has_value());
  const auto dib = module->Bitmap(7);
  ASSERT_TRUE(dib.has_value());
  EXPECT_EQ(dib->pixels, pictures[0].expected.pixels);
  EXPECT_EQ(module->Wave(3), testing::FixtureWave());
  EXPECT_EQ(module->RcData(4), (std::vector<uint8_t>{9, 8, 7}));  // the only language, not English
}

INSTANTIATE_TEST_SUITE_P(Pe32AndPe32Plus, BuiltModule, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Pe32Plus" : "Pe32"; });

TEST(BuiltModule, DamagedStringBlockReadsAsMissing) {
  auto block = testing::StringBlock({u"zero", u"one", u"two"});
  // Little-endian 0x7FFF, that is 32767 units or 65534 bytes.
  block[10] = 0xFF;  // the length of entry 1 (after 2 + 2 * 4 bytes) runs past the block
  block[11] = 0x7F;
  const auto image = testing::BuildPeImage({{kTypeString, u"", 1, 0x409, block}}, false);
  std::string error;
  const auto module = ResourceModule::FromMemory(image.bytes, &error);
  ASSERT_NE(module, nullptr) << error;
  EXPECT_EQ(module->String(0), "zero");
  EXPECT_FALSE(module->String(1).has_value());
  // Entry 2 is intact, but it can be reached only by stepping over entry 1, whose length is now
  // wrong. Entry 0 lies before the damage and still reads.
  EXPECT_FALSE(module->String(2).has_value());
}

TEST(BuiltModule, ModuleWithoutResourcesOpensEmpty) {
  auto image = testing::BuildPeImage({{kTypeRcData, u"", 1, 0x409, {1}}}, false);
  // Clears the address and size of the resource table. The 96 is where the data directories begin
  // in a PE32 optional header; PE32+ has them at 112, so the image must be built with false. The
  // section itself stays in the file, so the module has to go by the directory and still open
  // without an error.
  testing::Poke32(image.bytes, image.optionalHeader + 96 + 16, 0);
  testing::Poke32(image.bytes, image.optionalHeader + 96 + 20, 0);
  std::string error;
  const auto module = ResourceModule::FromMemory(image.bytes, &error);
  ASSERT_NE(module, nullptr) << error;
  EXPECT_FALSE(module->RcData(1).has_value());
}

}  // namespace
}  // namespace reviva::res
