#include "undo.h"

#include "computerplayers.h"
#include "gamestate.h"
#include "playrules.h"

void OpenUndoLevel() {
  if (gMain.UndoRecordCount < 14) ++gMain.UndoRecordCount;
}

void ResetUndo() { gMain.UndoRecordCount = 0; }

int16_t UndoDepth() { return gMain.UndoRecordCount; }

void PushUndoRecord(const Trick trick, int16_t trickNumber, int16_t seat1Slot, Seat leader) {
  // Level 0 has no record; 13 tricks fill levels 1 to 13.
  if (gMain.UndoRecordCount < 1 || gMain.UndoRecordCount >= 14) return;
  GetComputerPlayers().PushMoonFlags();
  UndoRecord& record = gMain.UndoRecords[gMain.UndoRecordCount];
  CopyTrick(trick, record.trick);
  record.leader = leader;
  record.trickNumber = trickNumber;
  record.seat1Slot = seat1Slot;
  const Seat winner = TrickWinner(trick, leader);
  const bool isSeat = winner >= 1 && winner <= 4;
  record.winnerPoints = isSeat ? gHandPoints[winner] : 0;
  record.winnerMoonPoints = isSeat ? gMoonPointsTaken[winner] : 0;
  for (Seat seat = 1; seat <= 4; ++seat) {
    record.cannotShoot[seat] = gCannotShoot[seat];
    record.tricksTaken[seat] = gTricksTaken[seat];
  }
  ++gMain.UndoRecordCount;
}

void InsertCardIntoHand(Hand hand, Card card) {
  if (card == kNoCard || !IsValidHand(hand)) return;
  for (int slot = 0; slot < kHandSlots; ++slot) {
    if (hand[slot] == kNoCard) {
      hand[slot] = card;
      break;
    }
  }
  SortHand(hand);
}
