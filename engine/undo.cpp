#include "undo.h"

#include "characters.h"
#include "computerplayers.h"
#include "gameflow.h"
#include "gamestate.h"
#include "playrules.h"
#include "scorepad.h"
#include "sequencer.h"
#include "tableview.h"
#include "trickplay.h"
#include "tutor.h"

namespace {

bool IsSeat(Seat seat) { return seat >= 1 && seat <= 4; }
bool IsSlot(int16_t slot) { return slot >= 0 && slot < kHandSlots; }

// In a trick led by `leader`, did `seat` play before seat 1?
bool PlaysBeforeSeat1(Seat seat, Seat leader) { return IsSeat(seat) && leader != 1 && seat >= leader; }

// Seat 1's card goes back into the slot it was played from, so that none of seat 1's cards moves;
// should that slot be taken, the first free one (never sorting, for the same reason).
void ReturnSeat1Card(Card card, int16_t slot) {
  if (card == kNoCard) return;
  Hand& hand = gHands[1];
  if (!IsSlot(slot) || hand[slot] != kNoCard) {
    slot = 0;
    while (slot < kHandSlots && hand[slot] != kNoCard) ++slot;
    if (slot >= kHandSlots) return;
  }
  hand[slot] = card;
  GetTableView().ShowHandSlot(card, slot);
}

void UnbreakHearts() {
  gRevivaBroken = 0;
  gRevivaBrokenTrick = -1;
  gRevivaBrokenSeat = kNoSeat;
}

// The unfinished current trick goes back to the hands, and with it a heart break it made.
void TakeBackUnfinishedTrick() {
  if (gTrickNumber < 0 || gTrickNumber > 12) return;
  Trick& row = gTricks[gTrickNumber];
  ReturnSeat1Card(row[1], gMain.PlayedSlotSeat1);
  for (Seat seat = 2; seat <= 4; ++seat) InsertCardIntoHand(gHands[seat], row[seat]);
  ClearTrick(row);
  if (gRevivaBroken && gRevivaBrokenTrick == gTrickNumber) UnbreakHearts();
}

void UndoPass() {
  gGameState = kStateDeal;
  gMain.PlayStep = 1;
  UnbreakHearts();
  for (Seat seat = 1; seat <= 4; ++seat) CopyHand(gMain.DealtHands[seat], gHands[seat]);
  CopyHand(gMain.DealtHands[1], gMain.PendingHand);
  gMain.PlayedSlotSeat1 = -1;
  // The moon plans and thoughts were made for the hands after the pass.
  GetComputerPlayers().ResetMoonFlags();
  GetTableView().HideScoreBoard();
}

void UndoTrick(const UndoRecord& r) {
  if (r.trickNumber < 0 || r.trickNumber > 12 || !IsSeat(r.leader)) return;
  // Already awarded, the trick is the current one again.
  gTrickNumber = r.trickNumber;
  ComputerPlayers& players = GetComputerPlayers();
  players.PopMoonFlags();
  players.ResetThoughts();
  gTrickLeader = r.leader;

  ReturnSeat1Card(r.trick[1], r.seat1Slot);
  Trick& row = gTricks[gTrickNumber];
  row[1] = kNoCard;
  for (Seat seat = 2; seat <= 4; ++seat) {
    if (PlaysBeforeSeat1(seat, r.leader)) {
      row[seat] = r.trick[seat];
    } else {
      InsertCardIntoHand(gHands[seat], r.trick[seat]);
      row[seat] = kNoCard;
    }
  }
  for (Seat seat = 1; seat <= 4; ++seat) {
    gTricksTaken[seat] = r.tricksTaken[seat];
    gCannotShoot[seat] = uint8_t(r.cannotShoot[seat]);
  }
  // A break by a seat that keeps its card on the table stands; seat 1's, or a later seat's, goes.
  if (gRevivaBroken && gRevivaBrokenTrick == gTrickNumber && !PlaysBeforeSeat1(gRevivaBrokenSeat, r.leader))
    UnbreakHearts();

  ScorePad& pad = GetScorePad();
  // The moon attempts are counted when the first trick is awarded.
  if (gTrickNumber == 0) {
    for (Seat seat = 1; seat <= 4; ++seat) {
      if (!gMoonAttempting[seat]) continue;
      gMoonAttempting[seat] = 0;
      --gMoonAttempts[seat];
      pad.SetScorePadMoonAttempts(seat, gMoonAttempts[seat]);
    }
  }
  const Seat winner = TrickWinner(r.trick, r.leader);
  if (IsSeat(winner)) {
    gHandPoints[winner] = r.winnerPoints;
    gMoonPointsTaken[winner] = r.winnerMoonPoints;
    // Taken again after the undo, a queen or jack must not count twice.
    gQueenCount[winner] = r.winnerQueenCount;
    gJackCount[winner] = r.winnerJackCount;
    pad.SetScorePadHandPoints(winner, gHandPoints[winner]);
    pad.SetScorePadQueenCount(winner, gQueenCount[winner]);
    pad.SetScorePadJackCount(winner, gJackCount[winner]);
  }

  gSeatToPlay = 1;
  GetTableView().EraseStatusText();
  SetTurnPrompt(true);
}

}  // namespace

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
  const bool isSeat = IsSeat(winner);
  record.winnerPoints = isSeat ? gHandPoints[winner] : 0;
  record.winnerMoonPoints = isSeat ? gMoonPointsTaken[winner] : 0;
  record.winnerQueenCount = isSeat ? gQueenCount[winner] : 0;
  record.winnerJackCount = isSeat ? gJackCount[winner] : 0;
  for (Seat seat = 1; seat <= 4; ++seat) {
    record.cannotShoot[seat] = gCannotShoot[seat];
    record.tricksTaken[seat] = gTricksTaken[seat];
  }
  ++gMain.UndoRecordCount;
}

void UndoLastTrick() {
  if (gGameMode != kModeSolo || gGameState != kStateTrickPlay) return;
  if (gMain.UndoRecordCount <= 0 || gMain.UndoRecordCount > 14) return;
  const int16_t n = --gMain.UndoRecordCount;
  ResetPlayStep();
  // The player takes the play back to make it himself.
  if (gAutoFinish) StopAutoFinish();
  const bool awarded = n > 0 && gMain.UndoRecords[n].trickNumber < gTrickNumber;
  if (n == 0 || awarded) TakeBackUnfinishedTrick();
  if (n == 0) {
    UndoPass();
  } else {
    UndoTrick(gMain.UndoRecords[n]);
  }
  // Nobody goes on reacting to a trick that was taken back.
  ReturnOpponentPoses();
  TableView& view = GetTableView();
  // Every card of seat 1's hand is on the table again, also one chosen but not yet placed.
  view.SetHandSlotsShown(1);
  GetScorePad().UpdateScorePad();
  ClearSuggestedSlot();
  RedrawTable();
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

void ShowLastTrick() {
  // Before the first trick is over there is no last trick to show.
  if (gGameState != kStateTrickPlay || gTrickNumber <= 0 || gTrickNumber > 13) return;
  GetTableView().EraseStatusText();
  GetSequencer().ShowPreviousTrick(gTricks[gTrickNumber - 1]);
}
