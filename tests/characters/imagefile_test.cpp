// Pictures read from files by their extension, each held to its limits before it is decoded.
#include "imagefile.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <fstream>

#include "resetfortests.h"
#include "toldmessages.h"

namespace {

// A failed load returns a null image. Whether the user is also told depends on the reason, which
// the table below separates.
TEST(ImageFile, PicturesAreReadByExtensionWithinTheirLimits) {
  reviva::ResetForTestsScope fresh;
  QTemporaryDir dir;
  const std::string root = dir.path().toStdString() + "/";
  QImage picture(40, 30, QImage::Format_RGB32);
  picture.fill(Qt::blue);
  // The capital extension shows that its case does not matter.
  ASSERT_TRUE(picture.save(QString::fromStdString(root + "good.JPG"), "JPEG"));
  ASSERT_TRUE(picture.save(QString::fromStdString(root + "good.bmp"), "BMP"));
  // Only 2 pixels high, so it is the width of 1100 that breaks the character limits.
  QImage wide(1100, 2, QImage::Format_RGB32);
  wide.fill(Qt::red);
  ASSERT_TRUE(wide.save(QString::fromStdString(root + "wide.bmp"), "BMP"));
  ASSERT_TRUE(wide.save(QString::fromStdString(root + "wide.jpeg"), "JPEG"));
  // Both broken files begin with the right signature bytes for their type, so the failure comes
  // from what follows.
  std::ofstream(root + "broken.bmp") << "BM not a bitmap";
  std::ofstream(root + "broken.jpg") << "\xFF\xD8 not a picture";
  ASSERT_TRUE(picture.save(QString::fromStdString(root + "picture.png"), "PNG"));

  struct Case {
    const char* name;
    bool loads;
    bool told;
  };
  // A valid PNG and a missing file both give a null image without a message; a BMP or JPEG that is
  // broken or too large is reported.
  for (const Case c : {Case{"good.JPG", true, false}, Case{"good.bmp", true, false}, Case{"wide.bmp", false, true},
                       Case{"wide.jpeg", false, true}, Case{"broken.bmp", false, true}, Case{"broken.jpg", false, true},
                       Case{"picture.png", false, false}, Case{"gone.jpg", false, false}}) {
    SCOPED_TRACE(c.name);
    // A new recorder for each case keeps messages from carrying over.
    ToldMessages told;
    const QImage image = LoadImageFile(root + c.name);
    EXPECT_EQ(!image.isNull(), c.loads);
    if (c.loads) {
      EXPECT_EQ(image.size(), QSize(40, 30));
      EXPECT_EQ(image.format(), QImage::Format_RGB32);
    }
    EXPECT_EQ(told.messages, c.told ? std::vector<std::string>{"An error occurred opening the file " + root + c.name}
                                    : std::vector<std::string>{});
  }
  // With a place for the reason nothing is shown.
  ToldMessages told;
  std::string error;
  EXPECT_TRUE(LoadImageFile(root + "wide.bmp", reviva::jpeg::kCharacterLimits, &error).isNull());
  EXPECT_EQ(error, "the picture is too large");
  EXPECT_TRUE(told.messages.empty());
  // The file refused above loads under the wider limits for chosen pictures.
  EXPECT_FALSE(LoadImageFile(root + "wide.bmp", reviva::jpeg::kChosenPictureLimits).isNull());
}

// The mask's pixel index is the grey value itself, 0 to 255, and its colour table is a matching
// grey ramp, so entry 128 is the grey 128. A null picture gives a null mask.
TEST(ImageFile, AGreyPictureBecomesAMaskOfItsValues) {
  QImage grey(3, 1, QImage::Format_RGB32);
  grey.setPixel(0, 0, qRgb(0, 0, 0));
  grey.setPixel(1, 0, qRgb(128, 128, 128));
  grey.setPixel(2, 0, qRgb(255, 255, 255));
  const QImage mask = GreyToMask(grey);
  ASSERT_EQ(mask.format(), QImage::Format_Indexed8);
  EXPECT_EQ(mask.pixelIndex(0, 0), 0);
  EXPECT_EQ(mask.pixelIndex(1, 0), 128);
  EXPECT_EQ(mask.pixelIndex(2, 0), 255);
  EXPECT_EQ(mask.color(128), qRgb(128, 128, 128));
  EXPECT_TRUE(GreyToMask(QImage()).isNull());
}

}  // namespace
