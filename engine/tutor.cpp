#include "tutor.h"

#include "computerplayers.h"
#include "gamestate.h"
#include "pacing.h"
#include "playrules.h"
#include "tableview.h"
#include "ticks.h"
#include "trickplay.h"

namespace reviva {

int16_t Seat1ComputerSlot() {
  const int16_t slot = GetComputerPlayers().PlaySeat(1);
  if (IsLegalPlay(gHands[1], slot)) return slot;
  // An answer the rules refuse is never suggested nor played: the first card they allow instead.
  for (int16_t candidate = 0; candidate < kHandSlots; ++candidate) {
    if (IsLegalPlay(gHands[1], candidate)) return candidate;
  }
  return -1;
}

}  // namespace reviva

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
  const int16_t slot = reviva::Seat1ComputerSlot();
  if (slot == int16_t(gSuggestedSlot)) return;
  ClearSuggestedSlot();
  if (slot >= 0) {
    gSuggestedSlot = uint16_t(slot);
    GetTableView().OutlineHandSlot(slot);
  }
}

void SwitchTutor() {
  GetTableView().EraseStatusText();
  gTutor = gTutor ? 0 : 1;
  SetTurnPrompt(false);
  if (gTutor)
    StopAutoFinish();
  else
    ClearSuggestedSlot();
}

void StartAutoFinish() {
  if (gGameMode != kModeSolo || gDemoMode || gGameState != kStateTrickPlay || gTrickNumber >= 12) return;
  TableView& view = GetTableView();
  view.EraseMarker();
  view.ShowTableMessage("Click to Stop...");
  gMain.SavedGameDelay = gGameDelay;
  gGameDelay = 0;
  gDemoMode = 1;
  gAutoFinish = 1;
}

void StopAutoFinish() {
  // Only what an auto-finish set aside is put back: otherwise the level saved is nobody's.
  if (!gDemoMode && !gAutoFinish) return;
  gGameDelay = gMain.SavedGameDelay;
  gDemoMode = 0;
  gAutoFinish = 0;
}
