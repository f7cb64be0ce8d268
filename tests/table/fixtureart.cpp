// Paints the flat-colour pictures of the table test fixtures into the folder given.
#include <QDir>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <vector>

#include "bmpwriter.h"
#include "fixturecolours.h"
#include "wavwriter.h"

using namespace fixture;

namespace {

// The output folder, which main sets before the first save because the helpers below build their
// paths from it.
QString gOut;

QImage Flat(int w, int h, QRgb colour) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(colour);
  return image;
}

bool Save24(const char* name, const QImage& image) { return reviva::art::WriteBmp24(gOut + "/" + name, image); }

// Writes an 8-bit mask that holds one index throughout. The boards and arrows use 0, opaque; the
// credits use 128, between opaque and clear.
bool SaveMask(const char* name, int w, int h, uint8_t index) {
  std::vector<uint8_t> indices(size_t(w) * h, index);
  std::vector<QRgb> palette = reviva::art::GreyPalette();
  return reviva::art::WriteBmp8(gOut + "/" + name, w, h, indices, palette);
}

// The sheet: each sprite a flat rectangle; the mask opaque (0) on them, clear (255) elsewhere.
bool SaveSheet() {
  QImage sheet = Flat(kSheetWidth, kSheetHeight, 0xff000000);
  // One byte per pixel, row after row and the same size as the sheet, starting out clear.
  std::vector<uint8_t> mask(size_t(kSheetWidth) * kSheetHeight, 255);
  QPainter p(&sheet);
  // Paints a sprite and opens the same rectangle in the mask in one go, so picture and mask cannot
  // drift apart.
  auto put = [&](int x, int y, int w, int h, QRgb colour) {
    p.fillRect(x, y, w, h, QColor::fromRgb(colour));
    for (int yy = y; yy < y + h; ++yy)
      for (int xx = x; xx < x + w; ++xx) mask[size_t(yy) * kSheetWidth + xx] = 0;
  };
  put(0, 0, 20, 30, kFace);
  put(20, 0, 20, 30, kBack);
  for (int k = 0; k < 4; ++k) put(40 + 16 * k, 0, 16, 24, kTrickCard[k]);
  for (int s = 0; s < 4; ++s) put(6 * s, 30, 6, 6, kSuit[s]);
  put(0, 36, 52, 4, kGlyph);
  // Each k has a 16 pixel block holding the four suits side by side, so k = 2 and s = 3 start at x
  // = 32 + 12 = 44.
  for (int k = 0; k < 4; ++k)
    for (int s = 0; s < 4; ++s) put(16 * k + 4 * s, 40, 4, 4, kSuit[s]);
  put(0, 44, 104, 2, kGlyph);
  for (int k = 0; k < 4; ++k) put(18 * k, 46, 18, 10, kPile[k]);
  for (int i = 0; i < 3; ++i) put(6 * i, 56, 6, 6, kOverlay[i]);
  for (int f = 0; f < 3; ++f) put(8 * f, 62, 8, 8, kAnimation[f]);
  put(24, 62, 6, 6, kMarker);
  put(32, 62, 12, 8, kScorePad);
  // The painter has to finish with the image before it is saved.
  p.end();
  return Save24("sheet.bmp", sheet) &&
         reviva::art::WriteBmp8(gOut + "/sheetmask.bmp", kSheetWidth, kSheetHeight, mask, reviva::art::GreyPalette());
}

}  // namespace

// Returns 2 for a wrong number of arguments, 1 if a file could not be written and 0 on success.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
    return 2;
  }
  gOut = QString::fromLocal8Bit(argv[1]);
  QDir().mkpath(gOut);
  // From here on ok is chained with &&, so after the first failed write no further file is
  // attempted.
  bool ok = Save24("background.bmp", Flat(kTableWidth, kTableHeight, kFelt)) && SaveSheet();
  for (int v = 0; v < 3; ++v) {
    // File names count from 1 while the colour array counts from 0: view1.bmp has kViewColour[0].
    const QString name = QString("view%1.bmp").arg(v + 1);
    ok = ok && reviva::art::WriteBmp24(gOut + "/" + name, Flat(kViewWidth, kViewHeight, kViewColour[v]));
  }
  ok = ok && Save24("scoreboard.bmp", Flat(kScoreBoardSize[0], kScoreBoardSize[1], kScoreBoard)) &&
       SaveMask("scoreboardmask.bmp", kScoreBoardSize[0], kScoreBoardSize[1], 0) &&
       Save24("nameboard.bmp", Flat(kNameBoardSize[0], kNameBoardSize[1], kNameBoard)) &&
       SaveMask("nameboardmask.bmp", kNameBoardSize[0], kNameBoardSize[1], 0) &&
       SaveMask("arrowmask.bmp", kArrowSize[0], kArrowSize[1], 0) &&
       Save24("credits.bmp", Flat(kCreditsSize[0], kCreditsSize[1], kCredits)) &&
       SaveMask("creditsmask.bmp", kCreditsSize[0], kCreditsSize[1], 128);
  for (int d = 0; d < 3; ++d) {
    for (int s = 0; s < 3; ++s) {
      // The first digit counts from 0 and the second from 1, so d = 2 and s = 0 give arrow21.bmp,
      // with the colour kArrow[2][0].
      const QString name = QString("arrow%1%2.bmp").arg(d).arg(s + 1);
      ok = ok && reviva::art::WriteBmp24(gOut + "/" + name, Flat(kArrowSize[0], kArrowSize[1], kArrow[d][s]));
    }
  }
  // 64 samples of zero make a valid but silent sound.
  ok = ok && reviva::art::WriteWav16(gOut + "/pass.wav", std::vector<int16_t>(64, 0));
  if (!ok) {
    std::fprintf(stderr, "could not write the fixtures into %s\n", argv[1]);
    return 1;
  }
  return 0;
}
