/*
 * Checks the conversion between Windows-1252 bytes and Qt strings in both directions, including
 * characters that have no byte.
 */
#include "windows1252.h"

#include <gtest/gtest.h>

using namespace reviva;

TEST(Windows1252, EveryByteRoundTrips) {
  std::string all;
  for (int c = 0; c < 256; ++c) all.push_back(static_cast<char>(c));
  const QString text = FromWindows1252(all);
  // One character for each byte, with the zero byte kept too.
  EXPECT_EQ(text.size(), 256);
  EXPECT_EQ(ToWindows1252(text), all);
}

TEST(Windows1252, MapsTheHighRowToItsCharacters) {
  EXPECT_EQ(FromWindows1252("\x80"), QString(QChar(0x20AC)));
  EXPECT_EQ(FromWindows1252("\x92"), QString(QChar(0x2019)));
  EXPECT_EQ(FromWindows1252("\xe9"), QString(QChar(0xE9)));
  EXPECT_EQ(ToWindows1252(QString::fromUtf8("caf\xc3\xa9 \xe2\x82\xac")), "caf\xe9 \x80");
}

TEST(Windows1252, CharactersItLacksBecomeQuestionMarks) {
  EXPECT_EQ(ToWindows1252(QString::fromUtf8("\xe4\xb8\xad")), "?");
  EXPECT_EQ(ToWindows1252(QString(QChar(0x0100))), "?");
  // The emoji takes two UTF-16 units in a QString but must give one question mark.
  EXPECT_EQ(ToWindows1252(QString::fromUtf8("a\xf0\x9f\x98\x80z")), "a?z");
}
