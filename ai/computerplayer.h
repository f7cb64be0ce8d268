#pragma once
// The entries through which the game asks a computer seat for its pass or its card, the
// decision context they set up, the risk values and the moon plans' undo levels.
#include <cstdint>

#include "cards.h"
#include "gamestate.h"

// A slot of the seat's hand to play, -1 when the hand holds no card. Seat 1 (tutor,
// auto-finish) decides as an Expert and only ever answers a slot IsLegalPlay allows.
int16_t ComputerPlaySeat1();
int16_t ComputerPlaySeat2();
int16_t ComputerPlaySeat3();
int16_t ComputerPlaySeat4();
int16_t ComputerPlaySeat(Seat seat);

// Takes three cards out of hand into entries 0-2 of passSet (entry 3 stays 255).
void ComputerPassSeat2(Hand hand, PassSet passSet);
void ComputerPassSeat3(Hand hand, PassSet passSet);
void ComputerPassSeat4(Hand hand, PassSet passSet);
// Seat 1 passes as an Expert would (the headless driver and the benchmark ask for it).
void ComputerPassSeat(Seat seat, Hand hand, PassSet passSet);

void SetAiStyle(const OpponentSettings& settings);
// Start of a hand: moon plans, their undo levels, the stop-shooter latch and the thoughts.
void ResetMoonFlags();
void PushMoonFlags();
void PopMoonFlags();
uint8_t GetMoonFlag(int seat);

// The skill a seat decides with: 4 for seat 1, else its byte in gOpponents ("Average" when
// the byte is out of range).
int32_t SeatSkill(int seat);
void BeginAI(int seat);
void EndAI();
int16_t NoviceBlunderPlay(const Hand hand, int seat);
