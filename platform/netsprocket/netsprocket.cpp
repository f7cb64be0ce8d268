/*
 * Plain functions over Game: each checks its arguments, turns length-prefixed texts and raw
 * pointers into the C++ types Game takes, and answers with a result code or a heap object the
 * caller gives back through the matching release call. Process-wide settings sit in one Library
 * behind a mutex. NSpInitialize has to come before NSpGame_Host and NSpGame_Join, which refuse
 * otherwise; both take a copy of the numeric settings through CurrentOptions. The handlers travel
 * differently: a game gets lambdas that fetch the installed pointer from Library each time they
 * run.
 */
#include "netsprocket.h"

#include <charconv>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "game.h"
#include "wireformat.h"

// Made only by NSpCreateIPAddressReference, so address has parsed as IPv4 and port lies in 1 to
// 65535.
struct NSpAddress {
  std::string address;
  uint16_t port = 0;
};

// The defaults listen on every IPv4 interface, on a port the system picks; GamePort then tells
// which one it was.
struct NSpProtocol {
  std::string bindAddress = "0.0.0.0";
  uint16_t port = 0;
};

// Holds protocols by value, so entries need no release of their own. NSpGame_Host reads the first
// one only.
struct NSpProtocolList {
  std::vector<NSpProtocol> protocols;
};

namespace reviva::netsprocket {

namespace {

// What NSpInitialize and the install calls set, shared by every game the calls open.
struct Library {
  // Guards all the fields below: the interface thread sets them while a game's I/O thread may be
  // reading the handlers.
  std::mutex mutex;
  bool initialized = false;
  uint32_t queueElements = 1024;
  uint32_t gameCode = 0;
  std::chrono::milliseconds idleTimeout{0};
  std::chrono::milliseconds connectTimeout{10000};
  NSpJoinRequestHandlerProcPtr joinHandler = nullptr;
  void* joinContext = nullptr;
  NSpMessageHandlerProcPtr messageHandler = nullptr;
  void* messageContext = nullptr;
};

// A local static is built on first use, and the language makes that safe when two threads arrive
// together.
Library& TheLibrary() {
  static Library library;
  return library;
}

// The handlers are looked up when they run, so installing one later reaches open games too.
GameOptions CurrentOptions() {
  Library& library = TheLibrary();
  std::lock_guard lock(library.mutex);
  GameOptions options;
  // The numbers are copied here, so a later NSpSetConnectTimeout reaches only games opened after
  // it.
  options.gameCode = library.gameCode;
  options.queueElements = library.queueElements;
  options.idleTimeout = library.idleTimeout;
  options.connectTimeout = library.connectTimeout;
  options.onJoinRequest = [](Game& game, const NSpJoinRequestMessage& request, std::string* reason) {
    Library& lib = TheLibrary();
    NSpJoinRequestHandlerProcPtr handler;
    void* context;
    {
      // Handler and context are read under one lock so that they belong together. The lock ends
      // before the handler runs: a handler that calls an install function would otherwise block on
      // a mutex its own thread holds.
      std::lock_guard guard(lib.mutex);
      handler = lib.joinHandler;
      context = lib.joinContext;
    }
    if (handler == nullptr) {
      // As if no handler were installed: the password decides.
      NSpGameInfo info = game.Info();
      // Compares the whole 32-byte slots, length byte and padding included, so equal passwords
      // match only if both slots are padded alike.
      const bool same = std::memcmp(info.password, request.password, kNSpNameSlot) == 0;
      if (!same) *reason = "Invalid Password";
      return same;
    }
    // The request is const here but the handler takes a mutable pointer, so it works on a copy and
    // its changes go no further.
    NSpJoinRequestMessage copy = request;
    // Zeroed so that a handler which writes no reason leaves a length byte of 0, not stray stack
    // bytes.
    unsigned char text[kNSpReasonSlot] = {};
    const bool accept = handler(&game, &copy, context, text);
    *reason = FromPascal(text, kNSpReasonSlot);
    return accept;
  };
  options.onMessage = [](Game& game, NSpMessageHeader& message) {
    Library& lib = TheLibrary();
    NSpMessageHandlerProcPtr handler;
    void* context;
    {
      std::lock_guard guard(lib.mutex);
      handler = lib.messageHandler;
      context = lib.messageContext;
    }
    // Without a handler the message passes. A handler gets the message itself, not a copy as with
    // join requests, so what it changes stays changed.
    return handler == nullptr || handler(&game, &message, context);
  };
  return options;
}

// Takes the mutex itself, so it must not be called with the mutex held. Host and join call it,
// then let CurrentOptions lock again.
bool Initialized() {
  Library& library = TheLibrary();
  std::lock_guard lock(library.mutex);
  return library.initialized;
}

}  // namespace

// A null bindAddress keeps the default of all interfaces.
NSpProtocolReference CreateIPProtocol(const char* bindAddress, uint16_t port) {
  auto* protocol = new NSpProtocol;
  if (bindAddress != nullptr) protocol->bindAddress = bindAddress;
  protocol->port = port;
  return protocol;
}

uint16_t GamePort(NSpGameReference game) { return game == nullptr ? 0 : game->port(); }

// The values repeat the initialisers in Library; a default changed there has to be changed here
// too.
void ResetNetSprocketForTests() {
  Library& library = TheLibrary();
  std::lock_guard lock(library.mutex);
  library.initialized = false;
  library.queueElements = 1024;
  library.gameCode = 0;
  library.idleTimeout = std::chrono::milliseconds(0);
  library.connectTimeout = std::chrono::milliseconds(10000);
  library.joinHandler = nullptr;
  library.joinContext = nullptr;
  library.messageHandler = nullptr;
  library.messageContext = nullptr;
}

}  // namespace reviva::netsprocket

using reviva::netsprocket::FromPascal;
using reviva::netsprocket::Game;
using reviva::netsprocket::GameOptions;
using reviva::netsprocket::HostSettings;
using reviva::netsprocket::JoinSettings;
using reviva::netsprocket::PlayerRecord;
using reviva::netsprocket::ToPascal;

NSpVersion NSpGetVersion() { return NSpVersion{2, 0x00, 0x80, 0}; }

// The two size arguments are ignored. A second call fails before it writes anything, so the first
// call's settings stand.
NSpResult NSpInitialize(uint32_t /*standardMessageSize*/, uint32_t /*bufferSize*/, uint32_t qElements, uint32_t gameID,
                        uint32_t timeout) {
  auto& library = reviva::netsprocket::TheLibrary();
  std::lock_guard lock(library.mutex);
  if (library.initialized) return kNSpAlreadyInitializedErr;
  library.initialized = true;
  // 0 keeps the default of 1024.
  if (qElements > 0) library.queueElements = qElements;
  library.gameCode = gameID;
  library.idleTimeout = std::chrono::seconds(timeout);
  return kNSpNoErr;
}

// Both fields change under one lock, so the I/O thread cannot pair a new handler with an old
// context. A null handler brings back the plain password check.
NSpResult NSpInstallJoinRequestHandler(NSpJoinRequestHandlerProcPtr handler, void* context) {
  auto& library = reviva::netsprocket::TheLibrary();
  std::lock_guard lock(library.mutex);
  library.joinHandler = handler;
  library.joinContext = context;
  return kNSpNoErr;
}

NSpResult NSpInstallAsyncMessageHandler(NSpMessageHandlerProcPtr handler, void* context) {
  auto& library = reviva::netsprocket::TheLibrary();
  std::lock_guard lock(library.mutex);
  library.messageHandler = handler;
  library.messageContext = context;
  return kNSpNoErr;
}

// 0 is raised to 1 second. Works before or after NSpInitialize, which leaves this setting alone.
void NSpSetConnectTimeout(uint32_t seconds) {
  auto& library = reviva::netsprocket::TheLibrary();
  std::lock_guard lock(library.mutex);
  library.connectTimeout = std::chrono::seconds(seconds == 0 ? 1 : seconds);
}

NSpAddressReference NSpCreateIPAddressReference(const char* address, const char* port) {
  if (address == nullptr || port == nullptr) return nullptr;
  asio::error_code error;
  // This overload reports a malformed address through error instead of throwing.
  asio::ip::make_address_v4(address, error);
  if (error) return nullptr;
  unsigned value = 0;
  const char* end = port + std::strlen(port);
  const auto parsed = std::from_chars(port, end, value);
  // The whole text must be a number: "80x" parses as 80 but stops at the x, short of end, and is
  // refused. The range is checked before the cast because 65536 would wrap to 0 in uint16_t.
  if (parsed.ec != std::errc() || parsed.ptr != end || value == 0 || value > 65535) return nullptr;
  return new NSpAddress{address, uint16_t(value)};
}

void NSpReleaseAddressReference(NSpAddressReference address) { delete address; }

NSpProtocolReference NSpProtocol_CreateIP(uint16_t port, int32_t /*maxRTT*/, int32_t /*minThroughput*/) {
  return reviva::netsprocket::CreateIPProtocol(nullptr, port);
}

NSpResult NSpProtocolList_New(NSpProtocolReference protocol, NSpProtocolListReference* list) {
  if (list == nullptr) return kNSpInvalidParameterErr;
  *list = new NSpProtocolList;
  // A null protocol is allowed and gives an empty list, which NSpGame_Host refuses until something
  // is appended.
  if (protocol != nullptr) NSpProtocolList_Append(*list, protocol);
  return kNSpNoErr;
}

// Stores a copy and deletes the original, so the caller's pointer is dead after success. When list
// is null, the protocol still belongs to the caller.
NSpResult NSpProtocolList_Append(NSpProtocolListReference list, NSpProtocolReference protocol) {
  if (list == nullptr) return kNSpInvalidProtocolListErr;
  if (protocol == nullptr) return kNSpInvalidProtocolRefErr;
  list->protocols.push_back(*protocol);
  delete protocol;
  return kNSpNoErr;
}

void NSpProtocolList_Dispose(NSpProtocolListReference list) { delete list; }

// Once game itself is known to be non-null it is cleared, so every later failure leaves a null
// reference. The list is only read; the caller still disposes of it.
NSpResult NSpGame_Host(NSpGameReference* game, NSpProtocolListReference list, uint32_t maxPlayers,
                       const unsigned char* gameName, const unsigned char* password, const unsigned char* playerName,
                       uint32_t playerType, uint32_t topology, NSpFlags /*flags*/) {
  if (game == nullptr) return kNSpInvalidParameterErr;
  *game = nullptr;
  if (!reviva::netsprocket::Initialized()) return kNSpInitializationFailedErr;
  if (list == nullptr || list->protocols.empty()) return kNSpInvalidProtocolListErr;
  if (topology != kNSpClientServer) return kNSpTopologyNotSupportedErr;
  HostSettings settings;
  settings.bindAddress = list->protocols.front().bindAddress;
  settings.port = list->protocols.front().port;
  settings.maxPlayers = maxPlayers;
  settings.gameName = FromPascal(gameName, kNSpNameSlot);
  settings.password = FromPascal(password, kNSpNameSlot);
  settings.playerName = FromPascal(playerName, kNSpNameSlot);
  settings.hostIsPlayer = !settings.playerName.empty();
  settings.playerType = playerType;
  std::unique_ptr<Game> hosted;
  const NSpResult result = Game::Host(settings, reviva::netsprocket::CurrentOptions(), &hosted);
  // Ownership passes to the caller, who ends it with NSpGame_Dispose. On failure the unique_ptr
  // destroys whatever it holds.
  if (result == kNSpNoErr) *game = hosted.release();
  return result;
}

NSpResult NSpGame_Join(NSpGameReference* game, NSpAddressReference address, const unsigned char* name,
                       const unsigned char* password, uint32_t type, const void* customData, uint32_t customDataLen,
                       NSpFlags /*flags*/) {
  if (game == nullptr) return kNSpInvalidParameterErr;
  *game = nullptr;
  if (!reviva::netsprocket::Initialized()) return kNSpInitializationFailedErr;
  if (address == nullptr) return kNSpInvalidAddressErr;
  // A null customData is fine with length 0. The limit is 64 bytes, so 65 is refused, not cut
  // short.
  if (customDataLen > kNSpMaxJoinData || (customDataLen > 0 && customData == nullptr)) return kNSpInvalidParameterErr;
  JoinSettings settings;
  settings.address = address->address;
  settings.port = address->port;
  settings.playerName = FromPascal(name, kNSpNameSlot);
  settings.password = FromPascal(password, kNSpNameSlot);
  settings.playerType = type;
  const auto* data = static_cast<const uint8_t*>(customData);
  // With no data this is an empty range from null to null, which leaves joinData empty.
  settings.joinData.assign(data, data + customDataLen);
  std::unique_ptr<Game> joined;
  const NSpResult result = Game::Join(settings, reviva::netsprocket::CurrentOptions(), &joined);
  if (result == kNSpNoErr) *game = joined.release();
  return result;
}

NSpResult NSpGame_Dispose(NSpGameReference game, NSpFlags /*flags*/) {
  if (game == nullptr) return kNSpInvalidGameRefErr;
  const NSpResult result = game->Dispose();
  // The game is deleted only if Dispose succeeded; after an error the reference is still valid and
  // still the caller's.
  if (result == kNSpNoErr) delete game;
  return result;
}

NSpResult NSpGame_GetInfo(NSpGameReference game, NSpGameInfo* info) {
  if (game == nullptr) return kNSpInvalidGameRefErr;
  if (info == nullptr) return kNSpInvalidParameterErr;
  *info = game->Info();
  return kNSpNoErr;
}

// Zeroes messageLen along with the rest, so clear first and fill in afterwards.
void NSpClearMessageHeader(NSpMessageHeader* header) {
  if (header != nullptr) *header = NSpMessageHeader{};
}

NSpResult NSpMessage_Send(NSpGameReference game, NSpMessageHeader* message, NSpFlags flags) {
  if (game == nullptr) return kNSpInvalidGameRefErr;
  return game->Send(message, flags);
}

// Null stands both for a null game and for no message waiting.
NSpMessageHeader* NSpMessage_Get(NSpGameReference game) { return game == nullptr ? nullptr : game->Get(); }

void NSpMessage_Release(NSpGameReference game, NSpMessageHeader* message) {
  if (game != nullptr) game->Release(message);
}

NSpPlayerID NSpPlayer_GetMyID(NSpGameReference game) { return game == nullptr ? 0 : game->myId(); }

namespace {

// The record was fetched earlier and the groups are asked for now, so the two may reflect
// different moments.
NSpPlayerInfo InfoOf(const Game& game, const PlayerRecord& player) {
  NSpPlayerInfo info;
  info.id = player.id;
  info.type = player.type;
  ToPascal(player.name, info.name, kNSpNameSlot);
  info.groups = game.GroupsOf(player.id);
  return info;
}

}  // namespace

// Hands out a separate heap copy that later changes in the game do not touch;
// NSpPlayer_ReleaseInfo frees it.
NSpResult NSpPlayer_GetInfo(NSpGameReference game, NSpPlayerID player, NSpPlayerInfoPtr* info) {
  if (info == nullptr) return kNSpInvalidParameterErr;
  *info = nullptr;
  if (game == nullptr) return kNSpInvalidGameRefErr;
  const auto record = game->Player(player);
  if (!record) return kNSpInvalidPlayerIDErr;
  *info = new NSpPlayerInfo(InfoOf(*game, *record));
  return kNSpNoErr;
}

// The game is not used, so an info can be released even after its game is gone.
void NSpPlayer_ReleaseInfo(NSpGameReference /*game*/, NSpPlayerInfoPtr info) { delete info; }

NSpResult NSpPlayer_GetEnumeration(NSpGameReference game, NSpPlayerEnumerationPtr* players) {
  if (players == nullptr) return kNSpInvalidParameterErr;
  *players = nullptr;
  if (game == nullptr) return kNSpInvalidGameRefErr;
  const auto records = game->Players();
  // No players is an error with a null result, not an empty enumeration.
  if (records.empty()) return kNSpNoPlayersErr;
  auto* enumeration = new NSpPlayerEnumeration;
  for (const PlayerRecord& record : records) enumeration->players.push_back(InfoOf(*game, record));
  *players = enumeration;
  return kNSpNoErr;
}

void NSpPlayer_ReleaseEnumeration(NSpGameReference /*game*/, NSpPlayerEnumerationPtr players) { delete players; }

// Works like the player enumeration: no groups gives kNSpNoGroupsErr and a null pointer, otherwise
// a copy for NSpGroup_ReleaseEnumeration.
NSpResult NSpGroup_GetEnumeration(NSpGameReference game, NSpGroupEnumerationPtr* groups) {
  if (groups == nullptr) return kNSpInvalidParameterErr;
  *groups = nullptr;
  if (game == nullptr) return kNSpInvalidGameRefErr;
  const auto records = game->Groups();
  if (records.empty()) return kNSpNoGroupsErr;
  auto* enumeration = new NSpGroupEnumeration;
  for (const auto& record : records) enumeration->groups.push_back(NSpGroupInfo{record.id, record.members});
  *groups = enumeration;
  return kNSpNoErr;
}

void NSpGroup_ReleaseEnumeration(NSpGameReference /*game*/, NSpGroupEnumerationPtr groups) { delete groups; }

NSpResult NSpGroup_GetInfo(NSpGameReference game, NSpGroupID group, NSpGroupInfoPtr* info) {
  if (info == nullptr) return kNSpInvalidParameterErr;
  *info = nullptr;
  if (game == nullptr) return kNSpInvalidGameRefErr;
  const auto record = game->Group(group);
  // An unknown group leaves the pointer null, as set above.
  if (!record) return kNSpInvalidGroupIDErr;
  *info = new NSpGroupInfo{record->id, record->members};
  return kNSpNoErr;
}

void NSpGroup_ReleaseInfo(NSpGameReference /*game*/, NSpGroupInfoPtr info) { delete info; }

// Only the reference is checked here; whether the group and player are acceptable is for Game to
// answer.
NSpResult NSpGroup_AddPlayer(NSpGameReference game, NSpGroupID group, NSpPlayerID player) {
  if (game == nullptr) return kNSpInvalidGameRefErr;
  return game->AddPlayerToGroup(group, player);
}

NSpResult NSpGroup_RemovePlayer(NSpGameReference game, NSpGroupID group, NSpPlayerID player) {
  if (game == nullptr) return kNSpInvalidGameRefErr;
  return game->RemovePlayerFromGroup(group, player);
}
