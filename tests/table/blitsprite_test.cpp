/*
 * Checks the drawing of sprites through a mask, first on hand-picked cases and then against a slow
 * reference that applies the same rules one pixel at a time. The mask decides for each pixel
 * whether the source is copied, the target kept, or the two blended channel by channel. Further
 * tests cover the blend formula alone, the clip rectangles of TableBuffer, and the unmasked,
 * stretching CopyRectToCanvas. Source rectangles exclude their right and bottom edges, and a blit
 * takes only left and top from its destination.
 */
#include "blitsprite.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "tablebuffer.h"

namespace {

constexpr QRgb kWhite = 0xffffffff;
constexpr QRgb kBlack = 0xff000000;

QImage Filled(int w, int h, QRgb colour) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(colour);
  return image;
}

// Fills the whole mask with one index. Without a palette the image is greyscale, and the index
// itself then serves as the grey level.
QImage Mask(int w, int h, uint8_t index, std::optional<std::vector<QRgb>> palette) {
  QImage mask(w, h, palette ? QImage::Format_Indexed8 : QImage::Format_Grayscale8);
  if (palette) mask.setColorTable(QList<QRgb>(palette->begin(), palette->end()));
  mask.fill(index);
  return mask;
}

// The other 255 entries are white, which keeps the target, so a blit that looked up the wrong
// entry would draw nothing where drawing is expected.
std::vector<QRgb> PaletteWith(uint8_t index, QRgb entry) {
  std::vector<QRgb> palette(256, qRgb(255, 255, 255));
  palette[index] = entry;
  return palette;
}

struct BlitCase {
  std::string name;
  QRgb destination;
  QRgb source;
  // No value means that a null mask is passed, which copies the sprite. An empty QImage is a
  // different case: a mask too small for the source, so nothing is drawn.
  std::optional<QImage> mask;  // 4 x 2, as the sprite
  uint8_t mode;
  Rect src;
  QRgb expected;  // at target (2, 1), the first pixel the blit reaches
  bool drawsAnything;
};

}  // namespace

TEST(BlitSprite, Cases) {
  const Rect whole{0, 0, 4, 2};
  // In blend mode a palette entry tells how much of the target stays: 0 copies the source, 255
  // keeps the target. For grey 128, black over white gives 255 - 127 = 128, and white over black
  // gives 0 + 127 = 127.
  const std::vector<BlitCase> cases = {
      {"mask index 255 keeps in blend mode", kWhite, kBlack, Mask(4, 2, 255, PaletteWith(255, qRgb(0, 0, 0))),
       kBlitBlend, whole, kWhite, false},
      {"mask index 255 keeps in plain mode", kWhite, kBlack, Mask(4, 2, 255, PaletteWith(0, 0)), kBlitPlain, whole,
       kWhite, false},
      {"blend entry 0,0,0 copies", kWhite, qRgb(10, 20, 30), Mask(4, 2, 7, PaletteWith(7, qRgb(0, 0, 0))), kBlitBlend,
       whole, qRgb(10, 20, 30), true},
      {"blend entry 255,255,255 keeps", qRgb(1, 2, 3), kBlack, Mask(4, 2, 7, PaletteWith(7, qRgb(255, 255, 255))),
       kBlitBlend, whole, qRgb(1, 2, 3), false},
      {"grey 128 black over white", kWhite, kBlack, Mask(4, 2, 9, PaletteWith(9, qRgb(128, 128, 128))), kBlitBlend,
       whole, qRgb(128, 128, 128), true},
      {"grey 128 white over black", kBlack, kWhite, Mask(4, 2, 9, PaletteWith(9, qRgb(128, 128, 128))), kBlitBlend,
       whole, qRgb(127, 127, 127), true},
      {"each channel by its own entry", qRgb(200, 210, 220), qRgb(10, 20, 30),
       Mask(4, 2, 3, PaletteWith(3, qRgb(0, 255, 255))), kBlitBlend, whole, qRgb(10, 210, 220), true},
      {"plain index 0 copies", kWhite, qRgb(5, 6, 7), Mask(4, 2, 0, PaletteWith(0, kWhite)), kBlitPlain, whole,
       qRgb(5, 6, 7), true},
      {"plain index 1 keeps", kWhite, qRgb(5, 6, 7), Mask(4, 2, 1, PaletteWith(1, kBlack)), kBlitPlain, whole, kWhite,
       false},
      {"no mask copies", kWhite, qRgb(5, 6, 7), std::nullopt, kBlitBlend, whole, qRgb(5, 6, 7), true},
      {"source one pixel too wide", kWhite, kBlack, Mask(4, 2, 0, PaletteWith(0, kBlack)), kBlitBlend, Rect{0, 0, 5, 2},
       kWhite, false},
      {"source one pixel too high", kWhite, kBlack, std::nullopt, kBlitBlend, Rect{0, 0, 4, 3}, kWhite, false},
      {"mask narrower than the source", kWhite, kBlack, Mask(3, 2, 0, PaletteWith(0, kBlack)), kBlitBlend, whole,
       kWhite, false},
      {"mask without palette reads as grey", kWhite, kBlack, Mask(4, 2, 128, std::nullopt), kBlitBlend, whole,
       qRgb(128, 128, 128), true},
      {"short palette: missing entries are black", kWhite, qRgb(9, 9, 9),
       Mask(4, 2, 100, std::vector<QRgb>{kWhite, kWhite}), kBlitBlend, whole, qRgb(9, 9, 9), true},
      {"empty mask draws nothing", kWhite, kBlack, QImage(), kBlitBlend, whole, kWhite, false},
  };
  for (const BlitCase& c : cases) {
    SCOPED_TRACE(c.name);
    QImage target = Filled(8, 4, c.destination);
    // QImage shares its pixels until one copy is written to, so this copy keeps the old picture
    // when the blit changes the target.
    const QImage before = target;
    const QImage sprite = Filled(4, 2, c.source);
    BlitSprite(target, target.rect(), sprite, c.mask ? &*c.mask : nullptr, c.mode, Rect{2, 1, 0, 0}, c.src);
    EXPECT_EQ(target.pixel(2, 1), c.expected);
    if (c.drawsAnything) {
      // The 4 x 2 sprite placed at (2, 1) covers columns 2 to 5 and rows 1 to 2. This is its last
      // pixel, and the next two checks look just outside it.
      EXPECT_EQ(target.pixel(5, 2), c.expected) << "the whole sprite is drawn";
      EXPECT_EQ(target.pixel(6, 1), c.destination) << "nothing right of it";
      EXPECT_EQ(target.pixel(2, 3), c.destination) << "nothing below it";
    } else {
      EXPECT_EQ(target, before);
    }
  }
}

namespace {

// The blit pixel by pixel as the rules say, with nothing made faster.
void ReferenceBlit(QImage& target, const QRect& clip, const QImage& sprite, const QImage* mask, uint8_t mode,
                   const Rect& dst, const Rect& src) {
  const int w = src.right - src.left, h = src.bottom - src.top;
  // A source rectangle larger than the sprite or the mask is refused as a whole. One that fits in
  // size but lies partly off the sheet goes on, and loses only the pixels that are not there.
  if (w > sprite.width() || h > sprite.height() || (mask && (w > mask->width() || h > mask->height()))) return;
  const QRect box = clip.intersected(target.rect());
  for (int y = src.top; y < src.bottom; ++y) {
    for (int x = src.left; x < src.right; ++x) {
      const QPoint at(dst.left + x - src.left, dst.top + y - src.top);
      if (!box.contains(at) || !sprite.valid(x, y) || (mask && !mask->valid(x, y))) continue;
      // Only the three colours are used below; qRgb sets the alpha to opaque, so a sprite's own
      // alpha has no effect.
      const QRgb s = sprite.pixel(x, y);
      if (!mask) {
        target.setPixel(at, qRgb(qRed(s), qGreen(s), qBlue(s)));
        continue;
      }
      // Read from the raw row, because pixel() would return the palette colour and not the index.
      const int index = mask->constScanLine(y)[x];
      if (mode == kBlitPlain) {
        if (index == 0) target.setPixel(at, qRgb(qRed(s), qGreen(s), qBlue(s)));
        continue;
      }
      // This index keeps the target even if its palette entry says otherwise, so it is tested
      // before the palette is looked at.
      if (index == kMaskClear) continue;
      const QList<QRgb> table = mask->colorTable();
      // Without a palette the index is the grey level. An index past the end of a short palette
      // counts as 0, black, and so copies the source.
      const QRgb entry = table.isEmpty() ? qRgb(index, index, index) : index < table.size() ? table[index] : 0;
      const auto channel = [](int old, int source, int transparency) {
        // The floor is taken of the signed step, so a darkening step rounds away from zero. From
        // 10 towards 9 at transparency 128 the step is -0.498, which becomes -1 and gives 9, where
        // truncation would leave 10.
        return int(old + std::floor((source - old) * (255.0 - transparency) / 255.0));
      };
      const QRgb o = target.pixel(at);
      target.setPixel(at, qRgb(channel(qRed(o), qRed(s), qRed(entry)), channel(qGreen(o), qGreen(s), qGreen(entry)),
                               channel(qBlue(o), qBlue(s), qBlue(entry))));
    }
  }
}

}  // namespace

// The blitter's own loops against the plain rule, on random pictures, masks, palettes and places.
TEST(BlitSprite, MatchesThePixelByPixelRuleExactly) {
  // The fixed seed gives the same pictures on each run, so a failing round can be repeated.
  std::mt19937 random(13);
  const auto any = [&](int n) { return int(random() % unsigned(n)); };
  for (int round = 0; round < 300; ++round) {
    SCOPED_TRACE(round);
    // The formats, the kind of mask, the mode and the lack of a mask change with different
    // divisors of the round number, so that they meet in many combinations.
    QImage target(24, 16, round % 3 ? QImage::Format_RGB32 : QImage::Format_ARGB32);
    for (int y = 0; y < target.height(); ++y)
      for (int x = 0; x < target.width(); ++x) target.setPixel(x, y, random() | 0xFF000000u);
    QImage sprite(12, 10, round % 4 ? QImage::Format_RGB32 : QImage::Format_ARGB32);
    for (int y = 0; y < sprite.height(); ++y)
      for (int x = 0; x < sprite.width(); ++x) sprite.setPixel(x, y, random());
    const bool grey = round % 5 == 0;
    QImage mask(12, 10, grey ? QImage::Format_Grayscale8 : QImage::Format_Indexed8);
    if (!grey) {
      // Few entries, some fully clear or opaque, so that every kind of index turns up.
      QList<QRgb> table;
      // From 1 to 256 entries: with a short table many mask pixels point past its end and test the
      // rule for missing entries.
      const int entries = 1 + any(256);
      for (int i = 0; i < entries; ++i) {
        const int kind = any(4);
        table.append(kind == 0 ? qRgb(0, 0, 0) : kind == 1 ? qRgb(255, 255, 255) : QRgb(random()));
      }
      mask.setColorTable(table);
    }
    for (int y = 0; y < mask.height(); ++y) {
      uint8_t* row = mask.scanLine(y);
      // About a third of the pixels are 255, and a sixth of the rest are 0. An even draw would
      // give each value to one pixel in 256, and plain mode, which draws only at 0, would hardly
      // be tested.
      for (int x = 0; x < mask.width(); ++x) row[x] = uint8_t(any(3) == 0 ? 255 : any(6) == 0 ? 0 : any(256));
    }
    const uint8_t mode = round % 7 == 0 ? kBlitPlain : kBlitBlend;
    const bool masked = round % 11 != 0;
    // Left and top run from -2 to 3, right from 4 to 12 and bottom from 4 to 10. The rectangle can
    // therefore start off the sheet, or be up to 14 wide and be refused by the 12 wide sprite.
    const Rect src{any(6) - 2, any(6) - 2, 4 + any(9), 4 + any(7)};
    // Destinations from -6 up to 23 across and 15 down put sprites over each edge of the 24 x 16
    // target, and the clip below may also reach past it.
    const Rect dst{any(30) - 6, any(22) - 6, 0, 0};
    const QRect clip(any(12), any(8), 4 + any(20), 4 + any(12));
    // Copied before either blit, so that both start from the same pixels.
    QImage expected = target.copy();
    ReferenceBlit(expected, clip, sprite, masked ? &mask : nullptr, mode, dst, src);
    BlitSprite(target, clip, sprite, masked ? &mask : nullptr, mode, dst, src);
    ASSERT_EQ(target, expected);
  }
}

// The same mask object is used for three blits and edited in between, first in its palette and
// then in its pixels. Anything a blit remembers about a mask has to notice both kinds of change.
TEST(BlitSprite, AChangedMaskTakesEffect) {
  QImage target = Filled(4, 1, kWhite);
  const QImage sprite = Filled(4, 1, kBlack);
  QImage mask = Mask(4, 1, 9, PaletteWith(9, qRgb(255, 255, 255)));
  BlitSprite(target, target.rect(), sprite, &mask, kBlitBlend, Rect{0, 0, 0, 0}, Rect{0, 0, 4, 1});
  EXPECT_EQ(target.pixel(0, 0), kWhite);
  mask.setColor(9, qRgb(0, 0, 0));
  BlitSprite(target, target.rect(), sprite, &mask, kBlitBlend, Rect{0, 0, 0, 0}, Rect{0, 0, 4, 1});
  EXPECT_EQ(target.pixel(0, 0), kBlack);
  // Back to white, so that black seen below comes from the third blit and not the second.
  target.fill(kWhite);
  mask.scanLine(0)[1] = 255;
  BlitSprite(target, target.rect(), sprite, &mask, kBlitBlend, Rect{0, 0, 0, 0}, Rect{0, 0, 4, 1});
  EXPECT_EQ(target.pixel(0, 0), kBlack);
  EXPECT_EQ(target.pixel(1, 0), kWhite) << "a changed mask pixel takes effect";
}

TEST(BlitSprite, SourcePartlyOffTheSheetSkipsThoseColumns) {
  QImage target = Filled(8, 2, kWhite);
  QImage sprite = Filled(4, 1, kBlack);
  // Source columns -2 and -1 do not exist, so target columns 0 and 1 stay white. Columns 0 and 1
  // of the sprite land at 2 and 3; the drawing does not slide left to fill the gap.
  BlitSprite(target, target.rect(), sprite, nullptr, kBlitBlend, Rect{0, 0, 0, 0}, Rect{-2, 0, 2, 1});
  EXPECT_EQ(target.pixel(0, 0), kWhite);
  EXPECT_EQ(target.pixel(1, 0), kWhite);
  EXPECT_EQ(target.pixel(2, 0), kBlack);
  EXPECT_EQ(target.pixel(3, 0), kBlack);
  EXPECT_EQ(target.pixel(4, 0), kWhite);
}

TEST(BlitSprite, DestinationOffTheTargetDrawsOnlyTheInside) {
  QImage target = Filled(4, 4, kWhite);
  QImage sprite = Filled(4, 4, kBlack);
  // Only the sprite's columns 2 and 3 of its row 3 fall inside, at (0, 0) and (1, 0).
  BlitSprite(target, target.rect(), sprite, nullptr, kBlitBlend, Rect{-2, -3, 0, 0}, Rect{0, 0, 4, 4});
  EXPECT_EQ(target.pixel(0, 0), kBlack);
  EXPECT_EQ(target.pixel(1, 0), kBlack);
  EXPECT_EQ(target.pixel(2, 0), kWhite);
  EXPECT_EQ(target.pixel(0, 1), kWhite);
  // Left plus the width of 4 would pass INT32_MAX here. No pixel is checked afterwards; the call
  // only has to return.
  BlitSprite(target, target.rect(), sprite, nullptr, kBlitBlend, Rect{INT32_MAX - 1, INT32_MIN, 0, 0},
             Rect{0, 0, 4, 4});
}

TEST(BlitSprite, BlendIsExactFloorOfTheStep) {
  EXPECT_EQ(BlendChannel(200, 0, 128), 100);  // 200 - 99.6 floors to 100, not 101
  EXPECT_EQ(BlendChannel(255, 0, 128), 128);
  EXPECT_EQ(BlendChannel(0, 255, 128), 127);
  for (int old = 0; old < 256; old += 3) {
    for (int src = 0; src < 256; src += 5) {
      // Each transparency is tried, while the two colours go in steps of 3 and 5 to keep the
      // number of combinations down.
      for (int a = 0; a < 256; ++a) {
        const double step = std::floor((src - old) * (255.0 - a) / 255.0);
        ASSERT_EQ(BlendChannel(uint8_t(old), uint8_t(src), uint8_t(a)), int(old + step))
            << old << " " << src << " " << a;
      }
    }
  }
}

TEST(TableBuffer, BlitOutsideThePushedClipDrawsOnlyTheInsideHalf) {
  TableBuffer buffer;
  buffer.SetBackground(Filled(10, 10, kWhite));
  const QImage sprite = Filled(4, 4, kBlack);
  // The push returns the clip that was in force, empty if there was none, and the caller hands it
  // back to PopClipRect. The sprite covers columns 3 to 6, and this clip lets through 3 and 4.
  const auto previous = buffer.PushClipRect(Rect{0, 0, 5, 10});
  EXPECT_FALSE(previous.has_value());
  buffer.BlitSprite(sprite, nullptr, kBlitBlend, Rect{3, 0, 0, 0}, Rect{0, 0, 4, 4});
  EXPECT_EQ(buffer.BackBuffer().pixel(3, 0), kBlack);
  EXPECT_EQ(buffer.BackBuffer().pixel(4, 3), kBlack);
  EXPECT_EQ(buffer.BackBuffer().pixel(5, 0), kWhite);
  buffer.PopClipRect(previous);
  buffer.BlitSprite(sprite, nullptr, kBlitBlend, Rect{6, 6, 0, 0}, Rect{0, 0, 4, 4});
  EXPECT_EQ(buffer.BackBuffer().pixel(9, 9), kBlack) << "after the pop the whole table draws";
}

TEST(TableBuffer, NestedClipsIntersectAndPopBack) {
  TableBuffer buffer;
  buffer.SetBackground(Filled(20, 20, kWhite));
  const auto none = buffer.PushClipRect(Rect{0, 0, 10, 10});
  const auto first = buffer.PushClipRect(Rect{5, 5, 15, 15});
  ASSERT_TRUE(first.has_value());
  EXPECT_EQ(*first, (Rect{0, 0, 10, 10}));
  // The inner rectangle reaches to 15, but the outer one ends at 10, so 5 to 9 remain in both
  // directions.
  EXPECT_EQ(buffer.ClipBox(), QRect(5, 5, 5, 5));
  const QImage sprite = Filled(20, 20, kBlack);
  buffer.BlitSprite(sprite, nullptr, kBlitBlend, Rect{0, 0, 0, 0}, Rect{0, 0, 20, 20});
  EXPECT_EQ(buffer.BackBuffer().pixel(4, 4), kWhite);
  EXPECT_EQ(buffer.BackBuffer().pixel(5, 5), kBlack);
  EXPECT_EQ(buffer.BackBuffer().pixel(9, 9), kBlack);
  EXPECT_EQ(buffer.BackBuffer().pixel(10, 10), kWhite);
  // Pops run in the reverse order of the pushes, each with the value its own push returned.
  buffer.PopClipRect(first);
  EXPECT_EQ(buffer.ClipBox(), QRect(0, 0, 10, 10));
  buffer.PopClipRect(none);
  EXPECT_EQ(buffer.ClipBox(), QRect(0, 0, 20, 20));
  // Disjoint rectangles clip everything away.
  const auto a = buffer.PushClipRect(Rect{0, 0, 2, 2});
  const auto b = buffer.PushClipRect(Rect{5, 5, 8, 8});
  // An empty box has to mean that nothing is drawn, and must not be taken for having no clip.
  EXPECT_TRUE(buffer.ClipBox().isEmpty());
  buffer.Erase(Rect{0, 0, 20, 20});
  EXPECT_EQ(buffer.BackBuffer().pixel(6, 6), kBlack) << "an erase is clipped too";
  buffer.PopClipRect(b);
  buffer.PopClipRect(a);
}

TEST(CopyRectToCanvas, CopiesOpaqueAndStretches) {
  QImage source = Filled(2, 2, qRgb(1, 2, 3));
  source.setPixel(1, 1, qRgb(9, 9, 9));
  QImage target = Filled(8, 8, kWhite);
  CopyRectToCanvas(source, target, Rect{0, 0, 2, 2}, Rect{0, 0, 2, 2});
  EXPECT_EQ(target.pixel(1, 1), qRgb(9, 9, 9));
  EXPECT_EQ(target.pixel(2, 2), kWhite);
  CopyRectToCanvas(source, target, Rect{4, 4, 8, 8}, Rect{0, 0, 2, 2});
  EXPECT_EQ(target.pixel(4, 4), qRgb(1, 2, 3));
  EXPECT_EQ(target.pixel(7, 7), qRgb(9, 9, 9));
  // Stretched from 2 x 2 to 4 x 4, each source pixel fills a 2 x 2 block, so source (1, 1) covers
  // columns and rows 6 and 7.
  EXPECT_EQ(target.pixel(6, 6), qRgb(9, 9, 9));
  CopyRectToCanvas(source, target, Rect{0, 0, 0, 0}, Rect{0, 0, 2, 2});  // empty copies nothing
}
