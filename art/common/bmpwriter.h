#pragma once
// Windows .bmp files as the resource compiler embeds them: bottom-up rows padded to four bytes,
// BITMAPINFOHEADER, no compression.
#include <QImage>
#include <QRgb>
#include <QString>
#include <cstdint>
#include <vector>

namespace reviva::art {

// Writes the colour of every pixel as a 24-bit bitmap; alpha is dropped, so flatten the image
// first where transparent pixels must show a particular colour.
bool WriteBmp24(const QString& path, const QImage& image);

// Writes an 8-bit bitmap from palette indices (width*height, top row first) and up to 256
// palette entries (the palette is padded to 256 with black).
bool WriteBmp8(const QString& path, int width, int height, const std::vector<uint8_t>& indices,
               const std::vector<QRgb>& palette);

// Quantises the image to at most 256 colours (deterministic, no dither) and writes it as an
// 8-bit bitmap with its palette.
bool WriteBmp8Quantised(const QString& path, const QImage& image);

// The grey palette of a mask: entry i is (i, i, i).
std::vector<QRgb> GreyPalette();

// Mask values for an image's alpha: 0 where opaque, 255 where transparent, soft edges between
// (value = 255 - alpha).
std::vector<uint8_t> MaskFromAlpha(const QImage& image);

// Writes the alpha of an image as an 8-bit mask with the grey palette.
bool WriteMask8(const QString& path, const QImage& image);

// A sprite as the table's blitter reads it: the 24-bit picture of its straight colours (see
// UnpremultipliedOpaque) and the grey mask of its alpha.
bool WriteSprite(const QString& picturePath, const QString& maskPath, const QImage& image);

// The image with every pixel made opaque over the given colour (straight alpha blend).
QImage FlattenOnto(const QImage& image, QRgb background);

// The straight-alpha colour of each pixel with alpha forced to 255: what a 24-bit sprite sheet
// should carry so that soft mask edges blend toward the sprite's own colour, not black.
QImage UnpremultipliedOpaque(const QImage& image);

}  // namespace reviva::art
