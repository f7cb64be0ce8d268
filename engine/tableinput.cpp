#include "tableinput.h"

#include "gameflow.h"
#include "gamestate.h"
#include "scorepad.h"
#include "shellprompts.h"
#include "tableview.h"
#include "tutor.h"

void TableClick(const GameInput& input) {
  TableView& view = GetTableView();
  if (gTrickNumber > 0) view.EraseMarker();
  // While the computer finishes the hand, a click only stops it, even on a card.
  if (gDemoMode && gAutoFinish) {
    StopAutoFinish();
    view.EraseStatusText();
    RedrawTable();
    GetScorePad().UpdateScorePad();
    return;
  }
  if (StepGame(input)) return;
  if (gGameState == kStateNetWaiting) return;  // ready to play: a network table
  if (gGameState == kStateIdle) {
    if (GetShellPrompts().AskPlayGame()) NewSoloGame();
    return;
  }
  ClickAutoFinishSpot(input);
}

void TableKeyDown(const GameInput& input) { StepGame(input); }

void TableRelease(const GameInput& input) {
  if (gGameState == kStatePassing) StepGame(input);
}

void ClickAutoFinishSpot(const GameInput& input) {
  if (gGameMode == kModeSolo && gGameState == kStateTrickPlay &&
      InRect(input.x, input.y, GetTableView().GetLocationAnimationRect()))
    StartAutoFinish();
}
