/*
 * Sends small pictures through the JPEG writer and back through the reader, checking size, pixel
 * format and colour, and that a picture over its limits, a missing path or a null image gives no
 * result.
 */
#include "jpegimage.h"

#include <gtest/gtest.h>

#include <QColor>

namespace reviva::jpeg {
namespace {

TEST(JpegImage, APictureGoesOutAndComesBack) {
  QImage picture(64, 48, QImage::Format_ARGB32);
  picture.fill(QColor(200, 40, 30));
  std::string error;
  const auto file = ImageToJpeg(picture, 75, &error);
  ASSERT_TRUE(file) << error;
  const QImage back = JpegToImage(*file, kPhotoLimits, &error);
  ASSERT_FALSE(back.isNull()) << error;
  EXPECT_EQ(back.format(), QImage::Format_RGB32);
  EXPECT_EQ(back.size(), QSize(64, 48));
  const QColor centre = back.pixelColor(32, 24);
  // JPEG is lossy, so a channel may drift by up to 8: a red of 192 to 208 still passes for 200.
  EXPECT_NEAR(centre.red(), 200, 8);
  EXPECT_NEAR(centre.green(), 40, 8);
  EXPECT_NEAR(centre.blue(), 30, 8);
}

TEST(JpegImage, APhotoOverItsBoundsIsRefused) {
  QImage picture(300, 20, QImage::Format_RGB32);
  picture.fill(Qt::white);
  std::string error;
  const auto file = ImageToJpeg(picture, 75, &error);
  ASSERT_TRUE(file) << error;
  // The same bytes fail here and load two lines on, so it is the limits that decide, not the file.
  EXPECT_TRUE(JpegToImage(*file, kPhotoLimits, &error).isNull());
  EXPECT_NE(error.find("300 x 20"), std::string::npos) << error;
  EXPECT_FALSE(JpegToImage(*file, kCharacterLimits, &error).isNull());
  EXPECT_TRUE(LoadJpegFile("/nonexistent/picture.jpg", kCharacterLimits, &error).isNull());
  EXPECT_FALSE(ImageToJpeg(QImage(), 75, &error));
}

}  // namespace
}  // namespace reviva::jpeg
