#pragma once
// Seat 1 of a network table played by the computer, for the end-to-end tests through the
// game's test option: it says it is ready at the waiting table, chooses and confirms its pass,
// takes the cards it receives and plays its cards as ScriptedSeatOne plays them, all through
// the table's own input.
#include "gameinput.h"
#include "scriptedseatone.h"

namespace reviva {

class NetworkSeatOne {
 public:
  // The input for this tick; a tick when there is nothing to do.
  GameInput Next();
  // Next, handed to the table as a click or a key.
  void Step();

 private:
  ScriptedSeatOne seat_;
};

}  // namespace reviva
