/*
 * Checks the bounded text copies, the in-place change between zero-terminated and length-prefixed
 * text, and the comparison without case. Each test works on buffers of its own, mostly sized so
 * that one byte too many would fall outside.
 */
#include "texts.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// The argument orders differ: CopyString takes the source first, AppendString the destination. A
// capacity of 0 leaves no room even for the terminator, so nothing may be written.
TEST(Texts, CopyAndAppendDoNothingWithoutBothTexts) {
  char buffer[8] = "keep";
  CopyString(nullptr, buffer, sizeof buffer);
  CopyString("x", nullptr, 8);
  CopyString("x", buffer, 0);
  AppendString(buffer, nullptr, sizeof buffer);
  AppendString(nullptr, "x", 8);
  AppendString(buffer, "x", 0);
  EXPECT_STREQ(buffer, "keep");
}

TEST(Texts, CopyReplacesAndAppendJoins) {
  char buffer[32] = "old text";
  CopyString("Rix", buffer, sizeof buffer);
  EXPECT_STREQ(buffer, "Rix");
  AppendString(buffer, " and Tov", sizeof buffer);
  EXPECT_STREQ(buffer, "Rix and Tov");
}

// Capacity counts the terminator: 6 bytes hold five characters, so "ab" plus "cdefgh" stops at
// "abcde", and a further append changes nothing.
TEST(Texts, BoundedFormsTruncateAndAlwaysTerminate) {
  char buffer[6];
  CopyString("Lunaford", buffer, sizeof buffer);
  EXPECT_STREQ(buffer, "Lunaf");
  CopyString("ab", buffer, sizeof buffer);
  AppendString(buffer, "cdefgh", sizeof buffer);
  EXPECT_STREQ(buffer, "abcde");
  AppendString(buffer, "x", sizeof buffer);
  EXPECT_STREQ(buffer, "abcde");
  char unterminated[3] = {'a', 'b', 'c'};
  AppendString(unterminated, "x", sizeof unterminated);  // not terminated within capacity: left alone
  EXPECT_EQ(std::string(unterminated, 3), "abc");
}

// The three bytes move down by one over the length, and the zero goes where the last of them was.
// The bytes after it play no part in the text.
TEST(Texts, LengthPrefixedBecomesTextInPlace) {
  unsigned char text[8] = {3, 'a', 'b', 'c', 'x', 'y', 'z', 'w'};
  LengthPrefixedToText(text);
  EXPECT_STREQ(reinterpret_cast<char*>(text), "abc");
  unsigned char empty[2] = {0, 'q'};
  LengthPrefixedToText(empty);
  EXPECT_EQ(empty[0], 0);
  // The longest: 255 bytes and the zero fill all 256 bytes of the buffer.
  unsigned char full[256];
  full[0] = 255;
  std::memset(full + 1, 'm', 255);
  LengthPrefixedToText(full);
  EXPECT_EQ(std::strlen(reinterpret_cast<char*>(full)), 255u);
  EXPECT_EQ(full[255], 0);
}

// Both forms of "abc" take four bytes, so the change needs no more room than the text with its
// terminator.
TEST(Texts, TextBecomesLengthPrefixedInPlaceAndBack) {
  unsigned char text[8] = "abc";
  TextToLengthPrefixed(text);
  EXPECT_EQ(text[0], 3);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(text) + 1, 3), "abc");
  LengthPrefixedToText(text);
  EXPECT_STREQ(reinterpret_cast<char*>(text), "abc");
  unsigned char empty[1] = {0};
  TextToLengthPrefixed(empty);
  EXPECT_EQ(empty[0], 0);
}

TEST(Texts, ATextLongerThan255BytesKeepsItsFirst255) {
  std::string longer(300, 'k');
  // Index 254 is the 255th character, the last that a one-byte length can count. Behind the length
  // byte it moves to index 255.
  longer[254] = 'E';
  std::vector<unsigned char> buffer(longer.begin(), longer.end());
  buffer.push_back(0);
  TextToLengthPrefixed(buffer.data());
  EXPECT_EQ(buffer[0], 255);
  EXPECT_EQ(buffer[255], 'E');
}

TEST(Texts, EqualsIgnoringCaseOnlyFoldsAsciiLetters) {
  EXPECT_TRUE(reviva::EqualsIgnoringCase("FeMaLe", "female"));
  EXPECT_FALSE(reviva::EqualsIgnoringCase("female", "females"));
  EXPECT_FALSE(reviva::EqualsIgnoringCase("\xc9", "\xe9"));
  EXPECT_TRUE(reviva::EqualsIgnoringCase("", ""));
}

}  // namespace
