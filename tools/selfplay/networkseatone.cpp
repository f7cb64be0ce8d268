/*
 * Picks at most one input per tick from the global game state and hands it to the table. Choosing
 * pass cards and playing tricks is left to the ScriptedSeatOne it holds; readiness, confirming the
 * pass and taking the received cards are handled here.
 */
#include "networkseatone.h"

#include "gamestate.h"
#include "netplayers.h"
#include "netsprocket.h"
#include "peersession.h"
#include "sequencer.h"
#include "tableinput.h"
#include "tableview.h"

namespace reviva {

GameInput NetworkSeatOne::Next() {
  if (!IsInNetworkGame()) return GameInput::Tick();
  if (!GetSequencer().SequencesIdle()) return PressOnNothing();
  // Outside passing the old decision is dropped. During passing it must survive, as the cards are
  // clicked one per tick.
  if (gGameState != kStatePassing) seat_.NewHand();
  switch (gGameState) {
    case kStateNetWaiting:
      // Once the table knows this player (a joiner learns his place from the host's list).
      if (GetNetPlayerID(gMyNetPlayerIndex) != NSpPlayer_GetMyID(gNetGame)) return GameInput::Tick();
      return GetNetPlayerReady(gMyNetPlayerIndex) ? GameInput::Tick() : PressOnNothing();
    case kStatePassing:
      if (gMain.ReceivedCardsShown) return PressOnNothing();
      if (GetTableView().GetPassArrowState() == 0) return GameInput::Tick();
      // With three cards chosen, key 13 (Enter) confirms; before that, one more card is clicked.
      return CountPassSetCards(gPassSet) == 3 ? GameInput::Key(13) : seat_.PassCardInput();
    case kStateTrickPlay:
      return seat_.Next();
    default:
      return GameInput::Tick();
  }
}

void NetworkSeatOne::Step() {
  const GameInput input = Next();
  // A plain tick matches neither branch and leaves the table alone.
  if (input.IsLeftPress()) {
    TableClick(input);
  } else if (input.IsKey()) {
    TableKeyDown(input);
  }
}

}  // namespace reviva
