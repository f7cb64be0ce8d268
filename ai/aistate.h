#pragma once
// The computer players' own globals: the decision scratch, the risk values, the moon plans with
// their undo levels and the stop-shooter latch. Nothing else of the game is theirs to write. The
// start values are written once, in AiGlobals; the original names refer to its one instance.
#include <cstdint>

#include "thoughts.h"

constexpr int kMoonFlagLevels = 14;

struct AiGlobals {
  int32_t gAiSkill = 4;                  // skill of the seat deciding now, 1-4
  uint8_t gExpertAI = 0;                 // the current decision uses the expert tactics
  uint32_t gSavedExpertAI = 0;           // gExpertAI when the current entry began
  int16_t gAiRisk[5] = {0, 3, 3, 3, 3};  // how much each seat dares; seat 1 always 3
  uint8_t gMoonFlags[5] = {};            // the seat plans to shoot the moon this hand
  uint8_t gMoonFlagStack[kMoonFlagLevels][5] = {};
  int16_t gMoonFlagDepth = 0;
  int32_t fgSuitLed = -1;  // suit led to the current trick, -1 none
  // By slot: the card when the seat may play it, else 255.
  uint8_t fgPossibleCards[13] = {255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255};
  uint32_t gStopShooterLatch = 0;  // a seat that could shoot led the queen or a high heart

  friend bool operator==(const AiGlobals&, const AiGlobals&) = default;
};

extern AiGlobals gAiGlobals;

inline int32_t& gAiSkill = gAiGlobals.gAiSkill;
inline uint8_t& gExpertAI = gAiGlobals.gExpertAI;
inline uint32_t& gSavedExpertAI = gAiGlobals.gSavedExpertAI;
inline int16_t (&gAiRisk)[5] = gAiGlobals.gAiRisk;
inline uint8_t (&gMoonFlags)[5] = gAiGlobals.gMoonFlags;
inline uint8_t (&gMoonFlagStack)[kMoonFlagLevels][5] = gAiGlobals.gMoonFlagStack;
inline int16_t& gMoonFlagDepth = gAiGlobals.gMoonFlagDepth;
inline int32_t& fgSuitLed = gAiGlobals.fgSuitLed;
inline uint8_t (&fgPossibleCards)[13] = gAiGlobals.fgPossibleCards;
inline uint32_t& gStopShooterLatch = gAiGlobals.gStopShooterLatch;

// Every global above back to program start.
void ResetAiState();

// All of the computer players' state at once, so a thought can put it back afterwards.
struct AiStateSnapshot {
  AiGlobals ai;
  ThoughtRecords thoughts;

  static AiStateSnapshot Take() { return {gAiGlobals, gThoughtRecords}; }
  void Restore() const {
    gAiGlobals = ai;
    gThoughtRecords = thoughts;
  }
  friend bool operator==(const AiStateSnapshot&, const AiStateSnapshot&) = default;
};
