#include "blitsprite.h"

#include <algorithm>
#include <array>

namespace {

// Transparency per channel of the mask's entries 0-254 (255 is always clear).
struct MaskPalette {
  std::array<uint8_t, 255> red{}, green{}, blue{};
};

MaskPalette ReadMaskPalette(const QImage& mask) {
  MaskPalette palette;
  const QList<QRgb> table = mask.colorTable();
  for (int i = 0; i < 255; ++i) {
    QRgb entry = qRgb(0, 0, 0);
    if (table.isEmpty())
      entry = qRgb(i, i, i);
    else if (i < table.size())
      entry = table[i];
    palette.red[i] = static_cast<uint8_t>(qRed(entry));
    palette.green[i] = static_cast<uint8_t>(qGreen(entry));
    palette.blue[i] = static_cast<uint8_t>(qBlue(entry));
  }
  return palette;
}

}  // namespace

uint8_t BlendChannel(uint8_t old, uint8_t source, uint8_t transparency) {
  const int32_t product = (static_cast<int32_t>(source) - old) * (255 - transparency);
  const int32_t step = product >= 0 ? product / 255 : -((-product + 254) / 255);
  return static_cast<uint8_t>(old + step);
}

void BlitSprite(QImage& target, const QRect& clip, const QImage& spriteIn, const QImage* maskIn, uint8_t mode,
                const Rect& dst, const Rect& src) {
  if (spriteIn.width() == 0 || (maskIn != nullptr && maskIn->width() == 0)) return;
  if (target.format() != QImage::Format_RGB32 && target.format() != QImage::Format_ARGB32) return;

  const int64_t srcWidth = int64_t{src.right} - src.left;
  const int64_t srcHeight = int64_t{src.bottom} - src.top;
  if (srcWidth > spriteIn.width() || srcHeight > spriteIn.height()) return;
  if (maskIn != nullptr && (srcWidth > maskIn->width() || srcHeight > maskIn->height())) return;
  if (srcWidth <= 0 || srcHeight <= 0) return;

  const QImage sprite = (spriteIn.format() == QImage::Format_RGB32 || spriteIn.format() == QImage::Format_ARGB32)
                            ? spriteIn
                            : spriteIn.convertToFormat(QImage::Format_RGB32);
  QImage mask;
  if (maskIn != nullptr) {
    mask = (maskIn->format() == QImage::Format_Indexed8 || maskIn->format() == QImage::Format_Grayscale8)
               ? *maskIn
               : maskIn->convertToFormat(QImage::Format_Grayscale8);
  }
  const bool masked = maskIn != nullptr;
  const bool blend = masked && mode != kBlitPlain;
  const MaskPalette palette = blend ? ReadMaskPalette(mask) : MaskPalette{};

  const QRect box = clip.intersected(target.rect());
  if (box.isEmpty()) return;

  // Source rows and columns that land inside the box and lie on the sprite and its mask.
  const int64_t dx0 = int64_t{dst.left} - src.left;
  const int64_t dy0 = int64_t{dst.top} - src.top;
  int64_t yBegin = std::max<int64_t>({src.top, 0, box.top() - dy0});
  int64_t yEnd = std::min<int64_t>({src.bottom, sprite.height(), box.bottom() + 1 - dy0});
  int64_t xBegin = std::max<int64_t>({src.left, 0, box.left() - dx0});
  int64_t xEnd = std::min<int64_t>({src.right, sprite.width(), box.right() + 1 - dx0});
  if (masked) {
    yEnd = std::min<int64_t>(yEnd, mask.height());
    xEnd = std::min<int64_t>(xEnd, mask.width());
  }

  for (int64_t y = yBegin; y < yEnd; ++y) {
    const QRgb* in = reinterpret_cast<const QRgb*>(sprite.constScanLine(static_cast<int>(y)));
    const uint8_t* m = masked ? mask.constScanLine(static_cast<int>(y)) : nullptr;
    QRgb* out = reinterpret_cast<QRgb*>(target.scanLine(static_cast<int>(y + dy0)));
    for (int64_t x = xBegin; x < xEnd; ++x) {
      QRgb& pixel = out[x + dx0];
      const QRgb source = in[x];
      if (!masked) {
        pixel = qRgb(qRed(source), qGreen(source), qBlue(source));
        continue;
      }
      const uint8_t index = m[x];
      if (!blend) {
        if (index == 0) pixel = qRgb(qRed(source), qGreen(source), qBlue(source));
        continue;
      }
      if (index == kMaskClear) continue;
      pixel = qRgb(
          BlendChannel(static_cast<uint8_t>(qRed(pixel)), static_cast<uint8_t>(qRed(source)), palette.red[index]),
          BlendChannel(static_cast<uint8_t>(qGreen(pixel)), static_cast<uint8_t>(qGreen(source)), palette.green[index]),
          BlendChannel(static_cast<uint8_t>(qBlue(pixel)), static_cast<uint8_t>(qBlue(source)), palette.blue[index]));
    }
  }
}
