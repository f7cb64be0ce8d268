#pragma once
// How a game is hosted or joined, and the callbacks it runs on its I/O thread.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "nsptypes.h"

namespace reviva::netsprocket {

class Game;

// Decides a join to a hosted game: true admits; a refusal may give a reason (at most 255 bytes).
using JoinRequestHandler = std::function<bool(Game& game, const NSpJoinRequestMessage& request, std::string* reason)>;
// Sees every arriving message before it is queued; false consumes it.
using AsyncMessageHandler = std::function<bool(Game& game, NSpMessageHeader& message)>;
// Decides a player's request to add (or remove) a player to (or from) a group.
using GroupRequestHandler =
    std::function<bool(Game& game, NSpPlayerID asker, NSpGroupID group, NSpPlayerID player, bool add)>;

struct GameOptions {
  uint32_t gameCode = 0;
  // Messages waiting for NSpMessage_Get; reading pauses when either bound is reached.
  uint32_t queueElements = 1024;
  size_t queueBytes = 16u << 20;
  // A link's outgoing queue: above the high-water mark the host stops reading from the peers
  // that fill it; a host's link above the limit is closed; a joiner's send above it fails.
  size_t outgoingHighWater = 1u << 20;
  size_t outgoingLimit = 8u << 20;
  // The host closes a link that sends nothing, or takes nothing it is sent, for this long;
  // zero never closes one.
  std::chrono::milliseconds idleTimeout{120000};
  // Connecting, and the host's answer to a join, give up after this.
  std::chrono::milliseconds connectTimeout{10000};
  // How long a disposing host waits for its last frames to go out.
  std::chrono::milliseconds closeGrace{1000};

  JoinRequestHandler onJoinRequest;
  AsyncMessageHandler onMessage;
  GroupRequestHandler onGroupRequest;
};

struct HostSettings {
  std::string bindAddress = "0.0.0.0";
  uint16_t port = 0;  // 0 takes a free one (see Game::port)
  uint32_t maxPlayers = 4;
  std::string gameName;
  std::string password;
  // The host is player 1 with this name; a host that is no player (a server) still answers
  // to 1 and -1 but is not listed and receives no messages sent to all.
  bool hostIsPlayer = true;
  std::string playerName;
  uint32_t playerType = kNSpMemberPlayer;
};

struct JoinSettings {
  std::string address;  // IPv4, dotted
  uint16_t port = 0;
  std::string playerName;
  std::string password;
  uint32_t playerType = kNSpMemberPlayer;
  std::vector<uint8_t> joinData;  // at most 64 bytes
};

}  // namespace reviva::netsprocket
