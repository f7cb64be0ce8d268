// The session of one machine against bare layer players on 127.0.0.1.
#include "computerseats.h"
#include "netmembership.h"
#include "netreadiness.h"
#include "networkseatone.h"
#include "playrules.h"
#include "sessiontestkit.h"
#include "testtableservice.h"

namespace reviva::netplay::testing {
namespace {

// Matches a whole line anywhere in the log, for texts that other lines may have followed and that
// table.Last() would then miss.
bool Logged(const std::vector<std::string>& texts, const std::string& text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

TEST_F(HostSession, TheHostSitsAtIndexZeroAndWaits) {
  EXPECT_EQ(gGameMode, kModeNetwork);
  EXPECT_EQ(gGameState, kStateNetWaiting);
  EXPECT_EQ(gNetPlayerCount, 1);
  EXPECT_EQ(GetNetPlayerName(0), "Hostess");
  EXPECT_EQ(GetNetPlayerAka(0), "ME");
  EXPECT_EQ(frmNetCommon.statusText, "Waiting for other players to join. Click anywhere when ready.");
  EXPECT_TRUE(IsNetworkHost());
  EXPECT_TRUE(IsSoloOrHost());
  EXPECT_FALSE(IsNetworkGameWithOthers());
}

// Computer ids run down from -2 in order of index: index 1 gets -2 and index 3 gets -4. The
// computers count as ready once seated, so the host's own readiness is the last one missing and
// sets off the deal.
TEST_F(HostSession, ThreeComputersMakeAFullTableAndTheHostsReadinessDeals) {
  AddComputers(3);
  ASSERT_EQ(gNetPlayerCount, 4);
  EXPECT_EQ(GetNetPlayerID(1), -2);
  EXPECT_EQ(GetNetPlayerID(2), -3);
  EXPECT_EQ(GetNetPlayerID(3), -4);
  for (Seat seat = 2; seat <= 4; ++seat) {
    EXPECT_TRUE(IsComputerSeat(seat)) << int(seat);
    EXPECT_TRUE(IsSeatPlayedHere(seat)) << int(seat);
    EXPECT_EQ(GetNetPlayerReady(SeatToNetPlayer(seat)), 1);
  }
  // Each computer took the skill and style of the seat it sits at.
  for (int i = 1; i < 4; ++i) EXPECT_EQ(GetNetPlayerSkill(i), gOpponents.skill[NetPlayerToSeat(i)]);
  EXPECT_EQ(table.Last(), "Tov is ready. Click anywhere when ready.");
  // Three of four are ready here, and that must not deal.
  EXPECT_EQ(handFlow.deals, 0);
  // A fourth computer finds no seat.
  AddComputerPlayer("plaTov.dll");
  EXPECT_EQ(gNetPlayerCount, 4);

  // Starts from a leader other than the expected one, so the 1 read below can only have been set
  // on the way to the deal.
  gFirstLeader = 3;
  SendPlayerReady();
  EXPECT_EQ(table.Last(), "Dealing cards.");
  EXPECT_EQ(gFirstLeader, 1);  // the host's seat
  EXPECT_EQ(handFlow.deals, 1);
}

// Step looks at the table and does what seat 1 owes it: first readiness, then a card. With three
// ready computers the first Step already completes the table and deals; the second must not
// announce readiness again, or the count would reach 2.
TEST_F(HostSession, TheTestSeatSaysItIsReadyAndPlaysALegalCard) {
  AddComputers(3);
  reviva::NetworkSeatOne testSeat;
  testSeat.Step();
  EXPECT_EQ(GetNetPlayerReady(0), 1);
  EXPECT_EQ(handFlow.deals, 1);
  testSeat.Step();  // nothing more to say
  EXPECT_EQ(handFlow.deals, 1);

  gRules.twoClubsLeads = 0;
  // The shuffle decides the hand, so the test can ask only for a legal card, not for a particular
  // one.
  ShuffleDeck(gDeck);
  DealHands(gDeck, gHands[1], gHands[2], gHands[3], gHands[4]);
  gGameState = kStateTrickPlay;
  gMain.PlayStep = 0;
  // Seat 1 is both the leader and the one to play, with no card under way (PlayStep 0). Step must
  // start the play, which shows as PlayStep 1.
  gSeatToPlay = gTrickLeader = 1;
  testSeat.Step();
  EXPECT_EQ(gMain.PlayStep, 1);
  EXPECT_EQ(gMain.PlayingSeat, 1);
  EXPECT_TRUE(IsLegalPlay(gHands[1], gMain.PlayedSlotSeat1));
}

TEST_F(HostSession, ReadinessDealsOnlyAtAWaitingTableOrBetweenHands) {
  AddComputers(3);
  const uint8_t states[] = {kStateIdle,      kStateDeal,        kStatePassing,         kStateNetWaitForPlay,
                            kStateTrickPlay, kStateNetGameOver, kStateNetBetweenHands, kStateNetWaiting};
  for (uint8_t state : states) {
    handFlow.deals = 0;
    gGameState = state;
    // Only the host's flag needs taking back; the computers still count as ready in each round.
    // Without the reset the host would be ready already, and the next call would be a repeat
    // instead of a fresh announcement.
    SetNetPlayerReady(0, 0);
    SendPlayerReady();
    // Readiness completes the table in all eight states, so the state alone decides:
    // kStateNetGameOver expects 0 deals, kStateNetBetweenHands expects 1.
    const bool deals = state == kStateNetWaiting || state == kStateNetBetweenHands;
    EXPECT_EQ(handFlow.deals, deals ? 1 : 0) << "state " << int(state);
  }
}

// The first readiness drops "Click anywhere when ready." from the text. The log is then emptied,
// so a line written by the second call would show, even one with the same words.
TEST_F(HostSession, AHumanWhoIsReadyAgainChangesNoText) {
  SendPlayerReady();
  EXPECT_EQ(table.Last(), "Waiting for other players to join.");
  table.texts.clear();
  SendPlayerReady();
  EXPECT_TRUE(table.texts.empty());
}

TEST_F(HostSession, AJoinersProfileBringsTheListToAllAndTheGameToHim) {
  Game& bob = Arrive("Bob", "BO");
  const auto list = Receive(bob, kPlayerListMessage);
  ASSERT_TRUE(list);
  const auto& body = std::get<PlayerListBody>(list->body);
  EXPECT_EQ(body.count, 2u);
  EXPECT_EQ(body.reason, 0);
  EXPECT_EQ(body.players[0].name, "Hostess");
  EXPECT_EQ(body.players[0].character, "Tov");
  EXPECT_EQ(body.players[1].name, "Bob");
  EXPECT_EQ(body.players[1].shortName, "BO");
  // The list carries the id the layer gave Bob. A joiner finds his own place in the list by that
  // id, not by name.
  EXPECT_EQ(body.players[1].id, bob.myId());
  EXPECT_TRUE(Receive(bob, kLocationMessage));
  const auto rules = Receive(bob, kGameRulesMessage);
  ASSERT_TRUE(rules);
  EXPECT_EQ(std::get<GameRulesBody>(rules->body).rules, gRules);
  EXPECT_EQ(table.Last(), "Bob has joined the game. Click anywhere when ready.");
  EXPECT_TRUE(IsNetworkGameWithOthers());
}

// Host, two computers and Bob make four. A refusal that went by gNetPlayerCount alone would still
// read 3 and give Eve a seat that Bob already holds in the layer.
TEST_F(HostSession, AFifthPlayerIsRefusedAlsoBeforeTheLastArrivalIsDispatched) {
  AddComputers(2);
  Game& bob = Join("Bob");
  (void)bob;
  // Bob's arrival waits in the queue; the table counts three, the layer four.
  auto eve = peers::JoinOnly(port, "Eve", peers::TestOptions());
  const auto denied = peers::WaitFor(*eve, kNSpJoinDenied);
  ASSERT_TRUE(denied);
  EXPECT_EQ(reviva::netsprocket::FromPascal(denied->body.data(), kNSpReasonSlot), "Game is Full");
  // Pumping dispatches Bob's waiting arrival and brings the count to four. Eve's attempt is looked
  // up with Logged because its place among the other lines is not fixed.
  ASSERT_TRUE(PumpUntil([] { return gNetPlayerCount == 4; }));
  EXPECT_TRUE(Logged(table.texts, "*** Eve just attempted to join the game. ***"));
  EXPECT_EQ(gNetPlayerCount, 4);
}

// The host sits alone, so there are free seats and the refusal can come only from the state of the
// game.
TEST_F(HostSession, AJoinWhileAHandIsUnderWayIsRefused) {
  gGameState = kStateTrickPlay;
  NetworkIdle();  // the join callback sees the state from here on
  auto eve = peers::JoinOnly(port, "Eve", peers::TestOptions());
  const auto denied = peers::WaitFor(*eve, kNSpJoinDenied);
  ASSERT_TRUE(denied);
  EXPECT_EQ(reviva::netsprocket::FromPascal(denied->body.data(), kNSpReasonSlot), "Game in Progress");
  EXPECT_TRUE(PumpUntil([&] { return Logged(table.texts, "*** Eve just attempted to join the game. ***"); }));
}

// Messages are taken off the layer into a queue at once, but handled only while no card is under
// way and the sequencer is idle. The queue keeps its order, so the readiness has to wait behind
// the chat although it touches no card.
TEST_F(HostSession, AChatWaitsBehindAFlyingCard) {
  Game& bob = Arrive("Bob", "BO");
  gMain.PlayStep = 1;  // a card lands
  ASSERT_EQ(Send(bob, BuildChatMessage(kNSpAllPlayers, "after the card")), kNSpNoErr);
  ASSERT_EQ(Send(bob, BuildPlayerReadyMessage(kNSpAllPlayers)), kNSpNoErr);
  // Waits until both messages are really in the queue; otherwise the empty log below might only
  // mean that they had not arrived yet.
  ASSERT_TRUE(PumpUntil([] { return PeerReceiveQueueSize() == 2; }));
  PumpFor(50ms);
  EXPECT_TRUE(handFlow.types.empty());
  EXPECT_EQ(GetNetPlayerReady(1), 0);
  // The sequencer's animations hold it too.
  gMain.PlayStep = 0;
  // PlayStep is 0 again, so the sequencer alone holds the queue now. Each of the two holds is
  // tested without the other.
  sequencer.busy = true;
  PumpFor(50ms);
  EXPECT_TRUE(handFlow.types.empty());
  sequencer.busy = false;
  ASSERT_TRUE(PumpUntil([&] { return !handFlow.types.empty(); }));
  EXPECT_EQ(handFlow.types, std::vector<int32_t>{kChatMessage});
  EXPECT_TRUE(PumpUntil([] { return GetNetPlayerReady(1) == 1; }));
}

TEST_F(HostSession, TheHostsRestartComesBackToItselfAndIsIgnoredWhenIdle) {
  gGameState = kStateTrickPlay;
  RestartNetworkGame();
  ASSERT_TRUE(PumpUntil([] { return gGameState == kStateNetWaiting; }));
  EXPECT_EQ(frmNetCommon.statusText, "Hostess has restarted the game. Click anywhere when ready.");

  // The same restart at an idle table. The pause gives the message time to come back; if it were
  // acted on, the state would turn to kStateNetWaiting as above.
  gGameState = kStateIdle;
  RestartNetworkGame();
  PumpFor(200ms);
  EXPECT_EQ(gGameState, kStateIdle);
}

// Host, Bob, Cid and a computer fill the table. When Bob goes, the players behind him move up one
// index, so Cid goes from 2 to 1: an index kept from before a departure may name somebody else.
TEST_F(HostSession, AJoinerWhoLeavesMidHandEndsTheHandForEverybody) {
  Game& bob = Arrive("Bob", "BO");
  Arrive("Cid", "CI");
  AddComputerPlayer("plaTov.dll");
  ASSERT_EQ(gNetPlayerCount, 4);
  gGameState = kStateTrickPlay;
  // Set beforehand so that the 0 checked below proves that ending the hand takes readiness back.
  // Everybody must then agree again to the next deal.
  SetNetPlayerReady(0, 1);
  ASSERT_EQ(bob.Dispose(), kNSpNoErr);
  ASSERT_TRUE(PumpUntil([] { return gNetPlayerCount == 3; }));
  EXPECT_EQ(gGameState, kStateNetWaiting);
  EXPECT_EQ(frmNetCommon.statusText, "The game is over because Bob has left. Click anywhere when ready.");
  EXPECT_EQ(GetNetPlayerReady(0), 0);
  EXPECT_EQ(GetNetPlayerName(1), "Cid");
}

// With no hand to break off, the host's readiness survives the departure. That is why the text
// ends without "Click anywhere when ready.", unlike after a departure in mid-hand.
TEST_F(HostSession, AJoinerWhoLeavesTheWaitingTableLeavesTheOthersWaiting) {
  Game& bob = Arrive("Bob", "BO");
  Arrive("Cid", "CI");
  SendPlayerReady();
  ASSERT_EQ(bob.Dispose(), kNSpNoErr);
  ASSERT_TRUE(PumpUntil([] { return gNetPlayerCount == 2; }));
  EXPECT_EQ(gGameState, kStateNetWaiting);
  EXPECT_EQ(frmNetCommon.statusText, "Bob has left the game. Waiting for other players to join.");
}

TEST_F(HostSession, RemovingAPlayerTellsEverybodyAndFreesTheSeat) {
  Game& bob = Arrive("Bob", "BO");
  Game& cid = Arrive("Cid", "CI");
  // The argument counts from the first seat after the host's, so 0 is seat 2 and 2 is seat 4. The
  // host's table changes within the call, with no pumping before the checks.
  RemovePlayerMenuClick(0);  // the player at seat 2
  EXPECT_EQ(gNetPlayerCount, 2);
  EXPECT_EQ(GetNetPlayerName(1), "Cid");
  EXPECT_EQ(frmNetCommon.statusText, "Bob has been removed from the game. Click anywhere when ready.");
  // The removed player gets the message as well as the one who stays, and both copies carry Bob's
  // id; each receiver tells by the id whether he is the one meant.
  for (Game* peer : {&bob, &cid}) {
    const auto removed = Receive(*peer, kPlayerRemoveMessage);
    ASSERT_TRUE(removed);
    EXPECT_EQ(std::get<PlayerRemoveBody>(removed->body).id, bob.myId());
  }
  // The seat beyond the table removes nobody.
  RemovePlayerMenuClick(5);
  EXPECT_EQ(gNetPlayerCount, 2);
}

TEST_F(HostSession, LeavingGivesThePlayersOwnRulesAndOpponentsBackAndNothingOfTheTableIsHandled) {
  Game& bob = Arrive("Bob", "BO");
  // The saved rules and the live ones get different values, 75 and 500, so that reading 75 after
  // leaving shows the saved copy was put back.
  gSavedRules.gameTo = 75;
  gRules.gameTo = 500;
  gOpponents.skill[2] = 1;
  gMain.PlayStep = 1;  // held
  ASSERT_EQ(Send(bob, BuildChatMessage(kNSpAllPlayers, "too late")), kNSpNoErr);
  // The chat must be in the queue before the table is left; only then does the test show that
  // leaving empties the queue. Lifting the hold afterwards would otherwise let a message of the
  // old table through.
  ASSERT_TRUE(PumpUntil([] { return PeerReceiveQueueSize() == 1; }));
  LeaveNetworkGame();
  EXPECT_EQ(gRules.gameTo, 75);
  EXPECT_EQ(gOpponents, gSavedOpponents);
  EXPECT_EQ(gGameMode, kModeSolo);
  EXPECT_EQ(gGameState, kStateIdle);
  EXPECT_FALSE(IsInNetworkGame());
  EXPECT_EQ(PeerReceiveQueueSize(), 0u);
  gMain.PlayStep = 0;
  PumpFor(50ms);
  EXPECT_TRUE(handFlow.types.empty());
}

// The joiner's side: the test hosts with a bare layer game, the session joins through the test
// entry.
TEST_F(JoinerSession, TheHostsListGivesTheJoinerHisPlaceAndHisSeats) {
  EXPECT_TRUE(IsNetworkClient());
  EXPECT_FALSE(IsSoloOrHost());
  // List(3, 2) is a list of three players with this machine's player at index 2.
  ASSERT_EQ(Send(*host_, BuildPlayerListMessage(kNSpAllPlayers, List(3, 2))), kNSpNoErr);
  ASSERT_TRUE(PumpUntil([] { return gNetPlayerCount == 3; }));
  EXPECT_EQ(gMyNetPlayerIndex, 2);
  // Table order round the four seats: the empty one follows the last player.
  EXPECT_EQ(GetNetPlayerName(SeatToNetPlayer(1)), "Joe");
  // Seat s holds index (2 + s - 1) mod 4. Seat 2 gives 3, which is past the three players and so
  // empty; seat 3 gives 4 mod 4 = 0, the host; seat 4 gives 1.
  EXPECT_EQ(SeatToNetPlayer(2), kNoNetPlayer);
  EXPECT_EQ(GetNetPlayerName(SeatToNetPlayer(3)), "Hostess");
  EXPECT_EQ(GetNetPlayerName(SeatToNetPlayer(4)), "P1");
  EXPECT_EQ(GetNetPlayerPuppet(2), "plaTov.dll");  // his own character stays his own
  EXPECT_EQ(frmNetCommon.statusText, "Waiting for others to join. Click anywhere when ready.");
  EXPECT_FALSE(IsSeatPlayedHere(3));
}

TEST_F(JoinerSession, AListWithoutThisPlayerChangesNothing) {
  PlayerListBody list = List(2, 1);
  // Puts another id in this player's own entry, so no entry of the list is his and he has no place
  // to take from it.
  list.players[1].id = 77;
  ASSERT_EQ(Send(*host_, BuildPlayerListMessage(kNSpAllPlayers, list)), kNSpNoErr);
  ASSERT_EQ(Send(*host_, BuildChatMessage(kNSpAllPlayers, "marker")), kNSpNoErr);
  // The chat was sent after the list, so once it is handled the list has been handled too. The
  // count of 1 below is then a result and not merely an early look.
  ASSERT_TRUE(PumpUntil([&] { return !handFlow.types.empty(); }));
  EXPECT_EQ(gNetPlayerCount, 1);
}

// The state picks the question: after a finished game the player is offered the rules, in the
// middle of a hand he is told that they changed. The second question is asked even though "Don't
// Ask" has already cleared showRules.
TEST_F(JoinerSession, RulesFromTheHostAskTheRightQuestion) {
  RulesRecord rules;
  rules.gameTo = 50;
  gGameState = kStateNetGameOver;
  ASSERT_EQ(Send(*host_, BuildRulesMessage(kNSpAllPlayers, rules)), kNSpNoErr);
  ASSERT_TRUE(PumpUntil([] { return gRules.gameTo == 50; }));
  ASSERT_EQ(shell.questions.size(), 1u);
  EXPECT_EQ(shell.questions[0],
            "Would you like to see the rules for this game? (click Don't Ask to prevent this message in the future)");
  EXPECT_FALSE(shell.showRules);  // "Don't Ask"

  gGameState = kStateTrickPlay;
  rules.gameTo = 75;
  ASSERT_EQ(Send(*host_, BuildRulesMessage(kNSpAllPlayers, rules)), kNSpNoErr);
  ASSERT_TRUE(PumpUntil([] { return gRules.gameTo == 75; }));
  ASSERT_EQ(shell.questions.size(), 2u);
  EXPECT_EQ(shell.questions[1], "The rules have been changed.  Would you like to see the new rules?");
}

// The dispatch loop calls the notice, and the notice's pump closes the table before the loop gets
// control back. The loop must notice this and leave the two messages behind the removal alone. A
// handled restart would show as kStateNetWaiting, a handled chat in handFlow.types.
TEST_F(JoinerSession, RemovedByTheHostDispatchStopsAtOnceAlsoUnderTheNotice) {
  ASSERT_EQ(Send(*host_, BuildPlayerListMessage(kNSpAllPlayers, List(2, 1))), kNSpNoErr);
  ASSERT_TRUE(PumpUntil([] { return gNetPlayerCount == 2; }));
  // The notice's dialog lets the timer run: the pump closes the table underneath it.
  notices.whileShown = [] {
    NetworkIdle();
    NetworkIdle();
  };
  ASSERT_EQ(Send(*host_, BuildPlayerRemoveMessage(me)), kNSpNoErr);
  ASSERT_EQ(Send(*host_, BuildChatMessage(kNSpAllPlayers, "never read")), kNSpNoErr);
  ASSERT_EQ(Send(*host_, BuildGameRestartMessage(kNSpAllPlayers)), kNSpNoErr);
  // All three wait in the queue before one is handled.
  gMain.PlayStep = 1;
  ASSERT_TRUE(PumpUntil([] { return PeerReceiveQueueSize() == 3; }));
  gMain.PlayStep = 0;
  // One tick has to do all of it: handle the removal, show the notice, and come back to a table
  // that is already closed.
  NetworkIdle();
  ASSERT_EQ(notices.notices.size(), 1u);
  EXPECT_EQ(notices.notices[0], "The host has removed you from the game.");
  EXPECT_FALSE(IsInNetworkGame());
  EXPECT_EQ(gGameMode, kModeSolo);
  EXPECT_TRUE(handFlow.types.empty());
  EXPECT_EQ(gGameState, kStateIdle);
}

TEST_F(JoinerSession, RemovedByTheHostNothingAfterTheRemovalIsHandledAndTheNextTickCloses) {
  ASSERT_EQ(Send(*host_, BuildPlayerListMessage(kNSpAllPlayers, List(2, 1))), kNSpNoErr);
  ASSERT_TRUE(PumpUntil([] { return gNetPlayerCount == 2; }));
  ASSERT_EQ(Send(*host_, BuildPlayerRemoveMessage(me)), kNSpNoErr);
  ASSERT_EQ(Send(*host_, BuildChatMessage(kNSpAllPlayers, "never read")), kNSpNoErr);
  gMain.PlayStep = 1;
  ASSERT_TRUE(PumpUntil([] { return PeerReceiveQueueSize() == 2; }));
  gMain.PlayStep = 0;
  // Called directly instead of through NetworkIdle, to see the moment between the two steps: the
  // removal has stopped dispatch and set terminatePending, but the session is still open. Closing
  // is left to the next tick, so the loop does not close the session it is reading from.
  ReceiveNetworkMessages();
  EXPECT_TRUE(frmNetCommon.terminatePending);
  EXPECT_TRUE(handFlow.types.empty());
  EXPECT_TRUE(IsInNetworkGame());
  NetworkIdle();
  EXPECT_FALSE(IsInNetworkGame());
  EXPECT_TRUE(handFlow.types.empty());
}

TEST_F(JoinerSession, TheNextTableStartsWithAnEmptyQueue) {
  gMain.PlayStep = 1;
  ASSERT_EQ(Send(*host_, BuildChatMessage(kNSpAllPlayers, "old table")), kNSpNoErr);
  ASSERT_TRUE(PumpUntil([] { return PeerReceiveQueueSize() == 1; }));
  // A second table opens while the first one's chat still waits.
  auto second = peers::Host();
  auto joined = peers::JoinOnly(second->port(), "Joe", peers::TestOptions());
  ASSERT_TRUE(peers::WaitFor(*joined, kNSpJoinApproved));
  // release() ends the test's ownership: the session takes over the raw pointer, replacing the
  // table whose chat is still held.
  HandleSessionEvent(joined.release(), kSessionJoined);
  gMain.PlayStep = 0;
  // With the hold lifted, a chat carried over from the first table would be handled within this
  // time.
  PumpFor(100ms);
  EXPECT_TRUE(handFlow.types.empty());
  EXPECT_TRUE(IsInNetworkGame());
}

// The end comes in two steps, as after a removal: the host's loss brings the notice, and the
// NetworkIdle after it closes the table. The chat beforehand proves that the connection worked.
TEST_F(JoinerSession, TheHostGoneEndsTheTableAtTheNextTick) {
  ASSERT_EQ(Send(*host_, BuildChatMessage(kNSpAllPlayers, "before")), kNSpNoErr);
  ASSERT_TRUE(PumpUntil([&] { return !handFlow.types.empty(); }));
  ASSERT_EQ(host_->Dispose(), kNSpNoErr);
  ASSERT_TRUE(PumpUntil([&] { return !notices.notices.empty(); }));
  EXPECT_EQ(notices.notices[0], "The host has disappeared. This game is over.");
  NetworkIdle();
  EXPECT_FALSE(IsInNetworkGame());
  EXPECT_EQ(gGameMode, kModeSolo);
  EXPECT_EQ(gGameState, kStateIdle);
}

// An empty result has two meanings, told apart by the error text: with no text the arguments hold
// no test entry, with a text they hold one that cannot be used. The order of the options does not
// matter.
TEST(TestTableArguments, TheTestEntryIsReadFromTheArguments) {
  std::string error;
  auto host = ParseTestTableArguments({"--test-host", "24434", "--name", "Ann", "--test-autoplay"}, &error);
  ASSERT_TRUE(host);
  EXPECT_EQ(host->mode, TestTableOptions::Mode::Host);
  EXPECT_EQ(host->port, 24434);
  EXPECT_EQ(host->name, "Ann");
  EXPECT_TRUE(host->autoPlay);
  auto join = ParseTestTableArguments({"--name", "Bob", "--test-join", "127.0.0.1:24434", "--password", "pw"}, &error);
  ASSERT_TRUE(join);
  EXPECT_EQ(join->mode, TestTableOptions::Mode::Join);
  EXPECT_EQ(join->address, "127.0.0.1");
  EXPECT_EQ(join->password, "pw");
  EXPECT_FALSE(ParseTestTableArguments({"--other"}, &error));
  EXPECT_TRUE(error.empty());
  // Each row spoils one thing: a port that is no number, port 0, an address without a port, a port
  // without an address, no name, and an option without its value.
  for (const std::vector<std::string>& bad : {std::vector<std::string>{"--test-host", "x", "--name", "A"},
                                              {"--test-host", "0", "--name", "A"},
                                              {"--test-join", "127.0.0.1", "--name", "A"},
                                              {"--test-join", ":5", "--name", "A"},
                                              {"--test-host", "5"},
                                              {"--test-host"}}) {
    // Emptied for each row, so the text of an earlier row cannot pass for this one's.
    error.clear();
    EXPECT_FALSE(ParseTestTableArguments(bad, &error));
    EXPECT_FALSE(error.empty()) << bad[0];
  }
}

}  // namespace
}  // namespace reviva::netplay::testing
