#pragma once
// The types, constants and message layouts of our networking layer, as the game's code sees
// them. Messages in memory carry their 28-byte header in this machine's byte order; the wire
// format (little-endian header and layer messages) is the layer's own business.
#include <cstdint>
#include <vector>

namespace reviva::netsprocket {
class Game;
}  // namespace reviva::netsprocket

using NSpGameReference = reviva::netsprocket::Game*;
using NSpPlayerID = int32_t;
using NSpGroupID = int32_t;
using NSpFlags = uint32_t;
using NSpResult = int32_t;

// Addressees.
constexpr NSpPlayerID kNSpAllPlayers = 0;
constexpr NSpPlayerID kNSpHostID = 1;          // the host player (a table's host is always 1)
constexpr NSpPlayerID kNSpHostOnly = -1;       // the host itself, also when it is no player
constexpr NSpGroupID kNSpHighestGroupID = -2;  // group ids are -2 and below

// Send flags.
constexpr NSpFlags kNSpSendFlag_SelfSend = 0x00000002;
constexpr NSpFlags kNSpSendFlag_Normal = 0x00200000;
constexpr NSpFlags kNSpSendFlag_Registered = 0x00400000;

// Dispose flags.
constexpr NSpFlags kNSpGameFlag_ForceTerminateGame = 0x00000002;

// Topologies.
constexpr uint32_t kNSpClientServer = 1;

// Player types.
constexpr uint32_t kNSpMemberPlayer = 0;
constexpr uint32_t kNSpGuestPlayer = 1;

// System message types; a game's own types are positive.
constexpr int32_t kNSpSystemMessagePrefix = int32_t(0x80000000u);
constexpr int32_t kNSpJoinRequest = int32_t(0x80000001u);
constexpr int32_t kNSpJoinApproved = int32_t(0x80000002u);
constexpr int32_t kNSpJoinDenied = int32_t(0x80000003u);
constexpr int32_t kNSpPlayerJoined = int32_t(0x80000004u);
constexpr int32_t kNSpPlayerLeft = int32_t(0x80000005u);
constexpr int32_t kNSpGameTerminated = int32_t(0x80000007u);
constexpr int32_t kNSpAddToGroup = int32_t(0x80000008u);
constexpr int32_t kNSpRemoveFromGroup = int32_t(0x80000009u);
constexpr int32_t kNSpPlayerAddedToGroup = int32_t(0x8000000Au);
constexpr int32_t kNSpPlayerRemovedFromGroup = int32_t(0x8000000Bu);
constexpr int32_t kNSpError = int32_t(0xFFFFFFFFu);

// Results. The numbers are the ones the game's error texts know.
constexpr NSpResult kNSpNoErr = 0;
constexpr NSpResult kNSpJoinFailedErr = -30399;
constexpr NSpResult kNSpSendFailedErr = -30396;
constexpr NSpResult kNSpConnectFailedErr = -30395;
constexpr NSpResult kNSpTerminateFailedErr = -30394;
constexpr NSpResult kNSpTimeoutErr = -30393;
constexpr NSpResult kNSpInvalidProtocolListErr = -30392;
constexpr NSpResult kNSpInvalidProtocolRefErr = -30391;
constexpr NSpResult kNSpAddPlayerFailedErr = -30389;
constexpr NSpResult kNSpCreateGroupFailedErr = -30388;
constexpr NSpResult kNSpNoGroupsErr = -30386;
constexpr NSpResult kNSpNoPlayersErr = -30385;
constexpr NSpResult kNSpInvalidGroupIDErr = -30384;
constexpr NSpResult kNSpInvalidPlayerIDErr = -30383;
constexpr NSpResult kNSpNameRequiredErr = -30382;
constexpr NSpResult kNSpAddressInUseErr = -30380;
constexpr NSpResult kNSpRemovePlayerFailedErr = -30379;
constexpr NSpResult kNSpFreeQExhaustedErr = -30378;
constexpr NSpResult kNSpInvalidAddressErr = -30377;
constexpr NSpResult kNSpMemAllocationErr = -30373;
constexpr NSpResult kNSpInvalidParameterErr = -30369;
constexpr NSpResult kNSpInvalidGameRefErr = -30367;
constexpr NSpResult kNSpHostFailedErr = -30365;
constexpr NSpResult kNSpTopologyNotSupportedErr = -30362;
constexpr NSpResult kNSpAlreadyInitializedErr = -30361;
constexpr NSpResult kNSpInitializationFailedErr = -30360;

// Sizes.
constexpr uint32_t kNSpHeaderSize = 28;
constexpr uint32_t kNSpMaxMessageSize = 262144;
constexpr uint32_t kNSpNameSlot = 32;     // a length byte and at most 31 bytes
constexpr uint32_t kNSpReasonSlot = 256;  // a length byte and at most 255 bytes
constexpr uint32_t kNSpMaxJoinData = 64;

// Every message starts with this header; messageLen counts the header too.
struct NSpMessageHeader {
  uint32_t version = 0;
  int32_t what = 0;
  NSpPlayerID from = 0;
  NSpPlayerID to = 0;
  uint32_t id = 0;
  uint32_t when = 0;
  uint32_t messageLen = 0;
};
static_assert(sizeof(NSpMessageHeader) == kNSpHeaderSize);

// The system messages as NSpMessage_Get hands them out. Names and reasons are length-prefixed.
struct NSpJoinRequestMessage {
  NSpMessageHeader header;
  uint32_t gameCode;
  uint32_t theType;
  uint8_t name[kNSpNameSlot];
  uint8_t password[kNSpNameSlot];
  uint32_t customDataLen;
  uint8_t customData[kNSpMaxJoinData];
};

struct NSpJoinDeniedMessage {
  NSpMessageHeader header;
  uint8_t reason[kNSpReasonSlot];
};

// PlayerJoined and PlayerLeft.
struct NSpPlayerEventMessage {
  NSpMessageHeader header;
  uint32_t playerCount;  // after the change
  NSpPlayerID id;
  uint8_t name[kNSpNameSlot];
  uint32_t type;  // kNSpMemberPlayer or kNSpGuestPlayer
};

// PlayerAddedToGroup and PlayerRemovedFromGroup.
struct NSpGroupEventMessage {
  NSpMessageHeader header;
  NSpGroupID group;
  NSpPlayerID player;
};

struct NSpErrorMessage {
  NSpMessageHeader header;
  int32_t error;
};

static_assert(sizeof(NSpJoinRequestMessage) == 168);
static_assert(sizeof(NSpPlayerEventMessage) == 72);
static_assert(sizeof(NSpGroupEventMessage) == 36);

// What the enumerations and look-ups answer. Names are the length-prefixed bytes as received.
struct NSpPlayerInfo {
  NSpPlayerID id = 0;
  uint32_t type = 0;
  uint8_t name[kNSpNameSlot] = {};
  std::vector<NSpGroupID> groups;
};

struct NSpPlayerEnumeration {
  std::vector<NSpPlayerInfo> players;
};

struct NSpGroupInfo {
  NSpGroupID id = 0;
  std::vector<NSpPlayerID> players;
};

struct NSpGroupEnumeration {
  std::vector<NSpGroupInfo> groups;
};

struct NSpGameInfo {
  uint32_t maxPlayers = 0;
  uint32_t currentPlayers = 0;
  uint32_t currentGroups = 0;
  uint32_t topology = kNSpClientServer;
  uint8_t name[kNSpNameSlot] = {};
  uint8_t password[kNSpNameSlot] = {};
};

using NSpPlayerInfoPtr = NSpPlayerInfo*;
using NSpPlayerEnumerationPtr = NSpPlayerEnumeration*;
using NSpGroupInfoPtr = NSpGroupInfo*;
using NSpGroupEnumerationPtr = NSpGroupEnumeration*;

// The version the layer reports.
struct NSpVersion {
  uint8_t majorRev;
  uint8_t minorAndBugRev;
  uint8_t stage;
  uint8_t nonRelRev;
};
