/*
 * Runs a computer seat's whole decision, for a card to play or three cards to pass. Each entry
 * sets gAiSkill, lets BeginAI derive gExpertAI from it, evaluates the moon plan and then hands
 * over to the tactic that fits. For a play, PPlays must fill the candidates before a tactic runs,
 * and AsCandidate checks the answer. EndAI puts gExpertAI back at the end. The moon plans live in
 * gMoonFlags, with a bounded stack that saves and restores them for undo.
 */
#include "computerplayer.h"

#include "aistate.h"
#include "candidates.h"
#include "leadplay.h"
#include "passing.h"
#include "playrules.h"
#include "random.h"
#include "shooterstop.h"
#include "shootmoon.h"
#include "thoughts.h"

namespace {

bool IsValidSeat(int seat) { return seat >= 1 && seat <= 4; }

bool HasCards(const Hand hand) { return hand != nullptr && IsValidHand(hand) && CountCards(hand) > 0; }

// The moon-plan thresholds: play, and pass, for the expert and the other evaluation.
int ExpertPlayThreshold(int seat) { return seat == 2 ? 200 : seat == 3 ? 225 : 150; }
// A pass needs a lower score than a play: seat 2 takes 250 against 400 here, and 175 against 200
// on expert tactics.
int OldPlayThreshold(int seat) { return seat == 2 ? 400 : 350; }
int ExpertPassThreshold(int seat) { return seat == 2 ? 175 : seat == 3 ? 200 : 125; }
constexpr int kOldPassThreshold = 250;

// Seat 1's own candidates never stray from what the rules let the player play.
void KeepLegalForSeat1(const Hand hand) {
  bool any = false;
  for (int16_t slot = 0; slot < kHandSlots; ++slot) {
    if (fgPossibleCards[slot] == kNoCard) continue;
    if (IsLegalPlay(hand, slot))
      any = true;
    else
      fgPossibleCards[slot] = kNoCard;
  }
  // If no candidate was legal the list is now empty, so it is rebuilt from the legal slots of the
  // hand.
  if (any) return;
  for (int16_t slot = 0; slot < kHandSlots; ++slot)
    if (IsLegalPlay(hand, slot)) fgPossibleCards[slot] = hand[slot];
}

// What a tactic answers is always a candidate; anything else falls back to the lowest one.
int16_t AsCandidate(int16_t slot) {
  // Also catches -1 from a tactic that found nothing; the result is -1 only when there is no
  // candidate at all.
  if (slot >= 0 && slot < kHandSlots && fgPossibleCards[slot] != kNoCard) return slot;
  return LowestCandidate();
}

int16_t PlayComputerSeat(int seat) {
  const uint8_t* hand = gHands[seat];
  // Leaving before BeginAI keeps its pairing with EndAI intact.
  if (!HasCards(hand)) return -1;
  gAiSkill = SeatSkill(seat);
  BeginAI(seat);
  if (gExpertAI)
    ShouldShoot(hand, seat, ExpertPlayThreshold(seat));
  else
    OldShouldShoot(hand, seat, OldPlayThreshold(seat));
  PPlays(hand, seat);
  int16_t result;
  // Drawn for each skill before the skill is tested, so the random sequence moves on by the same
  // step whether or not the seat is a novice.
  const int32_t r = RandomRange(0, 4);
  if (r == 1 && gAiSkill == 1) {
    result = NoviceBlunderPlay(hand, seat);
  } else {
    // A suspected shooter comes first: the seat then tries to stop that plan even when it has one
    // of its own.
    const int32_t shooter = FindShooter(seat);
    if (shooter != -1)
      result = StopShooterPlay(hand, seat, shooter);
    else if (gMoonFlags[seat])
      result = gExpertAI ? DoAlternateShooting(hand, seat) : DoShooting(hand, seat);
    else
      result = NormalPlay(hand, seat);
  }
  result = AsCandidate(result);
  EndAI();
  return result;
}

}  // namespace

int32_t SeatSkill(int seat) {
  if (seat == 1) return 4;
  if (!IsValidSeat(seat)) return 3;
  const uint8_t skill = gOpponents.skill[seat];
  return skill >= 1 && skill <= 4 ? skill : 3;
}

// Reads gAiSkill, which must be set first. There is one saved value, so a second BeginAI before
// EndAI would overwrite it.
void BeginAI(int seat) {
  gSavedExpertAI = gExpertAI;
  gExpertAI = gAiSkill == 4 ? 1 : 0;
  // A middling seat far behind seat 1 borrows the expert tactics: 50 + 10 against 15 + 4 is a gap
  // of 41 and qualifies, 40 does not. Skill 1 never gets them.
  if ((gAiSkill == 2 || gAiSkill == 3) && IsValidSeat(seat) &&
      (gTotalScores[seat] + gHandPoints[seat]) - (gTotalScores[1] + gHandPoints[1]) > 40)
    gExpertAI = 1;
}

void EndAI() { gExpertAI = static_cast<uint8_t>(gSavedExpertAI); }

int16_t NoviceBlunderPlay(const Hand, int seat) {
  SetThought(84, seat);
  return HighestCandidate();
}

int16_t ComputerPlaySeat1() {
  const uint8_t* hand = gHands[1];
  if (!HasCards(hand)) return -1;
  gAiSkill = 4;
  BeginAI(1);
  ShouldShoot(hand, 1, 150);
  PPlays(hand, 1);
  // Must follow PPlays, whose list it trims, and come before the tactics that choose from that
  // list.
  KeepLegalForSeat1(hand);
  int16_t result;
  const int32_t shooter = FindShooter(1);
  if (shooter != -1)
    result = StopShooterPlay(hand, 1, shooter);
  else if (gMoonFlags[1])
    result = DoAlternateShooting(hand, 1);
  else
    result = NormalPlay(hand, 1);
  result = AsCandidate(result);
  EndAI();
  return result;
}

int16_t ComputerPlaySeat2() { return PlayComputerSeat(2); }
int16_t ComputerPlaySeat3() { return PlayComputerSeat(3); }
int16_t ComputerPlaySeat4() { return PlayComputerSeat(4); }

int16_t ComputerPlaySeat(Seat seat) {
  switch (seat) {
    case 1:
      return ComputerPlaySeat1();
    case 2:
      return ComputerPlaySeat2();
    case 3:
      return ComputerPlaySeat3();
    case 4:
      return ComputerPlaySeat4();
    default:
      return -1;
  }
}

void ComputerPassSeat(Seat seat, Hand hand, PassSet passSet) {
  if (passSet == nullptr) return;
  if (hand == nullptr || !IsValidSeat(seat) || !IsValidHand(hand)) {
    // The caller gets an empty set rather than old contents when no pass can be made.
    ClearPassSet(passSet);
    return;
  }
  gAiSkill = SeatSkill(seat);
  BeginAI(seat);
  if (gExpertAI)
    ShouldShoot(hand, seat, ExpertPassThreshold(seat));
  else
    OldShouldShoot(hand, seat, kOldPassThreshold);
  // The flag is read only after the evaluation above, which ran with the lower pass threshold.
  if (gMoonFlags[seat]) {
    if (gExpertAI)
      ExpertShootPass(hand, passSet, seat);
    else
      ShootPass(hand, passSet, seat);
  } else {
    if (gExpertAI)
      ExpertPass(hand, passSet, seat);
    else
      NormalPass(hand, passSet, seat);
  }
  EndAI();
}

void ComputerPassSeat2(Hand hand, PassSet passSet) { ComputerPassSeat(2, hand, passSet); }
void ComputerPassSeat3(Hand hand, PassSet passSet) { ComputerPassSeat(3, hand, passSet); }
void ComputerPassSeat4(Hand hand, PassSet passSet) { ComputerPassSeat(4, hand, passSet); }

void SetAiStyle(const OpponentSettings& settings) {
  for (int seat = 2; seat <= 4; ++seat) {
    int16_t risk;
    switch (settings.style[seat]) {
      case 1:
        risk = 2;
        break;
      case 2:
        risk = 3;
        break;
      case 3:
        risk = Chance(50) ? 5 : 6;
        break;
      // A style byte out of range keeps the value it had, already lowered once.
      default:
        continue;
    }
    // Only style 3 is affected: its 5 or 6 becomes 4 or 5 for an Expert, while 2 and 3 stay.
    if (settings.skill[seat] == 4 && risk >= 4) --risk;
    gAiRisk[seat] = risk;
  }
  gAiRisk[1] = 3;
}

void ResetMoonFlags() {
  for (auto& flag : gMoonFlags) flag = 0;
  // Zero depth drops the saved levels; their old bytes stay in the stack but are overwritten
  // before a pop can read them.
  gMoonFlagDepth = 0;
  // A suspicion from an earlier hand must not steer this one.
  gStopShooterLatch = 0;
  ResetThoughts();
}

// The depth is the index of the next free level. With all levels in use the push is ignored and
// the depth stays, so the next pop restores the last level that was stored.
void PushMoonFlags() {
  if (gMoonFlagDepth < 0) gMoonFlagDepth = 0;
  if (gMoonFlagDepth >= kMoonFlagLevels) return;
  for (int seat = 1; seat <= 4; ++seat) gMoonFlagStack[gMoonFlagDepth][seat] = gMoonFlags[seat];
  ++gMoonFlagDepth;
}

void PopMoonFlags() {
  // With nothing saved the current plans stay as they are.
  if (gMoonFlagDepth <= 0) {
    gMoonFlagDepth = 0;
    return;
  }
  if (gMoonFlagDepth > kMoonFlagLevels) gMoonFlagDepth = kMoonFlagLevels;
  --gMoonFlagDepth;
  for (int seat = 1; seat <= 4; ++seat) gMoonFlags[seat] = gMoonFlagStack[gMoonFlagDepth][seat];
}

uint8_t GetMoonFlag(int seat) { return seat >= 0 && seat <= 4 ? gMoonFlags[seat] : 0; }
