#pragma once
// The computer players' own globals: the decision scratch, the risk values, the moon plans with
// their undo levels and the stop-shooter latch. Nothing else of the game is theirs to write.
#include <cstdint>

constexpr int kMoonFlagLevels = 14;

extern int32_t gAiSkill;         // skill of the seat deciding now, 1-4
extern uint8_t gExpertAI;        // the current decision uses the expert tactics
extern uint32_t gSavedExpertAI;  // gExpertAI when the current entry began
extern int16_t gAiRisk[5];       // how much each seat dares; seat 1 always 3
extern uint8_t gMoonFlags[5];    // the seat plans to shoot the moon this hand
extern uint8_t gMoonFlagStack[kMoonFlagLevels][5];
extern int16_t gMoonFlagDepth;
extern int32_t fgSuitLed;            // suit led to the current trick, -1 none
extern uint8_t fgPossibleCards[13];  // by slot: the card when the seat may play it, else 255
extern uint32_t gStopShooterLatch;   // a seat that could shoot led the queen or a high heart

// Every global above, and the recorded thoughts, back to program start.
void ResetAiState();

// All of the computer players' state at once, so a thought can put it back afterwards.
struct AiStateSnapshot {
  int32_t aiSkill;
  uint8_t expertAI;
  uint32_t savedExpertAI;
  int16_t aiRisk[5];
  uint8_t moonFlags[5];
  uint8_t moonFlagStack[kMoonFlagLevels][5];
  int16_t moonFlagDepth;
  int32_t suitLed;
  uint8_t possibleCards[13];
  uint32_t stopShooterLatch;
  uint8_t thoughtSet[5];
  int16_t thoughtReason[5];

  static AiStateSnapshot Take();
  void Restore() const;
  friend bool operator==(const AiStateSnapshot&, const AiStateSnapshot&) = default;
};
