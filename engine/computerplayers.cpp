/*
 * Makes rule-abiding but planless choices: a play scans the slots upward, a pass scans them
 * downward.
 */
#include "computerplayers.h"

#include "playrules.h"

int16_t StandInComputerPlayers::PlaySeat(Seat seat) {
  if (seat < 1 || seat > 4) return -1;
  const uint8_t* hand = gHands[seat];
  // IsLegalPlay judges gSeatToPlay; the engine asks only for the seat to play.
  for (int16_t slot = 0; slot < kHandSlots; ++slot) {
    if (IsLegalPlay(hand, slot)) return slot;
  }
  return -1;
}

void StandInComputerPlayers::PassSeat(Seat, Hand hand, PassSet passSet) {
  ClearPassSet(passSet);
  if (hand == nullptr) return;
  int16_t entry = 0;
  // Empty slots are skipped, so a hand with two cards fills entries 0 and 1 and leaves entry 2 as
  // ClearPassSet made it.
  for (int16_t slot = kHandSlots - 1; slot >= 0 && entry < 3; --slot) {
    if (hand[slot] == kNoCard) continue;
    passSet[entry++] = hand[slot];
    hand[slot] = kNoCard;
  }
}

reviva::Seam<ComputerPlayers, StandInComputerPlayers>& ComputerPlayersSeam() {
  static reviva::Seam<ComputerPlayers, StandInComputerPlayers> seam;
  return seam;
}
