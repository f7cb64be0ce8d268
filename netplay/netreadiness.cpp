/*
 * Marks who at a network table is ready and starts the deal once all four are. The local player's
 * own readiness and a message from another machine both end in HandlePlayerReadyMessage, which
 * updates the record, words the status line and, on the host alone, deals. Ratings take a shorter
 * path: sent to everybody, and stored under the sender's id when they arrive.
 */
#include "netreadiness.h"

#include "gamestate.h"
#include "netplayers.h"
#include "netsprocket.h"
#include "networkhandflow.h"
#include "peerbuilders.h"
#include "peersession.h"
#include "tableservice.h"

void SendPlayerReady() {
  if (!IsInNetworkGame()) return;
  NSHSendPlayerReadyMessage(gNetGame, kNSpAllPlayers);
  // The message is sent without the self-send flag, so this machine marks its own record here.
  HandlePlayerReadyMessage(NSpPlayer_GetMyID(gNetGame));
}

void SendPlayerReady2() { SendPlayerReady(); }

bool AllNetPlayersReady() {
  if (gNetPlayerCount != kMaxNetPlayers) return false;
  for (int i = 0; i < kMaxNetPlayers; ++i) {
    if (!GetNetPlayerReady(i)) return false;
  }
  return true;
}

void HandlePlayerReadyMessage(NSpPlayerID id) {
  const int16_t index = FindNetPlayer(id);
  if (index < 0) return;
  // Read before the record is marked; afterwards a repeated message would look like a first one.
  const bool wasReady = GetNetPlayerReady(index) != 0;
  const bool human = GetNetPlayerSkill(index) == 0;
  SetNetPlayerReady(index, 1);
  const bool allReady = AllNetPlayersReady();
  const bool full = gNetPlayerCount == kMaxNetPlayers;
  // States 0, 5, 10 and 255, read as a signed byte below the deal.
  if (static_cast<int8_t>(gGameState) < static_cast<int8_t>(kStateDeal) && !(human && wasReady)) {
    std::string text;
    if (allReady) {
      text = "Dealing cards.";
      // Index 0 is the host, whose seat number differs from machine to machine.
      if (gGameState == kStateNetWaiting) gFirstLeader = NetPlayerToSeat(0);
    } else if (index != gMyNetPlayerIndex) {
      const char* format = !GetNetPlayerReady(gMyNetPlayerIndex) ? "%#s is ready. Click anywhere when ready."
                           : !full                               ? "%#s is ready. Waiting for other players to join."
                                   : "%#s is ready. Waiting for other players to be ready.";
      text = WithName(format, GetNetPlayerName(index));
    } else {
      text = full ? "Waiting for other players to be ready." : "Waiting for other players to join.";
    }
    ShowNetStatusText(text);
  }
  // Readiness deals only at a waiting table or between hands, never into a hand under way.
  if (IsNetworkHost() && allReady && (gGameState == kStateNetWaiting || gGameState == kStateNetBetweenHands)) {
    if (gGameState == kStateNetWaiting && gNetGameOnServer) GetTableService().ReportGameStart();
    GetNetworkHandFlow().DealNetworkHand();
  }
}

void SendRatingPoints(int32_t rating) {
  if (IsInNetworkGame()) NSHSendRatingPointsMessage(gNetGame, kNSpAllPlayers, rating);
}

void HandleRatingPointsMessage(NSpPlayerID sender, int32_t rating) {
  const int16_t index = FindNetPlayer(sender);
  if (index >= 0) SetNetPlayerRatingPoints(index, uint32_t(rating));
}
