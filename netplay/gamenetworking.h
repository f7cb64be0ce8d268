#pragma once
// One hand between the machines of a network table. The host deals every hand and sends it
// whole, gathers the three passed cards of every player (choosing them itself for the computer
// seats), hands them on and starts the play; from then on every machine applies the same
// played cards to its own copy of the game and ends tricks and hands by itself. A played card
// travels as its player's id and its slot: every machine sorts the same hands the same way, and
// a played card leaves its slot empty until the next deal, so a slot names the same card
// everywhere.
//
// A message that does not fit the moment is ignored: a Deal outside the waiting table and the
// pause between hands, a pass from a player who has passed, passed cards twice in a hand, a
// DonePassing from a player who said so already, a PlayCard outside play or from a seat whose
// turn it is not, a moon choice while no moon is waited for.
#include <cstdint>

#include "cards.h"
#include "gameinput.h"
#include "networkhandflow.h"
#include "nsptypes.h"
#include "peermessages.h"
#include "seam.h"

// The hand flow's own state beside the engine's.
struct GameNetworkingGlobals {
  // The cards the local player passed this hand, kept aside once the pass is sent.
  PeerPassSet passedAside = {255, 255, 255, 255};
  // This hand's received cards came already.
  bool receivedCards = false;
  Seat lastTrickWinner = 0;
  // Hands dealt on this machine since the program started.
  uint32_t handNumber = 0;
  int16_t totalsAtDeal[5] = {};
  uint16_t tricksWon[5] = {};
  int16_t trickPoints[5] = {};
  // A card from another machine, handed to the engine and not yet on the table.
  Seat arrivingSeat = 0;
  Card arrivingCard = kNoCard;

  friend bool operator==(const GameNetworkingGlobals&, const GameNetworkingGlobals&) = default;
};
extern GameNetworkingGlobals gGameNetworking;

// Host.
void DealNetworkHand();
void StartNetworkPlay();
// Every machine.
void StartNetworkDeal();
void StartNetworkPassing();
bool NetworkPassingStep(const GameInput& input);
void SendPassCards(const PassCardsBody& body);
void SendPassedCards(NSpPlayerID recipient, const PeerPassSet& passSet);
void SendDonePassing();
void SendPlayCard(Seat seat, int16_t slot);
void SendShootMoonChoice(uint8_t choice, Seat shooter);
void ShowNetworkTurnStatus(bool start);
void ShowNetworkTrickWinner(Seat winner);
// The end of a hand: the local player is ready for the next one, and says so.
void NetworkHandEnded();

void HandleDealMessage(const DealBody& body);
void HandlePassCardsMessage(const PassCardsBody& body);
void HandlePassedCardsMessage(const PeerPassSet& passSet);
void HandleDonePassingMessage(NSpPlayerID id);
void HandleHandInfoMessage(const HandInfoBody& body);
void HandlePlayBeginMessage(const PlayBeginBody& body);
void HandlePlayCardMessage(NSpPlayerID id, uint16_t slot);
void HandleShootMoonChoiceMessage(NSpPlayerID shooter, uint8_t choice);

// The hidden form of the hand flow: the deal that readiness calls for, and the messages of the
// hand and of the chat as the receive pump dispatches them. Pictures are left to the base.
class TfrmGameNetworking : public NetworkHandFlow {
 public:
  void DealNetworkHand() override;
  void HandleHandMessage(const reviva::netplay::ParsedPeerMessage& message) override;
  void NetworkGameMissingPlayerHFPuppet(int index, int position) override;
};

// Who watches the hand go by: the test entry reports it. The base class watches nothing.
class HandFlowListener {
 public:
  virtual ~HandFlowListener() = default;
  virtual void HandDealt(uint32_t /*hand*/, uint8_t /*passDirection*/) {}
  // A card this machine decided leaves for the others.
  virtual void CardSent(uint32_t /*hand*/, Seat /*seat*/, Card /*card*/) {}
  // A card another machine decided lies on this table.
  virtual void CardShown(uint32_t /*hand*/, Seat /*seat*/, Card /*card*/) {}
  // By seat: tricks won, their points, and the totals before and after the hand.
  virtual void HandEnded(uint32_t /*hand*/, const uint16_t /*tricks*/[5], const int16_t /*points*/[5],
                         const int16_t /*before*/[5], const int16_t /*after*/[5]) {}
};

reviva::Seam<HandFlowListener>& HandFlowListenerSeam();
inline HandFlowListener& GetHandFlowListener() { return HandFlowListenerSeam().Get(); }

// Back to the start of the program (tests).
void ResetGameNetworking();
