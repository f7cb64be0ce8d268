#pragma once
// The hidden form of the table's animations and the game's pacing. The animations run one at a
// time as numbered sequences: an opponent's speech with moving lips, a gesture then speech, the
// deal of seat 1's hand card by card, the score tally, the mascot pop-up and the game-over show.
// A sequence is started by one call and then advanced by DoSequenceStep, which the main window
// calls after every message; a step only compares the tick clock with the sequence's next
// moment until that has come, so it never blocks. The pacing half holds the game's two deadline
// slots, the blocking wait and the computer players' think delay. Interface thread only.
#include <cstdint>
#include <functional>

#include "cards.h"
#include "gamestate.h"
#include "pacing.h"
#include "sequencer.h"

class SequenceCanvas;

// Sequence numbers: speech of seats 2-4 is 1-3 (seat - 1), a gesture of seats 2-4 is 4-6
// (seat + 2).
constexpr uint8_t kSequenceNone = 0;
constexpr uint8_t kSequenceSpeechFirst = 1;
constexpr uint8_t kSequenceSpeechLast = 3;
constexpr uint8_t kSequenceGestureFirst = 4;
constexpr uint8_t kSequenceGestureLast = 6;
constexpr uint8_t kSequenceDeal = 7;
constexpr uint8_t kSequenceTally = 11;
constexpr uint8_t kSequenceMascot = 13;
constexpr uint8_t kSequenceGameOver = 14;

class TfrmGameHelpers : public Sequencer, public Pacing {
 public:
  // What the sequences ask of the sound slots and of the player's preferences. A slot query
  // that is not set answers as a silent device would: nothing plays.
  struct Host {
    std::function<bool(int32_t slot)> isSlotPlaying;
    // Changes whenever another sound is loaded into the slot.
    std::function<uint32_t(int32_t slot)> slotSerial;
    std::function<void(int32_t slot)> stopSlot;
    // The opponents talk aloud.
    std::function<bool()> talkingCharacters;
    // Lets a moment pass inside a blocking wait; unset, a millisecond's sleep.
    std::function<void()> pause;
  };

  TfrmGameHelpers(SequenceCanvas& canvas, Host host);

  // Sequencer.
  void DoSequenceStep() override;
  bool SequencesIdle() override;
  bool IsAnimating() override { return current_ != kSequenceNone || previousTrickShown_; }
  void StopSequence() override;
  bool ClickToContinue(const GameInput& input) override;
  void StartDealAnimation(bool withShuffle) override;
  void StartScoreTally(const int16_t from[5], const int16_t to[5]) override;
  void StartMascotPopup(int32_t ticks) override;
  void StartGameOver(bool won, int16_t best) override;
  void ShowPreviousTrick(const Trick trick) override;
  void ClearHandSlots() override;
  void OpponentSay(Seat seat, int16_t category, uint8_t followUp) override;
  void StartOpponentGesture(Seat seat, int16_t category, uint8_t followUp) override;
  void RunOpponentSay(Seat seat, int16_t category) override;
  bool OpponentBusy(Seat seat) override;

  // Pacing. The think delay is the base class's, so it draws what a headless game draws.
  bool TimerElapsed(int16_t slot, int32_t ticks) override;
  void ResetTimer(int16_t slot) override;
  void ResetTimers() override;
  void WaitTicks(int32_t ticks) override;

  // Stops the running sequence (with its clean-up), then makes the number current.
  void StartSequence(uint8_t number);
  // The game-over clean-up: the status text goes, the characters stop talking and posing.
  void EndGameOver();

  uint8_t CurrentSequence() const { return current_; }
  bool PreviousTrickShown() const { return previousTrickShown_; }
  // The seat the game-over show lets speak next.
  Seat GameOverSpeaker() const { return speaker_; }

 private:
  bool Due(uint32_t now) const;
  bool Talking() const;
  bool VoicePlaying() const;
  void StopVoice();
  bool AnyOpponentSpeaking() const;
  void Pause();
  bool SlotPlays(int32_t slot) const;
  uint32_t SerialOf(int32_t slot) const;
  void AdvanceFrame();
  // The seats' cards of the trick on the table, the places of those that have not played empty.
  void ShowTrick(const uint8_t* trick);

  void SpeechStep();
  void GestureStep(uint32_t now);
  void DealStep(uint32_t now);
  void TallyStep(uint32_t now);
  void MascotStep(uint32_t now);
  void GameOverStep();

  SequenceCanvas& canvas_;
  Host host_;

  uint8_t current_ = kSequenceNone;
  bool previousTrickShown_ = false;
  int16_t step_ = 0;
  uint32_t nextStep_ = 0;  // 0: the next step is due at once
  uint32_t timers_[2] = {0, 0};

  // Speech and gestures.
  int32_t speechSlot_ = -1;
  uint32_t speechSerial_ = 0;
  uint8_t followUp_ = 0;
  int16_t gestureCategory_ = -1;
  // The deal.
  Card dealHand_[kHandSlots] = {};
  // The tally.
  int16_t oldTotals_[5] = {};
  int16_t newTotals_[5] = {};
  // The pop-up pictures.
  int16_t frame_ = 0;
  int16_t firstFrame_ = 0;
  int16_t lastFrame_ = 0;
  int16_t direction_ = 1;
  uint32_t endTick_ = 0;
  // The game-over show.
  bool won_ = false;
  Seat winner_ = kNoSeat;
  Seat speaker_ = 2;
  int16_t categories_[5] = {};
};

// The instance the main window's game holds.
extern TfrmGameHelpers* frmGameHelpers;
