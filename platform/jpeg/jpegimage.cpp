#include "jpegimage.h"

#include <cstring>

namespace reviva::jpeg {

QImage JpegToImage(std::span<const uint8_t> bytes, const Limits& limits, std::string* error) {
  const std::optional<RgbImage> rgb = DecodeJpeg(bytes, limits, error);
  if (!rgb) return QImage();
  QImage image(rgb->width, rgb->height, QImage::Format_RGB32);
  if (image.isNull()) {
    if (error) *error = "there is not enough memory for the picture";
    return QImage();
  }
  for (int y = 0; y < rgb->height; ++y) {
    const uint8_t* in = rgb->rgb.data() + size_t(y) * size_t(rgb->width) * 3;
    auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < rgb->width; ++x, in += 3) out[x] = qRgb(in[0], in[1], in[2]);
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
