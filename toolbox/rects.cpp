/*
 * Integer rectangle arithmetic: building and testing rectangles, joining two, and scaling one to
 * sit centred in another. No state is kept between calls. FitRect ties the pieces together: it
 * picks a factor, lets ScaleRectSize change the size through RoundHalfDown, then measures the
 * result again and places it. Sizes on that path pass through 16 bits, so widths and heights are
 * expected to stay within 32767.
 */
#include "rects.h"

#include <algorithm>
#include <cmath>

void MakeRect(Rect* rect, int32_t left, int32_t top, int32_t right, int32_t bottom) {
  if (rect == nullptr) return;
  rect->left = left;
  rect->top = top;
  rect->right = right;
  rect->bottom = bottom;
}

bool InRect(int32_t x, int32_t y, const Rect& rect) {
  return rect.left <= x && x <= rect.right && rect.top <= y && y <= rect.bottom;
}

bool HasArea(const Rect& rect) { return rect.right > rect.left && rect.bottom > rect.top; }

// The area tests come first because an empty rectangle would otherwise drag the edges along:
// {0,0,0,0} with {10,10,20,20} gives the second unchanged, not {0,0,20,20}. With no area in
// either, b comes back as it is.
Rect UnionRect(const Rect& a, const Rect& b) {
  if (!HasArea(a)) return b;
  if (!HasArea(b)) return a;
  return Rect{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
              std::max(a.bottom, b.bottom)};
}

int32_t RoundHalfDown(float value) {
  if (std::isnan(value)) return 0;
  // fmod keeps the sign, so a negative value never has a fraction above 0.5 and takes the floor.
  // An infinity gives NaN here, also takes the floor, and is pinned below.
  const float fraction = std::fmod(value, 1.0f);
  const float rounded = fraction > 0.5f ? std::ceil(value) : std::floor(value);
  // Out-of-range floats would be undefined to convert; pin them to the ends.
  if (rounded >= 2147483648.0f) return INT32_MAX;
  if (rounded < -2147483648.0f) return INT32_MIN;
  return static_cast<int32_t>(rounded);
}

namespace {

int16_t Width16(const Rect& r) { return static_cast<int16_t>(r.right - r.left); }
int16_t Height16(const Rect& r) { return static_cast<int16_t>(r.bottom - r.top); }

}  // namespace

void ScaleRectSize(Rect* rect, float factor) {
  if (rect == nullptr) return;
  // A width of 5 at factor 0.5 is 2.5 and becomes 2.
  const auto width = static_cast<int16_t>(RoundHalfDown(static_cast<float>(rect->right - rect->left) * factor));
  const auto height = static_cast<int16_t>(RoundHalfDown(static_cast<float>(rect->bottom - rect->top) * factor));
  rect->right = rect->left + width;
  rect->bottom = rect->top + height;
}

Rect FitRect(const Rect& source, const Rect& target, uint32_t flags) {
  const int16_t targetWidth = Width16(target);
  const int16_t targetHeight = Height16(target);
  Rect result = source;
  int16_t width = Width16(source);
  int16_t height = Height16(source);
  if (width == targetWidth && height == targetHeight) return target;

  // A source that is too large in just one direction counts as shrinking. 200x50 into 100x100 is
  // governed by kFitDontShrink; its factor is min(0.5, 2) = 0.5, giving 100x25 placed 37 below the
  // target's top.
  const bool enlarging = width <= targetWidth && height <= targetHeight;
  const bool fit = enlarging ? (flags & kFitDontEnlarge) == 0 : (flags & kFitDontShrink) == 0;
  // An empty source has no factor to scale by; it is only centred.
  if (fit && width > 0 && height > 0) {
    const float factor = std::min(static_cast<float>(targetWidth) / static_cast<float>(width),
                                  static_cast<float>(targetHeight) / static_cast<float>(height));
    ScaleRectSize(&result, factor);
    // Measured again because rounding can move the size off the exact product, and the centring
    // below needs the real one.
    width = Width16(result);
    height = Height16(result);
  }

  // Halving by shift rounds towards minus infinity, so an odd leftover goes right and down.
  result.left = target.left + ((targetWidth - width) >> 1);
  result.top = target.top + ((targetHeight - height) >> 1);
  result.right = result.left + width;
  result.bottom = result.top + height;
  return result;
}

Rect GetPictureRect(int32_t width, int32_t height) { return Rect{0, 0, width, height}; }
