#pragma once
// The table's animation sequences as the game starts and waits for them. The base class runs
// none, so it is always idle.
#include <cstdint>

#include "cards.h"
#include "gameinput.h"
#include "seam.h"

class Sequencer {
 public:
  virtual ~Sequencer() = default;

  // No sequence runs (the game-over show counts as idle once the characters are silent) and
  // the previous trick is not shown.
  virtual bool SequencesIdle() { return true; }
  // A sequence runs or the previous trick is shown.
  virtual bool IsAnimating() { return false; }
  virtual void StopSequence() {}
  // A left press that ends the previous-trick view or the game-over show; true when consumed.
  virtual bool ClickToContinue(const GameInput& /*input*/) { return false; }

  // Deals seat 1's hand (gHands[1]) onto the table card by card, with the shuffle first.
  virtual void StartDealAnimation(bool /*withShuffle*/) {}
  virtual void StartScoreTally(const int16_t /*from*/[5], const int16_t /*to*/[5]) {}
  virtual void StartMascotPopup(int32_t /*ticks*/) {}
  // best: the winning seat, -1 no single winner.
  virtual void StartGameOver(bool /*won*/, int16_t /*best*/) {}
  virtual void ShowPreviousTrick(const Trick /*trick*/) {}
  virtual void ClearHandSlots() {}
};

reviva::Seam<Sequencer>& SequencerSeam();
inline Sequencer& GetSequencer() { return SequencerSeam().Get(); }
