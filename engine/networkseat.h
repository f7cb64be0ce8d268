#pragma once
// What the game flow asks of a network table. The base class is a solo table: every seat is
// played here, seats 2-4 are computers, and nothing is sent.
#include <cstdint>
#include <string>
#include <vector>

#include "cards.h"
#include "gameinput.h"
#include "seam.h"

class NetworkSeat {
 public:
  virtual ~NetworkSeat() = default;

  virtual bool IsSeatPlayedHere(Seat /*seat*/) { return true; }
  virtual bool IsComputerSeat(Seat seat) { return seat != 1; }
  virtual bool IsNetworkHost() { return false; }
  // The index of the network player at a seat, 0xFFFF when nobody sits there.
  virtual uint16_t SeatToNetPlayer(Seat /*seat*/) { return 0xFFFF; }

  // Play.
  virtual void SendPlayCard(Seat /*seat*/, int16_t /*slot*/) {}
  virtual void SendShootMoonChoice(uint8_t /*choice*/, Seat /*shooter*/) {}
  virtual void ShowNetworkTurnStatus(bool /*firstTrick*/) {}
  virtual void ShowNetworkTrickWinner(Seat /*winner*/) {}
  virtual void StartNetworkPassing() {}
  virtual void StartNetworkPlay() {}
  // The network table's status line.
  virtual void ShowNetworkStatus(const std::string& /*text*/) {}
  // Seat 1 has taken the cards it received.
  virtual void SendDonePassing() {}
  // Passing step of a network game (gGameState 25); true when the input was used.
  virtual bool NetworkPassingStep(const GameInput& /*input*/) { return false; }
  // End of a hand: the local player is not ready until he says so, and the others are told.
  virtual void ClearLocalReadyAndSend() {}
  // A click on the waiting table: the local player is ready.
  virtual void SendPlayerReady() {}

  // End of a game.
  virtual int16_t CountHumanNetPlayers() { return 1; }
  virtual bool IsGameOnServer() { return false; }
  // The local player's rating points (0 none) and those of every other player at the table.
  virtual int32_t GetLocalRating() { return 0; }
  virtual std::vector<int32_t> GetOtherRatings() { return {}; }
  virtual void SetLocalRating(int32_t /*points*/) {}
  virtual void SendRatingPoints(int32_t /*points*/) {}
  virtual void SendPlayerRating(int32_t /*points*/) {}
  // The host of a table from the service reports the result of each seat: the highest total
  // minus the seat's total.
  virtual void SendResults(const int32_t /*results*/[5]) {}

  // The peer messages and the service session pumped, from every tick of the main window's and
  // the boss window's timers.
  virtual void NetworkIdle() {}
};

reviva::Seam<NetworkSeat>& NetworkSeatSeam();
inline NetworkSeat& GetNetworkSeat() { return NetworkSeatSeam().Get(); }
