#pragma once
// Where the hand between the machines plugs into the table: the host's deal once every player
// is ready, and the messages of a hand, of the chat and of the pictures as the receive pump
// dispatches them, in order and only while the table is idle. The base class deals nothing and
// lets those messages go.
#include "peerparser.h"
#include "seam.h"

class NetworkHandFlow {
 public:
  virtual ~NetworkHandFlow() = default;

  // The host, when all four players are ready in state 5 or 10.
  virtual void DealNetworkHand() {}
  // Deal, PassCards, PassedCards, DonePassing, HandInfo, PlayBegin, PlayCard, ShootMoonChoice,
  // Chat, NetPhoto and the picture-character requests and answers.
  virtual void HandleHandMessage(const reviva::netplay::ParsedPeerMessage& /*message*/) {}
  // The pictures of the player at that index, whose character is not installed here, are
  // asked for from him; position is the seat's picture slot (0 Left, 1 Across, 2 Right).
  virtual void NetworkGameMissingPlayerHFPuppet(int /*index*/, int /*position*/) {}
};

reviva::Seam<NetworkHandFlow>& NetworkHandFlowSeam();
inline NetworkHandFlow& GetNetworkHandFlow() { return NetworkHandFlowSeam().Get(); }
