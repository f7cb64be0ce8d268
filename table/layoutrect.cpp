/*
 * Turns a layout text into a Rect, reading bad or missing fields as 0.
 */
#include "layoutrect.h"

#include <charconv>
#include <cstdint>

namespace {

int32_t ParseField(std::string_view field) {
  while (!field.empty() && field.front() == ' ') field.remove_prefix(1);
  while (!field.empty() && field.back() == ' ') field.remove_suffix(1);
  int32_t value = 0;
  const char* end = field.data() + field.size();
  // from_chars accepts a minus but no plus sign. The parse must reach the end of the field, so
  // "12x" gives 0.
  const auto result = std::from_chars(field.data(), end, value, 10);
  if (field.empty() || result.ec != std::errc() || result.ptr != end) return 0;
  // Far beyond any table; keeps the sums of the geometry code inside 32 bits.
  constexpr int32_t kLimit = 1 << 24;
  return value > kLimit ? kLimit : value < -kLimit ? -kLimit : value;
}

}  // namespace

Rect ParseLayoutRect(std::string_view text) {
  int32_t fields[4] = {0, 0, 0, 0};
  for (int i = 0; i < 4; ++i) {
    if (i < 3) {
      const size_t comma = text.find(',');
      if (comma == std::string_view::npos) {
        fields[i] = ParseField(text);
        // The remaining fields stay 0: "10,20" gives top 10, left 20, bottom 0, right 0.
        break;
      }
      fields[i] = ParseField(text.substr(0, comma));
      text.remove_prefix(comma + 1);
    } else {
      // Takes all the text left, so a fifth field spoils the fourth: "4,5" reads as 0.
      fields[i] = ParseField(text);
    }
  }
  Rect r;
  r.top = fields[0];
  r.left = fields[1];
  r.bottom = fields[2];
  r.right = fields[3];
  return r;
}
