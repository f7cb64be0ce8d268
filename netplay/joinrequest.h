#pragma once
// The host's answer to a player who asks to join its table. The answer is given on the
// networking layer's own thread, so it reads the table only through mirrors that the interface
// thread publishes, and it leaves the notice for the refused player's name to the pump.
#include <cstdint>
#include <optional>
#include <string>

#include "netsprocket.h"

struct JoinFacts {
  uint8_t gameState = 0;
  // Seats taken at the table, counting the players the layer has admitted that have not yet
  // arrived at the table.
  int seatsTaken = 0;
  bool haveGameInfo = true;
  std::string gamePassword;
  std::string requestPassword;
  std::string joinerName;
};

struct JoinDecision {
  bool accept = false;
  std::string reason;  // for a refusal, the text the joiner's lobby shows
  std::string notice;  // for the host's status line; empty when there is none
};

// Passwords equal as texts up to their first zero, ASCII letters in either case.
bool SamePassword(const std::string& a, const std::string& b);
JoinDecision DecideJoin(const JoinFacts& facts);

// NetSprocket's join-request callback: the decision with the layer's facts, the reason written
// back length-prefixed.
bool JoinRequestProc(NSpGameReference game, NSpJoinRequestMessage* request, void* context, unsigned char* reason);
JoinDecision JoinRequestHandler(NSpGameReference game, const NSpJoinRequestMessage& request);

// The interface thread publishes the game state and the table's humans and computers for the
// callback; called after everything that may change them.
void PublishJoinMirrors();
// Before a game is hosted: the layer may take a join before the table is entered, and that
// joiner must find a table waiting for its players, not a game in progress.
void PublishHostingMirrors();
// The notice the last refusal left, once.
std::optional<std::string> TakePendingJoinNotice();
void ResetJoinRequests();
