// Damaged modules fail to open with a reason, or open and fail the lookup that meets the damage;
// none may crash, loop or allocate wildly (the asan build runs these too).
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <random>

#include "fixturecontent.h"
#include "peimagebuilder.h"
#include "resourcemodule.h"
#include "scratchfile.h"

namespace reviva::res {
namespace {

using testing::BuiltImage;
using testing::Peek32;
using testing::Poke16;
using testing::Poke32;
using testing::SampleImage;

// Offsets in the sample: directories are root, WAVE, 2, 6, 10, then one name directory each.
constexpr size_t kPe = 0x40;
// The builder lists the root directory first. The row that points the root at itself pokes section
// offset 0, so it relies on the root lying at the very start of the resource section.
size_t Root(const BuiltImage& i) { return i.directories[0]; }
// A resource directory is a 16-byte header followed by 8-byte entries, each a name or id and then
// an offset at +4. Named entries come before numbered ones, so entry 0 is WAVE and entry 1, at
// Root + 24, is type 2.
size_t RootEntry(const BuiltImage& i, size_t n) { return Root(i) + 16 + 8 * n; }
// The data directories start 96 bytes into a 32-bit optional header and take 8 bytes each; the
// resource directory has index 2, hence the 16. A 64-bit header has them at 112, so this fits only
// a 32-bit image.
size_t DataDirectory(const BuiltImage& i) { return i.optionalHeader + 96 + 16; }
// Offsets inside the resource tree count from the start of the resource section, so a file offset
// must be converted before it is poked into an entry. An offset before the section would wrap
// around.
uint32_t Relative(const BuiltImage& i, size_t fileOffset) {
  return static_cast<uint32_t>(fileOffset - i.resourceSection);
}

// Each test applies the edit to its own new sample, so a row may assume an intact image and derive
// its bad value from what is there with Peek32.
struct DamageCase {
  const char* name;
  const char* reason;  // part of the error text
  std::function<void(BuiltImage&)> damage;
};
// GoogleTest finds this by argument-dependent lookup and prints the name on a failure; without it
// the struct would be dumped as raw bytes.
void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }

// The reasons also pin the order of the checks. A count of 96 sections asks for 96 * 40 = 3840
// bytes of table and must fail as truncated, while 0xFFFF must fail on the count itself. Several
// values sit near the top of the 32-bit range, such as 0xFFFFFF00, so that an offset plus a size
// wraps to a small number if it is added in 32 bits. Header fields are poked at their PE offsets:
// +6 section count and +20 optional header size from the signature, +8 virtual size, +16 raw size
// and +20 raw offset in a section header.
const DamageCase kDamages[] = {
    {"empty file", "not a Windows module (no MZ header)", [](BuiltImage& i) { i.bytes.clear(); }},
    {"no MZ", "not a Windows module (no MZ header)", [](BuiltImage& i) { i.bytes[0] = 'X'; }},
    {"PE offset past the end", "no PE signature where the DOS header points",
     [](BuiltImage& i) { Poke32(i.bytes, 0x3C, static_cast<uint32_t>(i.bytes.size())); }},
    {"PE offset overflows", "no PE signature where the DOS header points",
     [](BuiltImage& i) { Poke32(i.bytes, 0x3C, 0xFFFFFFFE); }},
    {"no PE signature", "no PE signature where the DOS header points", [](BuiltImage& i) { i.bytes[kPe + 1] = 'X'; }},
    {"unknown optional header", "unknown optional header kind",
     [](BuiltImage& i) { Poke16(i.bytes, i.optionalHeader, 0x107); }},
    {"optional header past the end", "truncated optional header",
     [](BuiltImage& i) { Poke16(i.bytes, kPe + 20, 0xFFFF); }},
    {"optional header without room for the directories", "optional header too small for its data directories",
     [](BuiltImage& i) { Poke16(i.bytes, kPe + 20, 100); }},
    {"too many sections", "too many sections", [](BuiltImage& i) { Poke16(i.bytes, kPe + 6, 0xFFFF); }},
    {"section table past the end", "truncated section table", [](BuiltImage& i) { Poke16(i.bytes, kPe + 6, 96); }},
    {"section data past the end", "a section extends past the end of the file",
     [](BuiltImage& i) { Poke32(i.bytes, i.sectionHeader + 20, static_cast<uint32_t>(i.bytes.size() - 0x100)); }},
    {"section raw size overflows", "a section extends past the end of the file",
     [](BuiltImage& i) { Poke32(i.bytes, i.sectionHeader + 16, 0xFFFFFFFF); }},
    {"section offset overflows", "a section extends past the end of the file",
     [](BuiltImage& i) { Poke32(i.bytes, i.sectionHeader + 20, 0xFFFFFF00); }},
    {"resource RVA in no section", "the resource directory lies outside the file",
     [](BuiltImage& i) { Poke32(i.bytes, DataDirectory(i), 0x90000); }},
    {"resource RVA just past the section", "the resource directory lies outside the file",
     [](BuiltImage& i) { Poke32(i.bytes, DataDirectory(i), i.sectionRva + Peek32(i.bytes, i.sectionHeader + 8)); }},
    {"resource RVA at 0 with a size", "the resource directory lies outside the file",
     [](BuiltImage& i) { Poke32(i.bytes, DataDirectory(i), 0); }},
    {"root directory points at itself", "reached twice",
     [](BuiltImage& i) { Poke32(i.bytes, RootEntry(i, 0) + 4, 0x80000000u); }},
    {"name directory points back at its type directory", "reached twice",
     [](BuiltImage& i) {
       // Index 2 is the directory of type 2, after the root and WAVE.
       const size_t typeDir = i.directories[2];
       // The first entry's offset field is at 16 + 4. The top bit marks the target as a
       // subdirectory; without it the offset would be taken for a data entry and the row would
       // test something else.
       Poke32(i.bytes, typeDir + 16 + 4, 0x80000000u | Relative(i, typeDir));
     }},
    {"two types share one directory", "reached twice",
     [](BuiltImage& i) { Poke32(i.bytes, RootEntry(i, 1) + 4, Peek32(i.bytes, RootEntry(i, 0) + 4)); }},
    {"language entry is a directory", "the resource tree is deeper than three levels",
     [](BuiltImage& i) { Poke32(i.bytes, i.directories[5] + 16 + 4, 0x80000000u | Relative(i, i.directories[5])); }},
    {"data entry at the type level", "a resource lacks its name or language level",
     [](BuiltImage& i) { Poke32(i.bytes, RootEntry(i, 1) + 4, Relative(i, i.dataEntries[0])); }},
    {"directory outside the section", "a resource directory lies outside the resource section",
     [](BuiltImage& i) { Poke32(i.bytes, RootEntry(i, 0) + 4, 0x80000000u | 0x7FFFFFF0u); }},
    {"entry count runs past the section", "a resource directory's entries run past the resource section",
     [](BuiltImage& i) { Poke16(i.bytes, Root(i) + 14, 0xFFFF); }},
    {"named entry count runs past the section", "a resource directory's entries run past the resource section",
     [](BuiltImage& i) { Poke16(i.bytes, Root(i) + 12, 0xFFFF); }},
    {"resource id out of range", "a resource id is out of range",
     [](BuiltImage& i) { Poke32(i.bytes, RootEntry(i, 1), 0x00010002); }},
    {"type name outside the section", "a resource name lies outside the resource section",
     [](BuiltImage& i) { Poke32(i.bytes, RootEntry(i, 0), 0xFFFFFFFF); }},
    {"type name runs past the section", "a resource name lies outside the resource section",
     [](BuiltImage& i) { Poke16(i.bytes, i.typeNames[0], 0xFFFF); }},
    {"type name of length 0", "a resource name has a bad length",
     [](BuiltImage& i) { Poke16(i.bytes, i.typeNames[0], 0); }},
    {"data entry outside the section", "a resource data entry lies outside the resource section",
     [](BuiltImage& i) { Poke32(i.bytes, i.directories[5] + 16 + 4, 0x7FFFFFF0); }},
    {"data RVA outside the file", "a resource's data lies outside the file",
     [](BuiltImage& i) { Poke32(i.bytes, i.dataEntries[1], 0x7FFFFFF0); }},
    {"data RVA below the section", "a resource's data lies outside the file",
     [](BuiltImage& i) { Poke32(i.bytes, i.dataEntries[1], 0x10); }},
    {"data size overflows", "a resource's data lies outside the file",
     [](BuiltImage& i) { Poke32(i.bytes, i.dataEntries[1] + 4, 0xFFFFFFFF); }},
    {"data size past the section", "a resource's data lies outside the file",
     [](BuiltImage& i) { Poke32(i.bytes, i.dataEntries[3] + 4, Peek32(i.bytes, i.sectionHeader + 8)); }},
};

// The plain TEST cases below use the same suite name without clashing, because the instantiated
// ones are registered under the prefix Table/.
class DamagedImage : public ::testing::TestWithParam<DamageCase> {};

// A null result alone would also come from a row that trips some earlier check by accident, so the
// text must match the reason as well.
TEST_P(DamagedImage, FailsToOpenWithAReason) {
  BuiltImage image = SampleImage();
  GetParam().damage(image);
  std::string error;
  EXPECT_EQ(ResourceModule::FromMemory(image.bytes, &error), nullptr);
  EXPECT_FALSE(error.empty());
  EXPECT_NE(error.find(GetParam().reason), std::string::npos) << error;
}

// A file is read in place, piece by piece; it must meet every damage as the whole image does.
TEST_P(DamagedImage, FailsToOpenFromItsFileWithTheSameReason) {
  BuiltImage image = SampleImage();
  GetParam().damage(image);
  const testing::ScratchFile file("damaged.dll", image.bytes);
  std::string error;
  EXPECT_EQ(ResourceModule::Open(file.Path(), &error), nullptr);
  // When a module is opened by path, the message has to name the file in addition to the reason.
  EXPECT_NE(error.find(file.Path()), std::string::npos) << error;
  EXPECT_NE(error.find(GetParam().reason), std::string::npos) << error;
}

// GoogleTest accepts only letters, digits and underscores in a parameter name, and the names must
// be unique. "no MZ" becomes no_MZ, so two rows must not differ in punctuation or spaces alone.
INSTANTIATE_TEST_SUITE_P(Table, DamagedImage, ::testing::ValuesIn(kDamages), [](const auto& info) {
  std::string name;
  // The cast matters because std::isalnum is undefined for negative char values.
  for (const char* c = info.param.name; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
  return name;
});

// The control for the table: if the untouched sample did not open, the rows above would prove
// nothing about their own damage.
TEST(DamagedImage, UndamagedSampleOpens) {
  std::string error;
  const auto module = ResourceModule::FromMemory(SampleImage().bytes, &error);
  ASSERT_NE(module, nullptr) << error;
  EXPECT_EQ(module->String(1), "one");
  EXPECT_TRUE(module->Bitmap(7).has_value());
}

// A file that can't be opened yields an empty vector rather than an error, which is why the
// callers check the size first.
std::vector<uint8_t> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// Everything a caller can ask of a module.
void TouchEverything(const ResourceModule& module) {
  // String block b holds the ids from (b - 1) * 16 to b * 16 - 1, so block 1 covers 0 to 15. For a
  // damaged block id of 0 the start wraps to 0xFFFFFFF0 and the end is 0, so the loop does not
  // run.
  for (uint32_t block : module.Ids(kTypeString)) {
    for (uint32_t id = (block - 1) * 16; id < block * 16; ++id) (void)module.StringW(id);
  }
  for (uint32_t id : module.Ids(kTypeBitmap)) (void)module.Bitmap(id);
  for (uint32_t id : module.Ids(kTypeWave)) (void)module.Wave(id);
  for (uint32_t id : module.Ids(kTypeRcData)) (void)module.RcData(id);
}

// The loop stops one byte short of the full size, because the complete image does open. Even the
// loss of the last byte has to be noticed.
TEST(DamagedImage, EveryTruncationFails) {
  for (const auto& bytes : {SampleImage().bytes, ReadFile(REVIVA_FIXTURE_DLL)}) {
    // Without this, a missing fixture would give an empty vector and the loop would pass without
    // testing a single cut.
    ASSERT_GT(bytes.size(), 1000u);
    for (size_t n = 0; n < bytes.size(); ++n) {
      std::string error;
      const auto module = ResourceModule::FromMemory(std::vector<uint8_t>(bytes.begin(), bytes.begin() + n), &error);
      EXPECT_EQ(module, nullptr) << "cut at " << n;
      EXPECT_FALSE(error.empty()) << "cut at " << n;
    }
  }
}

TEST(DamagedImage, EveryTruncatedFileFails) {
  const auto bytes = SampleImage().bytes;
  const testing::ScratchFile file("cut.dll");
  // Each cut rewrites the file, so the step is 1 only through the first 0x600 bytes and 16 from
  // there on.
  for (size_t n = 0; n < bytes.size(); n += n < 0x600 ? 1 : 16) {
    file.Write(std::vector<uint8_t>(bytes.begin(), bytes.begin() + n));
    std::string error;
    EXPECT_EQ(ResourceModule::Open(file.Path(), &error), nullptr) << "cut at " << n;
    EXPECT_FALSE(error.empty()) << "cut at " << n;
  }
}

// The headers and the start of every section (where the resource tree lies) byte by byte; the
// rest, mostly picture and text data, every 16th byte.
std::vector<bool> DenseParts(const std::vector<uint8_t>& pe) {
  // The fields are read without bounds checks, so the argument must be an undamaged image.
  std::vector<bool> dense(pe.size(), false);
  const size_t at = Peek32(pe, 0x3C);
  const size_t sections = pe[at + 6] | (pe[at + 7] << 8);
  // The section table follows the 4-byte signature, the 20-byte file header and the optional
  // header, whose size is stored at +20. With the PE header at 0x40 and 224 optional bytes it
  // would start at 64 + 24 + 224 = 312.
  const size_t table = at + 24 + (pe[at + 20] | (pe[at + 21] << 8));
  for (size_t i = 0; i < std::min(pe.size(), table + 40 * sections); ++i) dense[i] = true;
  for (size_t k = 0; k < sections; ++k) {
    // This is the section's offset in the file, not its RVA. The upper bound below is clamped, so
    // a section shorter than 0x400 bytes at the end of the file does not run over.
    const size_t raw = Peek32(pe, table + 40 * k + 20);
    for (size_t i = raw; i < std::min(pe.size(), raw + 0x400); ++i) dense[i] = true;
  }
  return dense;
}

// A changed byte may be harmless, for instance in pixel data, so opening is allowed to succeed.
// What counts is that the lookups then survive, or that a refusal comes with a reason.
TEST(DamagedImage, EveryChangedByteIsSafe) {
  for (const auto& original : {SampleImage().bytes, ReadFile(REVIVA_FIXTURE_DLL)}) {
    ASSERT_GT(original.size(), 1000u);
    const auto dense = DenseParts(original);
    for (size_t at = 0; at < original.size(); ++at) {
      if (!dense[at] && at % 16) continue;
      // The masks invert the whole byte, its top bit and its lowest bit. In the last byte of a
      // tree offset, 0x80 turns a data entry into a subdirectory or back. Each one starts from a
      // new copy, so changes do not pile up.
      for (uint8_t flip : {uint8_t{0xFF}, uint8_t{0x80}, uint8_t{0x01}}) {
        auto bytes = original;
        bytes[at] ^= flip;
        std::string error;
        const auto module = ResourceModule::FromMemory(std::move(bytes), &error);
        if (module) {
          TouchEverything(*module);
        } else {
          EXPECT_FALSE(error.empty()) << "byte " << at;
        }
      }
    }
  }
}

TEST(DamagedImage, GarbageIsSafe) {
  // The fixed seed makes a failing round repeat exactly.
  std::mt19937 random(20240611);
  const auto sample = SampleImage().bytes;
  for (int round = 0; round < 400; ++round) {
    // The size is 0 to 4095, so an image can be empty or shorter than the 0x200 header bytes; the
    // copy below is clamped for that.
    std::vector<uint8_t> bytes(random() % 4096);
    for (auto& b : bytes) b = static_cast<uint8_t>(random());
    // Half of them keep a real header so that the garbage reaches the deeper checks.
    if (round % 2) std::copy(sample.begin(), sample.begin() + std::min(bytes.size(), size_t{0x200}), bytes.begin());
    std::string error;
    const auto module = ResourceModule::FromMemory(std::move(bytes), &error);
    if (module) {
      TouchEverything(*module);
    } else {
      EXPECT_FALSE(error.empty());
    }
  }
}

// Opening checks the resource tree but not the bitmap inside it, so the module opens and only the
// lookup fails.
TEST(DamagedImage, OversizedBitmapFailsItsLookupOnly) {
  std::vector<uint8_t> dib(40, 0);
  Poke32(dib, 0, 40);
  // Both sides are 2^31 - 1. At four bytes a pixel that makes just under 2^64 bytes, which must be
  // refused before anything is allocated.
  Poke32(dib, 4, 0x7FFFFFFF);
  Poke32(dib, 8, 0x7FFFFFFF);
  Poke16(dib, 12, 1);
  Poke16(dib, 14, 32);
  const auto image = testing::BuildPeImage({{kTypeBitmap, u"", 7, 0x409, dib}}, false);
  std::string error;
  const auto module = ResourceModule::FromMemory(image.bytes, &error);
  ASSERT_NE(module, nullptr) << error;
  EXPECT_FALSE(module->Bitmap(7, &error).has_value());
  EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace reviva::res
