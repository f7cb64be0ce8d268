#pragma once
// The table's sprite blitter: a rectangle of a sprite picture drawn onto a 32-bit image,
// optionally through an 8-bit mask whose palette carries the transparency.
#include <QImage>
#include <QRect>
#include <cstdint>

#include "rects.h"

constexpr uint8_t kBlitPlain = 0;  // mask index 0 opaque, every other index transparent
constexpr uint8_t kBlitBlend = 1;  // each channel of the index's palette entry is its transparency
// Mask index that is transparent in every mode.
constexpr uint8_t kMaskClear = 255;

// old + floor((source - old) * (255 - transparency) / 255), exactly.
uint8_t BlendChannel(uint8_t old, uint8_t source, uint8_t transparency);

// Draws src of the sprite at (dst.left, dst.top) of the target, inside clip (target
// coordinates); dst.right and dst.bottom are not read. A source wider or higher than the sprite
// or the mask draws nothing; source pixels outside them are skipped. The target must be
// Format_RGB32 or Format_ARGB32. A mask without a palette reads its values as grey entries;
// entries a short palette lacks read as black, like the missing entries of a bitmap file.
void BlitSprite(QImage& target, const QRect& clip, const QImage& sprite, const QImage* mask, uint8_t mode,
                const Rect& dst, const Rect& src);
