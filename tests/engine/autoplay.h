#pragma once
// Steps a started solo game to its end, seat 1 played by the scripted player.
#include <functional>

#include "gameflow.h"
#include "gamestate.h"
#include "scriptedseatone.h"
#include "trickplay.h"

// False when it stalls. onHandScored sees every hand at PlayStep 7, before its end.
inline bool PlayGameToEnd(const std::function<void()>& onHandScored, int maxSteps = 20000) {
  reviva::ScriptedSeatOne player;
  bool seenEnd = false;
  for (int step = 0; step < maxSteps; ++step) {
    if (gGameState == kStateIdle) return true;
    const bool atEnd = gGameState == kStateTrickPlay && gMain.PlayStep == kPlayEndHand;
    if (atEnd && !seenEnd && onHandScored) onHandScored();
    seenEnd = atEnd;
    StepGame(player.Next());
  }
  return false;
}
