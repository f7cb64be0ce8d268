// The characters' layers and animation timers as the game and the table's sequences set them.
// Only the records change here; what a record shows is drawn from it.
#include "players.h"
#include "random.h"
#include "tickcount.h"
#include "ticks.h"

namespace {

uint32_t Ahead(const TickRange& range) { return TickCount() + uint32_t(RandomRange(range.low, range.high)); }
uint32_t Ahead(int32_t low, int32_t high) { return Ahead(TickRange{low, high}); }
// Deadlines are compared as a signed distance, so the tick count may wrap.
bool Reached(uint32_t deadline) { return int32_t(TickCount() - deadline) >= 0; }

}  // namespace

void TfrmPlayers::SetPose(Seat seat, int16_t pose) {
  if (!IsOpponent(seat) || pose < 0 || pose > 2) return;
  PuppetRecord& record = GetPuppet(seat);
  record.poseLayer = uint8_t(pose);
  record.poseEnd = 0;
  record.eyesLayer = 0;
  record.mouthLayer = 0;
}

void TfrmPlayers::SetMouth(Seat seat, int16_t frame) {
  if (!IsOpponent(seat)) return;
  PuppetRecord& record = GetPuppet(seat);
  // A character without a mouth sheet keeps its face.
  if (record.mouthSheet.picture.width() <= 0) return;
  record.mouthLayer = uint16_t(frame);
  record.eyesLayer = 0;
  if (frame == 0) record.poseLayer = 0;
}

void TfrmPlayers::SetEyes(Seat seat, int16_t value) {
  if (!IsOpponent(seat)) return;
  PuppetRecord& record = GetPuppet(seat);
  record.eyesLayer = uint8_t(value);
  if (value == 0) {
    record.poseLayer = 0;
    record.mouthLayer = 0;
    record.gestureLayer = 0;
  }
}

void TfrmPlayers::SetGesture(Seat seat, int16_t gesture) {
  if (!IsOpponent(seat)) return;
  PuppetRecord& record = GetPuppet(seat);
  record.gestureLayer = uint16_t(gesture);
  record.mouthLayer = 0;
  record.eyesLayer = 0;
  record.poseLayer = 0;
}

void TfrmPlayers::StartTalking(Seat seat) {
  if (!IsOpponent(seat)) return;
  PuppetRecord& record = GetPuppet(seat);
  record.talking = 1;
  record.mouthLayer = 0;
  record.mouthDeadline = TickCount();
  record.blinkDeadline = Ahead(kTalkingFirstBlink);
  record.eyesOpen = 1;
  record.eyesLayer = 0;
  SetPose(seat, 0);
}

void TfrmPlayers::StopTalking(Seat seat) {
  if (!IsOpponent(seat)) return;
  SetMouth(seat, 0);
  GetPuppet(seat).talking = 0;
}

void TfrmPlayers::AnimateTalking(Seat seat) {
  if (!IsOpponent(seat)) return;
  PuppetRecord& record = GetPuppet(seat);
  if (Reached(record.blinkDeadline)) {
    SetEyes(seat, record.eyesOpen ? 1 : 0);
    record.eyesOpen = record.eyesOpen ? 0 : 1;
    if (!record.eyesOpen) {
      record.blinkDeadline = Ahead(kBlinkClosed);
    } else {
      record.blinkDeadline = Chance(70) ? Ahead(kTalkingBlinkOpen) : Ahead(kTalkingBlinkOpenShort);
    }
  }
  if (Reached(record.mouthDeadline)) {
    const int16_t next = record.mouthLayer >= 2 ? 0 : int16_t(record.mouthLayer + 1);
    SetMouth(seat, next);
    record.mouthDeadline = Ahead(kMouthFrame);
  }
}

void TfrmPlayers::ShowPose(Seat seat, int16_t pose, int32_t ticks) {
  if (!IsOpponent(seat)) return;
  SetPose(seat, pose);
  if (pose != 0 && ticks != 0) GetPuppet(seat).poseEnd = TickCount() + uint32_t(ticks);
}

bool TfrmPlayers::PoseExpired(Seat seat) {
  if (!IsOpponent(seat)) return false;
  const PuppetRecord& record = GetPuppet(seat);
  if (record.poseEnd == 0 || !Reached(record.poseEnd)) return false;
  SetPose(seat, 0);
  return true;
}

void TfrmPlayers::ArmIdleTimer(Seat seat, int32_t low, int32_t high) {
  if (IsOpponent(seat)) GetPuppet(seat).idleDeadline = Ahead(low, high);
}

void TfrmPlayers::ArmVoiceTimer(Seat seat, int32_t low, int32_t high) {
  if (IsOpponent(seat)) GetPuppet(seat).voiceDeadline = Ahead(low, high);
}

bool TfrmPlayers::IdlePose(Seat seat, int16_t pose, int32_t low, int32_t high) {
  if (!IsOpponent(seat) || !Reached(GetPuppet(seat).idleDeadline)) return false;
  SetPose(seat, pose);
  GetPuppet(seat).idleDeadline = Ahead(low, high);
  return true;
}
