// The bytes the builders put on the wire.
#include "peerbuilders.h"

#include <gtest/gtest.h>

#include <cstring>

#include "peertestkit.h"

namespace reviva::netplay {
namespace {

using Bytes = std::vector<uint8_t>;

// The range is not checked against the body, so a test should know the body is long enough before
// it slices.
Bytes Slice(const Bytes& body, size_t offset, size_t count) {
  return Bytes(body.begin() + long(offset), body.begin() + long(offset + count));
}

TEST(PeerBuilders, HeaderIsClearedExceptTypeAddresseeAndLength) {
  const PeerMessageBuffer m = BuildPlayCardMessage(0, 3, 12);
  NSpMessageHeader header;
  // The header is copied out because a byte buffer promises no alignment for its fields.
  std::memcpy(&header, m.bytes().data(), sizeof header);
  EXPECT_EQ(header.what, kPlayCardMessage);
  EXPECT_EQ(header.to, 0);
  // 28 bytes of header and 6 of body. The header's fields read back in the machine's own order,
  // while the body is big-endian.
  EXPECT_EQ(header.messageLen, 34u);
  // The fields are joined with OR, so the result is 0 just when each of them is 0.
  EXPECT_EQ(header.version | uint32_t(header.from) | header.id | header.when, 0u);
}

TEST(PeerBuilders, PlayCardForSlotTwelveGoesOutBigEndian) {
  // Four bytes of player id, then two of slot. A negative id goes out in two's complement, so -3
  // is FF FF FF FD.
  EXPECT_EQ(BuildPlayCardMessage(0, 3, 12).Body(), (Bytes{0, 0, 0, 3, 0, 0x0C}));
  EXPECT_EQ(BuildPlayCardMessage(0, -3, 7).Body(), (Bytes{0xFF, 0xFF, 0xFF, 0xFD, 0, 7}));
  EXPECT_EQ(BuildRatingPointsMessage(0, 133).Body(), (Bytes{0, 0, 0, 0x85}));
}

TEST(PeerBuilders, APlayerListOfThreeLeavesTheFourthEntryAndTheReservedByteZero) {
  PlayerListBody list;
  list.count = 3;
  list.reason = 0;
  const char* names[] = {"Hostess", "Ann", "Deep Blue"};
  const NSpPlayerID ids[] = {1, 2, -3};
  for (size_t i = 0; i < 3; ++i) {
    PlayerListEntry& p = list.players[i];
    p.name = names[i];
    p.shortName = std::string(1, names[i][0]);
    p.character = "Lunaford's own";
    p.id = ids[i];
    p.skill = i == 2 ? 4 : 0;
    p.style = i == 2 ? 3 : 0;
    p.rating = 1500 + uint32_t(i);
    p.ready = i == 2;
    p.gender = 2;
    p.pictures = {5000 + uint32_t(i), 7, 8};
  }
  list.players[3].name = "left over";  // never sent: only entries below the count travel
  list.players[3].id = 9;
  const Bytes body = BuildPlayerListMessage(0, list).Body();
  // The list travels as arrays of four, one field after the other. Count and reason take 5 bytes,
  // names 4 x 32 up to 133, short names 4 x 16 up to 197, characters 4 x 32 up to 325. After the
  // reserved byte come ids from 326, skills from 342, styles from 346, ratings from 350, ready
  // flags from 366, a single four-byte value at 370, genders from 374, and three picture ids an
  // entry from 390 to 438. The later slices rely on this size.
  ASSERT_EQ(body.size(), 438u);
  EXPECT_EQ(Slice(body, 0, 5), (Bytes{0, 0, 0, 3, 0}));
  EXPECT_EQ(Slice(body, 5, 8), (Bytes{7, 'H', 'o', 's', 't', 'e', 's', 's'}));
  EXPECT_EQ(Slice(body, 5 + 32, 4), (Bytes{3, 'A', 'n', 'n'}));
  EXPECT_EQ(Slice(body, 133 + 16, 2), (Bytes{1, 'A'}));
  // The length byte counts 14 characters, and the apostrophe goes out as the single byte 0xD5.
  EXPECT_EQ(Slice(body, 197, 15), (Bytes{14, 'L', 'u', 'n', 'a', 'f', 'o', 'r', 'd', 0xD5, 's', ' ', 'o', 'w', 'n'}));
  EXPECT_EQ(Slice(body, 326, 12), (Bytes{0, 0, 0, 1, 0, 0, 0, 2, 0xFF, 0xFF, 0xFF, 0xFD}));
  EXPECT_EQ(Slice(body, 342, 3), (Bytes{0, 0, 4}));
  EXPECT_EQ(Slice(body, 346, 3), (Bytes{0, 0, 3}));
  // Entry 0's rating: 1500 is 0x05DC.
  EXPECT_EQ(Slice(body, 350, 4), (Bytes{0, 0, 0x05, 0xDC}));
  EXPECT_EQ(Slice(body, 366, 3), (Bytes{0, 0, 1}));
  // This value stands once for the whole list, and nothing in this test sets it.
  EXPECT_EQ(Slice(body, 370, 4), (Bytes{0, 0, 0, 1}));
  EXPECT_EQ(Slice(body, 374, 4), (Bytes{0, 0, 0, 2}));
  EXPECT_EQ(Slice(body, 390, 12), (Bytes{0, 0, 0x13, 0x88, 0, 0, 0, 7, 0, 0, 0, 8}));
  EXPECT_EQ(body[325], 0);
  // Entry 3 of every array.
  const std::pair<size_t, size_t> entry3[] = {{5 + 3 * 32, 32}, {133 + 3 * 16, 16}, {197 + 3 * 32, 32}, {326 + 12, 4},
                                              {342 + 3, 1},     {346 + 3, 1},       {350 + 12, 4},      {366 + 3, 1},
                                              {374 + 12, 4},    {390 + 36, 12}};
  // Each pair is an array's start plus three entries, and the length of one entry; for the names
  // that is 5 + 3 * 32 and 32.
  for (const auto& [offset, count] : entry3) EXPECT_EQ(Slice(body, offset, count), Bytes(count, 0)) << offset;
}

TEST(PeerBuilders, SlotsCutLongTextsAndLeaveEmptyOnesZero) {
  PlayerAddComputerBody computer{-2, 3, 2, std::string(80, 'x')};
  const Bytes body = BuildPlayerAddComputerMessage(computer).Body();
  // The name's length byte follows six bytes of other fields. Of the 80 characters 63 are kept,
  // which with the length byte fill 64.
  EXPECT_EQ(body[6], 63);
  PlayerListBody list;
  list.count = 1;
  list.players[0].id = 1;
  list.players[0].name = std::string(40, 'n');
  const Bytes listBody = BuildPlayerListMessage(0, list).Body();
  EXPECT_EQ(listBody[5], 31) << "a 40-character name arrives as its first 31";
  EXPECT_EQ(Slice(listBody, 133, 16), Bytes(16, 0)) << "an empty text is a zero length byte and zeros";
}

TEST(PeerBuilders, ChatIsCutTo255CharactersAndKeepsItsTerminator) {
  const PeerMessageBuffer longText = BuildChatMessage(0, std::string(300, 'a'));
  // 28 bytes of header, the 255 characters kept, and the zero that ends the text. Chat has no
  // length byte and no fixed slot, so an empty line is the zero alone.
  EXPECT_EQ(longText.bytes().size(), 28u + 255 + 1);
  EXPECT_EQ(longText.Body().back(), 0);
  EXPECT_EQ(BuildChatMessage(0, "it's").Body(), (Bytes{'i', 't', 0xD5, 's', 0}));
  EXPECT_EQ(BuildChatMessage(0, "").Body(), Bytes{0});
}

TEST(PeerBuilders, FixedBodiesHaveTheirLayout) {
  // The four cards take a byte each, with zeros up to the 2. The player id fills the last four of
  // the 22 bytes.
  const PassCardsBody pass{{10, 26, 48, 255}, 2, -3};
  EXPECT_EQ(BuildPassCardsMessage(1, pass).Body(),
            (Bytes{10, 26, 48, 255, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0xFF, 0xFF, 0xFF, 0xFD}));
  EXPECT_EQ(BuildPlayBeginMessage(0, {0, 1, 3}).Body(),
            (Bytes{0, 0, 255, 255, 255, 255, 255, 1, 0, 0, 0, 3, 0, 0, 0, 3}));
  RulesRecord rules;
  // 500 goes out as 0x01F4 and -25 as FF FF FF E7. The bytes behind them come from fields this
  // test leaves at their initial values.
  rules.gameTo = 500;
  rules.handicap = -25;
  EXPECT_EQ(BuildRulesMessage(0, rules).Body(),
            (Bytes{0, 0, 0, 0, 0, 0, 0x01, 0xF4, 0xFF, 0xFF, 0xFF, 0xE7, 1, 1, 0, 1, 1, 0, 0, 1}));
  const Bytes location = BuildLocationMessage(0, "Lunaford", 0x0102).Body();
  // The text has a fixed slot of 64 bytes however short it is, and the number follows in two.
  EXPECT_EQ(location.size(), 66u);
  EXPECT_EQ(Slice(location, 64, 2), (Bytes{1, 2}));
  // The id leads on the wire, although it is the last argument: -4 is FF FF FF FC, then the
  // choice.
  EXPECT_EQ(BuildShootMoonChoiceMessage(0, 1, -4).Body(), (Bytes{0xFF, 0xFF, 0xFF, 0xFC, 1, 0}));
  const Bytes want = BuildWantHFPuppetMessage(5, {77, 2, 10, 3}).Body();
  // Twelve zero bytes come first, then the four values in their order, four bytes each.
  EXPECT_EQ(want, (Bytes{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 77, 0, 0, 0, 2, 0, 0, 0, 10, 0, 0, 0, 3}));
  EXPECT_EQ(BuildNetPhotoMessage(0, nullptr).Body(), Bytes(20, 0)) << "withdrawing a picture";
  const Bytes picture(20000, 0xAB);
  const PeerMessageBuffer photo = BuildNetPhotoMessage(0, &picture);
  // 28 bytes of header, 20 of picture fields and the 20000 of the picture. The size, 0x4E20,
  // appears twice in the fields, at bytes 12 and 18.
  EXPECT_EQ(photo.bytes().size(), 20048u);
  EXPECT_EQ(Slice(photo.Body(), 0, 20),
            (Bytes{0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0x4E, 0x20, 0, 1, 0, 1, 0x4E, 0x20}));
}

}  // namespace
}  // namespace reviva::netplay
