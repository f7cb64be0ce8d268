#pragma once
// The table's animation sequences as the game starts and waits for them, and the characters'
// speech and gestures that run as sequences. The base class runs none, so it is always idle.
#include <cstdint>

#include "cards.h"
#include "gameinput.h"
#include "seam.h"

class Sequencer {
 public:
  virtual ~Sequencer() = default;

  // One step of the running sequence; cheap until its next moment has come.
  virtual void DoSequenceStep() {}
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

  // Seats 2 to 4. A voice of the phrase category with moving lips, or its text when no voice
  // plays; followUp is the pose (1 or 2, 0 none) the character takes after speaking.
  virtual void OpponentSay(Seat /*seat*/, int16_t /*category*/, uint8_t /*followUp*/) {}
  // A gesture, then speech of the category (-1: the gesture alone).
  virtual void StartOpponentGesture(Seat /*seat*/, int16_t /*category*/, uint8_t /*followUp*/) {}
  // Speech that the caller waits for: returns once it has ended.
  virtual void RunOpponentSay(Seat /*seat*/, int16_t /*category*/) {}
  // The seat's character is speaking, or the game-over show runs.
  virtual bool OpponentBusy(Seat /*seat*/) { return false; }
};

reviva::Seam<Sequencer>& SequencerSeam();
inline Sequencer& GetSequencer() { return SequencerSeam().Get(); }
