/*
 * Drives the game from the timer: each tick runs the idle animation, then StepGame, which picks
 * the work from gGameState and, during trick play, from gMain.PlayStep. A solo hand goes from deal
 * through passing to trick play, then to EndHandStep, which either deals again or leads to
 * GameOverStep and StartNextGame. Steps return at once and are called again on later ticks, so
 * progress lives in the globals and not on the stack. Network games share these steps but stop in
 * waiting states where a solo game would go straight on.
 */
#include "gameflow.h"

#include "characters.h"
#include "computerplayers.h"
#include "gamestate.h"
#include "networkseat.h"
#include "pacing.h"
#include "passingstep.h"
#include "random.h"
#include "reactions.h"
#include "resetfortests.h"
#include "scorepad.h"
#include "scoring.h"
#include "sequencer.h"
#include "shellprompts.h"
#include "soundeffects.h"
#include "tableview.h"
#include "tickcount.h"
#include "ticks.h"
#include "trickplay.h"
#include "tutor.h"
#include "undo.h"

// constinit has the initial values in place before any dynamic initialisation runs, so start-up
// code in other files can already use the references bound to its fields.
constinit GameFlowGlobals gGameFlowGlobals;

namespace {

const reviva::RegisterResetForTests kReset(ResetGameFlow);

bool IsSolo() { return gGameMode == kModeSolo; }

void AddTotalsLine() { GetScorePad().AddScoreLine(gTotalScores); }

void StartScorePadGame() {
  ScorePad& pad = GetScorePad();
  // A cleared pad is empty and gets no separator; a kept history gets one before the new game's
  // opening totals. The totals must be reset before this call, since they are written as the first
  // line.
  if (gClearScorePad) pad.ClearHistory();
  if (!pad.IsHistoryEmpty()) pad.AddGameSeparator();
  AddTotalsLine();
}

}  // namespace

void ResetGameFlow() { gGameFlowGlobals = GameFlowGlobals(); }

void GameTick(const GameInput& input) {
  IdleAnimationStep(input);
  GameTimerStep(input);
}

void IdleAnimationStep(const GameInput& input) {
  if (gGameState == kStatePassing) UpdatePassArrowHover(input);
  AmbientLocationAnimation();
  if (!GetSequencer().IsAnimating()) GetReactions().UpdatePuppetGaze(input.x, input.y);
}

void GameTimerStep(const GameInput& input) {
  StepGame(input);
  const uint32_t now = TickCount();
  // The deadline moves only when the keep-alive sound is really started, so after a silent stretch
  // it is due as soon as another sound plays.
  if (now > gNextKeepAliveTick && GetSoundEffects().AnySoundPlaying()) {
    GetSoundEffects().PlaySoundEffect(kSoundKeepAlive);
    gNextKeepAliveTick = now + kKeepAliveTicks;
  }
  if (!GetSequencer().IsAnimating()) GetReactions().IdleOpponentRemark();
}

void AmbientLocationAnimation() {
  const uint32_t now = TickCount();
  // Each time builds on the one before it, which keeps the four in ascending order as the window
  // checks below need.
  if (gAmbientTimes[0] == 0) {
    const int32_t seconds = RandomRange(kAmbientStartSeconds.low, kAmbientStartSeconds.high) + kAmbientStartMinSeconds;
    gAmbientTimes[0] = now + uint32_t(seconds * kTicksPerSecond);
    for (int i = 1; i < 4; ++i) {
      gAmbientTimes[i] = gAmbientTimes[i - 1] + kAmbientFrameTicks +
                         uint32_t(RandomRange(kAmbientFrameExtra.low, kAmbientFrameExtra.high));
    }
  }
  // The schedule is left standing meanwhile. If it has run out by the time play resumes, the last
  // branch shows frame 0 and clears it for a new run.
  if (gGameState == kStateIdle || gMain.PlayStep == kPlayEndHand) return;
  TableView& view = GetTableView();
  // With times 600, 610, 620 and 630, tick 605 shows frame 1, 615 frame 2, 625 frame 1 again, and
  // 631 frame 0 and the end of the run.
  if (now > gAmbientTimes[0] && now < gAmbientTimes[1]) {
    view.ShowLocationAnimationFrame(1);
  } else if (now > gAmbientTimes[1] && now < gAmbientTimes[2]) {
    view.ShowLocationAnimationFrame(2);
  } else if (now > gAmbientTimes[2] && now < gAmbientTimes[3]) {
    view.ShowLocationAnimationFrame(1);
  } else if (now > gAmbientTimes[3]) {
    view.ShowLocationAnimationFrame(0);
    for (auto& time : gAmbientTimes) time = 0;
  }
}

bool StepGame(const GameInput& input) {
  Sequencer& sequencer = GetSequencer();
  // Asked before the idle check, so input can reach a sequence that is still running. Input used
  // here ends the step and cannot also pass or play a card.
  if (sequencer.ClickToContinue(input)) return true;
  if (!sequencer.SequencesIdle()) return false;
  switch (gGameState) {
    case kStateDeal:
      PassSetupStep();
      return false;
    case kStatePassing:
      return PassingStep(input);
    case kStateTrickPlay:
      // The end of the hand and of the game are the flow's; the tricks up to the score are trick play's.
      if (gMain.PlayStep == kPlayEndHand) {
        EndHandStep();
        return true;
      }
      if (gMain.PlayStep == kPlayGameOver) {
        if (!sequencer.IsAnimating()) GameOverStep();
        return false;
      }
      return TrickPlayStep(input);
    default:
      return false;
  }
}

void NewSoloGame() {
  // An auto-finish of the game this one replaces would play on, at its speed of 0.
  StopAutoFinish();
  // Set before ResetGameScores, which gives seat 1 the handicap only in solo mode. The scores in
  // turn come before StartScorePadGame, which writes them down.
  gGameMode = kModeSolo;
  GetShellPrompts().HideChatPanel();
  RestoreTrickClickCursor();
  ResetGameScores();
  GetShellPrompts().CheckOpponentPlugins(0);
  StartScorePadGame();
  GetSequencer().StopSequence();
  GetPacing().ResetTimers();
  StartNewHand();
}

void ResetGameScores() {
  TableView& view = GetTableView();
  view.HideScoreBoard();
  view.SetMarkerKind(0);
  ScorePad& pad = GetScorePad();
  gTotalScores[0] = 0;
  for (Seat seat = 1; seat <= 4; ++seat) {
    gTotalScores[seat] = (seat == 1 && IsSolo()) ? int16_t(gRules.handicap) : int16_t(0);
    gShootCount[seat] = 0;
    gMoonAttempts[seat] = 0;
    gQueenCount[seat] = 0;
    gJackCount[seat] = 0;
    pad.SetScorePadTotal(seat, gTotalScores[seat]);
    pad.SetScorePadShootCount(seat, 0);
    pad.SetScorePadMoonAttempts(seat, 0);
    pad.SetScorePadQueenCount(seat, 0);
    pad.SetScorePadJackCount(seat, 0);
  }
  ClearHand(gHands[1]);
  gFirstLeader = 1;
  gPassDirection = gRules.passing ? kPassLeft : kNoPass;
  gSuggestedSlot = kNoSlot;
  ResetHand();
}

void ResetHand() {
  ScorePad& pad = GetScorePad();
  // Seat 0 has entries in these arrays too, but the score pad is called only for seats 1 to 4.
  for (Seat seat = 0; seat <= 4; ++seat) {
    gTricksTaken[seat] = 0;
    gHandPoints[seat] = 0;
    gCannotShoot[seat] = 0;
    gMoonAttempting[seat] = 0;
    gMoonPointsTaken[seat] = 0;
    if (seat >= 1) pad.SetScorePadHandPoints(seat, 0);
    ClearHand(gHands[seat]);
  }
  for (auto& trick : gTricks) ClearTrick(trick);
  ClearDeck(gDeck);
  gTrickNumber = 0;
  gRevivaBroken = 0;
  gRevivaBrokenTrick = -1;
  gRevivaBrokenSeat = kNoSeat;
  gSuggestedSlot = kNoSlot;
  gPassCount = 3;
  ClearPassSet(gPassSet);
  ClearPassSet(gMain.ReceivedPassSet);
  TableView& view = GetTableView();
  if (view.GetPassArrowState() != 0) view.HidePassArrow();
  view.SetHandSlotsShown(0);
  SetTurnPrompt(true);
  ResetUndo();
  view.ResetStatusText();
  GetComputerPlayers().ResetMoonFlags();
  pad.UpdateScorePad();
}

void StartNewHand() {
  ResetHand();
  gGameState = kStateIdle;
  DealNewHand();
}

void DealNewHand() {
  gGameState = kStateDeal;
  gMain.PlayStep = 0;
  GetScorePad().UpdateScorePad();
  ShuffleDeck(gDeck);
  DealHands(gDeck, gHands[1], gHands[2], gHands[3], gHands[4]);
  // Saved before the local hand is emptied, or seat 1 would be recorded without cards. Its cards
  // wait in PendingHand so that the redraw does not show them ahead of the deal animation.
  SaveDealtHands();
  CopyHand(gHands[1], gMain.PendingHand);
  ClearHand(gHands[1]);
  RedrawTable();
  PassSetupStep();
}

void SaveDealtHands() {
  for (Seat seat = 1; seat <= 4; ++seat) CopyHand(gHands[seat], gMain.DealtHands[seat]);
}

void PassSetupStep() {
  // The first call, straight from DealNewHand, restores the local hand and starts the animation.
  // StepGame calls again once the sequences are idle, and step 1 then chooses passing, trick play
  // or a network wait.
  if (gMain.PlayStep == 0) {
    CopyHand(gMain.PendingHand, gHands[1]);
    GetSequencer().StartDealAnimation(true);
    gMain.PlayStep = 1;
    return;
  }
  if (gMain.PlayStep != 1) return;
  GetCharacters().ResetToIdle();
  const bool solo = IsSolo();
  if (gPassDirection != kNoPass) {
    gGameState = kStatePassing;
    if (!solo) {
      GetNetworkSeat().StartNetworkPassing();
    } else {
      TableView& view = GetTableView();
      view.ShowPassArrow(1, gPassDirection);
      static const char* const kPassMessages[3] = {" Pass left.", " Pass across.", " Pass right."};
      // The array has three texts, so the check keeps a direction of 3 or more from reading past
      // its end.
      if (gPassDirection < 3) view.ShowTableMessage(kPassMessages[gPassDirection]);
    }
  } else if (solo) {
    StartTrickPlay();
  } else if (GetNetworkSeat().IsNetworkHost()) {
    gGameState = kStateTrickPlay;
    GetNetworkSeat().StartNetworkPlay();
  } else {
    gGameState = kStateNetWaitForPlay;
  }
  // Runs after whichever branch was taken, so it overrides a PlayStep set by the calls above.
  gMain.PlayStep = 0;
}

bool EndHandStep() {
  const bool solo = IsSolo();
  // Only a solo game that goes on waits here; the tests before the timer keep it untouched in a
  // network game or at the end of a game.
  if (solo && !gMain.GameIsOver &&
      !GetPacing().TimerElapsed(kTimerSlotFlow, HandEndTicks(GetPacing().RandomThinkDelay()))) {
    return false;
  }
  ScorePad& pad = GetScorePad();
  pad.AddScoreLine(gHandPoints);
  pad.AddHandSeparator();
  AddTotalsLine();
  pad.UpdateScorePad();
  TableView& view = GetTableView();
  view.HideScoreBoard();
  view.EraseTrickPiles();
  view.EraseTrickCards();
  gFirstLeader = NextSeat(gFirstLeader);
  if (gRules.passing) {
    // A direction of 1 becomes 2 and 2 becomes 3; from 3 it wraps to kPassLeft, giving a cycle
    // over the hands.
    gPassDirection = gPassDirection >= 3 ? kPassLeft : uint8_t(gPassDirection + 1);
  } else {
    gPassDirection = kNoPass;
  }
  ReturnOpponentPoses();
  // Checked after the pad has its lines, so the last hand of a game is recorded too.
  if (gMain.GameIsOver) {
    EndGame();
    gMain.PlayStep = kPlayGameOver;
    return true;
  }
  gTrickNumber = 0;
  ClearSuggestedSlot();
  if (solo) {
    StartNewHand();
  } else {
    // A network game does not deal here: it clears the table, waits between hands and reports the
    // local player as not ready.
    ResetHand();
    pad.UpdateScorePad();
    gGameState = kStateNetBetweenHands;
    gMain.PlayStep = 0;
    GetNetworkSeat().ClearLocalReadyAndSend();
  }
  return true;
}

void GameOverStep() {
  TableView& view = GetTableView();
  view.EraseStatusText();
  view.HideScoreBoard();
  StartNextGame(IsSolo() ? kStateIdle : kStateNetGameOver);
}

void StartNextGame(uint8_t state) {
  // Comes before the status line below, because it runs ResetHand, which resets the status text
  // and would wipe the message.
  ResetGameScores();
  GetTableView().EraseTrickPiles();
  gGameState = state;
  gMain.PlayStep = 0;
  GetSequencer().StopSequence();
  GetPacing().ResetTimers();
  if (gGameMode == kModeNetwork) {
    GetTableView().UpdateStatusText(GetNetworkSeat().IsNetworkHost()
                                        ? "Select Restart Game from the Network menu to begin a new game."
                                        : "Waiting for the host to start a new game...");
  } else {
    GetTableView().UpdateStatusText(SoloResultLine());
  }
  RedrawTable();
}

// Leaves gGameMode alone, so network mode must already be set, or seat 1 would start with the solo
// handicap. No cards are dealt here either.
void StartNetworkGame() {
  StopAutoFinish();
  GetShellPrompts().ShowChatPanel();
  ResetGameScores();
  GetSequencer().StopSequence();
  // A delay armed by the game this one replaces would shorten the first wait of this one.
  GetPacing().ResetTimers();
  StartScorePadGame();
  ResetHandAndStep();
}

void ResetHandAndStep() {
  ResetHand();
  gMain.PlayStep = 0;
}

void RedrawTable() { GetTableView().RedrawTable(); }

bool IsPlayStepIdle() {
  const uint16_t step = gMain.PlayStep;
  return GetSequencer().SequencesIdle() && (step == 0 || step == 4 || step == 8);
}

// gGameState stays as it is, so the next StepGame enters the same state again from step 0.
void ResetPlayStep() {
  GetSequencer().StopSequence();
  // The abandoned step's delay must not count toward the next one.
  GetPacing().ResetTimers();
  gMain.PlayStep = 0;
  RestoreTrickClickCursor();
}
