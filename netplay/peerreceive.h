#pragma once
// The table's receive pump. Every tick takes what the layer holds for the table into a queue
// of its own, and hands the messages on in order only while the table is idle (no animation
// runs and trick play waits at step 0, 4 or 8), so a chat line waits behind a flying card.
// Dispatch stops at once when a handler ends the table, also when a dialog that handler opens
// runs the pump again underneath it; a message never reaches the handlers of another table.
#include <cstddef>

#include "peerparser.h"

// The main window's (and the boss window's) timer tick.
void NetworkIdle();
void ReceiveNetworkMessages();
// One checked message to its handler.
void DispatchPeerMessage(const reviva::netplay::ParsedPeerMessage& message);

void ClearPeerReceiveQueue();
size_t PeerReceiveQueueSize();
