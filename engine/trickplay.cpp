/*
 * Plays a hand as a state machine: a call of TrickPlayStep does the work of the current
 * gMain.PlayStep and tells whether anything happened. A card is chosen, placed in the trick, and
 * followed by the next seat's choice or, after the fourth card, by the end of the trick and its
 * award. PlayCard only announces a card; PlayingSeat and PlayingSlot carry it to PlaceCardInTrick,
 * which moves it. Timed waits do not block: the step returns false until its timer has run out, so
 * it must be called again and again. Solo and network games share choosing and placing but finish
 * a trick in their own ways.
 */
#include "trickplay.h"

#include "characters.h"
#include "computerplayers.h"
#include "gamestate.h"
#include "networkseat.h"
#include "pacing.h"
#include "playrules.h"
#include "reactions.h"
#include "resetfortests.h"
#include "scorepad.h"
#include "scoring.h"
#include "sequencer.h"
#include "shellprompts.h"
#include "soundeffects.h"
#include "tableview.h"
#include "ticks.h"
#include "tutor.h"
#include "undo.h"

namespace {

// Trick play's own state at program start.
struct TrickPlayLocals {
  bool trickClickCursor = false;  // the trick click set the wait cursor, which must go back once
};
TrickPlayLocals gLocals;
const reviva::RegisterResetForTests kReset([] { gLocals = TrickPlayLocals(); });

bool IsSeat(Seat seat) { return seat >= 1 && seat <= 4; }
bool IsSolo() { return gGameMode == kModeSolo; }
// gDemoMode counts only in a solo game; in a network game seat 1 is not handed to the computer
// here.
bool ComputerPlaysSeat1() { return IsSolo() && gDemoMode; }
// False after the last trick, when the number is 13.
bool CurrentTrickInRange() { return gTrickNumber >= 0 && gTrickNumber <= 12; }

// A computer's answer that names no card of its hand would stall the hand: the first slot the
// rules allow stands in for it.
int16_t CheckedComputerSlot(Seat seat, int16_t slot) {
  if (slot >= 0 && slot < kHandSlots && gHands[seat][slot] != kNoCard) return slot;
  for (int16_t candidate = 0; candidate < kHandSlots; ++candidate) {
    if (IsLegalPlay(gHands[seat], candidate)) return candidate;
  }
  // Nothing can be played: ChooseCard hands the -1 on and no card leaves the hand.
  return -1;
}

}  // namespace

// Gives back only a wait cursor that the trick click set; calling it again does nothing.
void RestoreTrickClickCursor() {
  if (!gLocals.trickClickCursor) return;
  gLocals.trickClickCursor = false;
  GetTableView().SetWaitCursor(false);
}

bool TrickPlayStep(const GameInput& input) {
  switch (gMain.PlayStep) {
    case kPlayChoose: {
      // A seat played elsewhere leaves the step waiting here; a PlayCard call for its card moves
      // the step on.
      if (!IsSeat(gSeatToPlay) || !GetNetworkSeat().IsSeatPlayedHere(gSeatToPlay)) return false;
      bool did = false;
      const int16_t slot = ChooseCard(gSeatToPlay, input, &did);
      // did can be true without a card, as when a click on an illegal card was used up.
      if (slot == -1) return did;
      const Seat seat = gSeatToPlay;
      if (!PlayCard(seat, slot)) return did;
      // Sent only once PlayCard has accepted the card, so a refused slot is not passed on.
      if (!IsSolo()) GetNetworkSeat().SendPlayCard(seat, slot);
      gMain.PlayStep = kPlayPlaceCard;
      return true;
    }
    case kPlayPlaceCard:
      return IsSolo() ? SoloAfterPlayStep(gMain.PlayingSeat) : NetAfterPlayStep(gMain.PlayingSeat);
    case kPlayWaitTrickClick:
      return WaitTrickClickStep(input);
    case kPlayFinishTrick: {
      const bool done = IsSolo() ? SoloFinishTrick() : NetFinishTrick();
      if (!done) return false;
      // AwardTrick has already raised the number, so 13 means the last trick was just taken.
      // ScoreHand sets the next PlayStep itself.
      if (gTrickNumber == 13) {
        ScoreHand();
      } else {
        gMain.PlayStep = kPlayChoose;
      }
      return true;
    }
    case kPlayMoonChoice: {
      const Seat shooter = gMain.MoonShooter;
      if (!IsSeat(shooter) || !GetNetworkSeat().IsSeatPlayedHere(shooter)) return false;
      bool did = false;
      bool answered = false;
      const uint8_t choice = GetShootMoonChoice(shooter, input, &did, &answered);
      if (!answered) return did;
      if (!IsSolo()) GetNetworkSeat().SendShootMoonChoice(choice, shooter);
      ApplyShootTheMoon(shooter, choice);
      return true;
    }
    case kPlayWaitMoonClick:
      return WaitShootMoonClickStep(input);
    case kPlayScoreTally:
      // The totals are already final; the tally only shows the change, and the step moves on with
      // or without it.
      if (gFlashScores) GetSequencer().StartScoreTally(gMain.PrevTotals, gTotalScores);
      gMain.PlayStep = kPlayEndHand;
      return true;
    default:
      return false;
  }
}

// Returns the slot to play, or -1 while there is none. didSomething is set when a computer seat
// answered or a click hit a card, even an illegal one.
int16_t ChooseCard(Seat seat, const GameInput& input, bool* didSomething) {
  *didSomething = false;
  ComputerPlayers& players = GetComputerPlayers();
  if (seat >= 2 && seat <= 4) {
    // Only network games wait here. In a solo game the think delay comes after the choice, in
    // SoloAfterPlayStep.
    if (!IsSolo() && !GetPacing().TimerElapsed(kTimerSlotFlow, GetPacing().RandomThinkDelay())) return -1;
    *didSomething = true;
    return CheckedComputerSlot(seat, players.PlaySeat(seat));
  }
  if (seat != 1) return -1;
  if (ComputerPlaysSeat1()) {
    GetTableView().ShowTableMessage(" Click to Stop...");
    *didSomething = true;
    return reviva::Seat1ComputerSlot();
  }
  if (IsSolo()) ShowTutorHint();
  bool found = false;
  const int16_t slot = HitTestHandCard(input, &found);
  if (!found) return -1;
  *didSomething = true;
  if (!IsLegalPlay(gHands[1], slot)) {
    GetSoundEffects().PlaySoundEffect(kSoundIllegalCard);
    // Said on the status line too, where the turn prompt stands until the card is played, as
    // the first lead's rule is: a player without sound learns why nothing happened.
    if (const char* reason = IllegalPlayReason(gHands[1], slot)) {
      gMain.TurnPromptText = reason;
      GetTableView().ShowTableMessage(gMain.LastTrickWinnerText + gMain.TurnPromptText);
    }
    return -1;
  }
  return slot;
}

// Only a left press on a slot that still holds a card is found. Where rectangles overlap, the
// lowest slot wins.
int16_t HitTestHandCard(const GameInput& input, bool* found) {
  *found = false;
  if (!input.IsLeftPress()) return -1;
  TableView& view = GetTableView();
  for (int16_t slot = 0; slot < kHandSlots; ++slot) {
    if (gHands[1][slot] == kNoCard) continue;
    if (InRect(input.x, input.y, view.GetHandSlotRect(slot))) {
      *found = true;
      return slot;
    }
  }
  return -1;
}

// Leaves the card in the hand until PlaceCardInTrick. A bad seat or slot, an empty slot or a trick
// number outside 0 to 12 returns false and changes nothing.
bool PlayCard(Seat seat, int16_t slot) {
  if (!IsSeat(seat) || slot < 0 || slot >= kHandSlots || gHands[seat][slot] == kNoCard || !CurrentTrickInRange()) {
    return false;
  }
  const Card card = gHands[seat][slot];
  // Every card, also one from another machine, sets the slot and seat it is placed from.
  gMain.PlayingSlot = slot;
  gMain.PlayingSeat = seat;
  const bool computer = IsSolo() ? seat != 1 : GetNetworkSeat().IsComputerSeat(seat);
  const bool playedHere = GetNetworkSeat().IsSeatPlayedHere(seat);
  if (computer) {
    // The reaction sees the trick as it will be with this card. It works on a copy because gTricks
    // gets the card only when it is placed.
    Trick trick;
    CopyTrick(gTricks[gTrickNumber], trick);
    trick[seat] = card;
    GetReactions().PlayReaction(seat, trick);
  } else if (seat == 1 && playedHere) {
    GetTableView().EraseHandSlot(slot);
    ClearSuggestedSlot();
    // Remembered for the undo record that SoloTrickComplete pushes.
    gMain.PlayedSlotSeat1 = slot;
  }
  ApplyRevivaBroken(seat, card);
  gMain.PlayStep = kPlayPlaceCard;
  return true;
}

// Relies on PlayingSlot, so PlayCard must come first. A repeated call finds the slot empty and
// returns before the turn could move on twice.
void PlaceCardInTrick(Seat seat) {
  if (!IsSeat(seat) || !CurrentTrickInRange()) return;
  const int16_t slot = gMain.PlayingSlot;
  if (slot < 0 || slot >= kHandSlots || gHands[seat][slot] == kNoCard) return;
  const Card card = gHands[seat][slot];
  gTricks[gTrickNumber][seat] = card;
  gHands[seat][slot] = kNoCard;
  TableView& view = GetTableView();
  if (seat == 1) view.EraseHandSlot(slot);
  view.ShowTrickCard(seat, card);
  GetSoundEffects().PlaySoundEffectSlot0(kSoundCardPlayed);
  // Moves on after the fourth card too; AwardTrick then puts the winner in its place.
  gSeatToPlay = NextSeat(gSeatToPlay);
}

// Computer cards wait for a random think delay before they land; a card the player clicked is
// placed at once.
bool SoloAfterPlayStep(Seat seat) {
  if ((seat != 1 || ComputerPlaysSeat1()) &&
      !GetPacing().TimerElapsed(kTimerSlotFlow, GetPacing().RandomThinkDelay())) {
    return false;
  }
  PlaceCardInTrick(seat);
  if (seat == 1 && !ComputerPlaysSeat1()) GetTableView().EraseStatusText();
  if (CurrentTrickInRange() && IsTrickComplete(gTricks[gTrickNumber])) {
    SoloTrickComplete();
  } else {
    gMain.PlayStep = kPlayChoose;
  }
  return true;
}

void SoloTrickComplete() {
  const uint8_t* trick = gTricks[gTrickNumber];
  // Recorded before AwardTrick, which overwrites gTrickLeader and moves the trick number on.
  PushUndoRecord(trick, gTrickNumber, gMain.PlayedSlotSeat1, gTrickLeader);
  const Seat winner = TrickWinner(trick, gTrickLeader);
  // The last trick is left out because scoring brings its own reactions at the end of a hand.
  if (gTrickNumber != 12) {
    GetComputerPlayers().ResetThoughts();
    GetReactions().TrickEndReaction(winner);
  }
  if (gWaitClickAfterTrick && !ComputerPlaysSeat1()) {
    TableView& view = GetTableView();
    view.EraseStatusText();
    view.ShowTableMessage(GetCharacters().GetPlayerName(winner) + " won the trick." + "  Click anywhere to continue.");
    view.SetWaitCursor(true);
    gLocals.trickClickCursor = true;
    gMain.PlayStep = kPlayWaitTrickClick;
  } else {
    gMain.PlayStep = kPlayFinishTrick;
  }
}

bool WaitTrickClickStep(const GameInput& input) {
  if (input.IsLeftPress()) {
    gMain.PlayStep = kPlayFinishTrick;
    RestoreTrickClickCursor();
    GetTableView().EraseStatusText();
    // The same timer slot paced the pose returns during the wait, so it starts afresh for the next
    // pause.
    GetPacing().ResetTimer(kTimerSlotFlow);
    return true;
  }
  // 240 ticks, so the poses return about every four seconds.
  if (GetPacing().TimerElapsed(kTimerSlotFlow, kPoseReturnTicks)) ReturnOpponentPoses();
  return false;
}

// The finished trick stays for gGameDelay x 10 + 30 ticks, 50 at level 2. There is no such pause
// when the computer plays seat 1 or when the click wait has already taken its place.
bool SoloFinishTrick() {
  if (!ComputerPlaysSeat1() && !gWaitClickAfterTrick &&
      !GetPacing().TimerElapsed(kTimerSlotFlow, TrickClearTicks(gGameDelay))) {
    return false;
  }
  if (!CurrentTrickInRange()) return false;
  // Worked out while the leader and the number still belong to this trick.
  const Seat winner = TrickWinner(gTricks[gTrickNumber], gTrickLeader);
  gMain.LastTrickWinnerText = GetCharacters().GetPlayerName(winner) + " won the previous trick. ";
  if (gTutor) {
    gMain.TurnPromptText = " May I suggest:";
  } else {
    gMain.TurnPromptText = winner == 1 ? " Your lead..." : " Your turn...";
  }
  GetTableView().EraseStatusText();
  ReturnOpponentPoses();
  if (gTutor) ClearSuggestedSlot();
  // Index 11 is the twelfth trick, so the auto-finish is stopped before the last one is played.
  if (gDemoMode && gAutoFinish && gTrickNumber >= 11) StopAutoFinish();
  // Counted in the first trick only, so a flag that stays set adds one attempt and not one per
  // trick.
  if (gTrickNumber == 0) {
    ComputerPlayers& players = GetComputerPlayers();
    for (Seat seat = 2; seat <= 4; ++seat) {
      if (players.GetMoonFlag(seat)) {
        ++gMoonAttempts[seat];
        gMoonAttempting[seat] = 1;
        GetScorePad().SetScorePadMoonAttempts(seat, gMoonAttempts[seat]);
      }
    }
  }
  // Comes last because it raises gTrickNumber, which the checks above still need at its old value.
  AwardTrick(winner);
  return true;
}

// Has no delay of its own: ChooseCard has already waited for the computer seats.
bool NetAfterPlayStep(Seat seat) {
  PlaceCardInTrick(seat);
  if (!CurrentTrickInRange() || !IsTrickComplete(gTricks[gTrickNumber])) {
    GetNetworkSeat().ShowNetworkTurnStatus(gTrickNumber == 0);
    gMain.PlayStep = kPlayChoose;
  } else {
    NetTrickComplete();
  }
  return true;
}

// Unlike the solo version it pushes no undo record and goes to the timed finish without a click.
void NetTrickComplete() {
  const Seat winner = TrickWinner(gTricks[gTrickNumber], gTrickLeader);
  GetComputerPlayers().ResetThoughts();
  GetNetworkSeat().ShowNetworkTrickWinner(winner);
  gMain.PlayStep = kPlayFinishTrick;
}

bool NetFinishTrick() {
  if (!GetPacing().TimerElapsed(kTimerSlotFlow, TrickClearTicks(gGameDelay))) return false;
  if (!CurrentTrickInRange()) return false;
  AwardTrick(TrickWinner(gTricks[gTrickNumber], gTrickLeader));
  // After the last trick no turn follows, so no turn is shown.
  if (gTrickNumber != 13) GetNetworkSeat().ShowNetworkTurnStatus(false);
  return true;
}

// Waits as WaitTrickClickStep does, but the click leads on to the score tally.
bool WaitShootMoonClickStep(const GameInput& input) {
  if (input.IsLeftPress()) {
    gMain.PlayStep = kPlayScoreTally;
    GetTableView().EraseStatusText();
    GetPacing().ResetTimer(kTimerSlotFlow);
    return true;
  }
  if (GetPacing().TimerElapsed(kTimerSlotFlow, kPoseReturnTicks)) ReturnOpponentPoses();
  return false;
}

// answered is needed beside the result because 0 is both a real choice and what comes back while
// waiting. The computer chooses 0, so its shooter takes the -26.
uint8_t GetShootMoonChoice(Seat seat, const GameInput& input, bool* didSomething, bool* answered) {
  *didSomething = false;
  *answered = false;
  if (seat == 1 && !ComputerPlaysSeat1()) return AskShootMoonChoice(input, didSomething, answered);
  // A computer shooter in a network game thinks first; in a solo game it answers at once.
  if (seat != 1 && !IsSolo() && !GetPacing().TimerElapsed(kTimerSlotFlow, GetPacing().RandomThinkDelay())) return 0;
  *answered = true;
  return 0;
}

// G answers 1 and T answers 0 without the dialog, and other keys leave the question open. Input
// that is not a key opens the dialog, which settles it.
uint8_t AskShootMoonChoice(const GameInput& input, bool* didSomething, bool* answered) {
  *didSomething = false;
  *answered = false;
  // A step that runs while the dialog is still open turns back here unanswered, so no second
  // dialog opens.
  if (gMoonChoiceBusy) return 0;
  gMoonChoiceBusy = 1;
  uint8_t choice = 0;
  if (input.IsKey()) {
    if (input.key == 'G') {
      choice = 1;
      *answered = true;
    } else if (input.key == 'T') {
      choice = 0;
      *answered = true;
    }
  } else {
    choice = GetShellPrompts().AskShootMoonChoice() == 1 ? 1 : 0;
    *answered = true;
  }
  *didSomething = *answered;
  gMoonChoiceBusy = 0;
  return choice;
}

// Only prepares the texts; nothing is drawn here.
void SetTurnPrompt(bool clearPreviousWinner) {
  if (clearPreviousWinner) gMain.LastTrickWinnerText.clear();
  if (gTrickLeader == 1) {
    // The special texts are for the first lead of a hand, and only when the two of clubs rule is
    // on.
    if (gTrickNumber == 0 && gRules.twoClubsLeads) {
      gMain.TurnPromptText = gRules.mustLeadTwoClubs ? kLeadTwoOfClubsText : kLeadAClubText;
    } else {
      gMain.TurnPromptText = " Your Lead...";
    }
  } else {
    // ChooseCard shows the tutor's hint only in solo games, so a network game keeps the plain
    // prompt even with the tutor on.
    gMain.TurnPromptText = (gTutor && IsSolo()) ? " May I suggest:" : " Your turn...";
  }
}
