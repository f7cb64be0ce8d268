// The characters' animation timers: blinking, talking, poses held for a while, and the idle and
// voice deadlines of the game-over show. Polled: nothing moves unless a caller steps them.
#include "players.h"
#include "random.h"
#include "tickcount.h"
#include "ticks.h"

namespace {

uint32_t Ahead(const TickRange& range) { return TickCount() + uint32_t(RandomRange(range.low, range.high)); }
uint32_t Ahead(int32_t low, int32_t high) { return Ahead(TickRange{low, high}); }
// Deadlines are compared as a signed distance, so the tick count may wrap.
bool Reached(uint32_t deadline) { return int32_t(TickCount() - deadline) >= 0; }

// The eyes close, or open again: shut for a moment, open again for the long spread (at the given
// chance) or the short one.
void Blink(TfrmPlayers& players, Seat seat, int16_t longChance, const TickRange& open, const TickRange& openShort) {
  PuppetRecord& record = players.GetPuppet(seat);
  players.SetEyes(seat, record.eyesOpen ? 1 : 0);
  record.eyesOpen = record.eyesOpen ? 0 : 1;
  if (!record.eyesOpen) {
    record.blinkDeadline = Ahead(kBlinkClosed);
  } else {
    record.blinkDeadline = Chance(longChance) ? Ahead(open) : Ahead(openShort);
  }
}

}  // namespace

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
  // Not talking first, so the redraw brings a network player's picture back.
  GetPuppet(seat).talking = 0;
  SetMouth(seat, 0);
}

void TfrmPlayers::AnimateTalking(Seat seat) {
  if (!IsOpponent(seat)) return;
  PuppetRecord& record = GetPuppet(seat);
  if (Reached(record.blinkDeadline)) Blink(*this, seat, 70, kTalkingBlinkOpen, kTalkingBlinkOpenShort);
  if (Reached(record.mouthDeadline)) {
    const int16_t next = record.mouthLayer >= 2 ? 0 : int16_t(record.mouthLayer + 1);
    SetMouth(seat, next);
    record.mouthDeadline = Ahead(kMouthFrame);
  }
}

bool TfrmPlayers::AnimateBlink(Seat seat) {
  if (!IsOpponent(seat) || !IsSeatActive(seat)) return false;
  PuppetRecord& record = GetPuppet(seat);
  if (!record.HasLibrary() || !Reached(record.blinkDeadline)) return false;
  if (record.poseLayer == 1 || record.poseLayer == 2) SetPose(seat, 0);
  Blink(*this, seat, 75, kIdleBlinkOpen, kIdleBlinkOpenShort);
  return true;
}

void TfrmPlayers::ResetToIdle(Seat seat) {
  if (!IsOpponent(seat)) return;
  PuppetRecord& record = GetPuppet(seat);
  record.blinkDeadline = Ahead(kIdleFirstBlink);
  record.eyesOpen = 1;
  if (record.poseLayer != 0) {
    SetPose(seat, 0);
  } else if (record.eyesLayer != 0) {
    // Eyes shut mid-blink, or on the player, would otherwise stay so until the next blink.
    SetEyes(seat, 0);
  }
  record.eyesLayer = 0;
}

void TfrmPlayers::ShowPose(Seat seat, int16_t pose, int32_t ticks) {
  if (!IsOpponent(seat) || !IsSeatActive(seat)) return;
  SetPose(seat, pose);
  if (pose != 0 && ticks != 0) GetPuppet(seat).poseEnd = TickCount() + uint32_t(ticks);
}

bool TfrmPlayers::PoseExpired(Seat seat) {
  if (!IsOpponent(seat)) return false;
  PuppetRecord& record = GetPuppet(seat);
  if (record.poseEnd == 0 || !Reached(record.poseEnd)) return false;
  record.poseEnd = 0;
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
