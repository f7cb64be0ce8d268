#pragma once
// Plays a solo game through StepGame the way a player at the recording table would: it clicks
// the computer's choice of card for seat 1, picks the pass the same way and confirms it with
// Enter, clicks through every wait and answers the moon question with G.
#include <functional>

#include "computerplayers.h"
#include "gameflow.h"
#include "gamestate.h"
#include "passingstep.h"
#include "playrules.h"
#include "recorders.h"
#include "trickplay.h"

inline GameInput NextPlayerInput() {
  if (gGameState == kStatePassing && gMain.PlayStep == kPassChoosing) {
    if (CountPassSetCards(gPassSet) == 3) return GameInput::Key(13);
    Hand copy;
    CopyHand(gHands[1], copy);
    PassSet chosen;
    GetComputerPlayers().PassSeat(1, copy, chosen);
    const int16_t slot = FindCardSlot(gHands[1], chosen[0]);
    return PressOnSlot(slot);
  }
  if (gGameState == kStatePassing && gMain.PlayStep == kPassReceivedShown) return PressOnNothing();
  if (gGameState == kStateTrickPlay) {
    switch (gMain.PlayStep) {
      case kPlayChoose:
        if (gSeatToPlay == 1) {
          int16_t slot = GetComputerPlayers().PlaySeat(1);
          if (!IsLegalPlay(gHands[1], slot)) {
            for (slot = 0; slot < 13 && !IsLegalPlay(gHands[1], slot); ++slot) {
            }
          }
          return PressOnSlot(slot);
        }
        break;
      case kPlayWaitTrickClick:
      case kPlayWaitMoonClick:
        return PressOnNothing();
      case kPlayMoonChoice:
        if (gMain.MoonShooter == 1) return GameInput::Key('G');
        break;
      default:
        break;
    }
  }
  return GameInput::Tick();
}

// Steps a started game until it is over (gGameState 0); false when it stalls. onHandScored
// sees every hand at PlayStep 7, before its end.
inline bool PlayGameToEnd(const std::function<void()>& onHandScored, int maxSteps = 20000) {
  bool seenEnd = false;
  for (int step = 0; step < maxSteps; ++step) {
    if (gGameState == kStateIdle) return true;
    const bool atEnd = gGameState == kStateTrickPlay && gMain.PlayStep == kPlayEndHand;
    if (atEnd && !seenEnd && onHandScored) onHandScored();
    seenEnd = atEnd;
    StepGame(NextPlayerInput());
  }
  return false;
}
