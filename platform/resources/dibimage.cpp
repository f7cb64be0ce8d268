/*
 * Copies decoded bitmaps into QImage objects. Rows go one at a time because QImage pads its scan
 * lines to 4 bytes while the rows of a Dib are packed. Both functions hold width times height
 * against the buffer they read before copying, and give a null image when it is too short.
 */
#include "dibimage.h"

#include <cstring>

QImage DibToPicture(const std::optional<reviva::res::Dib>& dib) {
  if (!dib || dib->width <= 0 || dib->height <= 0) return QImage();
  const size_t count = static_cast<size_t>(dib->width) * static_cast<size_t>(dib->height);
  if (dib->pixels.size() < count) return QImage();
  QImage image(dib->width, dib->height, QImage::Format_RGB32);
  if (image.isNull()) return QImage();
  for (int y = 0; y < dib->height; ++y) {
    std::memcpy(image.scanLine(y), dib->pixels.data() + static_cast<size_t>(y) * dib->width,
                static_cast<size_t>(dib->width) * 4);
  }
  return image;
}

QImage DibToMask(const std::optional<reviva::res::Dib>& dib) {
  if (!dib || dib->width <= 0 || dib->height <= 0) return QImage();
  const size_t count = static_cast<size_t>(dib->width) * static_cast<size_t>(dib->height);
  QImage mask(dib->width, dib->height, QImage::Format_Indexed8);
  if (mask.isNull()) return QImage();
  // The indices go over unchanged, so the mask's values are palette positions and not brightness.
  // Lacking indices or a palette, the pixels' grey values are used below.
  if (dib->bitCount <= 8 && dib->indices.size() >= count && !dib->palette.empty()) {
    QList<QRgb> table;
    for (size_t i = 0; i < dib->palette.size() && i < 256; ++i) table.append(dib->palette[i]);
    mask.setColorTable(table);
    for (int y = 0; y < dib->height; ++y) {
      std::memcpy(mask.scanLine(y), dib->indices.data() + static_cast<size_t>(y) * dib->width,
                  static_cast<size_t>(dib->width));
    }
    return mask;
  }
  if (dib->pixels.size() < count) return QImage();
  QList<QRgb> grey;
  // Entry i is grey i, so a stored byte of 200 also shows as brightness 200.
  for (int i = 0; i < 256; ++i) grey.append(qRgb(i, i, i));
  mask.setColorTable(grey);
  for (int y = 0; y < dib->height; ++y) {
    uint8_t* row = mask.scanLine(y);
    const uint32_t* in = dib->pixels.data() + static_cast<size_t>(y) * dib->width;
    for (int x = 0; x < dib->width; ++x) row[x] = static_cast<uint8_t>(qGray(in[x]));
  }
  return mask;
}
