// A module read from its file in place: only what is asked for is read, so the file may change
// under an open module (another program rewriting a plug-in) and every lookup must stay safe.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <random>

#include "fixturecontent.h"
#include "peimagebuilder.h"
#include "resourcemodule.h"
#include "scratchfile.h"

namespace reviva::res {
namespace {

using testing::BuiltImage;
using testing::Peek32;
using testing::SampleImage;
using testing::ScratchFile;

// The resources in file order: a string block, a bitmap, a sound, a blob.
enum Resource { kStrings, kPicture, kSound, kBlob };

size_t DataBegin(const BuiltImage& image, Resource r) {
  return Peek32(image.bytes, image.dataEntries[r]) - image.sectionRva + image.resourceSection;
}
size_t DataEnd(const BuiltImage& image, Resource r) {
  return DataBegin(image, r) + Peek32(image.bytes, image.dataEntries[r] + 4);
}

void TouchEverything(const ResourceModule& module) {
  for (uint32_t id = 0; id < 32; ++id) (void)module.StringW(id);
  for (uint32_t id : module.Ids(kTypeBitmap)) {
    (void)module.BitmapInfo(id);
    (void)module.Bitmap(id);
  }
  for (uint32_t id : module.Ids(kTypeWave)) (void)module.Wave(id);
  for (uint32_t id : module.Ids(kTypeRcData)) (void)module.RcData(id);
}

TEST(ModuleFile, ReadsWhatTheImageHolds) {
  const BuiltImage image = SampleImage();
  const ScratchFile file("sample.dll", image.bytes);
  std::string error;
  const auto module = ResourceModule::Open(file.Path(), &error);
  ASSERT_NE(module, nullptr) << error;
  EXPECT_EQ(module->String(1), "one");
  const auto picture = testing::FixturePictures()[0];
  const auto dib = module->Bitmap(7, &error);
  ASSERT_TRUE(dib.has_value()) << error;
  EXPECT_EQ(dib->pixels, picture.expected.pixels);
  const auto info = module->BitmapInfo(7, &error);
  ASSERT_TRUE(info.has_value()) << error;
  EXPECT_EQ(info->width, picture.expected.width);
  EXPECT_EQ(info->height, picture.expected.height);
  EXPECT_EQ(info->bitCount, picture.expected.bitCount);
  EXPECT_EQ(module->Wave(3), testing::FixtureWave());
  EXPECT_EQ(module->RcData(4), (std::vector<uint8_t>{9, 8, 7}));
}

// Cut after it was opened, the file still answers for what lies before the cut and misses the
// rest; a bitmap's size needs only its header.
TEST(ModuleFile, ACutAfterOpeningMissesOnlyWhatIsGone) {
  const BuiltImage image = SampleImage();
  std::vector<size_t> cuts = {0, 0x40, image.resourceSection, image.bytes.size() - 1};
  for (const Resource r : {kStrings, kPicture, kSound, kBlob}) {
    cuts.push_back(DataBegin(image, r));
    cuts.push_back(DataBegin(image, r) + 20);
    cuts.push_back(DataBegin(image, r) + 60);
    cuts.push_back(DataEnd(image, r) - 1);
    cuts.push_back(DataEnd(image, r));
  }
  const ScratchFile file("cut-later.dll");
  for (const size_t cut : cuts) {
    SCOPED_TRACE(cut);
    file.Write(image.bytes);
    std::string error;
    const auto module = ResourceModule::Open(file.Path(), &error);
    ASSERT_NE(module, nullptr) << error;
    file.Resize(cut);
    const auto kept = [&](Resource r) { return DataEnd(image, r) <= cut; };
    EXPECT_EQ(module->String(1).has_value(), kept(kStrings));
    EXPECT_EQ(module->Bitmap(7, &error).has_value(), kept(kPicture));
    EXPECT_EQ(module->BitmapInfo(7).has_value(), DataBegin(image, kPicture) + 52 <= cut);
    EXPECT_EQ(module->Wave(3).has_value(), kept(kSound));
    EXPECT_EQ(module->RcData(4).has_value(), kept(kBlob));
    if (kept(kSound)) {
      EXPECT_EQ(module->Wave(3), testing::FixtureWave());
    }
    TouchEverything(*module);
  }
}

// Rewritten in place after it was opened: whatever the lookups find is checked as before.
TEST(ModuleFile, BytesChangedAfterOpeningAreSafe) {
  const BuiltImage image = SampleImage();
  std::mt19937 random(1306);
  std::vector<std::vector<uint8_t>> rewrites;
  rewrites.emplace_back(image.bytes.size(), 0xFF);
  rewrites.emplace_back(image.bytes.size(), 0x00);
  rewrites.emplace_back(image.bytes.rbegin(), image.bytes.rend());
  for (int round = 0; round < 8; ++round) {
    auto bytes = image.bytes;
    // Garbage over the data only, the headers kept, so the lookups meet it.
    for (size_t i = image.resourceSection + 0x100; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(random());
    rewrites.push_back(std::move(bytes));
  }
  rewrites.push_back(testing::BuildPeImage({{kTypeBitmap, u"", 1, 0x409, {40, 0, 0, 0}}}, true).bytes);
  auto longer = image.bytes;
  longer.insert(longer.end(), 5000, 0xAB);
  rewrites.push_back(std::move(longer));

  const ScratchFile file("changed-later.dll");
  for (size_t k = 0; k < rewrites.size(); ++k) {
    SCOPED_TRACE(k);
    file.Write(image.bytes);
    std::string error;
    const auto module = ResourceModule::Open(file.Path(), &error);
    ASSERT_NE(module, nullptr) << error;
    file.Write(rewrites[k]);
    TouchEverything(*module);
  }
}

TEST(ModuleFile, TheOpenModuleOutlivesItsName) {
  const ScratchFile file("removed.dll", SampleImage().bytes);
  std::string error;
  const auto module = ResourceModule::Open(file.Path(), &error);
  ASSERT_NE(module, nullptr) << error;
  std::filesystem::remove(file.Path());
  EXPECT_EQ(module->String(1), "one");
  EXPECT_TRUE(module->Bitmap(7).has_value());
}

TEST(ModuleFile, FilesPastTheLimitAreRefusedUnread) {
  EXPECT_EQ(kMaxModuleSize, uint64_t{64} << 20);
  // Sparse: the size is there, the bytes never are.
  const ScratchFile big("big.dll", SampleImage().bytes);
  big.Resize(kMaxModuleSize + 1);
  std::string error;
  EXPECT_EQ(ResourceModule::Open(big.Path(), &error), nullptr);
  EXPECT_NE(error.find(big.Path()), std::string::npos) << error;
  EXPECT_NE(error.find("64 MiB"), std::string::npos) << error;

  const ScratchFile edge("edge.dll", SampleImage().bytes);
  edge.Resize(kMaxModuleSize);
  const auto module = ResourceModule::Open(edge.Path(), &error);
  ASSERT_NE(module, nullptr) << error;
  EXPECT_EQ(module->String(1), "one");
}

// A named pipe would hold a plain open until someone writes to it.
TEST(ModuleFile, ANamedPipeIsNoModule) {
  const ScratchFile pipe("pipe.dll");
  ASSERT_EQ(::mkfifo(pipe.Path().c_str(), 0600), 0);
  std::string error;
  EXPECT_EQ(ResourceModule::Open(pipe.Path(), &error), nullptr);
  EXPECT_NE(error.find("not a file"), std::string::npos) << error;
}

}  // namespace
}  // namespace reviva::res
