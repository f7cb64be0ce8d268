#include "jpegcodec.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

namespace reviva::jpeg {
namespace {

RgbImage Gradient(int width, int height) {
  RgbImage image;
  image.width = width;
  image.height = height;
  image.rgb.resize(size_t(width) * 3 * size_t(height));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      uint8_t* p = image.rgb.data() + (size_t(y) * size_t(width) + size_t(x)) * 3;
      p[0] = uint8_t(x * 255 / width);
      p[1] = uint8_t(y * 255 / height);
      p[2] = 128;
    }
  }
  return image;
}

std::vector<uint8_t> GoodFile(int width = 40, int height = 30) {
  std::string error;
  auto bytes = EncodeJpeg(Gradient(width, height), 90, &error);
  EXPECT_TRUE(bytes) << error;
  return bytes ? *bytes : std::vector<uint8_t>();
}

// The height and width of the first frame header, rewritten in place.
void SetStatedSize(std::vector<uint8_t>& file, int width, int height) {
  for (size_t i = 2; i + 9 < file.size(); ++i) {
    if (file[i] == 0xFF && (file[i + 1] == 0xC0 || file[i + 1] == 0xC2)) {
      file[i + 5] = uint8_t(height >> 8);
      file[i + 6] = uint8_t(height);
      file[i + 7] = uint8_t(width >> 8);
      file[i + 8] = uint8_t(width);
      return;
    }
  }
  ADD_FAILURE() << "no frame header";
}

TEST(JpegCodec, AGoodFileDecodesToItsPicture) {
  const std::vector<uint8_t> file = GoodFile();
  std::string error;
  const auto header = ReadJpegHeader(file, &error);
  ASSERT_TRUE(header) << error;
  EXPECT_EQ(header->width, 40);
  EXPECT_EQ(header->height, 30);
  EXPECT_EQ(header->components, 3);

  const auto image = DecodeJpeg(file, Limits{}, &error);
  ASSERT_TRUE(image) << error;
  ASSERT_EQ(image->width, 40);
  ASSERT_EQ(image->height, 30);
  ASSERT_EQ(image->rgb.size(), size_t(40 * 30 * 3));
  const RgbImage original = Gradient(40, 30);
  for (size_t i = 0; i < image->rgb.size(); ++i) ASSERT_NEAR(image->rgb[i], original.rgb[i], 24) << i;
}

TEST(JpegCodec, RefusedFilesSayWhy) {
  const std::vector<uint8_t> good = GoodFile();
  std::vector<uint8_t> huge = good;
  SetStatedSize(huge, 40, 60000);
  std::vector<uint8_t> wide = good;
  SetStatedSize(wide, 1025, 30);
  std::vector<uint8_t> zero = good;
  SetStatedSize(zero, 40, 0);
  const std::vector<uint8_t> truncated(good.begin(), good.begin() + std::ptrdiff_t(good.size() / 2));
  const std::vector<uint8_t> headerOnly(good.begin(), good.begin() + 2);
  std::vector<uint8_t> garbage(600);
  std::mt19937 random(7);
  for (auto& b : garbage) b = uint8_t(random());
  const std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 13};

  struct Case {
    const char* name;
    const std::vector<uint8_t>* file;
    Limits limits;
    const char* reason;  // a part of the message
  };
  const Case cases[] = {
      {"stated 40 x 60000", &huge, Limits{}, "40 x 60000"},
      {"one pixel too wide", &wide, Limits{}, "1025 x 30"},
      {"over a photo's bounds", &good, Limits{32, 32, 65535}, "40 x 30, more than 32 x 32"},
      {"one byte over the cap", &good, Limits{1024, 1024, good.size() - 1}, "bytes"},
      {"no height", &zero, Limits{}, ""},
      {"cut in half", &truncated, Limits{}, ""},
      {"the start marker alone", &headerOnly, Limits{}, ""},
      {"noise", &garbage, Limits{}, ""},
      {"a PNG file", &png, Limits{}, ""},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(DecodeJpeg(*c.file, c.limits, &error)) << c.name;
    EXPECT_FALSE(error.empty()) << c.name;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
  }
  std::string error;
  EXPECT_FALSE(DecodeJpeg({}, Limits{}, &error));
  EXPECT_EQ(error, "the file is empty");
}

TEST(JpegCodec, TheStatedSizeIsReadWithoutDecoding) {
  std::vector<uint8_t> file = GoodFile();
  SetStatedSize(file, 9000, 7000);
  std::string error;
  const auto header = ReadJpegHeader(file, &error);
  ASSERT_TRUE(header) << error;
  EXPECT_EQ(header->width, 9000);
  EXPECT_EQ(header->height, 7000);
}

// Bent files either decode within the limits or fail with a reason; under the sanitizers this
// also shows that nothing reads or writes out of bounds on the way.
TEST(JpegCodec, BentFilesNeverDecodeOutOfBounds) {
  const std::vector<uint8_t> good = GoodFile(48, 40);
  std::mt19937 random(20);
  const Limits limits{64, 64, 65535};
  int refused = 0;
  for (int round = 0; round < 400; ++round) {
    std::vector<uint8_t> file = good;
    const int changes = 1 + int(random() % 8);
    for (int k = 0; k < changes; ++k) file[random() % file.size()] = uint8_t(random());
    if (round % 5 == 0) file.resize(random() % file.size() + 1);
    std::string error;
    const auto image = DecodeJpeg(file, limits, &error);
    if (!image) {
      ++refused;
      EXPECT_FALSE(error.empty());
      continue;
    }
    EXPECT_LE(image->width, 64);
    EXPECT_LE(image->height, 64);
    EXPECT_EQ(image->rgb.size(), size_t(image->width) * 3 * size_t(image->height));
  }
  EXPECT_GT(refused, 0);
}

TEST(JpegCodec, EncodingRefusesAnInconsistentPicture) {
  RgbImage image = Gradient(8, 8);
  image.rgb.pop_back();
  std::string error;
  EXPECT_FALSE(EncodeJpeg(image, 75, &error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(EncodeJpeg(RgbImage{}, 75, &error));
}

TEST(JpegCodec, FilesAreReadUpToTheirCap) {
  const std::filesystem::path path = std::filesystem::temp_directory_path() / "reviva_jpeg_capped.bin";
  {
    std::ofstream out(path, std::ios::binary);
    out << std::string(1000, 'x');
  }
  std::string error;
  const auto whole = ReadFileCapped(path.string(), 1000, &error);
  ASSERT_TRUE(whole) << error;
  EXPECT_EQ(whole->size(), 1000u);
  EXPECT_FALSE(ReadFileCapped(path.string(), 999, &error));
  EXPECT_NE(error.find("longer than 999"), std::string::npos);
  std::filesystem::remove(path);
  EXPECT_FALSE(ReadFileCapped(path.string(), 1000, &error));
  EXPECT_EQ(error, "the file cannot be opened");
}

}  // namespace
}  // namespace reviva::jpeg
