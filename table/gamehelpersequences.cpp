// The sequences of TfrmGameHelpers: how each starts, steps and ends.
#include "characters.h"
#include "frmgamehelpers.h"
#include "random.h"
#include "revivalocation.h"
#include "sequencecanvas.h"
#include "soundeffects.h"
#include "tableview.h"
#include "tickcount.h"
#include "ticks.h"

namespace {

constexpr int32_t kSoundShuffle = 9128;
constexpr int32_t kSoundTallyUp = 9134;
constexpr int32_t kSoundTallyDown = 9135;
constexpr int32_t kSoundPopUp = 9139;
constexpr int32_t kSoundGameWon = 9500;
constexpr int32_t kSoundGameLost = 9501;

constexpr int16_t kMascotFirst = 1050;
constexpr int16_t kMascotLast = 1054;
constexpr int16_t kWonFirst = 300;
constexpr int16_t kWonLast = 303;
constexpr int16_t kLostFirst = 350;
constexpr int16_t kLostLast = 352;

// The game-over show's phrase categories: the winner's, and everybody else's.
constexpr int16_t kCategoryWinner = 40;
constexpr int16_t kCategoryOthers = 50;

// A gesture's steps 1 to 4; 3 is no picture and shows the body.
constexpr int16_t kGestureFrames[4] = {1, 2, 1, 3};
// Step 5 has no picture: it takes the gesture back to 0 and goes on to the speech or ends.
constexpr int16_t kGestureSteps = 5;

// The deal: the shuffle is step 0, the cards steps 1 to 13.
constexpr int16_t kDealEnd = kHandSlots + 1;

int32_t Draw(const TickRange& range) { return RandomRange(range.low, range.high); }

// The sequence numbers built from a seat rest on this range: a speech is seat - 1 (1 to 3) and a
// gesture seat + 2 (4 to 6). Seat 3 speaks as 2 and gestures as 5.
bool IsOpponent(Seat seat) { return seat >= 2 && seat <= 4; }

}  // namespace

// Tries a recorded voice first and falls back to SayRandomPhrase when voices are off or the slot
// does not play. Only a playing voice starts a sequence, which SpeechStep animates and ends; the
// fallback does not use followUp.
void TfrmGameHelpers::OpponentSay(Seat seat, int16_t category, uint8_t followUp) {
  if (!IsOpponent(seat)) return;
  Characters& characters = GetCharacters();
  const int32_t slot = Talking() ? characters.PlayPuppetVoice(seat, category) : -1;
  if (!SlotPlays(slot)) {
    characters.SayRandomPhrase(seat, category);
    return;
  }
  const uint32_t serial = SerialOf(slot);
  if (current_ != kSequenceGameOver) {
    StartSequence(uint8_t(seat - 1));
  } else {
    // The game-over show goes on; this seat becomes its speaker.
    if (characters.IsSpeaking(speaker_)) characters.StopTalking(speaker_);
    speaker_ = seat;
  }
  // The speech's fields are set after StartSequence, so nothing that call resets can undo them.
  followUp_ = followUp;
  characters.StartTalking(seat);
  speechSlot_ = slot;
  speechSerial_ = serial;
}

// Runs for sequences 1 to 3 and turns the number back into the seat. The mouth moves as long as
// the voice plays; the first step after that closes the speech.
void TfrmGameHelpers::SpeechStep() {
  Characters& characters = GetCharacters();
  const Seat seat = Seat(current_ + 1);
  if (VoicePlaying()) {
    characters.AnimateTalking(seat);
    return;
  }
  characters.StopTalking(seat);
  current_ = kSequenceNone;
  speechSlot_ = -1;
  // 1 and 2 double as the number of the pose to show; other values mean no pose. Clearing the
  // field keeps the pose from being shown for a later speech.
  if (followUp_ == 1 || followUp_ == 2) {
    characters.ShowPose(seat, followUp_, kFollowUpPoseTicks);
    followUp_ = 0;
  }
}

// Sets up a gesture that may lead into a speech. A category of -1 means the gesture ends without
// one.
void TfrmGameHelpers::StartOpponentGesture(Seat seat, int16_t category, uint8_t followUp) {
  if (!IsOpponent(seat)) return;
  StartSequence(uint8_t(seat + 2));
  step_ = 0;
  gestureCategory_ = category;
  followUp_ = followUp;
}

void TfrmGameHelpers::GestureStep(uint32_t now) {
  if (!Due(now)) return;
  Characters& characters = GetCharacters();
  const Seat seat = Seat(current_ - 2);
  // The wait is drawn anew for each step, from its own range when gGameDelay is 0.
  nextStep_ = now + uint32_t(Draw(gGameDelay == 0 ? kGestureStepFast : kGestureStep));
  ++step_;
  if (step_ < kGestureSteps) {
    // step_ has already been raised, so the first step due reads entry 0: steps 1 to 4 show 1, 2,
    // 1, 3.
    characters.SetGesture(seat, kGestureFrames[step_ - 1]);
    return;
  }
  characters.SetGesture(seat, 0);
  const int16_t category = gestureCategory_;
  gestureCategory_ = -1;
  if (category == -1) {
    current_ = kSequenceNone;
    return;
  }
  const int32_t slot = Talking() ? characters.PlayPuppetVoice(seat, category) : -1;
  if (SlotPlays(slot)) {
    speechSlot_ = slot;
    speechSerial_ = SerialOf(slot);
    characters.StartTalking(seat);
    // Seat 3 goes from sequence 5 to 2. Changing the number directly, without StartSequence, turns
    // the gesture into a speech that SpeechStep takes over.
    current_ = uint8_t(current_ - 3);  // the speech of the same seat, with the same follow-up
  } else {
    current_ = kSequenceNone;
    characters.SayRandomPhrase(seat, category);
  }
}

void TfrmGameHelpers::StartDealAnimation(bool withShuffle) {
  StartSequence(kSequenceDeal);
  // The deal shows this copy, so changes to gHands while it runs do not alter the cards it lays.
  CopyHand(gHands[1], dealHand_);
  step_ = withShuffle ? 0 : 1;
}

void TfrmGameHelpers::DealStep(uint32_t now) {
  if (!Due(now)) return;
  SoundEffects& sound = GetSoundEffects();
  if (step_ == 0) {
    sound.PlaySoundEffectSlot0(kSoundShuffle);
    nextStep_ = now + kDealShuffleTicks;
  } else if (step_ < kDealEnd) {
    // Step 1 lays slot 0 and step 13 slot 12. The end is a step of its own, so the last card gets
    // its full time before the sequence closes.
    const int16_t slot = int16_t(step_ - 1);
    if (dealHand_[slot] != kNoCard) GetTableView().ShowHandSlot(dealHand_[slot], slot);
    // Every slot sounds, filled or not, so the deal keeps its rhythm.
    sound.PlaySoundEffectSlot0(kSoundCardPlayed);
    nextStep_ = now + uint32_t(DealCardTicks(gGameDelay));
  } else {
    current_ = kSequenceNone;
  }
  ++step_;
}

void TfrmGameHelpers::StartScoreTally(const int16_t from[5], const int16_t to[5]) {
  // Copied, so the caller's arrays need not outlive the call.
  for (int seat = 0; seat <= 4; ++seat) {
    oldTotals_[seat] = from[seat];
    newTotals_[seat] = to[seat];
  }
  StartSequence(kSequenceTally);
  step_ = 0;
}

// Each seat whose total changed blinks blank (with its sound), old, blank, new, in seat order;
// the last picture stays a while before the sequence ends.
void TfrmGameHelpers::TallyStep(uint32_t now) {
  if (!Due(now)) return;
  int32_t s = step_;
  // Each seat owns four steps: 1 to 4 belong to seat 1, 5 to 8 to seat 2, and 17 gives 5, which
  // ends the sequence. Step 0 shows the old totals before any blinking.
  int32_t k = s == 0 ? 1 : (s - 1) / 4 + 1;
  // Without flashing, the tally jumps to seat 4's last step. That one picture has all the new
  // totals, makes no sound since 16 % 4 is 0, and is followed by the hold.
  if (!gFlashScores && s == 0) {
    k = 4;
    s = 16;
  }
  if (k > 4) {
    current_ = kSequenceNone;
    return;
  }
  int16_t shown[5] = {kBlankScore, kBlankScore, kBlankScore, kBlankScore, kBlankScore};
  // Seats before k have had their turn and show the new total; k and those after it still show the
  // old one.
  for (int seat = 1; seat <= 4; ++seat) shown[seat] = seat < k ? newTotals_[seat] : oldTotals_[seat];
  if (s > 0) {
    if (s % 2 == 1) {
      shown[k] = kBlankScore;
    } else {
      // Of a seat's even steps, the second shows the old total and the fourth the new: s = 2 gives
      // 1, s = 4 gives 3.
      shown[k] = (s - 1) % 4 == 1 ? oldTotals_[k] : newTotals_[k];
    }
  }
  canvas_.SetScoreBoardScores(shown);
  // Unchanged seats are skipped below, so a total that is not higher here has gone down.
  if (s % 4 == 1) GetSoundEffects().PlaySoundEffect(newTotals_[k] > oldTotals_[k] ? kSoundTallyUp : kSoundTallyDown);
  nextStep_ = now + kTallyBlinkTicks;
  if (s % 4 == 0) {
    if (s > 0) ++k;
    // Skips unchanged seats, moving s along with k so the next call computes the same seat. If
    // only seat 3 changed, step 0 moves s to 8 and stores 9, which is seat 3's first blank. If
    // nobody changed, s reaches 16 and the next step ends the tally.
    while (k <= 4 && newTotals_[k] == oldTotals_[k]) {
      ++k;
      s += 4;
    }
    if (k > 4) nextStep_ += kTallyHoldTicks;
  }
  step_ = int16_t(s + 1);
}

void TfrmGameHelpers::StartMascotPopup(int32_t ticks) {
  firstFrame_ = kMascotFirst;
  lastFrame_ = kMascotLast;
  frame_ = kMascotFirst;
  direction_ = 1;
  StartSequence(kSequenceMascot);
  nextStep_ = 0;
  // A negative duration counts as 0.
  endTick_ = TickCount() + uint32_t(ticks > 0 ? ticks : 0);
  GetSoundEffects().PlaySoundEffect(kSoundPopUp);
}

void TfrmGameHelpers::MascotStep(uint32_t now) {
  // The signed difference stays right when the 32-bit tick count wraps: now 5 and an end of
  // 0xFFFFFFFE give 7. It is tested before Due, so the popup need not wait for its next frame to
  // end.
  if (int32_t(now - endTick_) > 0) {
    current_ = kSequenceNone;
    GetTableView().RedrawTable();
    return;
  }
  if (!Due(now)) return;
  canvas_.ShowMascotFrame(frame_);
  AdvanceFrame();
  nextStep_ = now + uint32_t(MascotFrameTicks(gGameDelay));
}

// The frames bounce, so the end frames show twice: 1, 2, ..., n, n, n - 1, ..., 1, 1, 2 ...
void TfrmGameHelpers::AdvanceFrame() {
  // Shared by the mascot and the game-over show. A step past the end is pulled back to the end
  // frame and turns the direction: 1054 becomes 1055, then 1054 again, then 1053.
  frame_ = int16_t(frame_ + direction_);
  if (frame_ > lastFrame_) {
    frame_ = lastFrame_;
    direction_ = -1;
  } else if (frame_ < firstFrame_) {
    frame_ = firstFrame_;
    direction_ = 1;
  }
}

void TfrmGameHelpers::StartGameOver(bool won, int16_t best) {
  Characters& characters = GetCharacters();
  firstFrame_ = won ? kWonFirst : kLostFirst;
  lastFrame_ = won ? kWonLast : kLostLast;
  frame_ = firstFrame_;
  direction_ = 1;
  const int32_t firstPicture = HandEndTicks(RandomThinkDelay());
  won_ = won;
  // A best outside 1 to 4 means no winning seat.
  winner_ = best >= 1 && best <= 4 ? Seat(best) : kNoSeat;
  StartSequence(kSequenceGameOver);
  nextStep_ = TickCount() + uint32_t(firstPicture);
  GetSoundEffects().PlaySoundEffectSlot0(won ? kSoundGameWon : kSoundGameLost);
  for (Seat seat = 2; seat <= 4; ++seat) {
    characters.ArmIdleTimer(seat, kGameOverFirstIdle.low, kGameOverFirstIdle.high);
    characters.ArmVoiceTimer(seat, kGameOverFirstVoice.low, kGameOverFirstVoice.high);
  }
  for (Seat seat = 2; seat <= 4; ++seat) categories_[seat] = seat == winner_ ? kCategoryWinner : kCategoryOthers;
  // Must be a valid seat from the start, because GameOverStep asks whether it is speaking before
  // any voice has played.
  speaker_ = Seat(RandomRange(2, 4));
  // The final totals stay readable beside the game-over text.
  canvas_.SetScoreBoardScores(gTotalScores);
  GetTableView().ShowTableMessage(won ? " GAME OVER! You won! Click to Continue..."
                                      : " GAME OVER! You lost. Click to Continue...");
}

// Unlike the other steps this has no Due check at the top: voices and poses get their turn on each
// call, and only the picture waits for nextStep_.
void TfrmGameHelpers::GameOverStep() {
  Characters& characters = GetCharacters();
  int16_t poses[5] = {};
  // A seat already in a pose goes back to 0, so poses alternate with the plain body: 1 for the
  // winner, 2 for the others.
  for (Seat seat = 2; seat <= 4; ++seat) poses[seat] = characters.GetPose(seat) != 0 ? 0 : seat == winner_ ? 1 : 2;
  const bool solo = gGameMode == kModeSolo;
  if (solo && Talking()) {
    if (characters.IsSpeaking(speaker_)) {
      characters.StopTalking(speaker_);
      characters.ArmIdleTimer(speaker_, kGameOverQuietAfterSpeech.low, kGameOverQuietAfterSpeech.high);
    }
    if (speaker_ == 2) {
      speaker_ = Chance(50) ? 2 : 3;
    } else {
      speaker_ = Chance(50) ? 3 : 4;
    }
    if (characters.SaySomething(speaker_, categories_[speaker_], kGameOverVoiceRearm.low, kGameOverVoiceRearm.high)) {
      // Once one seat has spoken, all three voice timers are set again, which spaces out the next
      // remarks.
      for (Seat seat = 2; seat <= 4; ++seat)
        characters.ArmVoiceTimer(seat, kGameOverVoicesAfterSpeech.low, kGameOverVoicesAfterSpeech.high);
    }
  } else if (!solo && characters.IsSpeaking(speaker_)) {
    // Voices belong to the solo game here; in other modes a speaker still talking is stopped.
    characters.StopTalking(speaker_);
  }
  for (Seat seat = 2; seat <= 4; ++seat) {
    if (characters.IsSpeaking(seat)) {
      characters.AnimateTalking(seat);
    } else if (Chance(70)) {
      characters.IdlePose(seat, poses[seat], kGameOverPoseLong.low, kGameOverPoseLong.high);
    } else {
      characters.IdlePose(seat, poses[seat], kGameOverPoseShort.low, kGameOverPoseShort.high);
    }
  }
  // A voice may have taken its time; the picture goes by the clock as it is now.
  const uint32_t now = TickCount();
  // A nextStep_ of 0 counts as due. The signed difference survives the wrap of the tick count.
  if (nextStep_ != 0 && int32_t(now - nextStep_) <= 0) return;
  nextStep_ = now + uint32_t(Draw(kGameOverFrame));
  canvas_.ShowGameOverFrame(frame_);
  AdvanceFrame();
}

void TfrmGameHelpers::EndGameOver() {
  Characters& characters = GetCharacters();
  GetTableView().EraseStatusText();
  if (characters.IsSpeaking(speaker_)) characters.StopTalking(speaker_);
  // Opponents go back to pose 0, so nothing of the show stays on them.
  for (Seat seat = 2; seat <= 4; ++seat) {
    if (characters.GetPose(seat) != 0) characters.SetPose(seat, 0);
  }
  current_ = kSequenceNone;
}
