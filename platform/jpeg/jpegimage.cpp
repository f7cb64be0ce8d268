/*
 * Moves pictures between JPEG bytes and Qt images, with RgbImage as the plain pixel buffer in
 * between. A file is read under its length cap and then takes the same path as bytes already in
 * memory. A failure comes back as a null image or nullopt, with a reason in error.
 */
#include "jpegimage.h"

#include <cstring>

namespace reviva::jpeg {

QImage JpegToImage(std::span<const uint8_t> bytes, const Limits& limits, std::string* error) {
  // Decoded straight into the words of a 32-bit picture on a little-endian machine.
  constexpr bool kLittleEndian = Q_BYTE_ORDER == Q_LITTLE_ENDIAN;
  const std::optional<RgbImage> decoded =
      DecodeJpeg(bytes, limits, error, kLittleEndian ? PixelLayout::kBgrx : PixelLayout::kRgb);
  if (!decoded) return QImage();
  QImage image(decoded->width, decoded->height, QImage::Format_RGB32);
  if (image.isNull()) {
    if (error) *error = "there is not enough memory for the picture";
    return QImage();
  }
  // The step follows the layout the decoder reports: a row 256 pixels wide takes 1024 bytes as
  // kBgrx and 768 as kRgb.
  const size_t channels = decoded->layout == PixelLayout::kBgrx ? 4 : 3;
  for (int y = 0; y < decoded->height; ++y) {
    const uint8_t* in = decoded->rgb.data() + size_t(y) * size_t(decoded->width) * channels;
    if (channels == 4) {
      std::memcpy(image.scanLine(y), in, size_t(decoded->width) * 4);
      continue;
    }
    auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < decoded->width; ++x, in += 3) out[x] = qRgb(in[0], in[1], in[2]);
  }
  return image;
}

QImage LoadJpegFile(const std::string& path, const Limits& limits, std::string* error) {
  const auto bytes = ReadFileCapped(path, limits.maxBytes, error);
  if (!bytes) return QImage();
  return JpegToImage(*bytes, limits, error);
}

std::optional<std::vector<uint8_t>> ImageToJpeg(const QImage& image, int quality, std::string* error) {
  if (image.isNull()) {
    if (error) *error = "there is no picture to write";
    return std::nullopt;
  }
  // Qt pads RGB888 rows to a multiple of 4 bytes, while RgbImage has no padding. At width 5 a row
  // holds 15 bytes but occupies 16, so copying the picture in one piece would shift every row
  // after the first.
  const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
  RgbImage out;
  out.width = rgb.width();
  out.height = rgb.height();
  out.rgb.resize(size_t(out.width) * 3 * size_t(out.height));
  for (int y = 0; y < out.height; ++y)
    std::memcpy(out.rgb.data() + size_t(y) * size_t(out.width) * 3, rgb.constScanLine(y), size_t(out.width) * 3);
  return EncodeJpeg(out, quality, error);
}

}  // namespace reviva::jpeg
