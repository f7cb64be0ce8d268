#pragma once
// The Score Pad as the game tells it of every count and line. The base class keeps nothing.
#include <cstdint>

#include "cards.h"
#include "seam.h"

class ScorePad {
 public:
  virtual ~ScorePad() = default;

  virtual void SetScorePadHandPoints(Seat /*seat*/, int16_t /*points*/) {}
  virtual void SetScorePadTotal(Seat /*seat*/, int16_t /*total*/) {}
  virtual void SetScorePadShootCount(Seat /*seat*/, int16_t /*count*/) {}
  virtual void SetScorePadMoonAttempts(Seat /*seat*/, int16_t /*count*/) {}
  virtual void SetScorePadQueenCount(Seat /*seat*/, int16_t /*count*/) {}
  virtual void SetScorePadJackCount(Seat /*seat*/, int16_t /*count*/) {}
  virtual void UpdateScorePad() {}

  // The window: a click on the table's score-pad picture shows or hides it, the boss window
  // hides it while it covers the game.
  virtual bool IsWindowShown() { return false; }
  virtual void ShowWindow(bool /*shown*/) {}

  // The history.
  virtual bool IsHistoryEmpty() { return true; }
  virtual void ClearHistory() {}
  virtual void AddGameSeparator() {}
  virtual void AddHandSeparator() {}
  // Seats 1-4 (index 0 unused).
  virtual void AddScoreLine(const int16_t /*values*/[5]) {}
};

reviva::Seam<ScorePad>& ScorePadSeam();
inline ScorePad& GetScorePad() { return ScorePadSeam().Get(); }
