#pragma once
// The operations the game calls on its networking library, over our own layer. A game
// reference is one reviva::netsprocket::Game; any number of them may be open at once.
// Names, passwords and reasons pass as length-prefixed texts (a length byte, then the bytes).
//
// The join-request handler and the asynchronous message hook run on the game's I/O thread;
// everything else is called from the interface thread.
#include <cstdint>

#include "nsptypes.h"

struct NSpAddress;
struct NSpProtocol;
struct NSpProtocolList;
using NSpAddressReference = NSpAddress*;
using NSpProtocolReference = NSpProtocol*;
using NSpProtocolListReference = NSpProtocolList*;

// True admits the joiner; a refusal writes its reason to reason (256 bytes, length-prefixed).
using NSpJoinRequestHandlerProcPtr = bool (*)(NSpGameReference game, NSpJoinRequestMessage* request, void* context,
                                              unsigned char* reason);
// Sees each arriving message before it is queued; false consumes it.
using NSpMessageHandlerProcPtr = bool (*)(NSpGameReference game, NSpMessageHeader* message, void* context);

NSpVersion NSpGetVersion();
// Once per process. qElements bounds each game's queue; timeout, in seconds, is how long a host
// keeps a link that sends nothing (0: as long as the connection lives).
NSpResult NSpInitialize(uint32_t standardMessageSize, uint32_t bufferSize, uint32_t qElements, uint32_t gameID,
                        uint32_t timeout);
NSpResult NSpInstallJoinRequestHandler(NSpJoinRequestHandlerProcPtr handler, void* context);
NSpResult NSpInstallAsyncMessageHandler(NSpMessageHandlerProcPtr handler, void* context);
void NSpSetConnectTimeout(uint32_t seconds);

// An IPv4 address in dotted form and a decimal port; none when either is not one.
NSpAddressReference NSpCreateIPAddressReference(const char* address, const char* port);
void NSpReleaseAddressReference(NSpAddressReference address);

// A protocol handed to NSpProtocolList_New or NSpProtocolList_Append belongs to the list.
NSpProtocolReference NSpProtocol_CreateIP(uint16_t port, int32_t maxRTT, int32_t minThroughput);
NSpResult NSpProtocolList_New(NSpProtocolReference protocol, NSpProtocolListReference* list);
NSpResult NSpProtocolList_Append(NSpProtocolListReference list, NSpProtocolReference protocol);
void NSpProtocolList_Dispose(NSpProtocolListReference list);

// Hosts on the list's first protocol. An empty player name hosts without a host player.
NSpResult NSpGame_Host(NSpGameReference* game, NSpProtocolListReference list, uint32_t maxPlayers,
                       const unsigned char* gameName, const unsigned char* password, const unsigned char* playerName,
                       uint32_t playerType, uint32_t topology, NSpFlags flags);
// Connects at once (within the connect time-out); approval comes later as a message.
NSpResult NSpGame_Join(NSpGameReference* game, NSpAddressReference address, const unsigned char* name,
                       const unsigned char* password, uint32_t type, const void* customData, uint32_t customDataLen,
                       NSpFlags flags);
NSpResult NSpGame_Dispose(NSpGameReference game, NSpFlags flags);
NSpResult NSpGame_GetInfo(NSpGameReference game, NSpGameInfo* info);

void NSpClearMessageHeader(NSpMessageHeader* header);
NSpResult NSpMessage_Send(NSpGameReference game, NSpMessageHeader* message, NSpFlags flags);
// The next message in order, or none. Each one is released once.
NSpMessageHeader* NSpMessage_Get(NSpGameReference game);
void NSpMessage_Release(NSpGameReference game, NSpMessageHeader* message);

NSpPlayerID NSpPlayer_GetMyID(NSpGameReference game);
NSpResult NSpPlayer_GetInfo(NSpGameReference game, NSpPlayerID player, NSpPlayerInfoPtr* info);
void NSpPlayer_ReleaseInfo(NSpGameReference game, NSpPlayerInfoPtr info);
NSpResult NSpPlayer_GetEnumeration(NSpGameReference game, NSpPlayerEnumerationPtr* players);
void NSpPlayer_ReleaseEnumeration(NSpGameReference game, NSpPlayerEnumerationPtr players);

// Groups in the order the host made them.
NSpResult NSpGroup_GetEnumeration(NSpGameReference game, NSpGroupEnumerationPtr* groups);
void NSpGroup_ReleaseEnumeration(NSpGameReference game, NSpGroupEnumerationPtr groups);
NSpResult NSpGroup_GetInfo(NSpGameReference game, NSpGroupID group, NSpGroupInfoPtr* info);
void NSpGroup_ReleaseInfo(NSpGameReference game, NSpGroupInfoPtr info);
NSpResult NSpGroup_AddPlayer(NSpGameReference game, NSpGroupID group, NSpPlayerID player);
NSpResult NSpGroup_RemovePlayer(NSpGameReference game, NSpGroupID group, NSpPlayerID player);

namespace reviva::netsprocket {

// A protocol that listens on one address only (tests listen on 127.0.0.1).
NSpProtocolReference CreateIPProtocol(const char* bindAddress, uint16_t port);
// The port a hosted game listens on (the one taken when the protocol asked for port 0).
uint16_t GamePort(NSpGameReference game);
// Forgets NSpInitialize and the installed handlers; no game may be open.
void ResetNetSprocketForTests();

}  // namespace reviva::netsprocket
