#pragma once
// The engine's questions about a network table, answered from the session and the player
// table, and the hand between the machines (plays, passes, the moon choice and their texts)
// handed to the hand flow.
#include "networkseat.h"

class PeerNetworkSeat : public NetworkSeat {
 public:
  bool IsSeatPlayedHere(Seat seat) override;
  bool IsComputerSeat(Seat seat) override;
  bool IsNetworkHost() override;
  uint16_t SeatToNetPlayer(Seat seat) override;

  void SendPlayCard(Seat seat, int16_t slot) override;
  void SendShootMoonChoice(uint8_t choice, Seat shooter) override;
  void ShowNetworkTurnStatus(bool firstTrick) override;
  void ShowNetworkTrickWinner(Seat winner) override;
  void StartNetworkPassing() override;
  void StartNetworkPlay() override;
  void SendDonePassing() override;
  bool NetworkPassingStep(const GameInput& input) override;
  void ShowNetworkStatus(const std::string& text) override;
  void ClearLocalReadyAndSend() override;
  void SendPlayerReady() override;
  void NetworkIdle() override;

  int16_t CountHumanNetPlayers() override;
  bool IsGameOnServer() override;
  int32_t GetLocalRating() override;
  std::vector<int32_t> GetOtherRatings() override;
  void SetLocalRating(int32_t points) override;
  void SendRatingPoints(int32_t points) override;
  void SendPlayerRating(int32_t points) override;
  void SendResults(const int32_t results[5]) override;
};
