#include "blitsprite.h"

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// old + floor((source - old) * weight / 255), exact. The product is lifted by 255 * 255 so that
// it is never negative and the division (by a constant: a multiply) truncates like floor.
inline uint32_t Mix(uint32_t old, uint32_t source, uint32_t weight) {
  const int32_t product = (static_cast<int32_t>(source) - static_cast<int32_t>(old)) * static_cast<int32_t>(weight);
  return static_cast<uint32_t>(static_cast<int32_t>(old) + static_cast<int32_t>(uint32_t(product + 65025) / 255u) -
                               255);
}

// What one mask index does to a pixel. Most of a sprite's mask is fully opaque or fully clear,
// in long runs: those are copied or skipped whole, and only the edges between need arithmetic.
enum class Effect : uint8_t { kKeep, kCopy, kMix };

struct MaskPalette {
  std::array<Effect, 256> effect{};
  std::array<uint8_t, 256> red{}, green{}, blue{};  // weight of the source: 255 - transparency
};

MaskPalette ReadMaskPalette(const QImage& mask, bool plain) {
  MaskPalette palette;
  if (plain) {
    palette.effect[0] = Effect::kCopy;
    return palette;
  }
  const QList<QRgb> table = mask.colorTable();
  for (int i = 0; i < 255; ++i) {
    QRgb entry = qRgb(0, 0, 0);
    if (table.isEmpty())
      entry = qRgb(i, i, i);
    else if (i < table.size())
      entry = table[i];
    palette.red[i] = static_cast<uint8_t>(255 - qRed(entry));
    palette.green[i] = static_cast<uint8_t>(255 - qGreen(entry));
    palette.blue[i] = static_cast<uint8_t>(255 - qBlue(entry));
    const int sum = palette.red[i] + palette.green[i] + palette.blue[i];
    palette.effect[i] = sum == 0 ? Effect::kKeep : sum == 3 * 255 ? Effect::kCopy : Effect::kMix;
  }
  palette.effect[kMaskClear] = Effect::kKeep;
  return palette;
}

// A mask read for one mode: its palette, and each row as runs of one effect, found the first
// time a blit reaches the row.
class MaskPlan {
 public:
  struct Run {
    int32_t end;  // from the previous run's end (or 0)
    Effect effect;
  };

  MaskPlan(const QImage& mask, bool plain)
      : key_(mask.cacheKey()), plain_(plain), palette_(ReadMaskPalette(mask, plain)), rows_(mask.height()) {}

  bool Fits(const QImage& mask, bool plain) const { return key_ == mask.cacheKey() && plain_ == plain; }
  const MaskPalette& Palette() const { return palette_; }

  const std::vector<Run>& Row(const QImage& mask, int y) {
    std::vector<Run>& runs = rows_[static_cast<size_t>(y)];
    if (runs.empty()) {
      const uint8_t* m = mask.constScanLine(y);
      const int width = mask.width();
      for (int x = 0; x < width;) {
        const Effect effect = palette_.effect[m[x]];
        int end = x + 1;
        while (end < width && palette_.effect[m[end]] == effect) ++end;
        runs.push_back(Run{end, effect});
        x = end;
      }
    }
    return runs;
  }

 private:
  qint64 key_;
  bool plain_;
  MaskPalette palette_;
  std::vector<std::vector<Run>> rows_;
};

// The table blits through one sheet mask nearly all the time; a few plans are kept.
MaskPlan& PlanFor(const QImage& mask, bool plain) {
  constexpr size_t kPlans = 4;
  thread_local std::array<std::unique_ptr<MaskPlan>, kPlans> plans;
  thread_local size_t next = 0;
  for (auto& plan : plans) {
    if (plan && plan->Fits(mask, plain)) return *plan;
  }
  auto& slot = plans[next];
  next = (next + 1) % kPlans;
  slot = std::make_unique<MaskPlan>(mask, plain);
  return *slot;
}

inline QRgb Opaque(QRgb pixel) { return pixel | 0xFF000000u; }

void CopyRow(const QRgb* in, QRgb* out, int64_t count) {
  int64_t x = 0;
#if defined(__SSE2__)
  const __m128i alpha = _mm_set1_epi32(static_cast<int>(0xFF000000u));
  for (; x + 4 <= count; x += 4) {
    const __m128i source = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + x));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), _mm_or_si128(source, alpha));
  }
#endif
  for (; x < count; ++x) out[x] = Opaque(in[x]);
}

void MixRow(const QRgb* in, const uint8_t* mask, QRgb* out, int64_t count, const MaskPalette& palette) {
  for (int64_t x = 0; x < count; ++x) {
    const uint8_t index = mask[x];
    const QRgb source = in[x];
    const QRgb old = out[x];
    const uint32_t red = Mix((old >> 16) & 0xFF, (source >> 16) & 0xFF, palette.red[index]);
    const uint32_t green = Mix((old >> 8) & 0xFF, (source >> 8) & 0xFF, palette.green[index]);
    const uint32_t blue = Mix(old & 0xFF, source & 0xFF, palette.blue[index]);
    out[x] = 0xFF000000u | (red << 16) | (green << 8) | blue;
  }
}

// Columns [begin, end) of one row through the mask's runs; in and out point at column 0.
void MaskedRow(const QRgb* in, const uint8_t* mask, QRgb* out, int64_t begin, int64_t end,
               const std::vector<MaskPlan::Run>& runs, const MaskPalette& palette) {
  auto run =
      std::upper_bound(runs.begin(), runs.end(), begin, [](int64_t x, const MaskPlan::Run& r) { return x < r.end; });
  for (int64_t x = begin; x < end && run != runs.end(); ++run) {
    const int64_t stop = std::min<int64_t>(run->end, end);
    if (run->effect == Effect::kCopy)
      CopyRow(in + x, out + x, stop - x);
    else if (run->effect == Effect::kMix)
      MixRow(in + x, mask + x, out + x, stop - x, palette);
    x = stop;
  }
}

}  // namespace

uint8_t BlendChannel(uint8_t old, uint8_t source, uint8_t transparency) {
  return static_cast<uint8_t>(Mix(old, source, 255u - transparency));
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

  if (xBegin >= xEnd || yBegin >= yEnd) return;
  MaskPlan* plan = masked ? &PlanFor(mask, mode == kBlitPlain) : nullptr;
  uchar* const bits = target.bits();
  const qsizetype stride = target.bytesPerLine();
  for (int64_t y = yBegin; y < yEnd; ++y) {
    const QRgb* in = reinterpret_cast<const QRgb*>(sprite.constScanLine(static_cast<int>(y)));
    // Shifted so that source column x lands on its target pixel.
    QRgb* out = reinterpret_cast<QRgb*>(bits + (y + dy0) * stride) + dx0;
    if (!masked) {
      CopyRow(in + xBegin, out + xBegin, xEnd - xBegin);
      continue;
    }
    const int row = static_cast<int>(y);
    MaskedRow(in, mask.constScanLine(row), out, xBegin, xEnd, plan->Row(mask, row), plan->Palette());
  }
}
