/*
 * Chooses how the opponents answer events of the play and hands the result to the sequencer or the
 * characters. The functions ending in Kind read the game state and draw chances to name a
 * reaction; the class methods turn it into a category, a follow-up pose and a speaker.
 * PlayReaction notes the seat that reacted in gMain.LastPlayReactionSeat, which TrickEndReaction
 * reads so that the same seat does not answer twice. The gaze and remark methods follow the
 * pointer and keep their state in gReactionGlobals between calls.
 */
#include "characterreactions.h"

#include "characters.h"
#include "computerplayers.h"
#include "gamestate.h"
#include "networkseat.h"
#include "playrules.h"
#include "random.h"
#include "resetfortests.h"
#include "sequencer.h"
#include "tableview.h"
#include "tickcount.h"
#include "ticks.h"

// constinit puts the start values in place before any dynamic initialiser runs, including the
// registration below.
constinit ReactionGlobals gReactionGlobals;

namespace {

const reviva::RegisterResetForTests kReset(ResetReactionGlobals);

// Follow-up poses after speech.
constexpr uint8_t kPoseNone = 0;
constexpr uint8_t kPoseOne = 1;
constexpr uint8_t kPoseTwo = 2;

// An idle remark needs the pointer this far above the window.
constexpr int32_t kRemarkPointerAbove = 15;
// The 1 in 20 of an idle remark.
constexpr int32_t kRemarkDrawHigh = 19;
constexpr int32_t kRemarkDrawHit = 1;
constexpr int16_t kRemarkCategory = 60;

bool HoldsCard(const Trick trick, Card card) {
  for (Seat seat = 1; seat <= 4; ++seat) {
    if (trick[seat] == card) return true;
  }
  return false;
}

int16_t CountHearts(const Trick trick) {
  int16_t count = 0;
  for (Seat seat = 1; seat <= 4; ++seat) {
    if (trick[seat] != kNoCard && IsHeart(trick[seat])) ++count;
  }
  return count;
}

Seat RandomOpponent() { return Seat(RandomRange(2, 4)); }

bool IsOpponent(Seat seat) { return seat >= 2 && seat <= 4; }

// A character holding no pose and not busy speaking may blink and look about.
bool IsFree(Seat seat) { return GetCharacters().GetPose(seat) == 0 && !GetSequencer().OpponentBusy(seat); }

void React(Seat seat, int16_t category, uint8_t followUp, bool gesture) {
  if (gesture) {
    GetSequencer().StartOpponentGesture(seat, category, followUp);
  } else {
    GetSequencer().OpponentSay(seat, category, followUp);
  }
}

// Deadlines are compared as a signed distance, so the tick count may wrap.
bool Past(uint32_t now, uint32_t tick) { return int32_t(now - tick) > 0; }

}  // namespace

void ResetReactionGlobals() { gReactionGlobals = ReactionGlobals(); }

int16_t PlayReactionKind(Seat seat, const Trick trick) {
  const Card card = trick[seat];
  // While other seats have yet to play, this reflects only the cards laid so far.
  const bool wins = TrickWinner(trick, gTrickLeader) == seat;
  // With the bonus on, the queen is settled here and never reaches the heart test. With it off,
  // she can still count as a heart below.
  if (card == kQueenOfSpades && gRules.queenBonus) {
    if (wins) return kReactWinsQueen;
    return Chance(50) ? kReactGivesQueen : kReactNone;
  }
  if (card == kJackOfDiamonds && gRules.jackPenalty && Chance(50)) return wins ? kReactWinsJack : kReactGivesJack;
  const bool heart = card != kNoCard && IsHeart(card);
  // A heart that misses this draw still gets the smaller one below; a queen counted as a heart
  // does not.
  if (!gRevivaBroken && (heart || (card == kQueenOfSpades && gRules.queenIsHeart)) && Chance(15))
    return kReactBreaksHearts;
  if (heart && Chance(5)) return kReactPlaysHeart;
  return kReactNone;
}

SeatReaction TrickEndReactionKind(Seat winner) {
  for (Seat seat = 2; seat <= 4; ++seat) {
    // Comes before the card tests, so a foiled moon outranks a taken queen. The first matching
    // seat is named, and the winner of the trick is passed over.
    if (GetComputerPlayers().GetMoonFlag(seat) && gCannotShoot[seat] && seat != winner) return {kReactMoonFoiled, seat};
  }
  // Reads the trick at the current number, so the call must come before gTrickNumber moves on.
  const uint8_t* trick = gTricks[gTrickNumber];
  if (gRules.queenBonus && HoldsCard(trick, kQueenOfSpades)) return {kReactQueenTaken, 0};
  if (gRules.jackPenalty && HoldsCard(trick, kJackOfDiamonds)) return {kReactJackTaken, 0};
  // Indexed by the number of hearts in the trick: three hearts draw with Chance(40). A miss still
  // leaves the random remark.
  static constexpr int16_t kHeartsChance[5] = {0, 10, 20, 40, 80};
  const int16_t hearts = CountHearts(trick);
  if (hearts > 0 && Chance(kHeartsChance[hearts])) return {kReactHeartsTaken, 0};
  if (Chance(3)) return {kReactRandomRemark, 0};
  return {kReactNone, 0};
}

SeatReaction HandEndReactionKind() {
  SeatReaction reaction;
  const int16_t many = gRules.queenBonus ? 19 : 7;
  for (Seat seat = 2; seat <= 4; ++seat) {
    // The loop does not stop at a hit, so a later seat replaces an earlier one: if seats 2 and 4
    // both pass, seat 4 is named.
    if (gHandPoints[seat] >= many && Chance(75)) reaction = {kReactManyPoints, seat};
  }
  if (reaction.kind != kReactNone) return reaction;
  Seat lowest = 1;
  for (Seat seat = 2; seat <= 4; ++seat) {
    // Seat 1 takes part and the test is strict, so an opponent level with the local player is not
    // the lowest and gets no reaction.
    if (gHandPoints[seat] < gHandPoints[lowest]) lowest = seat;
  }
  if (lowest != 1 && gHandPoints[lowest] < 0 && Chance(75)) return {kReactLowestBelowZero, lowest};
  if (gRules.noTricksPenalty) {
    for (Seat seat = 2; seat <= 4; ++seat) {
      if (gTricksTaken[seat] == 0 && Chance(50)) reaction = {kReactNoTricks, seat};
    }
  }
  return reaction;
}

void CharacterReactions::PlayReaction(Seat seat, const Trick trick) {
  // Cleared on every call, so only the latest call counts: a seat's reaction is forgotten once
  // another seat's card is examined. 0 matches no opponent.
  gMain.LastPlayReactionSeat = 0;
  const int16_t kind = PlayReactionKind(seat, trick);
  int16_t category = 0;
  uint8_t followUp = kPoseNone;
  switch (kind) {
    case kReactBreaksHearts:
    case kReactPlaysHeart:
      category = 60;
      break;
    case kReactWinsQueen:
      category = Chance(75) ? 10 : 310;
      followUp = kPoseTwo;
      break;
    case kReactGivesQueen:
      category = Chance(50) ? 30 : 320;
      followUp = kPoseOne;
      break;
    case kReactGivesJack:
      category = Chance(50) ? 340 : 20;
      followUp = kPoseTwo;
      break;
    case kReactWinsJack:
      category = 60;
      followUp = kPoseOne;
      break;
    default:
      return;
  }
  GetSequencer().StartOpponentGesture(seat, category, followUp);
  gMain.LastPlayReactionSeat = seat;
}

void CharacterReactions::TrickEndReaction(Seat winner) {
  const SeatReaction reaction = TrickEndReactionKind(winner);
  Seat speaker = winner;
  // The local player has no character to speak, so an opponent stands in. The random pick may be
  // the winner again, which is why the cases below compare speaker with winner instead of
  // remembering this draw.
  if (winner == 1 || Chance(10)) speaker = RandomOpponent();
  int16_t category = 0;
  uint8_t followUp = kPoseNone;
  bool gesture = false;
  switch (reaction.kind) {
    case kReactQueenTaken:
      if (speaker == winner) {
        category = Chance(70) ? 10 : 310;
        followUp = kPoseTwo;
        gesture = Chance(50);
      } else {
        category = 30;
        followUp = kPoseOne;
      }
      break;
    case kReactJackTaken:
      if (speaker == winner) {
        category = Chance(70) ? 0 : 330;
        followUp = kPoseOne;
        gesture = Chance(50);
      } else {
        category = Chance(70) ? 20 : 340;
        followUp = kPoseTwo;
      }
      break;
    case kReactHeartsTaken:
      category = speaker == winner ? 10 : 60;
      followUp = speaker == winner ? kPoseTwo : kPoseOne;
      break;
    case kReactMoonFoiled:
      category = 10;
      // Replaces the speaker chosen above: the seat whose moon failed answers for itself.
      speaker = reaction.seat;
      followUp = kPoseTwo;
      gesture = true;
      break;
    case kReactRandomRemark:
      category = 60;
      break;
    default:
      return;
  }
  // A seat that has just reacted to its own card leaves this trick to the others.
  if (speaker == gMain.LastPlayReactionSeat) return;
  React(speaker, category, followUp, gesture);
}

bool CharacterReactions::HandEndReaction() {
  const SeatReaction reaction = HandEndReactionKind();
  if (reaction.kind == kReactNone) return false;
  // This pose is for the two opponents the reaction is not about; the seat it names speaks or
  // gestures instead.
  const int16_t pose = reaction.kind == kReactNoTricks ? 0 : reaction.kind == kReactManyPoints ? 1 : 2;
  Characters& characters = GetCharacters();
  for (Seat seat = 2; seat <= 4; ++seat) {
    if (seat != reaction.seat) characters.SetPose(seat, pose);
  }
  const int16_t category = reaction.kind == kReactManyPoints ? 10 : 0;
  React(reaction.seat, category, kPoseNone, Chance(50));
  return true;
}

void CharacterReactions::MoonReaction(Seat shooter) {
  Sequencer& sequencer = GetSequencer();
  if (gGameMode != kModeSolo) {
    // Outside solo mode only a computer seat's character reacts, and a moon shot by seat 1 passes
    // without an answer.
    if (IsOpponent(shooter) && GetNetworkSeat().IsComputerSeat(shooter))
      sequencer.StartOpponentGesture(shooter, 300, kPoseOne);
    return;
  }
  if (shooter == 1) {
    const Seat seat = RandomOpponent();
    sequencer.StartOpponentGesture(seat, 20, kPoseTwo);
  } else if (IsOpponent(shooter)) {
    sequencer.StartOpponentGesture(shooter, Chance(75) ? 300 : 0, kPoseOne);
  }
}

void CharacterReactions::IdleOpponentRemark(int32_t /*x*/, int32_t y) {
  // The remarks are the solo table's; at a network table the seats are other people.
  if (gGameState != kStateTrickPlay || gGameMode != kModeSolo) return;
  // The limit itself is excluded: y = -15 returns, y = -16 goes on.
  if (y >= -kRemarkPointerAbove) return;
  // 0 means that no quiet period has been set yet, so the first remark needs only the draw.
  if (gNextRemarkTick != 0 && !Past(TickCount(), gNextRemarkTick)) return;
  // A miss leaves the deadline alone, so the next call may draw again at once.
  if (RandomRange(0, kRemarkDrawHigh) != kRemarkDrawHit) return;
  const Seat seat = RandomOpponent();
  GetSequencer().RunOpponentSay(seat, kRemarkCategory);
  const int32_t seconds = RandomRange(kIdleRemarkQuietSeconds.low, kIdleRemarkQuietSeconds.high);
  // The tick count is read again after the remark, so the quiet period starts when RunOpponentSay
  // returns.
  gNextRemarkTick = TickCount() + uint32_t(seconds * kTicksPerSecond);
}

void CharacterReactions::UpdatePuppetGaze(int32_t x, int32_t y) {
  Characters& characters = GetCharacters();
  const uint32_t now = TickCount();
  const Rect client = GetTableView().GetClientRect();
  const int32_t third = (client.right - client.left) / 3;
  // The client width is split into three columns. At a width of 900, x = 299 selects seat 2, 300
  // seat 3 and 600 seat 4; positions beyond the sides fall to the outer seats.
  const Seat selected = x < third ? 2 : x < 2 * third ? 3 : 4;
  // Taken before gGazeSeat changes, because both branches use it to decide whether the seat
  // watched until now needs its eyes put back. The value 255 fails the test.
  const bool gazing = IsOpponent(gGazeSeat);
  if (y < characters.GetEyesRect(selected, 0).top) {
    if (selected != gGazeSeat) {
      if (gazing && IsFree(gGazeSeat)) characters.SetEyes(gGazeSeat, 0);
      gGazeSeat = selected;
      gGazeSince = now;
    }
    // Limits the reset to once per stay above the eyes; moving from one column to another does not
    // repeat it.
    if (!gGazeIdled) {
      for (Seat seat = 2; seat <= 4; ++seat) {
        if (IsFree(seat)) characters.ResetToIdle(seat);
      }
      gGazeIdled = 1;
    }
    for (Seat seat = 2; seat <= 4; ++seat) {
      if (seat != gGazeSeat && IsFree(seat)) characters.AnimateBlink(seat);
    }
    const Seat gaze = gGazeSeat;
    // AnimateBlink is called here for its effect as well as its answer: the watched seat goes on
    // blinking, and its eyes change to 2 only when that call returns false and the gaze has lasted
    // long enough.
    if (IsFree(gaze) && !characters.AnimateBlink(gaze) && int32_t(now - gGazeSince) > kGazeAttentionTicks &&
        characters.GetEyes(gaze) != 2) {
      characters.SetEyes(gaze, 2);
    }
    gGazeActive = 1;
  } else {
    // The first call after the pointer leaves puts the free seats back to idle; later calls only
    // let them blink.
    if (gGazeActive) {
      for (Seat seat = 2; seat <= 4; ++seat) {
        if (IsFree(seat)) characters.ResetToIdle(seat);
      }
      if (gazing && IsFree(gGazeSeat)) characters.SetEyes(gGazeSeat, 0);
      gGazeIdled = 0;
      gGazeActive = 0;
    } else {
      for (Seat seat = 2; seat <= 4; ++seat) {
        if (IsFree(seat)) characters.AnimateBlink(seat);
      }
    }
    // Forgetting the seat makes a return to it count as a new gaze, with gGazeSince started
    // afresh.
    gGazeSeat = 255;
  }
  // Done in both cases and without the IsFree test, which would leave out the seats that hold a
  // pose.
  for (Seat seat = 2; seat <= 4; ++seat) characters.PoseExpired(seat);
}
