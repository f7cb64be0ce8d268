/*
 * Runs the pass: seat 1 picks and confirms three cards, then in a solo game the computer seats
 * pass too and play starts. There gMain.PlayStep leads from choosing, through showing the received
 * cards, to starting play, and PassingStep picks the handler by it. A network game hands its input
 * to the network seat instead. A chosen card moves from gHands[1] to gPassSet and finds its way
 * back through gMain.PendingHand, which must keep the dealt hand meanwhile.
 */
#include "passingstep.h"

#include <string>

#include "characters.h"
#include "computerplayers.h"
#include "gamestate.h"
#include "networkseat.h"
#include "pacing.h"
#include "playrules.h"
#include "sequencer.h"
#include "soundeffects.h"
#include "tableview.h"
#include "ticks.h"
#include "trickplay.h"
#include "undo.h"

namespace {

int16_t ChosenCount() { return CountPassSetCards(gPassSet); }

}  // namespace

namespace reviva {

Seat PassReceiver(Seat from, uint8_t direction) {
  if (from < 1 || from > 4) return 0;
  switch (direction) {
    case kPassLeft:
      return NextSeat(from);
    case kPassAcross:
      return AcrossSeat(from);
    case kPassRight:
      return PreviousSeat(from);
    default:
      return 0;
  }
}

// Searches with PassReceiver instead of inverting the direction, so the two cannot disagree. If
// seat 3's pass reaches seat 1, the loop tries 1 and 2 first and returns 3.
Seat PassSender(Seat to, uint8_t direction) {
  if (to < 1 || to > 4) return 0;
  for (Seat from = 1; from <= 4; ++from) {
    if (PassReceiver(from, direction) == to) return from;
  }
  return 0;
}

}  // namespace reviva

bool PassingStep(const GameInput& input) {
  if (gGameMode != kModeSolo) return GetNetworkSeat().NetworkPassingStep(input);
  switch (gMain.PlayStep) {
    case kPassChoosing:
      return SoloPassClickStep(input);
    case kPassReceivedShown:
      return TakeSoloReceivedCards(input);
    case kPassStartPlay:
      StartTrickPlay();
      return true;
    default:
      return false;
  }
}

// A press is tried on the chosen cards, the hand and the arrow in turn, with the chosen cards
// counted afresh each time. A confirmation is only reported; the caller makes the exchange.
bool HandlePassClick(const GameInput& input, bool* confirmed) {
  *confirmed = false;
  bool used = false;
  TableView& view = GetTableView();
  // A press starts afresh: a hold whose release never came confirms nothing.
  if (input.IsLeftPress()) view.EndPassArrowHold();
  if (input.IsLeftPress() && ChosenCount() > 0) {
    for (int16_t place = 0; place < 3; ++place) {
      if (gPassSet[place] != kNoCard && InRect(input.x, input.y, view.GetPassedCardRect(place))) {
        used = true;
        UnchoosePassCard(place);
        break;
      }
    }
  }
  if (input.IsLeftPress() && ChosenCount() < 3) {
    for (int16_t slot = 0; slot < kHandSlots; ++slot) {
      if (gHands[1][slot] != kNoCard && InRect(input.x, input.y, view.GetHandSlotRect(slot))) {
        used = true;
        ChoosePassCard(slot);
        break;
      }
    }
  }
  if (ChosenCount() == 3) {
    if (input.IsLeftPress() && InRect(input.x, input.y, view.GetPassArrowRect())) {
      used = true;
      *confirmed = view.TrackPassArrowPress();
    } else if (input.IsLeftRelease() && view.EndPassArrowHold()) {
      used = true;
      *confirmed = InRect(input.x, input.y, view.GetPassArrowRect());
    } else if (input.IsKey() && (input.key == 13 || input.key == 'P')) {
      // Only a key confirms: a press elsewhere on the table is no Enter. A key during a hold
      // confirms it, and the release after it is the hold's no more.
      view.EndPassArrowHold();
      *confirmed = true;
      view.ShowPassArrow(3, 3);
      view.ShowPassArrow(2, 3);
    }
  }
  return used;
}

// The card takes the first empty place, so a gap left by a returned card is filled first: with
// places 0 and 2 taken, it lands in place 1. A fourth card is refused and stays in the hand.
void ChoosePassCard(int16_t slot) {
  if (slot < 0 || slot >= kHandSlots || gHands[1][slot] == kNoCard) return;
  int16_t place = 0;
  while (place < 3 && gPassSet[place] != kNoCard) ++place;
  if (place >= 3) return;
  gPassSet[place] = gHands[1][slot];
  gHands[1][slot] = kNoCard;
  TableView& view = GetTableView();
  view.ShowPassedCard(place, gPassSet[place]);
  view.EraseHandSlot(slot);
  if (place == 2) view.ShowPassArrow(2, 3);
  GetSoundEffects().PlaySoundEffectSlot0(kSoundCardPlayed);
  GetPacing().WaitTicks(PassCardTicks(gGameDelay));
}

void UnchoosePassCard(int16_t place) {
  if (place < 0 || place >= 3 || gPassSet[place] == kNoCard) return;
  const Card card = gPassSet[place];
  // PendingHand still has the card at its dealt slot, so one dealt to slot 7 returns to slot 7.
  const int16_t slot = FindCardSlot(gMain.PendingHand, card);
  // A card that is not in the dealt hand (or whose slot is taken) cannot go back.
  if (slot < 0 || slot >= kHandSlots || gMain.PendingHand[slot] != card || gHands[1][slot] != kNoCard) return;
  gPassSet[place] = kNoCard;
  gHands[1][slot] = card;
  TableView& view = GetTableView();
  view.ErasePassedCard(place);
  view.ShowHandSlot(card, slot);
  if (view.GetPassArrowState() != 1) view.ShowPassArrow(1, 3);
  GetSoundEffects().PlaySoundEffectSlot0(kSoundCardPlayed);
  GetPacing().WaitTicks(PassCardTicks(gGameDelay));
}

bool SoloPassClickStep(const GameInput& input) {
  bool confirmed = false;
  const bool used = HandlePassClick(input, &confirmed);
  if (confirmed) {
    GetSoundEffects().PlayLocationSound(0);
    ExchangeSoloPasses();
  }
  return used;
}

void ExchangeSoloPasses() {
  // With kNoPass, toSeat1 would be 0 and the loop below would add three seats after it, one more
  // than order holds.
  if (gPassDirection >= kNoPass) return;
  TableView& view = GetTableView();
  view.HidePassArrow();

  // The seat that passes to seat 1 chooses first, then the other two in seat order.
  const Seat toSeat1 = reviva::PassSender(1, gPassDirection);
  Seat order[3] = {toSeat1, 0, 0};
  int count = 1;
  for (Seat seat = 2; seat <= 4; ++seat) {
    if (seat != toSeat1) order[count++] = seat;
  }
  ComputerPlayers& players = GetComputerPlayers();
  PassSet passes[5];
  for (auto& set : passes) ClearPassSet(set);
  // All three choose before any hand gains a card, so no seat can pass on what it was just given.
  for (Seat seat : order) players.PassSeat(seat, gHands[seat], passes[seat]);
  CopyPassSet(passes[toSeat1], gMain.ReceivedPassSet);
  // Only the two passes between computer seats are delivered now. Seat 1's new cards wait in
  // ReceivedPassSet and its own three in gPassSet until the click. If seat 3 passes to seat 1,
  // seats 2 and 4 deliver here.
  for (Seat seat : {order[1], order[2]})
    AddPassedCards(gHands[reviva::PassReceiver(seat, gPassDirection)], passes[seat]);

  view.DealPassedCards(gMain.ReceivedPassSet, 3);
  view.EraseStatusText();
  view.ShowTableMessage(GetCharacters().GetPlayerName(toSeat1) + "'s passed cards. Click anywhere to continue.");
  gMain.PlayStep = kPassReceivedShown;
}

bool TakeSoloReceivedCards(const GameInput& input) {
  if (!input.IsLeftPress()) return false;
  TableView& view = GetTableView();
  view.EraseStatusText();
  view.ErasePassedCards(3);
  AddPassedCards(gHands[1], gMain.ReceivedPassSet);
  ClearPassSet(gMain.ReceivedPassSet);
  // Seat 1's own pass is delivered only now, and must be in place before StartTrickPlay looks
  // through the hands for the two of clubs.
  const Seat target = reviva::PassReceiver(1, gPassDirection);
  if (target != 0) AddPassedCards(gHands[target], gPassSet);
  ClearPassSet(gPassSet);
  GetSequencer().ClearHandSlots();
  GetSequencer().StartDealAnimation(false);
  gMain.PlayStep = kPassStartPlay;
  return true;
}

void StartTrickPlay() {
  gTrickLeader = GetFirstLeader();
  gSeatToPlay = gTrickLeader;
  OpenUndoLevel();
  SetTurnPrompt(true);
  GetTableView().ShowScoreBoardImage();
  // The state and the step change together: PlayStep still holds kPassStartPlay, and trick play
  // has to begin from 0.
  gGameState = kStateTrickPlay;
  gMain.PlayStep = 0;
}

void UpdatePassArrowHover(const GameInput& input) {
  TableView& view = GetTableView();
  const uint8_t state = view.GetPassArrowState();
  if (state == 0 || ChosenCount() != 3) return;
  const Rect client = view.GetClientRect();
  // The pointer is measured from the client corner, so the window is rebuilt with its corner at 0,
  // 0: edges at 10 and 650 become 0 and 640.
  const Rect window{0, 0, client.right - client.left, client.bottom - client.top};
  const uint8_t wanted =
      (InRect(input.x, input.y, window) && InRect(input.x, input.y, view.GetPassArrowRect())) ? 3 : 2;
  if (wanted != state) view.ShowPassArrow(wanted, 3);
}

// Puts the received cards in gPassSet, over whatever it held, and leaves them there for
// TakeReceivedPassedCardsNet to move into the hand.
void ShowReceivedPassedCardsNet(const PassSet cards) {
  gMain.ReceivedCardsShown = 1;
  CopyPassSet(cards, gPassSet);
  GetTableView().DealPassedCards(gPassSet, 3);
  const Seat source = reviva::PassSender(1, gPassDirection);
  const std::string name = source != 0 ? GetCharacters().GetPlayerName(source) : std::string();
  GetNetworkSeat().ShowNetworkStatus(name + "'s passed cards. Click anywhere to continue.");
}

void TakeReceivedPassedCardsNet() {
  TableView& view = GetTableView();
  view.ErasePassedCards(3);
  AddPassedCards(gHands[1], gPassSet);
  ClearPassSet(gPassSet);
  GetSequencer().ClearHandSlots();
  GetSequencer().StartDealAnimation(false);
  GetNetworkSeat().ShowNetworkStatus("Waiting for everyone to finish passing.");
  GetNetworkSeat().SendDonePassing();
}
