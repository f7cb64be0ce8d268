/*
 * Checks the results record byte by byte. The fixture seats four players, BuildResultsRecord turns
 * the table into a record, and the tests read its raw bytes at fixed offsets, so a moved or padded
 * field fails even where the code still compiles. The layout is a count of 4 bytes and four rows
 * of 50, together 204.
 */
#include "resultsrecord.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "netplayers.h"
#include "resetfortests.h"

namespace {

// Copies instead of casting, because rows of 50 bytes leave words unaligned: the second row's
// result lies at 54 + 32 = 86.
uint32_t WordAt(const std::vector<uint8_t>& bytes, size_t offset) {
  uint32_t value = 0;
  std::memcpy(&value, bytes.data() + offset, 4);
  return value;
}

// Reads up to the first zero, so an unterminated name would run on into the next fields.
std::string NameAt(const std::vector<uint8_t>& bytes, size_t offset) {
  return std::string(reinterpret_cast<const char*>(bytes.data() + offset));
}

std::vector<uint8_t> BytesOf(const ResultsRecord& record) {
  std::vector<uint8_t> bytes(sizeof record);
  std::memcpy(bytes.data(), &record, sizeof record);
  return bytes;
}

class ResultsRecordTest : public ::testing::Test {
 protected:
  // Three people and a computer player; this machine is the table's second player.
  void SetUp() override {
    const char* names[] = {"Hostess", "Joe", "Tov", "Ann"};
    const uint8_t skills[] = {0, 0, 3, 0};
    gNetPlayerCount = 4;
    gMyNetPlayerIndex = 1;
    for (int i = 0; i < 4; ++i) {
      // A skill other than 0 marks the computer: Tov gets id -2, the people get index + 1.
      SetNetPlayerID(i, skills[i] ? -2 : i + 1);
      SetNetPlayerName(i, names[i]);
      SetNetPlayerSkill(i, skills[i]);
    }
  }
  reviva::ResetForTestsScope fresh;
};

TEST_F(ResultsRecordTest, FourRowsFromSeatOneWithNamesAndHumanFlagsAtTheirOffsets) {
  const auto record = BuildResultsRecord();
  ASSERT_TRUE(record);
  const std::vector<uint8_t> bytes = BytesOf(*record);
  ASSERT_EQ(bytes.size(), 204u);
  EXPECT_EQ(WordAt(bytes, 0), 4u);
  struct Row {
    const char* name;
    uint8_t human;
  };
  // Seat 1 is this machine, the others clockwise in table order.
  const Row rows[] = {{"Joe", 1}, {"Tov", 0}, {"Ann", 1}, {"Hostess", 1}};
  for (size_t seat = 0; seat < 4; ++seat) {
    SCOPED_TRACE(seat + 1);
    const size_t row = 4 + 50 * seat;
    EXPECT_EQ(NameAt(bytes, row), rows[seat].name);
    EXPECT_EQ(WordAt(bytes, row + 32), 0u);  // the result, filled in by the caller
    EXPECT_EQ(bytes[row + 36], rows[seat].human);
    EXPECT_EQ(bytes[row + 37], 0);
    for (size_t word = 0; word < 3; ++word) EXPECT_EQ(WordAt(bytes, row + 38 + 4 * word), 0u);
    // Everything after the name's zero is zero too.
    for (size_t i = std::strlen(rows[seat].name); i < 32; ++i) EXPECT_EQ(bytes[row + i], 0) << i;
  }
}

TEST_F(ResultsRecordTest, ALongNameIsCutToItsSlotAndStaysTerminated) {
  // Index 1 is this machine and so the first row, at offset 4. Of the 63 letters 31 fit, leaving
  // the slot's last byte for the zero.
  SetNetPlayerName(1, std::string(63, 'x'));
  const auto record = BuildResultsRecord();
  ASSERT_TRUE(record);
  const std::vector<uint8_t> bytes = BytesOf(*record);
  EXPECT_EQ(NameAt(bytes, 4), std::string(31, 'x'));
  EXPECT_EQ(bytes[4 + 31], 0);
  EXPECT_EQ(NameAt(bytes, 54), "Tov");  // the next row is untouched
}

}  // namespace
