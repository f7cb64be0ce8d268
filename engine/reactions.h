#pragma once
// The characters' reactions to the play, at the moments the game gives them. The base class
// has nobody react.
#include <cstdint>

#include "cards.h"
#include "seam.h"

class Reactions {
 public:
  virtual ~Reactions() = default;

  // A computer seat has chosen a card; trick holds it at the seat already.
  virtual void PlayReaction(Seat /*seat*/, const Trick /*trick*/) {}
  // Tricks 1 to 12 of a solo hand.
  virtual void TrickEndReaction(Seat /*winner*/) {}
  // A solo hand scored without a shooter and without game over; true when someone reacted.
  virtual bool HandEndReaction() { return false; }
  // The end of ApplyShootTheMoon.
  virtual void MoonReaction(Seat /*shooter*/) {}
  // Every tick while nothing animates, with the pointer in the table's coordinates: the eyes
  // follow it; now and then, while it is away above the window, a remark.
  virtual void UpdatePuppetGaze(int32_t /*x*/, int32_t /*y*/) {}
  virtual void IdleOpponentRemark(int32_t /*x*/, int32_t /*y*/) {}
};

reviva::Seam<Reactions>& ReactionsSeam();
inline Reactions& GetReactions() { return ReactionsSeam().Get(); }
