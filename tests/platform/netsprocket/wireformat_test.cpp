/*
 * Pins down the bytes of frames and message bodies and checks how FrameReader cuts a stream.
 * Bodies are encoded, decoded again and compared; then good encodings are damaged and must be
 * refused. Header and WithLength build the input for the reader tests, and Header leaves the
 * length to its caller so that a test can make it disagree with the frame. Many offsets are
 * written out as numbers, so a change to field order or slot sizes has to be carried into them.
 */
#include "wireformat.h"

#include <gtest/gtest.h>

#include <cstring>

#include "framereader.h"

namespace reviva::netsprocket {
namespace {

// Puts the frame's size in front, lowest byte first and without counting the prefix: a bare
// 28-byte header goes out as 32 bytes.
std::vector<uint8_t> WithLength(const Frame& frame) {
  const uint32_t n = uint32_t(frame.size());
  std::vector<uint8_t> bytes(kFrameLengthSize + frame.size());
  for (size_t i = 0; i < kFrameLengthSize; ++i) bytes[i] = uint8_t(n >> (8 * i));
  std::copy(frame.begin(), frame.end(), bytes.begin() + kFrameLengthSize);
  return bytes;
}

NSpMessageHeader Header(int32_t what, uint32_t length) {
  NSpMessageHeader header;
  header.version = kWireVersion;
  header.what = what;
  header.from = 2;
  header.to = 0;
  header.id = 7;
  // Four different bytes, so a swapped order would show in the expected output as 1, 2, 3, 4
  // instead of 4, 3, 2, 1.
  header.when = 0x01020304;
  header.messageLen = length;
  return header;
}

TEST(WireFormat, HeaderGoesOutLittleEndian) {
  const uint8_t body[6] = {0, 0, 0, 3, 0, 12};
  // The length is 28 bytes of header plus 6 of body. The body bytes must come out unchanged,
  // whatever order the header uses.
  const Frame frame = EncodeFrame(Header(133, 34), body, sizeof body);
  const std::vector<uint8_t> expected = {1, 0, 0, 0, 0x85, 0, 0, 0,  2, 0, 0, 0, 0, 0, 0, 0, 7,
                                         0, 0, 0, 4, 3,    2, 1, 34, 0, 0, 0, 0, 0, 0, 3, 0, 12};
  EXPECT_EQ(frame, expected);
  NSpMessageHeader decoded;
  ASSERT_TRUE(DecodeFrameHeader(frame.data(), frame.size(), &decoded));
  EXPECT_EQ(decoded.what, 133);
  EXPECT_EQ(decoded.from, 2);
  EXPECT_EQ(decoded.messageLen, 34u);
}

TEST(WireFormat, HeaderIsRefusedUnlessVersionAndLengthAgree) {
  Frame frame = EncodeFrame(Header(133, 28), nullptr, 0);
  NSpMessageHeader decoded;
  EXPECT_TRUE(DecodeFrameHeader(frame.data(), frame.size(), &decoded));
  EXPECT_FALSE(DecodeFrameHeader(frame.data(), frame.size() - 1, &decoded));
  // The header still says 28 while the frame has 29 bytes, so a surplus is refused just as the
  // missing byte above is.
  Frame longer = EncodeFrame(Header(133, 28), reinterpret_cast<const uint8_t*>("x"), 1);
  EXPECT_FALSE(DecodeFrameHeader(longer.data(), longer.size(), &decoded));
  // Byte 0 is the low byte of the version, which makes this version 2 with a correct length.
  frame[0] = 2;
  EXPECT_FALSE(DecodeFrameHeader(frame.data(), frame.size(), &decoded));
}

TEST(WireFormat, LayerBodiesSurviveBothByteOrders) {
  for (ByteOrder order : {ByteOrder::Little, ByteOrder::Native}) {
    JoinRequestBody request{0x48565452, kNSpGuestPlayer, "Ann", "secret", {'Q', 'O', 'R', '!'}};
    JoinRequestBody request2;
    auto bytes = EncodeJoinRequest(request, order);
    ASSERT_TRUE(DecodeJoinRequest(bytes.data(), bytes.size(), order, &request2));
    EXPECT_EQ(request2.gameCode, request.gameCode);
    EXPECT_EQ(request2.playerType, request.playerType);
    EXPECT_EQ(request2.name, "Ann");
    EXPECT_EQ(request2.password, "secret");
    EXPECT_EQ(request2.joinData, request.joinData);

    // The second group has no members, so an empty list must survive between the counts too.
    JoinApprovedBody approved{3, {{1, 0, "Hostess"}, {3, 1, "Bob"}}, {{-10, {1, 3}}, {-11, {}}}};
    JoinApprovedBody approved2;
    bytes = EncodeJoinApproved(approved, order);
    ASSERT_TRUE(DecodeJoinApproved(bytes.data(), bytes.size(), order, &approved2));
    EXPECT_EQ(approved2.joinerId, 3);
    EXPECT_EQ(approved2.players, approved.players);
    EXPECT_EQ(approved2.groups, approved.groups);

    PlayerEventBody event{2, 5, "Cleo", kNSpGuestPlayer}, event2;
    bytes = EncodePlayerEvent(event, order);
    // The size is fixed whatever the name: a 32-byte name slot plus 12 bytes for the count, id and
    // type.
    EXPECT_EQ(bytes.size(), 44u);
    ASSERT_TRUE(DecodePlayerEvent(bytes.data(), bytes.size(), order, &event2));
    EXPECT_EQ(event2.playerCount, 2u);
    EXPECT_EQ(event2.id, 5);
    EXPECT_EQ(event2.name, "Cleo");
    EXPECT_EQ(event2.type, kNSpGuestPlayer);

    std::string reason;
    bytes = EncodeJoinDenied("Game is Full", order);
    EXPECT_EQ(bytes.size(), kNSpReasonSlot);
    ASSERT_TRUE(DecodeJoinDenied(bytes.data(), bytes.size(), order, &reason));
    EXPECT_EQ(reason, "Game is Full");

    int32_t code = 0;
    bytes = EncodeError(kNSpInvalidPlayerIDErr, order);
    ASSERT_TRUE(DecodeError(bytes.data(), bytes.size(), order, &code));
    EXPECT_EQ(code, kNSpInvalidPlayerIDErr);
  }
}

TEST(WireFormat, SlotsCutLongTextsAndPadWithZeros) {
  ByteWriter w(ByteOrder::Little);
  w.Slot(std::string(40, 'n'), kNSpNameSlot);
  ASSERT_EQ(w.bytes().size(), kNSpNameSlot);
  // The first byte of a slot is the text's length. With 32 bytes in the slot 31 remain for text,
  // so 40 characters are cut to 31.
  EXPECT_EQ(w.bytes()[0], 31);
  ByteWriter empty(ByteOrder::Little);
  empty.Slot("", kNSpNameSlot);
  EXPECT_EQ(empty.bytes(), std::vector<uint8_t>(kNSpNameSlot, 0));
}

// Bodies that must be refused; each starts from a good one and breaks one thing.
TEST(WireFormat, MalformedLayerBodiesAreRefused) {
  // The name slot starts at byte 8, the password slot at 8 + 32 = 40 and the join data's length at
  // 8 + 64 = 72. The data itself comes last, so dropping or adding a byte at the end contradicts
  // that length.
  const auto goodRequest = EncodeJoinRequest({1, 0, "Ann", "pw", {1, 2, 3}}, ByteOrder::Little);
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
  };
  auto nameTooLong = goodRequest;
  // One more than the 31 characters a slot can hold.
  nameTooLong[8] = 32;
  auto passwordTooLong = goodRequest;
  passwordTooLong[8 + 32] = 200;
  auto dataLengthTooBig = goodRequest;
  dataLengthTooBig[8 + 64] = 65;
  const std::vector<uint8_t> dataShort(goodRequest.begin(), goodRequest.end() - 1);
  auto dataLong = goodRequest;
  dataLong.push_back(0);
  const std::vector<Case> requests = {
      {"name length past its slot", nameTooLong},    {"password length past its slot", passwordTooLong},
      {"join data over 64 bytes", dataLengthTooBig}, {"join data shorter than said", dataShort},
      {"bytes after the join data", dataLong},       {"empty", {}},
  };
  for (const Case& c : requests) {
    JoinRequestBody out;
    EXPECT_FALSE(DecodeJoinRequest(c.bytes.data(), c.bytes.size(), ByteOrder::Little, &out)) << c.what;
  }

  // The player count is at byte 4 and the players follow from byte 8, 40 bytes apiece. Two of them
  // end at 88, where the group count stands, then the group's id at 92 and its member count at 96.
  const auto goodApproval = EncodeJoinApproved({2, {{1, 0, "H"}, {2, 0, "A"}}, {{-5, {1}}}}, ByteOrder::Little);
  auto hugePlayerCount = goodApproval;
  hugePlayerCount[4] = hugePlayerCount[5] = hugePlayerCount[6] = hugePlayerCount[7] = 0xFF;
  auto hugeMemberCount = goodApproval;
  // Turns the member count from 1 into 0x7F0000FF. It is still positive when read as signed, so a
  // check for negative counts alone would not catch it.
  hugeMemberCount[8 + 2 * 40 + 4 + 4] = 0xFF;
  hugeMemberCount[8 + 2 * 40 + 4 + 7] = 0x7F;
  const std::vector<uint8_t> approvalShort(goodApproval.begin(), goodApproval.end() - 1);
  auto approvalLong = goodApproval;
  approvalLong.push_back(0);
  const std::vector<Case> approvals = {
      {"player count beyond the body", hugePlayerCount},
      {"member count beyond the body", hugeMemberCount},
      {"cut short", approvalShort},
      {"trailing bytes", approvalLong},
  };
  for (const Case& c : approvals) {
    JoinApprovedBody out;
    EXPECT_FALSE(DecodeJoinApproved(c.bytes.data(), c.bytes.size(), ByteOrder::Little, &out)) << c.what;
  }

  auto event = EncodePlayerEvent({1, 2, "A", 0}, ByteOrder::Little);
  PlayerEventBody eventOut;
  // One byte too many gives 45, and the resize below leaves 40. Only the exact 44 is accepted.
  event.push_back(0);
  EXPECT_FALSE(DecodePlayerEvent(event.data(), event.size(), ByteOrder::Little, &eventOut));
  event.resize(40);
  EXPECT_FALSE(DecodePlayerEvent(event.data(), event.size(), ByteOrder::Little, &eventOut));
  std::vector<uint8_t> denied(kNSpReasonSlot, 0);
  // The largest value a length byte can hold is still valid here, so the slot's size is the only
  // thing left to refuse, as the next check does.
  denied[0] = 255;
  std::string reason;
  EXPECT_TRUE(DecodeJoinDenied(denied.data(), denied.size(), ByteOrder::Little, &reason));
  EXPECT_FALSE(DecodeJoinDenied(denied.data(), denied.size() - 1, ByteOrder::Little, &reason));
  GroupEventBody group;
  const uint8_t seven[7] = {};
  EXPECT_FALSE(DecodeGroupEvent(seven, sizeof seven, ByteOrder::Little, &group));
}

TEST(FrameReader, CutsFramesFromAnyChunking) {
  std::vector<uint8_t> stream;
  for (int i = 0; i < 3; ++i) {
    // Bodies of 0, 100 and 200 bytes, so the stream includes a frame that is nothing but a header.
    // With prefixes it is 32 + 132 + 232 = 396 bytes.
    const std::vector<uint8_t> body(size_t(i * 100), uint8_t(i));
    auto bytes = WithLength(EncodeFrame(Header(200 + i, uint32_t(28 + body.size())), body.data(), body.size()));
    stream.insert(stream.end(), bytes.begin(), bytes.end());
  }
  // Single bytes split the length prefix itself, 29 ends the first chunk inside the first header,
  // and the last size hands over all three frames at once.
  for (size_t chunk : {size_t(1), size_t(3), size_t(29), stream.size()}) {
    FrameReader reader;
    std::vector<int32_t> seen;
    size_t offset = 0;
    while (offset < stream.size()) {
      const size_t size = std::min(chunk, stream.size() - offset);
      size_t used = 0;
      // Feed may stop at the end of a frame with input left over, so the rest of the chunk is
      // offered again from where it stopped.
      while (used < size) {
        size_t consumed = 0;
        const auto status = reader.Feed(stream.data() + offset + used, size - used, &consumed);
        used += consumed;
        ASSERT_NE(status, FrameReader::Status::Bad) << reader.problem();
        if (status == FrameReader::Status::Frame) {
          const Frame frame = reader.TakeFrame();
          // The header must still be readable after the frame has been taken.
          EXPECT_EQ(frame.size(), reader.header().messageLen);
          seen.push_back(reader.header().what);
        }
      }
      offset += size;
    }
    EXPECT_EQ(seen, (std::vector<int32_t>{200, 201, 202})) << "chunks of " << chunk;
  }
}

TEST(FrameReader, RefusesALengthOutsideTheLimitsFromItsFourBytesAlone) {
  // 27 is one short of a bare header and 262145 is one over 256 KiB; the other two are the
  // extremes of the field.
  for (uint32_t n : {0u, 27u, 262145u, 0xFFFFFFFFu}) {
    FrameReader reader;
    const uint8_t length[4] = {uint8_t(n), uint8_t(n >> 8), uint8_t(n >> 16), uint8_t(n >> 24)};
    size_t consumed = 0;
    EXPECT_EQ(reader.Feed(length, 4, &consumed), FrameReader::Status::Bad) << n;
    EXPECT_EQ(consumed, 4u);
    EXPECT_EQ(reader.Feed(length, 4, &consumed), FrameReader::Status::Bad) << "stays failed";
  }
  FrameReader largest;
  // Leaves room for the header, so the whole message is exactly at the limit and must still pass.
  const std::vector<uint8_t> body(kNSpMaxMessageSize - kNSpHeaderSize, 0x5A);
  const auto bytes = WithLength(EncodeFrame(Header(300, kNSpMaxMessageSize), body.data(), body.size()));
  size_t consumed = 0;
  EXPECT_EQ(largest.Feed(bytes.data(), bytes.size(), &consumed), FrameReader::Status::Frame);
  EXPECT_EQ(consumed, bytes.size());
}

TEST(FrameReader, RefusesAFrameWhoseHeaderDisagreesWithItsLength) {
  auto bytes = WithLength(EncodeFrame(Header(133, 30), reinterpret_cast<const uint8_t*>("ab"), 2));
  // Skips the 4-byte prefix and the six 4-byte fields ahead of messageLen. The prefix still says
  // 30, which is fine by itself, so only the comparison can refuse it.
  bytes[4 + 24] = 31;  // messageLen 31 in a frame of 30
  FrameReader reader;
  size_t consumed = 0;
  EXPECT_EQ(reader.Feed(bytes.data(), bytes.size(), &consumed), FrameReader::Status::Bad);
}

}  // namespace
}  // namespace reviva::netsprocket
