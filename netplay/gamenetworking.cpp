/*
 * Carries a network hand from the deal to its final totals. The host deals, collects the passes,
 * exchanges the cards once all four are in, and opens the play when everybody has taken his;
 * guests follow by applying the host's messages. In the passing, where the host would write to
 * itself, the handler is called directly, so local and remote players meet the same checks.
 * Handlers test the game state and drop what does not fit it, so the order of state changes and
 * messages matters. Players are named by id between machines, because seats are local: seat 1 is
 * the player at this machine.
 */
#include "gamenetworking.h"

#include <string>
#include <variant>

#include "characters.h"
#include "computerplayers.h"
#include "gameflow.h"
#include "gamestate.h"
#include "netchat.h"
#include "netplayers.h"
#include "netreadiness.h"
#include "netsprocket.h"
#include "passingstep.h"
#include "peerbuilders.h"
#include "peersession.h"
#include "picturetransfer.h"
#include "playrules.h"
#include "resetfortests.h"
#include "scorepad.h"
#include "scoring.h"
#include "tableview.h"
#include "trickplay.h"

constinit GameNetworkingGlobals gGameNetworking;

namespace {

const reviva::RegisterResetForTests kReset(ResetGameNetworking);

NSpPlayerID MyId() { return GetNetPlayerID(gMyNetPlayerIndex); }

NSpPlayerID IdAtSeat(Seat seat) { return GetNetPlayerID(SeatToNetPlayer(seat)); }

bool IsComputerId(NSpPlayerID id) { return id >= -4 && id <= -2; }

// The seat of a player of the table, 0 for anybody else.
Seat SeatOfId(NSpPlayerID id) {
  const int16_t index = FindNetPlayer(id);
  return index < 0 ? 0 : NetPlayerToSeat(index);
}

// The first entry alone tells an empty set from a filled one.
bool PassSetHolds(const PeerPassSet& set) { return set[0] != kNoCard; }

// Deal and HandInfo: the players at the host's seats and their hands.
template <typename Body>
Body SeatsAndHands() {
  // Entry i describes the host's seat i + 1. The id beside each hand is what lets a receiver find
  // its own seat for that player, which may have another number there.
  Body body;
  for (Seat seat = 1; seat <= 4; ++seat) {
    body.ids[seat - 1] = IdAtSeat(seat);
    for (int slot = 0; slot < kHandSlots; ++slot) body.hands[seat - 1][size_t(slot)] = gHands[seat][slot];
  }
  return body;
}

// Each hand into the seat of its player here; a seat that is not at this table keeps its hand.
void CopyHandsToSeats(const std::array<NSpPlayerID, 4>& ids, const std::array<PeerHand, 4>& hands) {
  for (size_t i = 0; i < 4; ++i) {
    const Seat seat = SeatOfId(ids[i]);
    if (seat != 0) CopyHand(hands[i].data(), gHands[seat]);
  }
}

bool HandsEqual(const Hand a, const Hand b) {
  for (int slot = 0; slot < kHandSlots; ++slot) {
    if (a[slot] != b[slot]) return false;
  }
  return true;
}

bool AllFourPassed() {
  // A table short of players never counts as passed, so the exchange always has four records to
  // work on.
  if (gNetPlayerCount != kMaxNetPlayers) return false;
  for (int i = 0; i < kMaxNetPlayers; ++i) {
    if (!GetNetPlayerHasPassed(i)) return false;
  }
  return true;
}

// Every pass is in: each player's record holds the cards he receives.
void ExchangePassedCards() {
  // Everybody is marked ready first and then each player with cards coming is marked not ready
  // again, so a player who receives nothing cannot hold up the start of play.
  SetAllNetPlayersReady();
  for (int i = 0; i < kMaxNetPlayers; ++i) {
    const PeerPassSet set = GetNetPlayerPassSet(i);
    if (!PassSetHolds(set)) continue;
    SetNetPlayerReady(i, 0);
    // The host's own three are left out here: they go through SendPassedCards below and are shown
    // to him before he takes them.
    if (i != gMyNetPlayerIndex) AddPassedCards(gHands[NetPlayerToSeat(i)], set.data());
  }
  // A second loop is needed because a computer's DonePassing can start the play once all are
  // ready. By now every receiver has lost his ready mark and the other seats' hands are complete,
  // so a computer early in the list cannot start it too soon.
  for (int i = 0; i < kMaxNetPlayers; ++i) {
    const PeerPassSet set = GetNetPlayerPassSet(i);
    if (!PassSetHolds(set)) continue;
    const NSpPlayerID id = GetNetPlayerID(i);
    SendPassedCards(id, set);
    // Nobody clicks for a computer, so the host says at once that it has taken its cards.
    if (GetNetPlayerSkill(i) != 0) HandleDonePassingMessage(id);
  }
}

// The card that came by message has landed on the table.
void NoteArrivedCard() {
  GameNetworkingGlobals& g = gGameNetworking;
  if (g.arrivingSeat == 0) return;
  const Seat seat = g.arrivingSeat;
  const Card card = g.arrivingCard;
  // Forgotten before the check, so a card is reported once at most, and one that did not reach the
  // current trick is not reported later.
  g.arrivingSeat = 0;
  g.arrivingCard = kNoCard;
  if (gTrickNumber >= 0 && gTrickNumber <= 12 && gTricks[gTrickNumber][seat] == card)
    GetHandFlowListener().CardShown(g.handNumber, seat, card);
}

std::string TrickPrefix() { return gMain.LastTrickWinnerText; }

}  // namespace

reviva::Seam<HandFlowListener>& HandFlowListenerSeam() {
  static reviva::Seam<HandFlowListener> seam;
  return seam;
}

void ResetGameNetworking() { gGameNetworking = GameNetworkingGlobals(); }

void DealNetworkHand() {
  if (!IsNetworkHost()) return;
  ShuffleDeck(gDeck);
  DealHands(gDeck, gHands[1], gHands[2], gHands[3], gHands[4]);
  ClearNetPlayerPassing();
  ClearHumansReady();
  DealBody body = SeatsAndHands<DealBody>();
  body.firstLeader = IdAtSeat(gFirstLeader);
  body.passDirection = gPassDirection;
  NSHSendDealMessage(gNetGame, kNSpAllPlayers, body);
  // HandleDealMessage turns the host away, so the dealer enters the hand here, through the same
  // function the guests reach from that handler.
  StartNetworkDeal();
}

void HandleDealMessage(const DealBody& body) {
  // Only a waiting table or one between hands takes a deal; a Deal into a hand under way would
  // pull the cards from under it.
  if (IsNetworkHost() || (gGameState != kStateNetWaiting && gGameState != kStateNetBetweenHands)) return;
  gGameState = kStateDeal;
  const Seat leader = SeatOfId(body.firstLeader);
  // A leader who is not at this table leaves the earlier gFirstLeader in place.
  if (leader != 0) gFirstLeader = leader;
  gPassDirection = body.passDirection;
  CopyHandsToSeats(body.ids, body.hands);
  StartNetworkDeal();
}

void StartNetworkDeal() {
  GameNetworkingGlobals& g = gGameNetworking;
  ++g.handNumber;
  for (Seat seat = 0; seat <= 4; ++seat) {
    // Kept so that NetworkHandEnded can report the totals from before the hand beside those after
    // it.
    g.totalsAtDeal[seat] = gTotalScores[seat];
    g.tricksWon[seat] = 0;
    g.trickPoints[seat] = 0;
  }
  g.lastTrickWinner = 0;
  g.arrivingSeat = 0;
  g.arrivingCard = kNoCard;
  GetHandFlowListener().HandDealt(g.handNumber, gPassDirection);
  // The local hand is set aside before seat 1 is cleared; the redraw then shows the table without
  // it. In the other order the new cards would be lost.
  CopyHand(gHands[1], gMain.PendingHand);
  ClearHand(gHands[1]);
  RedrawTable();
  gGameState = kStateDeal;
  gMain.PlayStep = 0;
  PassSetupStep();
}

// The state must already be kStatePassing on the host: the computers' passes go straight into
// HandlePassCardsMessage, which drops them in any other state.
void StartNetworkPassing() {
  gMain.ReceivedCardsShown = 0;
  gGameNetworking.receivedCards = false;
  for (auto& card : gGameNetworking.passedAside) card = kNoCard;
  if (IsNetworkHost()) {
    // Cleared before the computers choose, since a mark left from the last hand would make their
    // new passes look like second ones.
    for (int i = 0; i < kMaxNetPlayers; ++i) SetNetPlayerHasPassed(i, 0);
    for (Seat seat = 2; seat <= 4; ++seat) {
      if (!IsComputerSeat(seat)) continue;
      PassCardsBody body;
      PassSet chosen = {kNoCard, kNoCard, kNoCard, kNoCard};
      GetComputerPlayers().PassSeat(seat, gHands[seat], chosen);
      for (int entry = 0; entry < 4; ++entry) body.passSet[size_t(entry)] = chosen[entry];
      body.passer = IdAtSeat(seat);
      body.recipient = IdAtSeat(reviva::PassReceiver(seat, gPassDirection));
      SendPassCards(body);
    }
  }
  ClearPassSet(gPassSet);
  TableView& view = GetTableView();
  view.HideScoreBoard();
  view.ShowPassArrow(1, gPassDirection);
  view.EraseStatusText();
  static const char* const kPassMessages[3] = {"Pass left.", "Pass across.", "Pass right."};
  // Directions 0 to 2 have a message. The test also keeps a larger value from reading past the
  // three entries; then no message is shown.
  if (gPassDirection < 3) view.ShowTableMessage(kPassMessages[gPassDirection]);
}

// Serves two waits in turn: for the local player to confirm his pass, and later for a click that
// takes the cards he was given. The second is tested first, because by then the pass arrow is
// hidden.
bool NetworkPassingStep(const GameInput& input) {
  if (gGameState != kStatePassing) return false;
  if (gMain.ReceivedCardsShown) {
    if (!input.IsLeftPress()) return false;
    // Taken once: a second click must not add the cards again nor say so twice.
    gMain.ReceivedCardsShown = 0;
    TakeReceivedPassedCardsNet();
    return true;
  }
  TableView& view = GetTableView();
  // The arrow is hidden once a pass is confirmed, so clicks made while waiting for the others end
  // here and cannot send a second pass.
  if (view.GetPassArrowState() == 0) return false;
  bool confirmed = false;
  const bool used = HandlePassClick(input, &confirmed);
  if (!confirmed) return used;
  const Seat recipient = reviva::PassReceiver(1, gPassDirection);
  // Two different neighbours matter: recipient gets the cards sent from here, while awaited is the
  // one whose cards this player will get, and so the one named in the status line.
  const Seat awaited = reviva::PassSender(1, gPassDirection);
  PassCardsBody body;
  for (int entry = 0; entry < 4; ++entry) body.passSet[size_t(entry)] = gPassSet[entry];
  body.passer = MyId();
  body.recipient = IdAtSeat(recipient);
  // Copied from the body, as gPassSet is emptied on the next line.
  gGameNetworking.passedAside = body.passSet;
  ClearPassSet(gPassSet);
  view.HidePassArrow();
  view.ErasePassedCards(3);
  ShowNetworkStatus(WithName("Waiting for %#s's passed cards.", GetCharacters().GetPlayerName(awaited)));
  // Sent last: on the host this can be the fourth pass, and the call then runs the whole exchange
  // and shows the received cards before it returns. The waiting text set afterwards would come on
  // top of that.
  SendPassCards(body);
  return true;
}

void SendPassCards(const PassCardsBody& body) {
  if (IsNetworkHost()) {
    HandlePassCardsMessage(body);
  } else {
    NSHSendPassCardsMessage(gNetGame, kNSpHostID, body);
  }
}

void HandlePassCardsMessage(const PassCardsBody& body) {
  if (!IsNetworkHost() || gGameState != kStatePassing) return;
  const int16_t passer = FindNetPlayer(body.passer);
  const int16_t recipient = FindNetPlayer(body.recipient);
  if (passer < 0 || recipient < 0) return;
  // A second pass from one player would hand his cards on twice.
  if (GetNetPlayerHasPassed(passer)) return;
  // The receiver must be the one the direction gives for this passer. Otherwise two passes could
  // land on one record, the later replacing the earlier, and another player would get nothing.
  if (NetPlayerToSeat(recipient) != reviva::PassReceiver(NetPlayerToSeat(passer), gPassDirection)) return;
  const bool fromHost = passer == gMyNetPlayerIndex;
  const bool computer = GetNetPlayerSkill(passer) != 0;
  Hand& hand = gHands[NetPlayerToSeat(passer)];
  // A player passes cards he holds (the computers' have already left their hands).
  if (!fromHost && !computer) {
    for (int entry = 0; entry < 3; ++entry) {
      if (!HandHasCard(hand, body.passSet[size_t(entry)])) return;
    }
  }
  if (!fromHost) RemovePassedCards(hand, body.passSet.data());
  SetNetPlayerHasPassed(passer, 1);
  // The mark belongs to the passer but the cards are filed under the receiver, which is where
  // ExchangePassedCards looks for them.
  SetNetPlayerPassSet(recipient, body.passSet);
  if (AllFourPassed()) ExchangePassedCards();
}

void SendPassedCards(NSpPlayerID recipient, const PeerPassSet& passSet) {
  if (!IsNetworkHost()) return;
  if (recipient == MyId()) {
    HandlePassedCardsMessage(passSet);
  } else if (!IsComputerId(recipient)) {
    // A computer seat has no machine of its own: its cards are already in the host's copy.
    NSHSendPassedCardsMessage(gNetGame, recipient, passSet);
  }
}

void HandlePassedCardsMessage(const PeerPassSet& passSet) {
  if (gGameState != kStatePassing || gGameNetworking.receivedCards) return;
  // Stays set until the next StartNetworkPassing, so a repeated message cannot show or add the
  // cards again.
  gGameNetworking.receivedCards = true;
  PassSet cards = {passSet[0], passSet[1], passSet[2], passSet[3]};
  ShowReceivedPassedCardsNet(cards);
}

void SendDonePassing() {
  if (IsNetworkHost()) {
    HandleDonePassingMessage(MyId());
  } else {
    NSHSendDonePassingMessage(gNetGame, kNSpHostID);
  }
}

void HandleDonePassingMessage(NSpPlayerID id) {
  if (!IsNetworkHost() || gGameState != kStatePassing) return;
  const int16_t index = FindNetPlayer(id);
  if (index < 0) return;
  // A player takes his cards once; a second word from him would start the play again.
  if (GetNetPlayerSkill(index) == 0 && GetNetPlayerReady(index)) return;
  SetNetPlayerReady(index, 1);
  // The last player to finish starts the play. With two humans and two computers, the exchange
  // clears four marks, the computers get theirs back at once, the first human's word changes
  // nothing more, and the second human's passes this test.
  if (!AllNetPlayersReady()) return;
  gGameState = kStateTrickPlay;
  StartNetworkPlay();
}

void StartNetworkPlay() {
  if (!IsNetworkHost()) return;
  // The hands after the exchange must go out before PlayBegin: a guest accepts them only while
  // passing or waiting for play, and PlayBegin moves him on to trick play. Cards are later named
  // by slot, so all machines need the same hands first.
  NSHSendHandInfoMessage(gNetGame, kNSpAllPlayers, SeatsAndHands<HandInfoBody>());
  const Seat leader = GetFirstLeader();
  gTrickLeader = leader;
  gSeatToPlay = leader;
  gGameState = kStateTrickPlay;
  gMain.PlayStep = 0;
  GetScorePad().UpdateScorePad();
  GetTableView().ShowScoreBoardImage();
  PlayBeginBody body;
  body.trickNumber = uint16_t(gTrickNumber);
  body.heartsBroken = gRevivaBroken ? 1 : 0;
  body.leader = IdAtSeat(leader);
  NSHSendPlayBeginMessage(gNetGame, kNSpAllPlayers, body);
  ShowNetworkTurnStatus(true);
}

void HandleHandInfoMessage(const HandInfoBody& body) {
  if (IsNetworkHost() || (gGameState != kStatePassing && gGameState != kStateNetWaitForPlay)) return;
  Hand before;
  CopyHand(gHands[1], before);
  CopyHandsToSeats(body.ids, body.hands);
  // Compared slot by slot, so the same cards in another order also cause a redraw, while an
  // unchanged hand causes none.
  if (!HandsEqual(before, gHands[1])) RedrawTable();
}

void HandlePlayBeginMessage(const PlayBeginBody& body) {
  if (IsNetworkHost() || (gGameState != kStatePassing && gGameState != kStateNetWaitForPlay)) return;
  const Seat leader = SeatOfId(body.leader);
  // Leaves before anything is changed, so the guest stays in his present state and can still take
  // a later PlayBegin.
  if (leader == 0) return;
  gGameState = kStateTrickPlay;
  gMain.PlayStep = 0;
  gTrickLeader = leader;
  gSeatToPlay = leader;
  gRevivaBroken = body.heartsBroken;
  // Undoes the cast made by the sender: a trick number of -1 travels as 65535 and becomes -1 again
  // here.
  gTrickNumber = int16_t(body.trickNumber);
  GetScorePad().UpdateScorePad();
  GetTableView().ShowScoreBoardImage();
  ShowNetworkTurnStatus(true);
}

void HandlePlayCardMessage(NSpPlayerID id, uint16_t slot) {
  if (gGameState != kStateTrickPlay || gMain.PlayStep != kPlayChoose) return;
  const Seat seat = SeatOfId(id);
  // Seats played on this machine take their cards from here, never from a message.
  if (seat == 0 || seat != gSeatToPlay || IsSeatPlayedHere(seat)) return;
  // Slot and trick number are checked before they serve as indexes; an empty slot means its card
  // is already gone.
  if (slot >= kHandSlots || gTrickNumber < 0 || gTrickNumber > 12 || gHands[seat][slot] == kNoCard) return;
  // Read before PlayCard, because a played card leaves its slot empty.
  const Card card = gHands[seat][slot];
  if (!PlayCard(seat, int16_t(slot))) return;
  // Only a card the engine took is remembered. NoteArrivedCard reports it at the next turn status
  // or trick end, when it should lie in the trick.
  gGameNetworking.arrivingSeat = seat;
  gGameNetworking.arrivingCard = card;
}

void HandleShootMoonChoiceMessage(NSpPlayerID shooter, uint8_t choice) {
  if (gGameState != kStateTrickPlay || gMain.PlayStep != kPlayMoonChoice) return;
  const Seat seat = SeatOfId(shooter);
  // The choice counts only from the player who shot the moon, and only if his seat is not played
  // here.
  if (seat == 0 || seat != gMain.MoonShooter || IsSeatPlayedHere(seat)) return;
  ApplyShootTheMoon(seat, choice);
}

void SendPlayCard(Seat seat, int16_t slot) {
  if (seat < 1 || seat > 4 || slot < 0 || slot >= kHandSlots) return;
  // The slot must still hold the card at this point, or the listener would be told of an empty
  // one.
  GetHandFlowListener().CardSent(gGameNetworking.handNumber, seat, gHands[seat][slot]);
  NSHSendPlayCardMessage(gNetGame, kNSpAllPlayers, IdAtSeat(seat), uint16_t(slot));
}

void SendShootMoonChoice(uint8_t choice, Seat shooter) {
  NSHSendShootMoonChoiceMessage(gNetGame, kNSpAllPlayers, choice, IdAtSeat(shooter));
}

void ShowNetworkTurnStatus(bool start) {
  // Done before the text is made, while gTrickNumber still names the trick the card went into.
  NoteArrivedCard();
  // A trick number outside 0 to 12 counts as an empty trick, which also keeps it from being used
  // as an index.
  const bool trickEmpty = gTrickNumber < 0 || gTrickNumber > 12 || CountTrickCards(gTricks[gTrickNumber]) == 0;
  // The last winner is named only until the next trick gets its first card. If you won, the line
  // reads "You won the previous trick. Your lead..."; with one card down the text is gone and only
  // "Your turn..." remains.
  if (start || !trickEmpty) gMain.LastTrickWinnerText.clear();
  std::string text;
  if (gSeatToPlay == 1) {
    if (trickEmpty) {
      if (start && gRules.twoClubsLeads) {
        text = gRules.mustLeadTwoClubs ? "You must lead the two of clubs." : "You must lead a club.";
      } else {
        text = TrickPrefix() + "Your lead...";
      }
    } else {
      text = TrickPrefix() + "Your turn...";
    }
  } else if (trickEmpty) {
    text = TrickPrefix() + "Waiting for the lead.";
  } else {
    text = WithName("Waiting for %#s to play.", GetCharacters().GetPlayerName(gSeatToPlay));
  }
  ShowNetworkStatus(text);
}

void ShowNetworkTrickWinner(Seat winner) {
  // Must come before the trick is left behind, since the fourth card may have come by message and
  // is looked up in the current trick.
  NoteArrivedCard();
  GameNetworkingGlobals& g = gGameNetworking;
  g.lastTrickWinner = winner;
  if (winner >= 1 && winner <= 4 && gTrickNumber >= 0 && gTrickNumber <= 12) {
    ++g.tricksWon[winner];
    g.trickPoints[winner] = int16_t(g.trickPoints[winner] + reviva::TrickPoints(gTricks[gTrickNumber]));
  }
  const std::string name = GetCharacters().GetPlayerName(winner);
  ShowNetworkStatus(WithName("%#s won the trick.", name));
  // Stored for the next turn status, which puts it in front of its own text; hence the space at
  // the end.
  gMain.LastTrickWinnerText =
      winner == 1 ? std::string("You won the previous trick. ") : WithName("%#s won the previous trick. ", name);
}

void NetworkHandEnded() {
  const GameNetworkingGlobals& g = gGameNetworking;
  // Reported before readiness is sent, because that can bring on the next deal, and
  // StartNetworkDeal resets these figures.
  GetHandFlowListener().HandEnded(g.handNumber, g.tricksWon, g.trickPoints, g.totalsAtDeal, gTotalScores);
  SetNetPlayerReady(gMyNetPlayerIndex, 0);
  SendPlayerReady2();
}

// The leading :: picks the free function; without it the method would call itself without end.
void TfrmGameNetworking::DealNetworkHand() { ::DealNetworkHand(); }

void TfrmGameNetworking::NetworkGameMissingPlayerHFPuppet(int index, int position) {
  ::NetworkGameMissingPlayerHFPuppet(index, position);
}

// Each case takes the body type that belongs to its message type. The parser must have paired them
// so, as std::get throws on a body of another type.
void TfrmGameNetworking::HandleHandMessage(const reviva::netplay::ParsedPeerMessage& message) {
  const auto& body = message.body;
  switch (message.type) {
    case kDealMessage:
      HandleDealMessage(std::get<DealBody>(body));
      return;
    case kPassCardsMessage:
      HandlePassCardsMessage(std::get<PassCardsBody>(body));
      return;
    case kPassedCardsMessage:
      HandlePassedCardsMessage(std::get<PassedCardsBody>(body).passSet);
      return;
    case kDonePassingMessage:
      // This message carries no player of its own, so the sender is the one who is done.
      HandleDonePassingMessage(message.sender);
      return;
    case kHandInfoMessage:
      HandleHandInfoMessage(std::get<HandInfoBody>(body));
      return;
    case kPlayBeginMessage:
      HandlePlayBeginMessage(std::get<PlayBeginBody>(body));
      return;
    case kPlayCardMessage: {
      const auto& play = std::get<PlayCardBody>(body);
      // The player comes from the body and not from the sender, since a computer's card is sent by
      // a machine that is not its own.
      HandlePlayCardMessage(play.player, play.slot);
      return;
    }
    case kShootMoonChoiceMessage: {
      const auto& moon = std::get<ShootMoonChoiceBody>(body);
      HandleShootMoonChoiceMessage(moon.shooter, moon.choice);
      return;
    }
    case kChatMessage:
      HandleChatMessage(message.sender, std::get<ChatBody>(body).text);
      return;
    case kNetPhotoMessage:
      HandleNetPhotoMessage(message.sender, std::get<NetPhotoBody>(body));
      return;
    case kPlayerWantsHFPuppetMessage:
      HandleWantsHFPuppetMessage(message.sender, std::get<WantHFPuppetBody>(body));
      return;
    case kPlayerHFPuppetMessage:
      HandleHFPuppetMessage(message.sender, std::get<HFPuppetBody>(body));
      return;
    default:
      NetworkHandFlow::HandleHandMessage(message);
      return;
  }
}
