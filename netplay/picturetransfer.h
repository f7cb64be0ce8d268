#pragma once
// The pictures that travel between the players of a table: a player's own picture in one
// NetPhoto message, and a picture character that another machine lacks, fetched from its owner
// one chunk per request into that machine's cache. The requester asks, the owner answers each
// request with exactly one chunk, and the requester asks for the next until the portrait's last
// chunk has come.
#include "nsptypes.h"
#include "peermessages.h"

// The pictures of the player at index are asked for once (position: the requester's slot for
// the seat that shows him, 0 Left, 1 Across, 2 Right).
void NetworkGameMissingPlayerHFPuppet(int index, int position);

void HandleNetPhotoMessage(NSpPlayerID sender, const NetPhotoBody& body);
// The owner's side: one chunk back to the requester.
void HandleWantsHFPuppetMessage(NSpPlayerID sender, const WantHFPuppetBody& body);
void NSHSendHFPuppetMessage(NSpGameReference game, NSpPlayerID to, uint32_t chunkIndex, uint32_t imageIndex,
                            uint32_t stamp, uint32_t position);
// The requester's side: the chunk stored, then the next asked for or the character shown.
void HandleHFPuppetMessage(NSpPlayerID sender, const HFPuppetBody& body);
