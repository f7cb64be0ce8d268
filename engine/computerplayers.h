#pragma once
// How the engine asks the computer players for a decision. The computer players install their
// implementation through ComputerPlayersSeam; until then a stand-in plays the lowest legal slot.
#include <cstdint>

#include "cards.h"
#include "gamestate.h"
#include "seam.h"

class ComputerPlayers {
 public:
  virtual ~ComputerPlayers() = default;

  // ComputerPlaySeat1 .. ComputerPlaySeat4: a slot of gHands[seat] to play, -1 none.
  virtual int16_t PlaySeat(Seat seat) = 0;
  // ComputerPassSeat2 .. ComputerPassSeat4: takes three cards out of hand into entries 0-2 of
  // passSet (entry 3 stays 255), leaving their slots 255. Seat 1 passes as an Expert seat would
  // (only the headless driver asks for it).
  virtual void PassSeat(Seat seat, Hand hand, PassSet passSet) = 0;
  // The risk values from the skills and styles.
  virtual void SetAiStyle(const OpponentSettings& settings) = 0;
  // Start of each hand: moon plans, their undo levels and the thoughts cleared.
  virtual void ResetMoonFlags() = 0;
  virtual void PushMoonFlags() = 0;
  virtual void PopMoonFlags() = 0;
  virtual uint8_t GetMoonFlag(Seat seat) = 0;
  virtual void ResetThoughts() = 0;
};

// Plays the lowest slot IsLegalPlay allows for the seat to play; passes the three highest
// cards; never plans a moon.
class StandInComputerPlayers : public ComputerPlayers {
 public:
  int16_t PlaySeat(Seat seat) override;
  void PassSeat(Seat seat, Hand hand, PassSet passSet) override;
  void SetAiStyle(const OpponentSettings&) override {}
  void ResetMoonFlags() override {}
  void PushMoonFlags() override {}
  void PopMoonFlags() override {}
  uint8_t GetMoonFlag(Seat) override { return 0; }
  void ResetThoughts() override {}
};

reviva::Seam<ComputerPlayers, StandInComputerPlayers>& ComputerPlayersSeam();
inline ComputerPlayers& GetComputerPlayers() { return ComputerPlayersSeam().Get(); }
