#pragma once
// Computer players that hand every question on to others; a watcher (a recorder, a counter, an
// umpire) overrides what it watches and calls on.
#include "computerplayers.h"

namespace reviva {

class ComputerPlayersRelay : public ComputerPlayers {
 public:
  explicit ComputerPlayersRelay(ComputerPlayers& inner) : inner_(inner) {}

  int16_t PlaySeat(Seat seat) override { return inner_.PlaySeat(seat); }
  void PassSeat(Seat seat, Hand hand, PassSet passSet) override { inner_.PassSeat(seat, hand, passSet); }
  void SetAiStyle(const OpponentSettings& settings) override { inner_.SetAiStyle(settings); }
  void ResetMoonFlags() override { inner_.ResetMoonFlags(); }
  void PushMoonFlags() override { inner_.PushMoonFlags(); }
  void PopMoonFlags() override { inner_.PopMoonFlags(); }
  uint8_t GetMoonFlag(Seat seat) override { return inner_.GetMoonFlag(seat); }
  void ResetThoughts() override { inner_.ResetThoughts(); }

 private:
  ComputerPlayers& inner_;
};

}  // namespace reviva
