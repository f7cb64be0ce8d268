#include "frmgamehelpers.h"

#include <chrono>
#include <thread>

#include "characters.h"
#include "sequencecanvas.h"
#include "tableview.h"
#include "tickcount.h"
#include "ticks.h"

TfrmGameHelpers* frmGameHelpers = nullptr;

TfrmGameHelpers::TfrmGameHelpers(SequenceCanvas& canvas, Host host) : canvas_(canvas), host_(std::move(host)) {}

// A tick is compared as a signed distance, so the clock may wrap; 0 is the tick that has always
// come.
bool TfrmGameHelpers::Due(uint32_t now) const { return nextStep_ == 0 || int32_t(now - nextStep_) >= 0; }

bool TfrmGameHelpers::Talking() const { return host_.talkingCharacters && host_.talkingCharacters(); }

// A voice that does not play (no device, a sound the device refused) is over before it began:
// the character shows the text instead of moving its lips to nothing.
bool TfrmGameHelpers::SlotPlays(int32_t slot) const {
  return slot >= 0 && host_.isSlotPlaying && host_.isSlotPlaying(slot);
}

uint32_t TfrmGameHelpers::SerialOf(int32_t slot) const { return host_.slotSerial ? host_.slotSerial(slot) : 0; }

// The slot may have gone on to another sound since the voice ended; that one is not the voice.
bool TfrmGameHelpers::VoicePlaying() const { return SlotPlays(speechSlot_) && SerialOf(speechSlot_) == speechSerial_; }

void TfrmGameHelpers::StopVoice() {
  if (VoicePlaying() && host_.stopSlot) host_.stopSlot(speechSlot_);
  speechSlot_ = -1;
}

bool TfrmGameHelpers::AnyOpponentSpeaking() const {
  const Characters& characters = GetCharacters();
  for (Seat seat = 2; seat <= 4; ++seat) {
    if (characters.IsSpeaking(seat)) return true;
  }
  return false;
}

void TfrmGameHelpers::Pause() {
  if (host_.pause) {
    host_.pause();
  } else {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

void TfrmGameHelpers::StartSequence(uint8_t number) {
  if (current_ != kSequenceNone) StopSequence();
  current_ = number;
}

void TfrmGameHelpers::DoSequenceStep() {
  const uint32_t now = TickCount();
  if (current_ >= kSequenceSpeechFirst && current_ <= kSequenceSpeechLast) {
    SpeechStep();
  } else if (current_ >= kSequenceGestureFirst && current_ <= kSequenceGestureLast) {
    GestureStep(now);
  } else if (current_ == kSequenceDeal) {
    DealStep(now);
  } else if (current_ == kSequenceTally) {
    TallyStep(now);
  } else if (current_ == kSequenceMascot) {
    MascotStep(now);
  } else if (current_ == kSequenceGameOver) {
    GameOverStep();
  }
}

void TfrmGameHelpers::StopSequence() {
  Characters& characters = GetCharacters();
  TableView& view = GetTableView();
  const uint8_t number = current_;
  if (number >= kSequenceSpeechFirst && number <= kSequenceSpeechLast) {
    StopVoice();
    characters.StopTalking(Seat(number + 1));
  } else if (number >= kSequenceGestureFirst && number <= kSequenceGestureLast) {
    StopVoice();
    characters.SetGesture(Seat(number - 2), 0);
  } else if (number == kSequenceDeal) {
    ClearHandSlots();
    view.RedrawTable();
  } else if (number == kSequenceTally) {
    view.HideScoreBoard();
  } else if (number == kSequenceMascot) {
    view.RedrawTable();
  } else if (number == kSequenceGameOver) {
    EndGameOver();
  } else {
    previousTrickShown_ = false;
  }
  current_ = kSequenceNone;
  // What a sequence left to wait for is not the next one's to wait.
  nextStep_ = 0;
}

bool TfrmGameHelpers::SequencesIdle() {
  const uint32_t now = TickCount();
  if (nextStep_ != 0 && int32_t(nextStep_ - now) > kSequenceFarAheadTicks) nextStep_ = 0;
  if (current_ == kSequenceNone && !previousTrickShown_) return true;
  // The game may go on to the next game while the game-over picture still moves.
  if (current_ == kSequenceGameOver) return !AnyOpponentSpeaking();
  return false;
}

void TfrmGameHelpers::ShowTrick(const uint8_t* trick) {
  for (Seat seat = 1; seat <= 4; ++seat) {
    if (trick[seat] != kNoCard) {
      GetTableView().ShowTrickCard(seat, trick[seat]);
    } else {
      canvas_.EraseTrickCard(seat);
    }
  }
}

bool TfrmGameHelpers::ClickToContinue(const GameInput& input) {
  if (!input.IsLeftPress()) return false;
  if (previousTrickShown_) {
    previousTrickShown_ = false;
    if (gTrickNumber < 0 || gTrickNumber > 13) return true;
    ShowTrick(gTricks[gTrickNumber]);
    return true;
  }
  if (current_ == kSequenceGameOver) {
    StopSequence();
    return true;
  }
  return false;
}

void TfrmGameHelpers::ShowPreviousTrick(const Trick trick) {
  StopSequence();
  ShowTrick(trick);
  GetTableView().ShowTableMessage("Previous Trick, Click to Continue...");
  previousTrickShown_ = true;
}

void TfrmGameHelpers::ClearHandSlots() {
  for (int16_t slot = 0; slot < kHandSlots; ++slot) GetTableView().EraseHandSlot(slot);
}

bool TfrmGameHelpers::OpponentBusy(Seat seat) {
  return GetCharacters().IsSpeaking(seat) || current_ == kSequenceGameOver;
}

void TfrmGameHelpers::RunOpponentSay(Seat seat, int16_t category) {
  OpponentSay(seat, category, 0);
  const uint8_t speech = uint8_t(seat - 1);
  // Only the speech started here is waited for: no click can end anything else meanwhile.
  const auto speaking = [&] {
    return current_ == speech || (current_ == kSequenceGameOver && GetCharacters().IsSpeaking(seat));
  };
  while (speaking()) {
    DoSequenceStep();
    if (speaking()) Pause();
  }
}

bool TfrmGameHelpers::TimerElapsed(int16_t slot, int32_t ticks) {
  if (slot < 0 || slot > 1) return true;
  const uint32_t now = TickCount();
  uint32_t& deadline = timers_[slot];
  if (deadline == 0) {
    deadline = now + uint32_t(ticks > 0 ? ticks : 0);
    if (deadline == 0) deadline = 1;
  }
  if (int32_t(now - deadline) < 0) return false;
  deadline = 0;
  return true;
}

void TfrmGameHelpers::ResetTimer(int16_t slot) {
  if (slot >= 0 && slot <= 1) timers_[slot] = 0;
}

void TfrmGameHelpers::ResetTimers() { timers_[0] = timers_[1] = 0; }

void TfrmGameHelpers::WaitTicks(int32_t ticks) {
  if (ticks <= 0) return;
  const uint32_t start = TickCount();
  while (int32_t(TickCount() - start) < ticks) Pause();
}
