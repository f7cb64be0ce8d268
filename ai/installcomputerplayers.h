#pragma once
// Hands the engine the real computer players in place of its stand-in.
#include "computerplayers.h"

class AiComputerPlayers : public ComputerPlayers {
 public:
  int16_t PlaySeat(Seat seat) override;
  void PassSeat(Seat seat, Hand hand, PassSet passSet) override;
  void SetAiStyle(const OpponentSettings& settings) override;
  void ResetMoonFlags() override;
  void PushMoonFlags() override;
  void PopMoonFlags() override;
  uint8_t GetMoonFlag(Seat seat) override;
  void ResetThoughts() override;
};

// Installs the computer players for the game and the headless driver; safe to call again.
void InstallComputerPlayers();
