#include "tableinput.h"

#include "gameflow.h"
#include "gamestate.h"
#include "networkseat.h"
#include "playerinfo.h"
#include "scorepad.h"
#include "shellprompts.h"
#include "tableview.h"
#include "tutor.h"

void TableClick(const GameInput& input) {
  if (GetShellPrompts().PeekCreditsPicture(input.x, input.y)) return;
  TableView& view = GetTableView();
  if (gTrickNumber > 0) view.EraseMarker();
  // The state byte counts as signed: 255 (a network game over) is not a state of play.
  if (gGameMode == kModeNetwork || int8_t(gGameState) > 15) GetPlayerInfo().ShowPlayerInfo(input.x, input.y);
  // While the computer finishes the hand, a click only stops it, even on a card.
  if (gDemoMode && gAutoFinish) {
    StopAutoFinish();
    view.EraseStatusText();
    RedrawTable();
    GetScorePad().UpdateScorePad();
    return;
  }
  if (StepGame(input)) return;
  if (gGameState == kStateNetWaiting) {
    GetNetworkSeat().SendPlayerReady();
    return;
  }
  if (gGameState == kStateIdle) {
    if (GetShellPrompts().AskPlayGame()) NewSoloGame();
    return;
  }
  ClickScorePadSprite(input);
  ClickAutoFinishSpot(input);
}

void TableKeyDown(const GameInput& input) { StepGame(input); }

void ClickScorePadSprite(const GameInput& input) {
  if (!InRect(input.x, input.y, GetTableView().GetScorePadSpriteRect())) return;
  ScorePad& pad = GetScorePad();
  pad.ShowWindow(!pad.IsWindowShown());
}

void TableRelease(const GameInput& input) {
  if (gGameState == kStatePassing) StepGame(input);
}

void ClickAutoFinishSpot(const GameInput& input) {
  if (gGameMode == kModeSolo && gGameState == kStateTrickPlay &&
      InRect(input.x, input.y, GetTableView().GetLocationAnimationRect()))
    StartAutoFinish();
}
