/*
 * Connects the engine's computer player interface to the free functions that decide.
 */
#include "installcomputerplayers.h"

#include "computerplayer.h"
#include "thoughts.h"

int16_t AiComputerPlayers::PlaySeat(Seat seat) { return ComputerPlaySeat(seat); }
void AiComputerPlayers::PassSeat(Seat seat, Hand hand, PassSet passSet) { ComputerPassSeat(seat, hand, passSet); }
// The leading :: is needed: without it the member would find its own name and call itself without
// end.
void AiComputerPlayers::SetAiStyle(const OpponentSettings& settings) { ::SetAiStyle(settings); }
void AiComputerPlayers::ResetMoonFlags() { ::ResetMoonFlags(); }
void AiComputerPlayers::PushMoonFlags() { ::PushMoonFlags(); }
void AiComputerPlayers::PopMoonFlags() { ::PopMoonFlags(); }
uint8_t AiComputerPlayers::GetMoonFlag(Seat seat) { return ::GetMoonFlag(seat); }
void AiComputerPlayers::ResetThoughts() { ::ResetThoughts(); }

void InstallComputerPlayers() {
  // Static, so the installed pointer stays valid after this returns, and a repeated call installs
  // the same object.
  static AiComputerPlayers players;
  ComputerPlayersSeam().Install(&players);
}
