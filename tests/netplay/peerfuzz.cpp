/*
 * Pushes raw bytes through the frame reader, the layer's body decoders or the peer parser, and
 * answers with an empty string or the first rule found broken. AnyInput takes off a selector byte
 * and hands the rest to one of the three targets. A refusal by the code under test is a good
 * outcome. PeerMessage goes furthest: it puts a header before the bytes, parses them, has Rebuild
 * write the result again and parses that under the same sender and table. The targets keep nothing
 * between calls; reader, table and buffers are locals.
 */
#include "peerfuzz.h"

#include <array>
#include <cstring>
#include <vector>

#include "framereader.h"
#include "peerbuilders.h"
#include "peerparser.h"
#include "peertestkit.h"
#include "wireformat.h"

namespace reviva::netplay::fuzz {

namespace {

using netsprocket::ByteOrder;

// Leaves the calling function with the text as its result, so it fits only functions that return
// std::string. The text is built when the check fails and not before.
#define FUZZ_CHECK(condition, text) \
  if (!(condition)) return std::string(text)

// Order matters: the seeds in peerfuzz_test.cpp name a type by its place here, 5 for PlayCard and
// 18 for NetPhoto. A type put in the middle would shift those after it and pair seed bodies with
// the wrong type.
constexpr std::array<int32_t, 24> kTypes = {
    kGameRestartMessage,
    kPassCardsMessage,
    kPassedCardsMessage,
    kDonePassingMessage,
    kPlayBeginMessage,
    kPlayCardMessage,
    kDealMessage,
    kChatMessage,
    kHandInfoMessage,
    kGameRulesMessage,
    kLocationMessage,
    kShootMoonChoiceMessage,
    kPlayerListMessage,
    kPlayerProfileMessage,
    kPlayerReadyMessage,
    kPlayerRemoveMessage,
    kPlayerAddComputerMessage,
    kRatingPointsMessage,
    kNetPhotoMessage,
    kPlayerWantsHFPuppetMessage,
    kPlayerHFPuppetMessage,
    kHumanPlayerJoinedMessage,
    kHumanPlayerDroppedMessage,
    kTrickCompleteMessage,
};

// Builds the parsed message again; false for the forms a builder does not write (older bodies,
// a picture's other chunk forms, the layer's notices).
bool Rebuild(const ParsedPeerMessage& m, PeerMessageBuffer* out) {
  // A body type without a branch lands in the final else, and PeerMessage then stops after the
  // first parse. A new body type thus compiles without a branch here, but its round trip goes
  // unchecked until one is added.
  return std::visit(
      [&](const auto& body) -> bool {
        using T = std::decay_t<decltype(body)>;
        const NSpPlayerID to = 0;
        if constexpr (std::is_same_v<T, PassCardsBody>) {
          *out = BuildPassCardsMessage(to, body);
        } else if constexpr (std::is_same_v<T, PassedCardsBody>) {
          *out = BuildPassedCardsMessage(to, body.passSet);
        } else if constexpr (std::is_same_v<T, PlayBeginBody>) {
          *out = BuildPlayBeginMessage(to, body);
        } else if constexpr (std::is_same_v<T, PlayCardBody>) {
          *out = BuildPlayCardMessage(to, body.player, body.slot);
        } else if constexpr (std::is_same_v<T, DealBody>) {
          *out = BuildDealMessage(to, body);
        } else if constexpr (std::is_same_v<T, ChatBody>) {
          *out = BuildChatMessage(to, body.text);
        } else if constexpr (std::is_same_v<T, HandInfoBody>) {
          *out = BuildHandInfoMessage(to, body);
        } else if constexpr (std::is_same_v<T, GameRulesBody>) {
          *out = BuildRulesMessage(to, body.rules);
        } else if constexpr (std::is_same_v<T, LocationBody>) {
          // The builder writes a word, so a body parsed without one would come back with hasWord
          // set and fail the comparison.
          if (!body.hasWord) return false;
          *out = BuildLocationMessage(to, body.name, body.word);
        } else if constexpr (std::is_same_v<T, ShootMoonChoiceBody>) {
          *out = BuildShootMoonChoiceMessage(to, body.choice, body.shooter);
        } else if constexpr (std::is_same_v<T, PlayerListBody>) {
          // A list may parse with an extension flag other than 1, such as 0, and the builder does
          // not write that form.
          if (!body.extended || body.extensionFlag != 1) return false;
          *out = BuildPlayerListMessage(to, body);
        } else if constexpr (std::is_same_v<T, PlayerProfileBody>) {
          if (!body.extended || body.extensionFlag != 1) return false;
          *out = BuildPlayerProfileMessage(to, body);
        } else if constexpr (std::is_same_v<T, PlayerRemoveBody>) {
          *out = BuildPlayerRemoveMessage(body.id);
        } else if constexpr (std::is_same_v<T, PlayerAddComputerBody>) {
          *out = BuildPlayerAddComputerMessage(body);
        } else if constexpr (std::is_same_v<T, RatingPointsBody>) {
          *out = BuildRatingPointsMessage(to, body.rating);
        } else if constexpr (std::is_same_v<T, WantHFPuppetBody>) {
          *out = BuildWantHFPuppetMessage(to, body);
        } else if constexpr (std::is_same_v<T, HFPuppetBody>) {
          *out = BuildHFPuppetMessage(to, body);
        } else {
          return false;
        }
        return true;
      },
      m.body);
}

}  // namespace

std::string FrameStream(const uint8_t* data, size_t size) {
  netsprocket::FrameReader reader;
  size_t offset = 0;
  // The reader may take part of what it is offered, so the loop offers the rest again from offset;
  // one input can hold several frames.
  while (offset < size) {
    size_t consumed = 0;
    const auto status = reader.Feed(data + offset, size - offset, &consumed);
    FUZZ_CHECK(consumed <= size - offset, "the reader took more bytes than it was given");
    offset += consumed;
    // Random bytes are expected to be refused, so Bad ends the stream without a complaint.
    if (status == netsprocket::FrameReader::Status::Bad) return {};
    if (status == netsprocket::FrameReader::Status::Frame) {
      const netsprocket::Frame frame = reader.TakeFrame();
      FUZZ_CHECK(frame.size() == reader.header().messageLen, "a frame unlike its header's length");
      FUZZ_CHECK(frame.size() >= kNSpHeaderSize && frame.size() <= kNSpMaxMessageSize, "a frame out of bounds");
    } else {
      // Neither Bad nor Frame means that the reader wants more, so it must have taken the whole
      // remainder.
      FUZZ_CHECK(offset == size, "the reader stopped early");
    }
  }
  return {};
}

std::string LayerBody(const uint8_t* data, size_t size) {
  for (ByteOrder order : {ByteOrder::Little, ByteOrder::Native}) {
    netsprocket::JoinRequestBody request;
    if (DecodeJoinRequest(data, size, order, &request)) {
      FUZZ_CHECK(request.name.size() < kNSpNameSlot && request.password.size() < kNSpNameSlot,
                 "a name longer than its slot");
      FUZZ_CHECK(request.joinData.size() <= kNSpMaxJoinData, "join data over its limit");
    }
    netsprocket::JoinApprovedBody approved;
    if (DecodeJoinApproved(data, size, order, &approved)) {
      // The count must be backed by bytes: at 40 a player, 3 players need a body of at least 120.
      FUZZ_CHECK(approved.players.size() * 40 <= size, "more players than bytes");
    }
    std::string reason;
    if (DecodeJoinDenied(data, size, order, &reason)) FUZZ_CHECK(reason.size() < kNSpReasonSlot, "a long reason");
    // The three decoders from here on are run for their reads alone; their answers go unchecked.
    netsprocket::PlayerEventBody event;
    DecodePlayerEvent(data, size, order, &event);
    netsprocket::GroupEventBody group;
    DecodeGroupEvent(data, size, order, &group);
    int32_t code = 0;
    DecodeError(data, size, order, &code);
  }
  return {};
}

std::string PeerMessage(const uint8_t* data, size_t size) {
  // Exactly four bytes leave an empty body; fewer would make size - 4 wrap around below.
  if (size < 4) return {};
  const int32_t type = kTypes[data[0] % kTypes.size()];
  // The remainder keeps its sign, giving -5 to 5: byte 0xFC is -4, the seated computer, and 0xFF
  // is -1, an id not at the table.
  const NSpPlayerID sender = NSpPlayerID(int8_t(data[1]) % 6);
  const bool withTable = (data[2] & 1) != 0;
  std::vector<uint8_t> message(kNSpHeaderSize + size - 4);
  NSpMessageHeader header;
  header.what = type;
  header.from = sender;
  header.messageLen = uint32_t(message.size());
  std::memcpy(message.data(), &header, sizeof header);
  std::memcpy(message.data() + kNSpHeaderSize, data + 4, size - 4);

  testing::FakeTable table({1, 2, 3, -4});
  table.Play(2, data[3] % 13);
  const PeerParseContext context{kNSpHostID, withTable ? &table : nullptr};
  const PeerParseResult first = testing::Parse(message, context);
  if (first.outcome == PeerParseOutcome::Malformed) FUZZ_CHECK(!first.problem.empty(), "a refusal without a reason");
  if (first.outcome != PeerParseOutcome::Parsed) return {};
  PeerMessageBuffer rebuilt(0, 0, 0);
  if (!Rebuild(first.message, &rebuilt)) return {};
  // Sender and context must be those of the first parse, because whether a message is accepted
  // depends on both.
  const PeerParseResult second = testing::Parse(testing::Received(rebuilt, sender), context);
  FUZZ_CHECK(second.outcome == PeerParseOutcome::Parsed,
             std::string(PeerMessageName(type)) + " built again is refused: " + second.problem);
  // Bodies are compared, not bytes: what the parser passes over, such as text after a name's
  // ending zero, may differ once rebuilt.
  FUZZ_CHECK(second.message.body == first.message.body, std::string(PeerMessageName(type)) + " reads back otherwise");
  return {};
}

std::string AnyInput(const uint8_t* data, size_t size) {
  if (size == 0) return {};
  switch (data[0] % 3) {
    case 0:
      return FrameStream(data + 1, size - 1);
    case 1:
      return LayerBody(data + 1, size - 1);
    default:
      return PeerMessage(data + 1, size - 1);
  }
}

}  // namespace reviva::netplay::fuzz
