/*
 * Carries the engine's calls about a network table over to free functions, the player table's
 * globals and the table service. The class keeps no state here, so an answer is as current as the
 * session behind it. Where a free function has the method's own name, the leading :: picks it;
 * without it the method would call itself without end. Outside a network game, two of the seat
 * questions fall back to the base class.
 */
#include "peernetworkseat.h"

#include "gamenetworking.h"
#include "netplayers.h"
#include "netreadiness.h"
#include "peerreceive.h"
#include "peersession.h"
#include "tableservice.h"

bool PeerNetworkSeat::IsSeatPlayedHere(Seat seat) { return ::IsSeatPlayedHere(seat); }

bool PeerNetworkSeat::IsComputerSeat(Seat seat) {
  return IsInNetworkGame() ? ::IsComputerSeat(seat) : NetworkSeat::IsComputerSeat(seat);
}

bool PeerNetworkSeat::IsNetworkHost() { return ::IsNetworkHost(); }

// Same fallback as IsComputerSeat: the session's seat mapping is asked only while a network game
// is on.
uint16_t PeerNetworkSeat::SeatToNetPlayer(Seat seat) {
  return IsInNetworkGame() ? ::SeatToNetPlayer(seat) : NetworkSeat::SeatToNetPlayer(seat);
}

void PeerNetworkSeat::SendPlayCard(Seat seat, int16_t slot) { ::SendPlayCard(seat, slot); }
void PeerNetworkSeat::SendShootMoonChoice(uint8_t choice, Seat shooter) { ::SendShootMoonChoice(choice, shooter); }
void PeerNetworkSeat::ShowNetworkTurnStatus(bool firstTrick) { ::ShowNetworkTurnStatus(firstTrick); }
void PeerNetworkSeat::ShowNetworkTrickWinner(Seat winner) { ::ShowNetworkTrickWinner(winner); }
void PeerNetworkSeat::StartNetworkPassing() { ::StartNetworkPassing(); }
void PeerNetworkSeat::StartNetworkPlay() { ::StartNetworkPlay(); }
void PeerNetworkSeat::SendDonePassing() { ::SendDonePassing(); }
bool PeerNetworkSeat::NetworkPassingStep(const GameInput& input) { return ::NetworkPassingStep(input); }

void PeerNetworkSeat::ShowNetworkStatus(const std::string& text) { ::ShowNetworkStatus(text); }

void PeerNetworkSeat::ClearLocalReadyAndSend() { NetworkHandEnded(); }

void PeerNetworkSeat::SendPlayerReady() { ::SendPlayerReady(); }

int16_t PeerNetworkSeat::CountHumanNetPlayers() { return int16_t(::CountHumanNetPlayers()); }

bool PeerNetworkSeat::IsGameOnServer() { return gNetGameOnServer != 0; }

int32_t PeerNetworkSeat::GetLocalRating() { return int32_t(GetNetPlayerRatingPoints(gMyNetPlayerIndex)); }

std::vector<int32_t> PeerNetworkSeat::GetOtherRatings() {
  std::vector<int32_t> ratings;
  // The second bound keeps the index at 3 or below whatever the count says. The result has no gap
  // for the local player: with the local index 1 of four, it holds players 0, 2 and 3 in that
  // order.
  for (int i = 0; i < gNetPlayerCount && i < kMaxNetPlayers; ++i) {
    if (i != gMyNetPlayerIndex) ratings.push_back(int32_t(GetNetPlayerRatingPoints(i)));
  }
  return ratings;
}

// The table takes the points unsigned, so -5 goes in as 4294967291; GetLocalRating casts back to
// signed.
void PeerNetworkSeat::SetLocalRating(int32_t points) { SetNetPlayerRatingPoints(gMyNetPlayerIndex, uint32_t(points)); }

void PeerNetworkSeat::SendRatingPoints(int32_t points) { ::SendRatingPoints(points); }

void PeerNetworkSeat::SendPlayerRating(int32_t points) { GetTableService().SendPlayerRating(points); }

void PeerNetworkSeat::SendResults(const int32_t results[5]) { GetTableService().SendResults(results); }

void PeerNetworkSeat::NetworkIdle() { ::NetworkIdle(); }
