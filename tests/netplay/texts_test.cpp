// The text conversions and the chat word filter.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "chatfilter.h"
#include "macroman.h"

namespace reviva::netplay {
namespace {

TEST(MacRoman, TheTwoConversionsAreExactInversesOverEveryByte) {
  bool macTaken[256] = {}, windowsTaken[256] = {};
  for (int b = 0; b < 256; ++b) {
    const uint8_t mac = WindowsToMacRomanByte(uint8_t(b));
    const uint8_t windows = MacRomanToWindowsByte(uint8_t(b));
    EXPECT_EQ(MacRomanToWindowsByte(mac), b);
    EXPECT_EQ(WindowsToMacRomanByte(windows), b);
    EXPECT_FALSE(macTaken[mac]) << "two Windows bytes become Mac " << int(mac);
    EXPECT_FALSE(windowsTaken[windows]) << "two Mac bytes become Windows " << int(windows);
    macTaken[mac] = windowsTaken[windows] = true;
  }
  for (int b = 0; b < 128; ++b) {
    if (b != '\'') {
      EXPECT_EQ(WindowsToMacRomanByte(uint8_t(b)), b) << "ASCII passes unchanged";
    }
  }
}

// The characters the published mapping tables place in both sets, Mac Roman byte first.
TEST(MacRoman, SharedCharactersKeepTheirMeaning) {
  const std::pair<uint8_t, uint8_t> pairs[] = {
      {0x80, 0xC4}, {0x81, 0xC5}, {0x82, 0xC7}, {0x83, 0xC9}, {0x84, 0xD1}, {0x85, 0xD6}, {0x86, 0xDC}, {0x87, 0xE1},
      {0x88, 0xE0}, {0x89, 0xE2}, {0x8A, 0xE4}, {0x8B, 0xE3}, {0x8C, 0xE5}, {0x8D, 0xE7}, {0x8E, 0xE9}, {0x8F, 0xE8},
      {0x90, 0xEA}, {0x91, 0xEB}, {0x92, 0xED}, {0x93, 0xEC}, {0x94, 0xEE}, {0x95, 0xEF}, {0x96, 0xF1}, {0x97, 0xF3},
      {0x98, 0xF2}, {0x99, 0xF4}, {0x9A, 0xF6}, {0x9B, 0xF5}, {0x9C, 0xFA}, {0x9D, 0xF9}, {0x9E, 0xFB}, {0x9F, 0xFC},
      {0xA0, 0x86}, {0xA2, 0xA2}, {0xA3, 0xA3}, {0xA4, 0xA7}, {0xA5, 0x95}, {0xA8, 0xAE}, {0xA9, 0xA9}, {0xAA, 0x99},
      {0xAF, 0xD8}, {0xB4, 0xA5}, {0xBF, 0xF8}, {0xC0, 0xBF}, {0xC2, 0xAC}, {0xCB, 0xC0}, {0xCC, 0xC3}, {0xCD, 0xD5},
      {0xE0, 0x87}, {0xE5, 0xC2}, {0xE6, 0xCA}, {0xE7, 0xC1}, {0xE8, 0xCB}, {0xE9, 0xC8}, {0xEA, 0xCD}, {0xEB, 0xCE},
      {0xEC, 0xCF}, {0xED, 0xCC}, {0xEE, 0xD3}, {0xEF, 0xD4}, {0xF1, 0xD2}, {0xF2, 0xDA}, {0xF3, 0xDB}, {0xF4, 0xD9},
      {0xD5, 0x27},  // the apostrophe travels as the right single quotation mark
      {0xC4, 0x83}, {0xDB, 0x80}, {0xC9, 0x85}, {0xCE, 0x8C},  // ƒ € … Œ, placed by the same tables
  };
  for (const auto& [mac, windows] : pairs) {
    EXPECT_EQ(MacRomanToWindowsByte(mac), windows) << std::hex << int(mac);
    EXPECT_EQ(WindowsToMacRomanByte(windows), mac) << std::hex << int(windows);
  }
}

TEST(MacRoman, TextsAreConvertedInPlace) {
  char text[] = "Rory's caf\xE9";
  ::WindowsToMacRoman(text);
  EXPECT_STREQ(text, "Rory\xD5s caf\x8E");
  ::MacRomanToWindows(text);
  EXPECT_STREQ(text, "Rory's caf\xE9");
  ::WindowsToMacRoman(nullptr);
  ::MacRomanToWindows(nullptr);
  EXPECT_EQ(ToMacRoman(std::string("it's")), "it\xD5s");
}

TEST(ChatFilter, FindNoCaseFoldsAsciiLettersOnly) {
  struct Case {
    const char* text;
    const char* word;
    std::optional<size_t> at;
  };
  const Case cases[] = {
      {"Hello There", "there", 6},
      {"abc", "", 0},
      {"", "", 0},
      {"", "a", std::nullopt},
      {"ab", "abc", std::nullopt},
      {"xXyY", "xy", 1},
      {"\xC9t\xE9", "\xE9", 2},
      {"\xC9t\xE9", "\xE9t", std::nullopt},  // no case folding beyond ASCII
      {"aaa", "aa", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(FindNoCase(c.text, c.word), c.at) << c.text << " / " << c.word;
}

TEST(ChatFilter, OnlyTheFirstOccurrenceOfEachWordIsReplaced) {
  std::string text = "Shit happens, SHIT stays";
  FilterChatWords(text);
  EXPECT_EQ(text, "sole happens, SHIT stays");
  char words[] = "FUCK you BiTcH, pussy cunt asshole";
  FilterChatWords(words);
  EXPECT_STREQ(words, "fish you bream, perch carp axolotl");
  char clean[] = "a shot at the moon";
  FilterChatWords(clean);
  EXPECT_STREQ(clean, "a shot at the moon");
  FilterChatWords(static_cast<char*>(nullptr));
}

TEST(ChatFilter, ServiceTextsAreConvertedThenFiltered) {
  char out[] = "It's shit";
  ToMacText(out);
  EXPECT_STREQ(out, "It\xD5s sole");
  char in[] = "caf\x8E SHIT";
  FromMacText(in);
  EXPECT_STREQ(in, "caf\xE9 sole");
}

}  // namespace
}  // namespace reviva::netplay
