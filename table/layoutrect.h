#pragma once
// The text of a layout rectangle: "top,left,bottom,right" in decimal.
#include <string_view>

#include "rects.h"

// A field that is missing or is not a 32-bit decimal integer reads as 0; magnitudes beyond
// 2^24 are clamped to it.
Rect ParseLayoutRect(std::string_view text);

inline int32_t RectWidth(const Rect& r) { return r.right - r.left; }
inline int32_t RectHeight(const Rect& r) { return r.bottom - r.top; }
