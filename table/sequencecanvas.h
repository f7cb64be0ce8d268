#pragma once
// What the table's sequences draw beyond the game's table view: the name board's scores, one
// trick card taken off, and the program's own pop-up pictures. The base class draws nothing.
#include <cstdint>

#include "cards.h"

class SequenceCanvas {
 public:
  virtual ~SequenceCanvas() = default;

  // Seats 1-4 of the five numbers; -32768 leaves a seat blank.
  virtual void SetScoreBoardScores(const int16_t /*scores*/[5]) {}
  virtual void EraseTrickCard(Seat /*seat*/) {}
  // The program's picture of the frame, blended with its mask (frame + 25), centred on the
  // window with its top at 220.
  virtual void ShowMascotFrame(int16_t /*frame*/) {}
  // The same centred at top 200, over the trick piles and the character across, in an area
  // reaching 20 pixels below the picture.
  virtual void ShowGameOverFrame(int16_t /*frame*/) {}
};
