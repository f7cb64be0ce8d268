#include "tutor.h"

#include "computerplayers.h"
#include "gamestate.h"
#include "pacing.h"
#include "tableview.h"
#include "ticks.h"

void ClearSuggestedSlot() {
  if (gGameState == kStateIdle || gSuggestedSlot == kNoSlot) return;
  GetTableView().RemoveHandSlotOutline(int16_t(gSuggestedSlot));
  gSuggestedSlot = kNoSlot;
}

void ShowTutorHint() {
  GetTableView().ShowTableMessage(gMain.LastTrickWinnerText + gMain.TurnPromptText);
  if (!gTutor) return;
  // The suggestion is asked again every half second.
  if (gSuggestedSlot != kNoSlot && !GetPacing().TimerElapsed(kTimerSlotTutor, kTutorRefreshTicks)) return;
  const int16_t slot = GetComputerPlayers().PlaySeat(1);
  if (slot == int16_t(gSuggestedSlot)) return;
  ClearSuggestedSlot();
  if (slot >= 0 && slot < kHandSlots && gHands[1][slot] != kNoCard) {
    gSuggestedSlot = uint16_t(slot);
    GetTableView().OutlineHandSlot(slot);
  }
}

void StartAutoFinish() {
  if (gDemoMode || gGameState != kStateTrickPlay || gTrickNumber >= 12) return;
  TableView& view = GetTableView();
  view.EraseMarker();
  view.ShowTableMessage("Click to Stop...");
  gMain.SavedGameDelay = gGameDelay;
  gGameDelay = 0;
  gDemoMode = 1;
  gAutoFinish = 1;
}

void StopAutoFinish() {
  // Only an auto-finish in progress has a level put aside to give back.
  if (!gAutoFinish && !gDemoMode) return;
  gGameDelay = gMain.SavedGameDelay;
  gDemoMode = 0;
  gAutoFinish = 0;
}
