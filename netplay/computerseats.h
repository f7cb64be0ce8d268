#pragma once
// Computer players at a network table: the host adds them from its Add Player menu, with the
// ids -2 to -4 and the skill and style of the seat they take; every machine gives them a seat
// and counts them ready from their arrival.
#include <string>

#include "nsptypes.h"
#include "peermessages.h"

// -2 when no player has it, else -4 when -3 is taken, else -3; 0 when all three are taken.
NSpPlayerID NextComputerId();
// The host's Add Player submenu: the item at that position adds the plug-in at the same place
// of the list of installed characters.
void AddPlayerMenuClick(int itemPosition);
void AddComputerPlayer(const std::string& plugInFile);
void HandleComputerPlayerJoinedMessage(const PlayerAddComputerBody& body);
void AddComputerFromMessage(const PlayerAddComputerBody& body);
