// The one review sheet of the art build: the table art's contact sheet and the characters'.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>

#include "contactsheet.h"

namespace {

using reviva::art::ContactSheet;

QImage Solid(int w, int h, QRgb colour) {
  QImage image(w, h, QImage::Format_ARGB32);
  image.fill(colour);
  return image;
}

// Converting to RGB32 sets every alpha byte to 0xff, as qRgb does, so whole pixels can be compared
// with ==.
int Count(const QImage& image, QRgb colour) {
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  int n = 0;
  for (int y = 0; y < rgb.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    for (int x = 0; x < rgb.width(); ++x) n += row[x] == colour;
  }
  return n;
}

TEST(ReviewSheet, ASheetAsWideAsAskedShowsEachPartWholeUnderItsTitle) {
  int argc = 1;
  char name[] = "reviewsheet_test";
  char* argv[] = {name, nullptr};
  // The application object has to exist before text is drawn, and argc and argv must outlive it.
  QGuiApplication app(argc, argv);
  const QRgb table = qRgb(0x10, 0xa0, 0x30), characters = qRgb(0xc0, 0x20, 0x90);
  ContactSheet sheet(ContactSheet::WidthFor(500));
  sheet.Section("Table art");
  sheet.Add(Solid(300, 40, table), QString());
  sheet.Section("Characters");
  sheet.Add(Solid(500, 60, characters), QString());
  const QImage out = sheet.Render();
  // An exact count of 300 * 40 = 12000 pixels proves the picture was neither scaled, clipped nor
  // covered by a title. The second, 500 * 60 = 30000, fills the full width asked for.
  EXPECT_EQ(Count(out, table), 300 * 40);
  EXPECT_EQ(Count(out, characters), 500 * 60);
}

TEST(ReviewSheet, TheBuildPutsBothContactSheetsIntoOne) {
  const QImage all(REVIVA_REVIEW_SHEET), table(REVIVA_TABLE_SHEET), characters(REVIVA_CHARACTER_SHEET);
  ASSERT_FALSE(all.isNull());
  ASSERT_FALSE(table.isNull());
  ASSERT_FALSE(characters.isNull());
  // The wider of the two parts sets the width, so neither has to shrink.
  EXPECT_EQ(all.width(), ContactSheet::WidthFor(std::max(table.width(), characters.width())));
  // Strictly greater, because the combined sheet needs room beyond the two pictures themselves.
  EXPECT_GT(all.height(), table.height() + characters.height());
}

}  // namespace
