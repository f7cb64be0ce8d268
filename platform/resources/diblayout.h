#pragma once
// The header of a packed DIB read and checked without touching its pixels, so that a bitmap
// can be vetted (and measured) long before it is decoded.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "byteview.h"

namespace reviva::res {

// Every field ReadDibLayout reads lies in this many first bytes of the bitmap.
inline constexpr size_t kDibHeadSize = 52;

struct DibLayout {
  int width = 0;
  int rows = 0;
  int bitCount = 0;
  bool topDown = false;
  uint32_t compression = 0;  // BI_RGB 0, BI_RLE8 1, BI_RLE4 2, BI_BITFIELDS 3
  uint32_t masks[3] = {0, 0, 0};
  size_t paletteEntrySize = 4;
  uint64_t paletteCount = 0;
  uint64_t paletteAt = 0;  // offsets from the start of the bitmap
  uint64_t bitsAt = 0;
  uint64_t stride = 0;
  bool IsRle() const { return compression == 1 || compression == 2; }
};

// head: the first kDibHeadSize bytes of a bitmap of `size` bytes (all of them when it is
// shorter). Everything DecodePackedDib checks before it decodes is checked here.
std::optional<DibLayout> ReadDibLayout(ByteView head, size_t size, std::string* error);
// The bits a layout alone cannot vouch for: a run-length stream is walked to its end.
bool CheckDibBits(const DibLayout& layout, ByteView dib, std::string* error);

}  // namespace reviva::res
