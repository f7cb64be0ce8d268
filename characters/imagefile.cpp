/*
 * Loads a picture by its extension and turns grey pictures into masks. LoadImageFile picks the
 * JPEG or BMP path, and both report trouble through a reason string, which goes either to the
 * caller or into a message. A missing file or a foreign extension leaves the caller's error string
 * untouched, which lets it tell absent from damaged.
 */
#include "imagefile.h"

#include <QImageReader>
#include <filesystem>

#include "jpegimage.h"
#include "shellprompts.h"
#include "texts.h"

namespace {

std::string Extension(const std::string& path) {
  const size_t dot = path.rfind('.');
  return dot == std::string::npos ? std::string() : path.substr(dot);
}

bool IsJpegExtension(const std::string& extension) {
  return reviva::EqualsIgnoringCase(extension, ".jpg") || reviva::EqualsIgnoringCase(extension, ".jpeg");
}

QImage LoadBitmapFile(const std::string& path, const reviva::jpeg::Limits& limits, std::string* reason) {
  // The error_code form reports a failure here instead of throwing.
  std::error_code error;
  const auto bytes = std::filesystem::file_size(path, error);
  if (error || bytes > limits.maxBytes) {
    *reason = error ? "the file cannot be read" : "the file is too long";
    return QImage();
  }
  QImageReader reader(QString::fromStdString(path), "BMP");
  // The size comes from the header, so an oversized picture is refused before memory is taken for
  // its pixels.
  const QSize size = reader.size();
  if (!size.isValid() || size.width() > limits.maxWidth || size.height() > limits.maxHeight) {
    *reason = size.isValid() ? "the picture is too large" : reader.errorString().toStdString();
    return QImage();
  }
  QImage image = reader.read();
  if (image.isNull()) {
    *reason = reader.errorString().toStdString();
    return QImage();
  }
  return image.convertToFormat(QImage::Format_RGB32);
}

}  // namespace

bool HasImageFileExtension(const std::string& path) {
  const std::string extension = Extension(path);
  return IsJpegExtension(extension) || reviva::EqualsIgnoringCase(extension, ".bmp");
}

QImage LoadImageFile(const std::string& path, const reviva::jpeg::Limits& limits, std::string* error) {
  if (!HasImageFileExtension(path)) return QImage();
  std::error_code exists;
  if (!std::filesystem::is_regular_file(path, exists)) return QImage();
  std::string reason;
  QImage image = IsJpegExtension(Extension(path)) ? reviva::jpeg::LoadJpegFile(path, limits, &reason)
                                                  : LoadBitmapFile(path, limits, &reason);
  if (!image.isNull()) return image;
  if (error)
    *error = reason;
  else
    GetShellPrompts().ShowMessage("An error occurred opening the file " + path);
  return QImage();
}

QImage GreyToMask(const QImage& picture) {
  if (picture.isNull()) return QImage();
  QImage mask(picture.size(), QImage::Format_Indexed8);
  QList<QRgb> palette(256);
  // Index equals grey level, so 200 both displays and reads as 200.
  for (int i = 0; i < 256; ++i) palette[i] = qRgb(i, i, i);
  mask.setColorTable(palette);
  const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < rgb.height(); ++y) {
    const auto* in = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    // Fetched for each row because Qt pads 8-bit rows to four bytes, so width is not the row
    // stride.
    uchar* out = mask.scanLine(y);
    // qGray leaves an equal triple unchanged: 200, 200, 200 gives 200.
    for (int x = 0; x < rgb.width(); ++x) out[x] = uchar(qGray(in[x]));
  }
  return mask;
}
