#pragma once
// Who sits at a network table. The host owns the membership: the layer tells every machine of
// a human's arrival and departure, a joiner introduces himself to the host with his profile,
// the host removes players and rearranges the seats, and after each change sends the whole
// table as PlayerList, which the others copy.
#include <string>

#include "cards.h"
#include "nsptypes.h"
#include "peermessages.h"

// The local player's profile to the host; newJoiner when he has just arrived.
void SendMyProfile(bool newJoiner);
// The host: the table to everybody. reason 0 a player joined, 2 the seats changed, 3 a refresh.
void SendPlayerList(uint8_t reason);
// The host: its location and its rules to a player who has just joined.
void SendNewJoinerGameInfo(NSpPlayerID id);

// A human appended to the table with the layer's name and nothing else known of him yet.
void AddNetworkHuman(NSpPlayerID id, const std::string& name);

void HandleHumanPlayerJoinedMessage(NSpPlayerID id, const std::string& name);
void HandleHumanPlayerDroppedMessage(NSpPlayerID id, const std::string& name);
void HandlePlayerProfileMessage(const PlayerProfileBody& profile);
void HandlePlayerListMessage(const PlayerListBody& list);
void HandlePlayerRemoveMessage(NSpPlayerID id);

// The host's Remove Player submenu: the item at that position names the player at seat
// position + 2.
void RemovePlayerMenuClick(int itemPosition);
void RemovePlayer(Seat seat);
// The host rearranged the seats in the Opponents dialog.
void PlayerConfigurationChanged(int humansBefore, int computersBefore, bool restart);
