#pragma once
// Computer players for the undo and tutor tests: each seat plays the cards it is given, in order,
// and otherwise the stand-in's lowest legal slot; seat 1 can be made to answer a slot the rules
// refuse. The moon-flag stack is counted and one seat can claim a moon plan.
#include <deque>

#include "cards.h"
#include "computerplayers.h"
#include "gamestate.h"
#include "playrules.h"

class ScriptedPlayers : public StandInComputerPlayers {
 public:
  int16_t PlaySeat(Seat seat) override {
    ++asked[seat];
    if (seat == 1 && refuseSeat1) {
      for (int16_t slot = 0; slot < kHandSlots; ++slot) {
        if (gHands[1][slot] != kNoCard && !IsLegalPlay(gHands[1], slot)) return slot;
      }
      return 13;
    }
    std::deque<Card>& cards = script[seat];
    while (!cards.empty()) {
      const Card card = cards.front();
      cards.pop_front();
      const int16_t slot = FindCardSlot(gHands[seat], card);
      if (slot < kHandSlots && gHands[seat][slot] == card) return slot;
    }
    return StandInComputerPlayers::PlaySeat(seat);
  }
  void ResetMoonFlags() override {
    ++resets;
    depth = 0;
  }
  void PushMoonFlags() override { ++depth; }
  void PopMoonFlags() override { --depth; }
  uint8_t GetMoonFlag(Seat seat) override { return seat == moonSeat ? 1 : 0; }

  std::deque<Card> script[5];
  int asked[5] = {};
  bool refuseSeat1 = false;
  Seat moonSeat = 0;
  int depth = 0;
  int resets = 0;
};
