// The hand between the machines, on the real layer on 127.0.0.1: the session as host with three
// bare players, and the session as a joiner of a bare host with two computer seats.
#include "handflowtestkit.h"
#include "netreadiness.h"
#include "passingstep.h"
#include "playrules.h"
#include "tableinput.h"
#include "trickplay.h"

namespace reviva::netplay::testing {
namespace {

constexpr Card kTwoClubs = CardOf(kClubs, kTwo);

std::vector<Card> Sorted(std::vector<Card> cards) {
  std::sort(cards.begin(), cards.end());
  return cards;
}

std::vector<Card> HandCards(const PeerHand& hand) { return CardsOf(hand.data()); }

GameInput ReleaseOf(const GameInput& press) { return GameInput::LeftRelease(press.x, press.y); }

// The host's side: Bob, Cid and Dee at the host's seats 2, 3 and 4.
class HostHand : public HandFlowTest<HostSession> {
 protected:
  void SetUp() override {
    HostSession::SetUp();
    for (const char* name : {"Bob", "Cid", "Dee"}) peers.push_back(&Arrive(name, std::string(name, 2)));
  }

  Game& PeerAt(Seat seat) { return *peers[size_t(seat - 2)]; }
  NSpPlayerID IdAt(Seat seat) { return seat == 1 ? kNSpHostID : PeerAt(seat).myId(); }

  // Everybody ready: the host deals, each bare player reads the deal.
  void Deal(uint8_t direction) {
    gPassDirection = direction;
    for (Game* peer : peers) ASSERT_EQ(Send(*peer, BuildPlayerReadyMessage(kNSpAllPlayers)), kNSpNoErr);
    ASSERT_TRUE(PumpUntil([] { return GetNetPlayerReady(1) && GetNetPlayerReady(2) && GetNetPlayerReady(3); }));
    SendPlayerReady();
    for (Game* peer : peers) {
      const auto deal = Receive(*peer, kDealMessage);
      ASSERT_TRUE(deal);
      dealt = std::get<DealBody>(deal->body);
    }
    ASSERT_EQ(dealt.ids, (std::array<NSpPlayerID, 4>{kNSpHostID, IdAt(2), IdAt(3), IdAt(4)}));
    EXPECT_EQ(dealt.passDirection, direction);
  }

  // Each seat passes its three highest cards; the bare players' go to the host first.
  void PassHighest(uint8_t direction) {
    for (Seat seat = 2; seat <= 4; ++seat) {
      PassCardsBody body;
      const PeerHand& hand = dealt.hands[seat - 1];
      body.passSet = {hand[10], hand[11], hand[12], 255};
      body.passer = IdAt(seat);
      body.recipient = IdAt(reviva::PassReceiver(seat, direction));
      passed[seat] = body.passSet;
      ASSERT_EQ(Send(PeerAt(seat), BuildPassCardsMessage(kNSpHostID, body)), kNSpNoErr);
    }
    ASSERT_TRUE(PlayUntil([&] { return gGameState == kStatePassing && handTable.arrow != 0; }));
    passed[1] = {gHands[1][10], gHands[1][11], gHands[1][12], 255};
    for (int16_t slot = 10; slot <= 12; ++slot) ChoosePassCard(slot);
    EXPECT_TRUE(StepGame(GameInput::Key(13)));
  }

  // The passed cards taken everywhere: the bare players say so, the host clicks.
  void TakePassedCards() {
    for (Game* peer : peers) ASSERT_EQ(Send(*peer, BuildDonePassingMessage(kNSpHostID)), kNSpNoErr);
    ASSERT_TRUE(PlayUntil([] { return gMain.ReceivedCardsShown == 1; }));
    EXPECT_TRUE(StepGame(PressOnNothing()));
    ASSERT_TRUE(PlayUntil([] { return gGameState == kStateTrickPlay; }));
  }

  std::vector<Game*> peers;
  DealBody dealt;
  PeerPassSet passed[5] = {};
};

class HostPass : public HostHand, public ::testing::WithParamInterface<uint8_t> {};

TEST_P(HostPass, EveryPassReachesItsRecipientAndThePlayBeginsWithTheHandsAsTheyStand) {
  const uint8_t direction = GetParam();
  Deal(direction);
  PassHighest(direction);

  // Each player gets the cards of the seat that passes to him; the host's lie on its table.
  ASSERT_TRUE(PlayUntil([] { return gMain.ReceivedCardsShown == 1; }));
  for (Seat seat = 2; seat <= 4; ++seat) {
    const auto cards = ReceivePlaying(PeerAt(seat), kPassedCardsMessage);
    ASSERT_TRUE(cards) << int(seat);
    EXPECT_EQ(std::get<PassedCardsBody>(cards->body).passSet, passed[reviva::PassSender(seat, direction)])
        << "seat " << int(seat);
  }
  const PeerPassSet hostGets = passed[reviva::PassSender(1, direction)];
  EXPECT_EQ((PeerPassSet{gPassSet[0], gPassSet[1], gPassSet[2], gPassSet[3]}), hostGets);
  EXPECT_EQ(handTable.Last(), GetNetPlayerName(SeatToNetPlayer(reviva::PassSender(1, direction))) +
                                  "'s passed cards. Click anywhere to continue.");

  TakePassedCards();
  // The hands as they stand go to everybody, and the holder of the two of clubs leads.
  const auto info = ReceivePlaying(PeerAt(2), kHandInfoMessage);
  ASSERT_TRUE(info);
  const auto& hands = std::get<HandInfoBody>(info->body);
  Seat twoClubs = 0;
  for (Seat seat = 1; seat <= 4; ++seat) {
    std::vector<Card> expected = HandCards(dealt.hands[seat - 1]);
    for (int i = 0; i < 3; ++i) std::erase(expected, passed[seat][size_t(i)]);
    for (int i = 0; i < 3; ++i) expected.push_back(passed[reviva::PassSender(seat, direction)][size_t(i)]);
    EXPECT_EQ(HandCards(hands.hands[seat - 1]), Sorted(expected)) << "seat " << int(seat);
    EXPECT_EQ(CardsOf(gHands[seat]), Sorted(expected)) << "seat " << int(seat);
    if (std::count(expected.begin(), expected.end(), kTwoClubs)) twoClubs = seat;
  }
  const auto begin = ReceivePlaying(PeerAt(3), kPlayBeginMessage);
  ASSERT_TRUE(begin);
  EXPECT_EQ(std::get<PlayBeginBody>(begin->body).leader, IdAt(twoClubs));
  EXPECT_EQ(gSeatToPlay, twoClubs);
}

INSTANTIATE_TEST_SUITE_P(Directions, HostPass, ::testing::Values(kPassLeft, kPassAcross, kPassRight));

TEST_F(HostHand, AHandWithoutAPassGoesFromTheDealToThePlay) {
  Deal(kNoPass);
  ASSERT_TRUE(PlayUntil([] { return gGameState == kStateTrickPlay; }));
  for (Game* peer : peers) {
    const auto info = ReceivePlaying(*peer, kHandInfoMessage);
    ASSERT_TRUE(info);
    EXPECT_EQ(std::get<HandInfoBody>(info->body).hands, dealt.hands);
    ASSERT_TRUE(ReceivePlaying(*peer, kPlayBeginMessage));
  }
  EXPECT_EQ(handTable.arrow, 0);
  EXPECT_FALSE(ComesWithin(PeerAt(2), kPassedCardsMessage, std::chrono::milliseconds(100)));
}

TEST_F(HostHand, APlayedSlotIsTheSameCardOnEveryMachine) {
  Deal(kNoPass);
  ASSERT_TRUE(PlayUntil([] { return gGameState == kStateTrickPlay; }));
  for (int turn = 0; turn < 4; ++turn) {
    const Seat seat = gSeatToPlay;
    int16_t slot = 0;
    while (!IsLegalPlay(gHands[seat], slot)) ++slot;
    const Card card = dealt.hands[seat - 1][size_t(slot)];
    ASSERT_EQ(gHands[seat][slot], card);
    if (seat == 1) {
      // The host's own card leaves as its slot, which holds the same card in everybody's deal.
      EXPECT_TRUE(StepGame(PressOnSlot(slot)));
      for (Game* peer : peers) {
        const auto play = ReceivePlaying(*peer, kPlayCardMessage, kNSpHostID);
        ASSERT_TRUE(play);
        EXPECT_EQ(std::get<PlayCardBody>(play->body), (PlayCardBody{kNSpHostID, uint16_t(slot)}));
      }
    } else {
      ASSERT_EQ(Send(PeerAt(seat), BuildPlayCardMessage(kNSpAllPlayers, IdAt(seat), uint16_t(slot))), kNSpNoErr);
    }
    ASSERT_TRUE(PlayUntil([&] { return gTricks[0][seat] == card || gTrickNumber > 0; })) << "turn " << turn;
    EXPECT_EQ(gHands[seat][slot], kNoCard);
  }
  ASSERT_TRUE(PlayUntil([] { return gTrickNumber == 1; }));
  EXPECT_EQ(handTable.landed.size(), 4u);
}

TEST_F(HostHand, PlaysOutOfTurnOrOutsideThePlayAndASecondPassChangeNothing) {
  Deal(kPassLeft);
  // A card during the pass, and a pass twice over: only the first pass counts.
  const PeerHand& bob = dealt.hands[1];
  ASSERT_EQ(Send(PeerAt(2), BuildPlayCardMessage(kNSpAllPlayers, IdAt(2), 0)), kNSpNoErr);
  PassHighest(kPassLeft);
  PassCardsBody again;
  again.passSet = {bob[0], bob[1], bob[2], 255};
  again.passer = IdAt(2);
  again.recipient = IdAt(3);
  ASSERT_EQ(Send(PeerAt(2), BuildPassCardsMessage(kNSpHostID, again)), kNSpNoErr);
  ASSERT_TRUE(PlayUntil([] { return gMain.ReceivedCardsShown == 1; }));
  const auto cards = ReceivePlaying(PeerAt(3), kPassedCardsMessage);
  ASSERT_TRUE(cards);
  EXPECT_EQ(std::get<PassedCardsBody>(cards->body).passSet, passed[2]);
  EXPECT_TRUE(HandHasCard(gHands[2], bob[0]));

  TakePassedCards();
  ASSERT_TRUE(ReceivePlaying(PeerAt(2), kPlayBeginMessage));
  const Seat leader = gSeatToPlay;
  // A card from a seat whose turn it is not.
  const Seat other = leader == 4 ? 3 : 4;
  const Card before = gHands[other][0];
  ASSERT_EQ(Send(PeerAt(other), BuildPlayCardMessage(kNSpAllPlayers, IdAt(other), 0)), kNSpNoErr);
  // A second DonePassing from one player would start the play a second time.
  ASSERT_EQ(Send(PeerAt(2), BuildDonePassingMessage(kNSpHostID)), kNSpNoErr);
  EXPECT_FALSE(ComesWithin(PeerAt(2), kPlayBeginMessage, std::chrono::milliseconds(200)));
  EXPECT_EQ(gHands[other][0], before);
  EXPECT_EQ(gSeatToPlay, leader);
  EXPECT_EQ(gGameState, kStateTrickPlay);
  EXPECT_EQ(gMain.PlayStep, kPlayChoose);
  EXPECT_EQ(CountTrickCards(gTricks[0]), 0);
}

// Bob at seat 2 and two computers at seats 3 and 4: passing left, Bob's cards go to a computer.
class HostWithComputers : public HandFlowTest<HostSession> {
 protected:
  void SetUp() override {
    HostSession::SetUp();
    bob = &Arrive("Bob", "Bo");
    AddComputers(2);
    ASSERT_TRUE(IsComputerSeat(3) && IsComputerSeat(4));
  }
  Game* bob = nullptr;
};

TEST_F(HostWithComputers, TheCardsForAComputerStayOnTheHostAndOnlyThePlayersGetPassedCards) {
  gPassDirection = kPassLeft;
  ASSERT_EQ(Send(*bob, BuildPlayerReadyMessage(kNSpAllPlayers)), kNSpNoErr);
  ASSERT_TRUE(PumpUntil([] { return GetNetPlayerReady(SeatToNetPlayer(2)); }));
  SendPlayerReady();
  const auto deal = Receive(*bob, kDealMessage);
  ASSERT_TRUE(deal);
  const DealBody& dealt = std::get<DealBody>(deal->body);
  const PeerHand& bobs = dealt.hands[1];
  PassCardsBody body;
  body.passSet = {bobs[0], bobs[1], bobs[2], 255};
  body.passer = bob->myId();
  body.recipient = GetNetPlayerID(SeatToNetPlayer(3));
  ASSERT_EQ(Send(*bob, BuildPassCardsMessage(kNSpHostID, body)), kNSpNoErr);
  ASSERT_TRUE(PlayUntil([&] { return gGameState == kStatePassing && handTable.arrow != 0; }));
  const PeerPassSet hosts = {gHands[1][10], gHands[1][11], gHands[1][12], 255};
  for (int16_t slot = 10; slot <= 12; ++slot) ChoosePassCard(slot);
  EXPECT_TRUE(StepGame(GameInput::Key(13)));
  ASSERT_TRUE(PlayUntil([] { return gMain.ReceivedCardsShown == 1; }));

  // Bob gets the host's cards, once; the computer at seat 3 holds Bob's on the host.
  const auto cards = ReceivePlaying(*bob, kPassedCardsMessage);
  ASSERT_TRUE(cards);
  EXPECT_EQ(std::get<PassedCardsBody>(cards->body).passSet, hosts);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(HandHasCard(gHands[3], bobs[size_t(i)])) << i;
  EXPECT_EQ(CountCards(gHands[3]), 13);
  EXPECT_FALSE(ComesWithin(*bob, kPassedCardsMessage, std::chrono::milliseconds(150)));
  // A send to a computer's id would have failed and said so.
  EXPECT_TRUE(notices.notices.empty());
}

// The joiner's side: Joe sits at index 1 between the host and its two computers, so the
// host's seats 1 to 4 are Joe's 4, 1, 2 and 3.
class JoinerHand : public HandFlowTest<JoinerSession> {
 protected:
  void SetUp() override {
    JoinerSession::SetUp();
    PlayerListBody list = List(2, 1);
    list.count = 4;
    for (size_t i = 2; i < 4; ++i) {
      PlayerListEntry& computer = list.players[i];
      computer.id = NSpPlayerID(-int(i));
      computer.name = "Tov " + std::to_string(i);
      computer.shortName = "T";
      computer.character = "Tov";
      computer.skill = 3;
      computer.style = 2;
      computer.ready = 1;
    }
    ASSERT_EQ(Send(*host_, BuildPlayerListMessage(kNSpAllPlayers, list)), kNSpNoErr);
    ASSERT_TRUE(PumpUntil([] { return gNetPlayerCount == 4 && gMyNetPlayerIndex == 1; }));
    // Host seat i holds the cards that leave i - 1 when divided by 4, in order.
    deal.ids = {kNSpHostID, me, -2, -3};
    for (size_t i = 0; i < 4; ++i) {
      for (size_t k = 0; k < 13; ++k) deal.hands[i][k] = uint8_t(4 * k + i);
    }
    deal.firstLeader = kNSpHostID;
  }

  void SendDeal(uint8_t direction) {
    deal.passDirection = direction;
    ASSERT_EQ(Send(*host_, BuildDealMessage(kNSpAllPlayers, deal)), kNSpNoErr);
  }

  // The hands as they are, and the computer at index 2 (the two of clubs) to lead.
  void BeginPlay() {
    HandInfoBody info{deal.ids, deal.hands};
    ASSERT_EQ(Send(*host_, BuildHandInfoMessage(kNSpAllPlayers, info)), kNSpNoErr);
    PlayBeginBody begin;
    begin.leader = -2;
    ASSERT_EQ(Send(*host_, BuildPlayBeginMessage(kNSpAllPlayers, begin)), kNSpNoErr);
    ASSERT_TRUE(PlayUntil([] { return gGameState == kStateTrickPlay; }));
  }

  DealBody deal;
};

TEST_F(JoinerHand, WithoutAPassTheJoinerWaitsForThePlayAndAppliesAPlayedSlot) {
  SendDeal(kNoPass);
  ASSERT_TRUE(PlayUntil([] { return gGameState == kStateNetWaitForPlay; }));
  EXPECT_EQ(CardsOf(gHands[1]), HandCards(deal.hands[1]));
  EXPECT_EQ(gFirstLeader, 4);  // the host's seat here
  BeginPlay();
  EXPECT_EQ(gSeatToPlay, 2);
  EXPECT_EQ(handTable.Last(), "Waiting for the lead.");
  // The two of clubs is slot 6 of the computer's hand on every machine.
  ASSERT_EQ(Send(*host_, BuildPlayCardMessage(kNSpAllPlayers, -2, 6)), kNSpNoErr);
  ASSERT_TRUE(PlayUntil([] { return gTricks[0][2] != kNoCard; }));
  EXPECT_EQ(gTricks[0][2], kTwoClubs);
  EXPECT_EQ(gHands[2][6], kNoCard);
  EXPECT_EQ(handTable.Last(), "Waiting for Tov 3 to play.");
}

TEST_F(JoinerHand, ADealOnlyAtAWaitingTableOrBetweenHands) {
  SendDeal(kNoPass);
  ASSERT_TRUE(PlayUntil([] { return gGameState == kStateNetWaitForPlay; }));
  BeginPlay();
  // Into the hand under way: ignored.
  DealBody other = deal;
  std::swap(other.hands[1], other.hands[2]);
  ASSERT_EQ(Send(*host_, BuildDealMessage(kNSpAllPlayers, other)), kNSpNoErr);
  ASSERT_EQ(Send(*host_, BuildChatMessage(kNSpAllPlayers, "marker")), kNSpNoErr);
  ASSERT_TRUE(PlayUntil([&] { return !chatShell.lines.empty(); }));
  EXPECT_EQ(gGameState, kStateTrickPlay);
  EXPECT_EQ(CardsOf(gHands[1]), HandCards(deal.hands[1]));
  // Between hands: taken.
  gGameState = kStateNetBetweenHands;
  ASSERT_EQ(Send(*host_, BuildDealMessage(kNSpAllPlayers, other)), kNSpNoErr);
  ASSERT_TRUE(PlayUntil([] { return gGameState == kStateNetWaitForPlay; }));
  EXPECT_EQ(CardsOf(gHands[1]), HandCards(other.hands[1]));
}

TEST_F(JoinerHand, AChatWaitsBehindACardThatIsLanding) {
  SendDeal(kNoPass);
  ASSERT_TRUE(PlayUntil([] { return gGameState == kStateNetWaitForPlay; }));
  BeginPlay();
  ASSERT_EQ(Send(*host_, BuildPlayCardMessage(kNSpAllPlayers, -2, 6)), kNSpNoErr);
  ASSERT_EQ(Send(*host_, BuildChatMessage(kNSpAllPlayers, "well played")), kNSpNoErr);
  // The pump alone hands the card over and holds the chat while the card lands.
  ASSERT_TRUE(PumpUntil([] { return gMain.PlayStep == kPlayPlaceCard && PeerReceiveQueueSize() == 1; }));
  PumpFor(std::chrono::milliseconds(50));
  EXPECT_TRUE(chatShell.lines.empty());
  EXPECT_EQ(gTricks[0][2], kNoCard);
  StepGame(GameInput::Tick());
  EXPECT_EQ(gTricks[0][2], kTwoClubs);
  ASSERT_TRUE(PumpUntil([&] { return !chatShell.lines.empty(); }));
  EXPECT_EQ(chatShell.lines, std::vector<std::string>{"<Hostess> well played"});
}

TEST_F(JoinerHand, APressOnTheArrowHoldsItAndItsReleaseThereSendsThePass) {
  SendDeal(kPassAcross);
  ASSERT_TRUE(PlayUntil([&] { return gGameState == kStatePassing && handTable.arrow == 1; }));
  const PeerPassSet mine = {gHands[1][0], gHands[1][1], gHands[1][2], 255};
  for (int16_t slot = 0; slot <= 2; ++slot) TableClick(PressOnSlot(slot));
  ASSERT_EQ(CountPassSetCards(gPassSet), 3);
  // A release away from the arrow gives the hold up; only a release on it passes.
  TableClick(PressOnArrow());
  EXPECT_TRUE(handTable.held);
  TableRelease(ReleaseOf(PressOnNothing()));
  EXPECT_FALSE(handTable.held);
  EXPECT_FALSE(ComesWithin(*host_, kPassCardsMessage, std::chrono::milliseconds(100)));
  EXPECT_EQ(CountPassSetCards(gPassSet), 3);
  TableClick(PressOnArrow());
  ASSERT_TRUE(handTable.held);
  TableRelease(ReleaseOf(PressOnArrow()));
  const auto pass = ReceivePlaying(*host_, kPassCardsMessage);
  ASSERT_TRUE(pass);
  // Across from Joe's seat 1 is his seat 3, the second computer.
  EXPECT_EQ(std::get<PassCardsBody>(pass->body), (PassCardsBody{mine, me, -3}));
  EXPECT_EQ(handTable.arrow, 0);
}

TEST_F(JoinerHand, TheJoinersPassGoesToTheHostAndItsReceivedCardsAreTakenOnce) {
  SendDeal(kPassLeft);
  ASSERT_TRUE(PlayUntil([&] { return gGameState == kStatePassing && handTable.arrow == 1; }));
  const PeerPassSet mine = {gHands[1][10], gHands[1][11], gHands[1][12], 255};
  for (int16_t slot = 10; slot <= 12; ++slot) ChoosePassCard(slot);
  EXPECT_TRUE(StepGame(GameInput::Key(13)));
  // To the player at the left, Joe's seat 2: the first computer; the host passes to Joe.
  const auto pass = ReceivePlaying(*host_, kPassCardsMessage);
  ASSERT_TRUE(pass);
  EXPECT_EQ(std::get<PassCardsBody>(pass->body), (PassCardsBody{mine, me, -2}));
  EXPECT_EQ(handTable.Last(), "Waiting for Hostess's passed cards.");
  EXPECT_EQ(handTable.arrow, 0);

  const PeerPassSet received = {deal.hands[0][0], deal.hands[0][1], deal.hands[0][2], 255};
  ASSERT_EQ(Send(*host_, BuildPassedCardsMessage(me, received)), kNSpNoErr);
  ASSERT_TRUE(PlayUntil([] { return gMain.ReceivedCardsShown == 1; }));
  EXPECT_EQ(handTable.Last(), "Hostess's passed cards. Click anywhere to continue.");
  // Cards twice in one hand: the second set is not taken.
  const PeerPassSet more = {deal.hands[0][3], deal.hands[0][4], deal.hands[0][5], 255};
  ASSERT_EQ(Send(*host_, BuildPassedCardsMessage(me, more)), kNSpNoErr);
  ASSERT_EQ(Send(*host_, BuildChatMessage(kNSpAllPlayers, "marker")), kNSpNoErr);
  ASSERT_TRUE(PlayUntil([&] { return !chatShell.lines.empty(); }));
  EXPECT_EQ((PeerPassSet{gPassSet[0], gPassSet[1], gPassSet[2], gPassSet[3]}), received);

  EXPECT_TRUE(StepGame(PressOnNothing()));
  ASSERT_TRUE(ReceivePlaying(*host_, kDonePassingMessage));
  std::vector<Card> expected = HandCards(deal.hands[1]);
  for (int i = 0; i < 3; ++i) std::erase(expected, mine[size_t(i)]);
  for (int i = 0; i < 3; ++i) expected.push_back(received[size_t(i)]);
  EXPECT_EQ(CardsOf(gHands[1]), Sorted(expected));
  EXPECT_EQ(handTable.Last(), "Waiting for everyone to finish passing.");
  // A second click takes nothing and says nothing.
  EXPECT_FALSE(StepGame(PressOnNothing()));
  EXPECT_FALSE(ComesWithin(*host_, kDonePassingMessage, std::chrono::milliseconds(150)));
  EXPECT_EQ(CountCards(gHands[1]), 13);
}

}  // namespace
}  // namespace reviva::netplay::testing
