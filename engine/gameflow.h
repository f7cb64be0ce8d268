#pragma once
// The game as a state machine: the timer tick, StepGame dispatching on gGameState and PlayStep,
// the start of a game and of a hand, the deal and pass setup, the end of a hand, the step after the
// game-over show and the start of the next game.
#include <cstdint>

#include "gameinput.h"

// The flow's globals at program start.
struct GameFlowGlobals {
  // The location's ambient animation: start of frame 1, frame 2, frame 1 again, back to frame 0;
  // the first is 0 while no run is scheduled.
  uint32_t gAmbientTimes[4] = {};
  uint32_t gNextKeepAliveTick = 0;

  friend bool operator==(const GameFlowGlobals&, const GameFlowGlobals&) = default;
};
extern GameFlowGlobals gGameFlowGlobals;
inline uint32_t (&gAmbientTimes)[4] = gGameFlowGlobals.gAmbientTimes;
inline uint32_t& gNextKeepAliveTick = gGameFlowGlobals.gNextKeepAliveTick;

// The main window's 50 ms timer (without the network's idle work): IdleAnimationStep, then
// GameTimerStep. The input is nothing but the pointer position.
void GameTick(const GameInput& input);
void IdleAnimationStep(const GameInput& input);
void GameTimerStep(const GameInput& input);
void AmbientLocationAnimation();

// One step of the game; true when it did something (a click or key it used).
bool StepGame(const GameInput& input);

void NewSoloGame();
void ResetGameScores();
void StartNewHand();
void ResetHand();
void DealNewHand();
void SaveDealtHands();
void PassSetupStep();
// PlayStep 7 of trick play; true once done.
bool EndHandStep();
// PlayStep 8 of trick play, after the game-over show.
void GameOverStep();
// After the game-over show: scores reset, the state (0 solo, 255 network), the result line.
void StartNextGame(uint8_t state);
void StartNetworkGame();
void ResetHandAndStep();
void RedrawTable();
// The sequencer is idle and PlayStep is 0, 4 or 8.
bool IsPlayStepIdle();
// Stops the running sequence; PlayStep 0.
void ResetPlayStep();

// The flow's globals (ambient schedule, keep-alive) back to their start.
void ResetGameFlow();
