// The picture-character fixture made by the build: a "HF " folder with one JPEG per picture id,
// sized as the program's layout for picture characters places them.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QImage>

namespace {

struct Picture {
  int id;
  int width, height;  // 0: optional picture that must not be empty when present
};

// Left and Right share the layout; Across is smaller and has its own gesture box and mouth.
const Picture kLeft[] = {{5000, 217, 335}, {5100, 217, 671}, {5200, 217, 335}, {5210, 217, 335},
                         {5300, 217, 335}, {5310, 217, 335}, {5400, 217, 671}};
const Picture kAcross[] = {{5002, 168, 165}, {5102, 168, 331}, {5202, 168, 165}, {5212, 168, 165},
                           {5302, 203, 196}, {5312, 203, 196}, {5402, 33, 89}};

QImage Load(int id) { return QImage(QString("%1/%2.jpg").arg(REVIVA_TEST_FIXTURE_DIR).arg(id)); }

TEST(PictureCharacterFixture, FolderNameMarksAPictureCharacter) {
  const QFileInfo folder(REVIVA_TEST_FIXTURE_DIR);
  EXPECT_TRUE(folder.isDir());
  EXPECT_TRUE(folder.fileName().startsWith("HF "));
}

TEST(PictureCharacterFixture, EveryPositionHasItsPicturesAndMasks) {
  auto check = [](const Picture& p, int off) {
    SCOPED_TRACE(p.id + off);
    const QImage picture = Load(p.id + off), mask = Load(p.id + off + 1);
    ASSERT_FALSE(picture.isNull());
    ASSERT_FALSE(mask.isNull());
    EXPECT_EQ(picture.width(), p.width);
    EXPECT_EQ(picture.height(), p.height);
    EXPECT_EQ(mask.size(), picture.size());
  };
  for (const Picture& p : kLeft) {
    check(p, 0);
    check(p, 4);
  }
  for (const Picture& p : kAcross) check(p, 0);
  EXPECT_FALSE(Load(6000).isNull()) << "portrait";
}

TEST(PictureCharacterFixture, MasksAreBlackWhereTheCharacterIs) {
  for (int id : {5001, 5003, 5005}) {
    const QImage mask = Load(id);
    ASSERT_FALSE(mask.isNull());
    EXPECT_GT(qGray(mask.pixel(2, 2)), 200) << id << ": a corner is transparent";
    EXPECT_LT(qGray(mask.pixel(mask.width() / 2, mask.height() / 2)), 50) << id << ": the middle is opaque";
  }
}

TEST(PictureCharacterFixture, AcrossMouthFramesShowAnOpenMouth) {
  // The mouth sheet holds two frames of 33 x 44, at the top and 45 rows down, cut where the
  // Across body has its mouth: they differ from each other.
  const QImage mouths = Load(5402);
  ASSERT_EQ(mouths.size(), QSize(33, 89));
  int differing = 0;
  for (int y = 0; y < 44; ++y)
    for (int x = 0; x < 33; ++x)
      if (std::abs(qGray(mouths.pixel(x, y)) - qGray(mouths.pixel(x, y + 45))) > 40) ++differing;
  EXPECT_GT(differing, 20);
}

}  // namespace
