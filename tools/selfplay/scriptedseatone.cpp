/*
 * Turns the computer's decisions for seat 1 into clicks and keys. Next looks at the global game
 * state and play step and returns one input; cards are found by slot and clicked at the middle of
 * the rectangle the installed table view reports. The decided pass is kept between calls, since
 * its cards are clicked one at a time, and is dropped as soon as the game is out of the passing
 * state.
 */
#include "scriptedseatone.h"

#include "computerplayers.h"
#include "gamestate.h"
#include "passingstep.h"
#include "playrules.h"
#include "trickplay.h"

namespace reviva {

// Slots start 20 apart and end at +19, so neighbours share no edge even when edges count as
// inside.
Rect ScriptedTable::GetHandSlotRect(int16_t slot) { return Rect{slot * 20, 400, slot * 20 + 19, 480}; }
Rect ScriptedTable::GetPassedCardRect(int16_t place) { return Rect{place * 20, 200, place * 20 + 19, 280}; }
Rect ScriptedTable::GetPassArrowRect() { return Rect{300, 300, 350, 350}; }

namespace {
// Slot 2 of ScriptedTable spans x 40 to 59 and y 400 to 480, so the press lands at 49, 440.
GameInput PressIn(const Rect& r) { return GameInput::LeftPress((r.left + r.right) / 2, (r.top + r.bottom) / 2); }
}  // namespace

GameInput PressOnSlot(int16_t slot) { return PressIn(GetTableView().GetHandSlotRect(slot)); }
GameInput PressOnPlace(int16_t place) { return PressIn(GetTableView().GetPassedCardRect(place)); }
GameInput PressOnArrow() { return PressIn(GetTableView().GetPassArrowRect()); }
// At y 10 this is above every ScriptedTable rectangle; the highest of them starts at y 200.
GameInput PressOnNothing() { return GameInput::LeftPress(600, 10); }

GameInput ScriptedSeatOne::Next() {
  if (gGameState == kStatePassing) return PassInput();
  NewHand();
  if (gGameState != kStateTrickPlay) return GameInput::Tick();
  switch (gMain.PlayStep) {
    case kPlayChoose:
      return gSeatToPlay == 1 ? PressOnSlot(PlaySlot()) : GameInput::Tick();
    case kPlayWaitTrickClick:
    case kPlayWaitMoonClick:
      return PressOnNothing();
    case kPlayMoonChoice:
      // The moon question is answered only when seat 1 is the shooter; otherwise the game just
      // ticks on.
      return gMain.MoonShooter == 1 ? GameInput::Key(moonKey_) : GameInput::Tick();
    default:
      return GameInput::Tick();
  }
}

GameInput ScriptedSeatOne::PassInput() {
  if (gMain.PlayStep == kPassReceivedShown) return PressOnNothing();
  if (gMain.PlayStep != kPassChoosing) return GameInput::Tick();
  if (CountPassSetCards(gPassSet) == 3) return GameInput::Key(13);
  return PassCardInput();
}

GameInput ScriptedSeatOne::PassCardInput() {
  // Decided on a copy of the pending hand and then kept: asking again after some cards have left
  // the hand could give a different pass.
  if (!passDecided_) {
    Hand dealt;
    CopyHand(gMain.PendingHand, dealt);
    GetComputerPlayers().PassSeat(1, dealt, pass_);
    passDecided_ = true;
  }
  for (int entry = 0; entry < 3; ++entry) {
    const int16_t slot = FindCardSlot(gHands[1], pass_[entry]);
    // The slot counts only if it is in range and really holds the card. A card already moved out
    // of the hand fails this, and the next entry is tried.
    if (slot < kHandSlots && gHands[1][slot] == pass_[entry]) return PressOnSlot(slot);
  }
  // Nothing of the decided pass left in the hand: the highest cards instead.
  for (int16_t slot = kHandSlots - 1; slot >= 0; --slot) {
    if (gHands[1][slot] != kNoCard) return PressOnSlot(slot);
  }
  return GameInput::Tick();
}

int16_t ScriptedSeatOne::PlaySlot() {
  int16_t slot = GetComputerPlayers().PlaySeat(1);
  // The computer's choice stands if the rules allow it; otherwise the first legal slot from the
  // low end is taken.
  if (IsLegalPlay(gHands[1], slot)) return slot;
  for (slot = 0; slot < kHandSlots && !IsLegalPlay(gHands[1], slot); ++slot) {
  }
  return slot;
}

}  // namespace reviva
