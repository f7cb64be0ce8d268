#pragma once
// The messages the players of a network table send one another: their types and their bodies
// as the game sees them, in this machine's byte order with Windows-1252 texts. On the wire the
// 16- and 32-bit fields are big-endian and the texts Mac Roman (see peerbuilders and
// peerparser).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "gamestate.h"
#include "nsptypes.h"

// Message types.
constexpr int32_t kGameRestartMessage = 128;
constexpr int32_t kPassCardsMessage = 129;
constexpr int32_t kPassedCardsMessage = 130;
constexpr int32_t kDonePassingMessage = 131;
constexpr int32_t kPlayBeginMessage = 132;
constexpr int32_t kPlayCardMessage = 133;
constexpr int32_t kDealMessage = 134;
constexpr int32_t kChatMessage = 135;
constexpr int32_t kHandInfoMessage = 136;
constexpr int32_t kTrickCompleteMessage = 137;  // reserved: never sent, released unread
constexpr int32_t kGameRulesMessage = 139;
constexpr int32_t kLocationMessage = 140;
constexpr int32_t kShootMoonChoiceMessage = 199;
constexpr int32_t kBidMessage = 200;  // reserved
constexpr int32_t kPlayerListMessage = 201;
constexpr int32_t kPlayerProfileMessage = 202;
constexpr int32_t kPlayerReadyMessage = 203;
constexpr int32_t kPlayerRemoveMessage = 204;
constexpr int32_t kPlayerAddComputerMessage = 205;
constexpr int32_t kRatingPointsMessage = 206;
constexpr int32_t kNetPhotoMessage = 300;
constexpr int32_t kPlayerWantsHFPuppetMessage = 301;
constexpr int32_t kPlayerHFPuppetMessage = 302;
// NetSprocket's notices that the table's dispatcher handles like peer messages.
constexpr int32_t kHumanPlayerJoinedMessage = kNSpPlayerJoined;
constexpr int32_t kHumanPlayerDroppedMessage = kNSpPlayerLeft;
constexpr int32_t kGameTerminatedMessage = kNSpGameTerminated;

// Body sizes.
constexpr size_t kPassCardsBodySize = 22;
constexpr size_t kPassedCardsBodySize = 4;
constexpr size_t kPlayBeginBodySize = 16;
constexpr size_t kPlayCardBodySize = 6;
constexpr size_t kDealBodySize = 74;
constexpr size_t kMaxChatText = 255;
constexpr size_t kGameRulesBodySize = 20;
constexpr size_t kLocationBodySize = 66;
constexpr size_t kOldLocationBodySize = 64;
constexpr size_t kShootMoonChoiceBodySize = 6;
constexpr size_t kPlayerListBodySize = 438;
constexpr size_t kOldPlayerListBodySize = 370;
constexpr size_t kPlayerProfileBodySize = 78;
constexpr size_t kOldPlayerProfileBodySize = 58;
constexpr size_t kPlayerRemoveBodySize = 4;
constexpr size_t kPlayerAddComputerBodySize = 70;
constexpr size_t kRatingPointsBodySize = 4;
constexpr size_t kNetPhotoHeaderSize = 20;
constexpr size_t kWantHFPuppetBodySize = 28;
constexpr size_t kHFPuppetHeaderSize = 44;
constexpr uint32_t kHFPuppetChunkCapacity = 1536;
constexpr int kHFPuppetImageCount = 11;
constexpr int kMaxNetPlayers = 4;

// The picture numbers of a picture character, in transfer order; the last is the portrait.
constexpr std::array<uint32_t, kHFPuppetImageCount> kHFPuppetImageTable = {5000, 5001, 5100, 5101, 5200, 5201,
                                                                           5300, 5301, 5310, 5311, 6000};
// The file a request for that image at that position is answered with.
uint32_t HFPuppetFileNumber(uint32_t imageIndex, uint32_t position);

using PeerPassSet = std::array<uint8_t, 4>;
using PeerHand = std::array<uint8_t, 13>;

struct GameRestartBody {
  friend bool operator==(const GameRestartBody&, const GameRestartBody&) = default;
};
struct DonePassingBody {
  friend bool operator==(const DonePassingBody&, const DonePassingBody&) = default;
};
struct PlayerReadyBody {
  friend bool operator==(const PlayerReadyBody&, const PlayerReadyBody&) = default;
};
struct GameTerminatedBody {
  friend bool operator==(const GameTerminatedBody&, const GameTerminatedBody&) = default;
};

struct PassCardsBody {
  PeerPassSet passSet = {255, 255, 255, 255};
  NSpPlayerID passer = 0;
  NSpPlayerID recipient = 0;
  friend bool operator==(const PassCardsBody&, const PassCardsBody&) = default;
};

struct PassedCardsBody {
  PeerPassSet passSet = {255, 255, 255, 255};
  friend bool operator==(const PassedCardsBody&, const PassedCardsBody&) = default;
};

struct PlayBeginBody {
  uint16_t trickNumber = 0;
  uint8_t heartsBroken = 0;
  NSpPlayerID leader = 0;
  friend bool operator==(const PlayBeginBody&, const PlayBeginBody&) = default;
};

struct PlayCardBody {
  NSpPlayerID player = 0;
  uint16_t slot = 0;
  friend bool operator==(const PlayCardBody&, const PlayCardBody&) = default;
};

// Deal and HandInfo: the players at the host's seats 1 to 4 and their hands.
struct DealBody {
  std::array<NSpPlayerID, 4> ids = {};
  std::array<PeerHand, 4> hands = {};
  NSpPlayerID firstLeader = 0;
  uint8_t passDirection = 0;
  friend bool operator==(const DealBody&, const DealBody&) = default;
};

struct HandInfoBody {
  std::array<NSpPlayerID, 4> ids = {};
  std::array<PeerHand, 4> hands = {};
  friend bool operator==(const HandInfoBody&, const HandInfoBody&) = default;
};

struct ChatBody {
  std::string text;
  friend bool operator==(const ChatBody&, const ChatBody&) = default;
};

struct GameRulesBody {
  RulesRecord rules;
  friend bool operator==(const GameRulesBody&, const GameRulesBody&) = default;
};

struct LocationBody {
  std::string name;
  bool hasWord = false;  // older peers send the name alone
  uint16_t word = 0;
  friend bool operator==(const LocationBody&, const LocationBody&) = default;
};

struct ShootMoonChoiceBody {
  NSpPlayerID shooter = 0;
  uint8_t choice = 0;  // 1 every other player takes 26, 0 the shooter's score goes down
  friend bool operator==(const ShootMoonChoiceBody&, const ShootMoonChoiceBody&) = default;
};

struct PlayerListEntry {
  std::string name;       // at most 31 characters
  std::string shortName;  // at most 15
  std::string character;  // at most 31
  NSpPlayerID id = 0;
  uint8_t skill = 0;  // 0 a human
  uint8_t style = 0;
  uint32_t rating = 0;
  uint8_t ready = 0;
  uint32_t gender = 3;
  std::array<uint32_t, 3> pictures = {};
  friend bool operator==(const PlayerListEntry&, const PlayerListEntry&) = default;
};

// Entries 0 to count-1 are the players in table order, the host first.
struct PlayerListBody {
  uint32_t count = 0;
  uint8_t reason = 0;  // 0 a player joined, 2 the host changed the seats, 3 a silent refresh
  std::array<PlayerListEntry, kMaxNetPlayers> players;
  // An older peer's list has no genders nor picture numbers (they read 0): the receiver works
  // them out.
  bool extended = true;
  uint32_t extensionFlag = 1;
  friend bool operator==(const PlayerListBody&, const PlayerListBody&) = default;
};

struct PlayerProfileBody {
  NSpPlayerID id = 0;
  std::string shortName;  // at most 15
  std::string character;  // at most 31
  uint32_t rating = 0;
  uint8_t newJoiner = 0;
  bool extended = true;  // false for an older peer's profile
  uint32_t extensionFlag = 1;
  uint32_t gender = 3;
  std::array<uint32_t, 3> pictures = {};
  friend bool operator==(const PlayerProfileBody&, const PlayerProfileBody&) = default;
};

struct PlayerRemoveBody {
  NSpPlayerID id = 0;
  friend bool operator==(const PlayerRemoveBody&, const PlayerRemoveBody&) = default;
};

struct PlayerAddComputerBody {
  NSpPlayerID id = 0;  // -2, -3 or -4
  uint8_t skill = 0;
  uint8_t style = 0;
  std::string character;  // at most 63
  friend bool operator==(const PlayerAddComputerBody&, const PlayerAddComputerBody&) = default;
};

struct RatingPointsBody {
  int32_t rating = 0;
  friend bool operator==(const RatingPointsBody&, const RatingPointsBody&) = default;
};

struct NetPhotoBody {
  uint32_t flags = 0;  // 1: a picture follows
  uint16_t chunkCount = 0;
  uint16_t chunkIndex = 0;
  std::vector<uint8_t> picture;  // a JPEG file; empty for a withdrawal

  bool Withdraws() const { return chunkCount != 1 || (flags & 1) == 0; }
  friend bool operator==(const NetPhotoBody&, const NetPhotoBody&) = default;
};

struct WantHFPuppetBody {
  uint32_t stamp = 0;
  uint32_t position = 0;
  uint32_t imageIndex = 0;
  uint32_t chunkIndex = 0;
  friend bool operator==(const WantHFPuppetBody&, const WantHFPuppetBody&) = default;
};

struct HFPuppetBody {
  uint32_t flags = 0;  // 1 last chunk of the last image, 2 more chunks follow, 0 last of an image
  uint32_t stamp = 0;
  uint32_t position = 0;
  uint32_t imageIndex = 0;
  uint32_t imageNumber = 0;
  uint32_t fileSize = 0;
  uint32_t chunkIndex = 0;
  std::vector<uint8_t> chunk;
  friend bool operator==(const HFPuppetBody&, const HFPuppetBody&) = default;
};

// NetSprocket's arrival and departure notices.
struct HumanPlayerBody {
  uint32_t playerCount = 0;
  NSpPlayerID id = 0;
  std::string name;
  friend bool operator==(const HumanPlayerBody&, const HumanPlayerBody&) = default;
};
struct HumanPlayerJoinedBody : HumanPlayerBody {
  friend bool operator==(const HumanPlayerJoinedBody&, const HumanPlayerJoinedBody&) = default;
};
struct HumanPlayerDroppedBody : HumanPlayerBody {
  friend bool operator==(const HumanPlayerDroppedBody&, const HumanPlayerDroppedBody&) = default;
};
