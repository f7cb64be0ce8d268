#pragma once
// Passing (gGameState 25): seat 1 picks three cards on the table and confirms; in a solo game
// the computer seats pass at the same moment and the received cards show until a click.
#include <cstdint>

#include "cards.h"
#include "gameinput.h"

// PlayStep values of a solo pass.
constexpr uint16_t kPassChoosing = 0;
constexpr uint16_t kPassReceivedShown = 1;
constexpr uint16_t kPassStartPlay = 2;

bool PassingStep(const GameInput& input);
// Seat 1's pass input (also the network pass's); true when the input was used.
bool HandlePassClick(const GameInput& input, bool* confirmed);
void ChoosePassCard(int16_t slot);
void UnchoosePassCard(int16_t place);
bool SoloPassClickStep(const GameInput& input);
void ExchangeSoloPasses();
bool TakeSoloReceivedCards(const GameInput& input);
void StartTrickPlay();
// Every tick in gGameState 25: the arrow lights while the pointer is over it.
void UpdatePassArrowHover(const GameInput& input);
void ShowReceivedPassedCardsNet(const PassSet cards);
void TakeReceivedPassedCardsNet();

namespace reviva {

// The seat a pass from `from` reaches by gPassDirection: left the next seat, across the seat
// across, right the previous one; 0 without a pass.
Seat PassReceiver(Seat from, uint8_t direction);
// The seat whose pass reaches `to`; 0 without a pass.
Seat PassSender(Seat to, uint8_t direction);

}  // namespace reviva
