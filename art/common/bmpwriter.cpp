/*
 * Encodes images as uncompressed bitmaps in memory and passes the finished bytes to SaveBytes.
 * Header makes everything before the palette and pixels, and WriteBmp8 is the common end of the
 * quantised and mask writers. A sprite becomes two files made from the same image, one with its
 * colours and one with its inverted alpha.
 */
#include "bmpwriter.h"

#include <algorithm>

#include "binaryfile.h"

namespace reviva::art {
namespace {

QByteArray Header(int width, int height, int bitCount, int paletteEntries, uint32_t imageSize) {
  QByteArray out;
  // The pixels start after both headers and the palette: 14 + 40 + 256 * 4 = 1078 for an 8-bit
  // file, 54 for a 24-bit one.
  const uint32_t offBits = 14 + 40 + paletteEntries * 4;
  out.append("BM", 2);
  PutLe32(out, offBits + imageSize);
  PutLe32(out, 0);
  PutLe32(out, offBits);
  PutLe32(out, 40);
  PutLe32(out, uint32_t(width));
  // A positive height marks the rows as bottom-up, which is why the writers loop from the last row
  // to the first.
  PutLe32(out, uint32_t(height));
  PutLe16(out, 1);
  PutLe16(out, uint16_t(bitCount));
  PutLe32(out, 0);  // BI_RGB
  PutLe32(out, imageSize);
  PutLe32(out, 2835);  // 72 dpi
  PutLe32(out, 2835);
  PutLe32(out, uint32_t(paletteEntries));
  PutLe32(out, 0);
  return out;
}

}  // namespace

bool WriteBmp24(const QString& path, const QImage& image) {
  const QImage img = image.convertToFormat(QImage::Format_RGB32);
  const int w = img.width(), h = img.height();
  // Rounds up to a multiple of four: 5 pixels take 15 bytes, and (15 + 3) & ~3 = 16. The
  // zero-filled line supplies the padding.
  const int stride = (w * 3 + 3) & ~3;
  QByteArray bytes = Header(w, h, 24, 0, uint32_t(stride * h));
  for (int y = h - 1; y >= 0; --y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
    QByteArray line(stride, '\0');
    for (int x = 0; x < w; ++x) {
      // The format stores blue, green, red, in that order.
      line[3 * x] = char(qBlue(row[x]));
      line[3 * x + 1] = char(qGreen(row[x]));
      line[3 * x + 2] = char(qRed(row[x]));
    }
    bytes.append(line);
  }
  return SaveBytes(path, bytes);
}

bool WriteBmp8(const QString& path, int width, int height, const std::vector<uint8_t>& indices,
               const std::vector<QRgb>& palette) {
  // The loops below index without further checks, so the count must match exactly. Index values
  // are not compared with the palette size; those past its end show the black padding.
  if (width <= 0 || height <= 0 || indices.size() != size_t(width) * size_t(height) || palette.size() > 256)
    return false;
  const int stride = (width + 3) & ~3;
  QByteArray bytes = Header(width, height, 8, 256, uint32_t(stride * height));
  for (int i = 0; i < 256; ++i) {
    const QRgb c = i < int(palette.size()) ? palette[i] : qRgb(0, 0, 0);
    bytes.append(char(qBlue(c)));
    bytes.append(char(qGreen(c)));
    bytes.append(char(qRed(c)));
    bytes.append('\0');
  }
  for (int y = height - 1; y >= 0; --y) {
    QByteArray line(stride, '\0');
    for (int x = 0; x < width; ++x) line[x] = char(indices[size_t(y) * width + x]);
    bytes.append(line);
  }
  return SaveBytes(path, bytes);
}

bool WriteBmp8Quantised(const QString& path, const QImage& image) {
  // Going through RGB32 first drops the alpha, so the colour table holds opaque colours.
  const QImage img = image.convertToFormat(QImage::Format_RGB32)
                         .convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
  std::vector<QRgb> palette(img.colorTable().begin(), img.colorTable().end());
  std::vector<uint8_t> indices(size_t(img.width()) * img.height());
  for (int y = 0; y < img.height(); ++y) {
    const uchar* row = img.constScanLine(y);
    // Copies width bytes per row, because a QImage scan line may carry padding that the packed
    // indices must not contain.
    std::copy(row, row + img.width(), indices.begin() + size_t(y) * img.width());
  }
  return WriteBmp8(path, img.width(), img.height(), indices, palette);
}

std::vector<QRgb> GreyPalette() {
  std::vector<QRgb> p(256);
  for (int i = 0; i < 256; ++i) p[i] = qRgb(i, i, i);
  return p;
}

std::vector<uint8_t> MaskFromAlpha(const QImage& image) {
  const QImage img = image.convertToFormat(QImage::Format_ARGB32);
  std::vector<uint8_t> out(size_t(img.width()) * img.height());
  for (int y = 0; y < img.height(); ++y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
    // An alpha of 192 gives a mask value of 63.
    for (int x = 0; x < img.width(); ++x) out[size_t(y) * img.width() + x] = uint8_t(255 - qAlpha(row[x]));
  }
  return out;
}

bool WriteMask8(const QString& path, const QImage& image) {
  return WriteBmp8(path, image.width(), image.height(), MaskFromAlpha(image), GreyPalette());
}

bool WriteSprite(const QString& picturePath, const QString& maskPath, const QImage& image) {
  // If the picture cannot be written, the mask is not attempted.
  return WriteBmp24(picturePath, UnpremultipliedOpaque(image)) && WriteMask8(maskPath, image);
}

QImage FlattenOnto(const QImage& image, QRgb background) {
  QImage out(image.size(), QImage::Format_RGB32);
  out.fill(background);
  const QImage src = image.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < src.height(); ++y) {
    const QRgb* s = reinterpret_cast<const QRgb*>(src.constScanLine(y));
    QRgb* d = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < src.width(); ++x) {
      const int a = qAlpha(s[x]);
      // Adding 127 rounds to the nearest value instead of down. With fg 200, bg 100 and a 128:
      // (25600 + 12700 + 127) / 255 = 150.
      auto mix = [a](int fg, int bg) { return (fg * a + bg * (255 - a) + 127) / 255; };
      d[x] = qRgb(mix(qRed(s[x]), qRed(background)), mix(qGreen(s[x]), qGreen(background)),
                  mix(qBlue(s[x]), qBlue(background)));
    }
  }
  return out;
}

QImage UnpremultipliedOpaque(const QImage& image) {
  // ARGB32 holds colours not multiplied by alpha, so forcing the alpha bits leaves them unchanged.
  // In a premultiplied format, soft edges would come out darkened.
  QImage out = image.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < out.height(); ++y) {
    QRgb* row = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < out.width(); ++x) row[x] = row[x] | 0xff000000u;
  }
  return out.convertToFormat(QImage::Format_RGB32);
}

}  // namespace reviva::art
