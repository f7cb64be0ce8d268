/*
 * Checks the conversion between Windows-1252 and UTF-16 in both directions, including what cannot
 * be represented.
 */
#include "codepage1252.h"

#include <gtest/gtest.h>

namespace reviva::res {
namespace {

TEST(CodePage1252, EveryByteRoundTrips) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  const std::u16string wide = Windows1252ToUtf16(all);
  ASSERT_EQ(wide.size(), 256u);
  EXPECT_EQ(Utf16ToWindows1252(wide), all);
}

TEST(CodePage1252, Mappings) {
  const struct {
    std::u16string wide;
    std::string narrow;
  } cases[] = {
      {u"\u20ac", "\x80"}, {u"\u2014", "\x97"},  {u"\u0178", "\x9f"},  {u"\u00e9", "\xe9"}, {u"\u0081", "\x81"},
      {u"\u0100", "?"},    {u"\U0001F600", "?"}, {u"a\xd800z", "a?z"}, {u"\xdc00", "?"},    {u"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(Utf16ToWindows1252(c.wide), c.narrow);
}

}  // namespace
}  // namespace reviva::res
