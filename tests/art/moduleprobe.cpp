/*
 * Turns the strings, bytes and images of a resource module into values the art tests can check.
 * Layout strings and sounds are parsed strictly and give nullopt when malformed, so a test can
 * tell a bad resource from a zero value. Cards are composed by blending one layer after another
 * into an image the caller owns, the lowest layer first. No state is kept between calls, and the
 * blending checks no bounds, so sheet, mask and target must already fit the rectangles.
 */
#include "moduleprobe.h"

#include <charconv>
#include <cstring>

namespace reviva::arttest {

std::optional<Rect> ParseLayout(const std::string& text) {
  int v[4];
  const char* p = text.data();
  const char* end = text.data() + text.size();
  for (int i = 0; i < 4; ++i) {
    // from_chars skips no blanks and reports overflow, so "1, 2,3,4" and a number too large for
    // int are both refused.
    auto [next, ec] = std::from_chars(p, end, v[i]);
    if (ec != std::errc()) return std::nullopt;
    p = next;
    if (i < 3) {
      if (p == end || *p != ',') return std::nullopt;
      ++p;
    }
  }
  // Anything after the fourth number, even a blank, makes the string invalid.
  if (p != end) return std::nullopt;
  return Rect{v[0], v[1], v[2], v[3]};
}

// Touching edges do not overlap: a card at 0 with width 44 and one at 44 fail the test 44 < 0 +
// 44.
bool Overlap(int l1, int t1, int w1, int h1, int l2, int t2, int w2, int h2) {
  return l1 < l2 + w2 && l2 < l1 + w1 && t1 < t2 + h2 && t2 < t1 + h1;
}

namespace {
// The top byte is widened first, since shifting it by 24 as an int could reach the sign bit.
uint32_t Le32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }
uint16_t Le16(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }
}  // namespace

std::optional<WaveInfo> ReadWave(const std::vector<uint8_t>& b) {
  if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0)
    return std::nullopt;
  WaveInfo info;
  bool haveFormat = false;
  size_t pos = 12;
  while (pos + 8 <= b.size()) {
    const uint32_t size = Le32(&b[pos + 4]);
    // Subtracting on the right cannot wrap, because the loop condition leaves at least pos + 8
    // bytes, whereas adding a huge size to pos might.
    if (size > b.size() - pos - 8) return std::nullopt;
    const uint8_t* body = &b[pos + 8];
    if (std::memcmp(&b[pos], "fmt ", 4) == 0 && size >= 16) {
      if (Le16(body) != 1) return std::nullopt;  // PCM only
      info.channels = Le16(body + 2);
      info.rate = int(Le32(body + 4));
      info.bits = Le16(body + 14);
      haveFormat = true;
    } else if (std::memcmp(&b[pos], "data", 4) == 0 && haveFormat) {
      const int bytesPerSample = info.bits / 8;
      if (bytesPerSample < 1 || info.channels < 1 || info.rate < 1) return std::nullopt;
      const size_t count = size / bytesPerSample;
      for (size_t i = 0; i < count; ++i) {
        // 8-bit samples are unsigned with silence at 128, 16-bit ones are signed around 0.
        // Widening to int before abs lets -32768 give 32768.
        const int v = bytesPerSample == 1 ? std::abs(int(body[i]) - 128) : std::abs(int(int16_t(Le16(body + 2 * i))));
        info.peak = std::max(info.peak, v);
      }
      // The count covers all channels, so 44100 samples in stereo at 22050 Hz last 1 second.
      info.seconds = double(count) / info.channels / info.rate;
      return info;
    }
    // Chunks are padded to an even length: a body of 5 bytes advances pos by 8 + 5 + 1 = 14.
    pos += 8 + size + (size & 1);
  }
  return std::nullopt;
}

bool HasGreyPalette(const res::Dib& dib) {
  if (dib.bitCount != 8 || dib.palette.size() < 256) return false;
  for (uint32_t i = 0; i < 256; ++i)
    if ((dib.palette[i] & 0xffffffu) != (i << 16 | i << 8 | i)) return false;
  return true;
}

void Blend(std::vector<uint32_t>& dst, int dstWidth, int dx, int dy, const res::Dib& sprite, const res::Dib& mask,
           const Rect& src) {
  for (int y = src.top; y < src.bottom; ++y)
    for (int x = src.left; x < src.right; ++x) {
      // One index serves sprite and mask, so both need the same width and row order.
      const size_t si = size_t(y) * sprite.width + x;
      const int m = mask.indices[si];
      if (m == 255) continue;
      const uint32_t entry = mask.palette[m];
      uint32_t& d = dst[size_t(y - src.top + dy) * dstWidth + (x - src.left + dx)];
      const uint32_t s = sprite.pixels[si];
      uint32_t out = 0xff000000u;
      for (int shift : {0, 8, 16}) {
        // The mask works inversely, 0 taking the sprite whole and 255 keeping the image. With o =
        // 255, n = 0 and a = 128 the result is 255 - 255 * 127 / 255 = 128.
        const double a = (entry >> shift) & 0xff;
        const double o = (d >> shift) & 0xff, n = (s >> shift) & 0xff;
        out |= uint32_t(int(o + (n - o) * (255 - a) / 255)) << shift;
      }
      d = out;
    }
}

}  // namespace reviva::arttest
