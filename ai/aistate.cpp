#include "aistate.h"

#include <algorithm>

#include "thoughts.h"

int32_t gAiSkill = 4;
uint8_t gExpertAI = 0;
uint32_t gSavedExpertAI = 0;
int16_t gAiRisk[5] = {0, 3, 3, 3, 3};
uint8_t gMoonFlags[5] = {};
uint8_t gMoonFlagStack[kMoonFlagLevels][5] = {};
int16_t gMoonFlagDepth = 0;
int32_t fgSuitLed = -1;
uint8_t fgPossibleCards[13] = {255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255};
uint32_t gStopShooterLatch = 0;

void ResetAiState() {
  gAiSkill = 4;
  gExpertAI = 0;
  gSavedExpertAI = 0;
  std::fill(std::begin(gAiRisk), std::end(gAiRisk), int16_t{3});
  gAiRisk[0] = 0;
  std::fill(std::begin(gMoonFlags), std::end(gMoonFlags), uint8_t{0});
  for (auto& level : gMoonFlagStack) std::fill(std::begin(level), std::end(level), uint8_t{0});
  gMoonFlagDepth = 0;
  fgSuitLed = -1;
  std::fill(std::begin(fgPossibleCards), std::end(fgPossibleCards), uint8_t{255});
  gStopShooterLatch = 0;
  ResetThoughtRecords();
}

AiStateSnapshot AiStateSnapshot::Take() {
  AiStateSnapshot s{};
  s.aiSkill = gAiSkill;
  s.expertAI = gExpertAI;
  s.savedExpertAI = gSavedExpertAI;
  std::copy(std::begin(gAiRisk), std::end(gAiRisk), s.aiRisk);
  std::copy(std::begin(gMoonFlags), std::end(gMoonFlags), s.moonFlags);
  for (int level = 0; level < kMoonFlagLevels; ++level)
    std::copy(std::begin(gMoonFlagStack[level]), std::end(gMoonFlagStack[level]), s.moonFlagStack[level]);
  s.moonFlagDepth = gMoonFlagDepth;
  s.suitLed = fgSuitLed;
  std::copy(std::begin(fgPossibleCards), std::end(fgPossibleCards), s.possibleCards);
  s.stopShooterLatch = gStopShooterLatch;
  std::copy(std::begin(gThoughtSet), std::end(gThoughtSet), s.thoughtSet);
  std::copy(std::begin(gThoughtReason), std::end(gThoughtReason), s.thoughtReason);
  return s;
}

void AiStateSnapshot::Restore() const {
  gAiSkill = aiSkill;
  gExpertAI = expertAI;
  gSavedExpertAI = savedExpertAI;
  std::copy(std::begin(aiRisk), std::end(aiRisk), gAiRisk);
  std::copy(std::begin(moonFlags), std::end(moonFlags), gMoonFlags);
  for (int level = 0; level < kMoonFlagLevels; ++level)
    std::copy(std::begin(moonFlagStack[level]), std::end(moonFlagStack[level]), gMoonFlagStack[level]);
  gMoonFlagDepth = moonFlagDepth;
  fgSuitLed = suitLed;
  std::copy(std::begin(possibleCards), std::end(possibleCards), fgPossibleCards);
  gStopShooterLatch = stopShooterLatch;
  std::copy(std::begin(thoughtSet), std::end(thoughtSet), gThoughtSet);
  std::copy(std::begin(thoughtReason), std::end(thoughtReason), gThoughtReason);
}
