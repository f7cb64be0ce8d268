// A host and joiners on 127.0.0.1 in one process: who hears of whom, addressing, order.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <thread>

#include "testpeers.h"

namespace reviva::netsprocket::testing {
namespace {

// A body that does not decode is recorded as a failure, and the test goes on with whatever the
// event then holds.
PlayerEventBody EventOf(const Received& received) {
  PlayerEventBody event;
  EXPECT_TRUE(DecodePlayerEvent(received.body.data(), received.body.size(), ByteOrder::Native, &event));
  return event;
}

// Sorted by id, so that two games can be compared whatever order they keep their players in.
std::vector<std::pair<NSpPlayerID, std::string>> Roster(const Game& game) {
  std::vector<std::pair<NSpPlayerID, std::string>> roster;
  for (const PlayerRecord& p : game.Players()) roster.emplace_back(p.id, p.name);
  std::sort(roster.begin(), roster.end());
  return roster;
}

TEST(Table, EveryoneHearsOfArrivalsInOrderAndTheMirrorsAgree) {
  auto host = Host();
  // Next takes the very next message, so it is used where the order itself is under test. WaitFor
  // passes over other types.
  const auto own = Next(*host);
  ASSERT_TRUE(own);
  EXPECT_EQ(own->header.what, kNSpPlayerJoined) << "the host hears of itself first";
  EXPECT_EQ(EventOf(*own).id, kNSpHostID);
  EXPECT_EQ(EventOf(*own).name, "Hostess");

  auto ann = JoinOnly(host->port(), "Ann");
  ASSERT_TRUE(ann);
  const auto approved = Next(*ann);
  ASSERT_TRUE(approved);
  ASSERT_EQ(approved->header.what, kNSpJoinApproved) << "JoinApproved comes first";
  JoinApprovedBody body;
  ASSERT_TRUE(DecodeJoinApproved(approved->body.data(), approved->body.size(), ByteOrder::Native, &body));
  // Ids are given in order of joining: the host has 1, so Ann gets 2 and Bob 3.
  EXPECT_EQ(body.joinerId, 2);
  EXPECT_EQ(ann->myId(), 2);
  const auto self = Next(*ann);
  ASSERT_TRUE(self);
  EXPECT_EQ(self->header.what, kNSpPlayerJoined) << "then his own arrival";
  EXPECT_EQ(EventOf(*self).id, 2);
  // The count includes the newcomer: the host and Ann make 2.
  EXPECT_EQ(EventOf(*self).playerCount, 2u);

  const auto hostHears = WaitFor(*host, kNSpPlayerJoined);
  ASSERT_TRUE(hostHears);
  EXPECT_EQ(EventOf(*hostHears).name, "Ann");

  auto bob = JoinAndWait(*host, "Bob");
  const auto annHears = WaitFor(*ann, kNSpPlayerJoined);
  ASSERT_TRUE(annHears);
  EXPECT_EQ(EventOf(*annHears).id, 3);
  EXPECT_EQ(EventOf(*annHears).name, "Bob");
  EXPECT_EQ(EventOf(*annHears).playerCount, 3u);

  // The host's list and the copies the joiners build from the approval and later arrivals must all
  // be the same.
  const std::vector<std::pair<NSpPlayerID, std::string>> expected = {{1, "Hostess"}, {2, "Ann"}, {3, "Bob"}};
  EXPECT_EQ(Roster(*host), expected);
  EXPECT_EQ(Roster(*ann), expected);
  EXPECT_EQ(Roster(*bob), expected);
}

// A host and three joiners with fixed ids: Hostess 1, Ann 2, Bob 3, Cleo 4. In players, Ann is at
// 0, Bob at 1 and Cleo at 2, so an index is the id less 2.
class FullTable : public ::testing::Test {
 protected:
  void SetUp() override {
    host = Host();
    ASSERT_TRUE(WaitFor(*host, kNSpPlayerJoined));
    // One after the other, each waiting for the join to finish, which is what makes the ids
    // predictable.
    for (const char* name : {"Ann", "Bob", "Cleo"}) {
      players.push_back(JoinAndWait(*host, name));
      ASSERT_TRUE(players.back());
    }
    Settle();
  }

  // Forget the arrival notices so each case sees only its own messages.
  void Settle() {
    Drain(*host);
    for (auto& p : players) {
      // A test may have reset a player to make him leave, so empty places are skipped.
      if (p) Drain(*p);
    }
  }

  // A name other than Hostess, Ann or Bob gives Cleo, so a misspelt one goes unnoticed.
  Game& Named(const std::string& name) {
    if (name == "Hostess") return *host;
    return *players[name == "Ann" ? 0 : name == "Bob" ? 1 : 2];
  }

  std::unique_ptr<Game> host;
  std::vector<std::unique_ptr<Game>> players;
};

TEST_F(FullTable, MessagesReachExactlyTheirAddressees) {
  struct Case {
    const char* sender;
    NSpPlayerID to;  // 1 host; 2 Ann, 3 Bob, 4 Cleo
    NSpFlags flags;
    std::set<std::string> hearers;
  };
  const NSpFlags registered = kNSpSendFlag_Registered;
  const NSpFlags withSelf = kNSpSendFlag_Registered | kNSpSendFlag_SelfSend;
  // A message to all players leaves out its sender unless SelfSend is set. One addressed to the
  // sender himself is delivered once, with or without the flag.
  const std::vector<Case> cases = {
      {"Ann", kNSpAllPlayers, registered, {"Hostess", "Bob", "Cleo"}},
      {"Ann", kNSpHostID, registered, {"Hostess"}},
      {"Ann", 4, registered, {"Cleo"}},
      {"Ann", 2, registered, {"Ann"}},
      {"Ann", kNSpAllPlayers, withSelf, {"Ann", "Hostess", "Bob", "Cleo"}},
      {"Ann", 3, withSelf, {"Ann", "Bob"}},
      {"Ann", 2, withSelf, {"Ann"}},
      {"Hostess", kNSpAllPlayers, registered, {"Ann", "Bob", "Cleo"}},
      {"Hostess", 3, registered, {"Bob"}},
      {"Hostess", kNSpHostID, registered, {"Hostess"}},
      {"Hostess", kNSpAllPlayers, withSelf, {"Hostess", "Ann", "Bob", "Cleo"}},
      {"Cleo", kNSpAllPlayers, kNSpSendFlag_Normal, {"Hostess", "Ann", "Bob"}},
  };
  // The body carries the case's index. That lets the whole table be sent first and sorted out
  // afterwards, without draining the queues between cases.
  for (size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    ASSERT_EQ(SendBytes(Named(c.sender), 135, c.to, Text(std::to_string(i)), c.flags), kNSpNoErr) << i;
  }
  for (const char* name : {"Hostess", "Ann", "Bob", "Cleo"}) {
    std::vector<int> heard(cases.size(), 0);
    for (const Received& r : Drain(Named(name), 500ms)) {
      const size_t i = std::stoul(AsText(r.body));
      ASSERT_LT(i, cases.size());
      // Counts copies instead of noting presence, so a message delivered twice fails as surely as
      // one that is missing.
      ++heard[i];
      EXPECT_EQ(r.header.from, Named(cases[i].sender).myId()) << "case " << i << ": the sender is who sent it";
      EXPECT_EQ(r.header.to, cases[i].to);
    }
    for (size_t i = 0; i < cases.size(); ++i) {
      const Case& c = cases[i];
      EXPECT_EQ(heard[i], c.hearers.count(name) == 1 ? 1 : 0)
          << "case " << i << " from " << c.sender << " to " << c.to << ", heard by " << name;
    }
  }
}

TEST_F(FullTable, SendsToNoOneKnownFailAtOnce) {
  // The sign of the address picks the error: 99 is looked up as a player, -7 as a group.
  EXPECT_EQ(SendBytes(*players[0], 135, 99, Text("x")), kNSpInvalidPlayerIDErr);
  EXPECT_EQ(SendBytes(*host, 135, 99, Text("x")), kNSpInvalidPlayerIDErr);
  EXPECT_EQ(SendBytes(*players[0], 135, -7, Text("x")), kNSpInvalidGroupIDErr);
  EXPECT_EQ(SendBytes(*players[0], kNSpPlayerLeft, 0, {}), kNSpInvalidParameterErr) << "the layer's own type";
  // One byte more than fits beside the header in the largest message; LargestMessageTravelsWhole
  // sends exactly the limit.
  std::vector<uint8_t> tooLong(kNSpMaxMessageSize - kNSpHeaderSize + 1);
  EXPECT_EQ(SendBytes(*players[0], 300, 0, tooLong), kNSpInvalidParameterErr);
}

TEST_F(FullTable, AForgedSenderIsReplacedByTheRealOne) {
  players[2].reset();  // room for one more
  // Bob's notice shows that the host has dealt with Cleo's departure, so her place is free before
  // the new peer asks for it.
  ASSERT_TRUE(WaitFor(*players[1], kNSpPlayerLeft));
  RawPeer mallory;
  ASSERT_TRUE(mallory.Connect(host->port()));
  const NSpPlayerID id = mallory.Join("Mallory");
  // Cleo's id 4 is not given out again, so the newcomer's must be higher.
  ASSERT_GT(id, 4);
  Settle();
  // Claims to come from the host. The receiver must see the id that belongs to the link instead.
  mallory.WriteMessage(133, kNSpAllPlayers, {0, 0, 0, 1, 0, 3}, /*from=*/kNSpHostID);
  const auto got = WaitFor(*players[1], 133);
  ASSERT_TRUE(got);
  EXPECT_EQ(got->header.from, id);
}

TEST_F(FullTable, LargestMessageTravelsWhole) {
  std::vector<uint8_t> big(kNSpMaxMessageSize - kNSpHeaderSize);
  // The values wrap at 256, so byte 37 holds 259 - 256 = 3. The changing pattern shows up pieces
  // that are shifted or swapped, which a constant filler would hide.
  for (size_t i = 0; i < big.size(); ++i) big[i] = uint8_t(i * 7);
  ASSERT_EQ(SendBytes(*players[0], 300, 3, big), kNSpNoErr);
  const auto got = WaitFor(*players[1], 300);
  ASSERT_TRUE(got);
  EXPECT_EQ(got->body, big);
}

TEST_F(FullTable, EachSendersMessagesArriveInTheirOrder) {
  constexpr int kCount = 500;
  for (int i = 0; i < kCount; ++i) {
    ASSERT_EQ(SendBytes(*players[0], 135, kNSpAllPlayers, Text(std::to_string(i))), kNSpNoErr);
  }
  // The host and the two other joiners are checked separately, as the message reaches each by its
  // own path.
  for (Game* hearer : {host.get(), players[1].get(), players[2].get()}) {
    for (int i = 0; i < kCount; ++i) {
      const auto got = Next(*hearer);
      ASSERT_TRUE(got) << "message " << i;
      ASSERT_EQ(AsText(got->body), std::to_string(i));
    }
  }
}

// The host starts play, Bob answers at once; Cleo must never see the answer before its cause.
TEST_F(FullTable, AnAnswerNeverOvertakesWhatCausedIt) {
  for (int round = 0; round < 100; ++round) {
    const std::string cause = "begin " + std::to_string(round);
    ASSERT_EQ(SendBytes(*host, 132, kNSpAllPlayers, Text(cause)), kNSpNoErr);
    const auto heard = WaitFor(*players[1], 132);
    ASSERT_TRUE(heard);
    ASSERT_EQ(SendBytes(*players[1], 133, kNSpAllPlayers, Text("play " + std::to_string(round))), kNSpNoErr);
    // Taken with Next, because WaitFor would pass over an answer that came too early and hide the
    // wrong order.
    const auto first = Next(*players[2]);
    const auto second = Next(*players[2]);
    ASSERT_TRUE(first && second);
    ASSERT_EQ(first->header.what, 132) << "round " << round;
    ASSERT_EQ(AsText(first->body), cause);
    ASSERT_EQ(second->header.what, 133);
    // Ann and the host are not under test here. Taking what they have at hand keeps their queues
    // from filling up over 100 rounds.
    Drain(*host, 0ms);
    Drain(*players[0], 0ms);
  }
}

struct JoinCase {
  const char* what;
  uint32_t maxPlayers;
  const char* password;  // the game's
  const char* offered;   // the joiner's
  bool useHandler;       // a handler that refuses "Mallory" with a reason of its own
  const char* name;
  const char* reason;  // empty: admitted
};

class Joining : public ::testing::TestWithParam<JoinCase> {};

TEST_P(Joining, AdmitsOrRefusesWithTheReason) {
  const JoinCase& c = GetParam();
  GameOptions options = TestOptions();
  // With a handler in place the built-in password check no longer decides: the case "the handler
  // admits" offers "other" against "pw" and gets in.
  if (c.useHandler) {
    options.onJoinRequest = [](Game&, const NSpJoinRequestMessage& request, std::string* reason) {
      // The name arrives as a length byte and text, so the length has to be given explicitly.
      const std::string name(reinterpret_cast<const char*>(request.name + 1), request.name[0]);
      if (name != "Mallory") return true;
      *reason = "Game in Progress";
      return false;
    };
  }
  HostSettings settings = TestHost();
  settings.maxPlayers = c.maxPlayers;
  settings.password = c.password;
  auto host = Host(options, settings);
  ASSERT_TRUE(host);
  auto joiner = JoinOnly(host->port(), c.name, TestOptions(), c.offered);
  ASSERT_TRUE(joiner);
  const auto answer = Next(*joiner);
  ASSERT_TRUE(answer);
  // An empty reason in the table marks a joiner who should be admitted; the checks for a refusal
  // do not apply to him.
  if (*c.reason == 0) {
    EXPECT_EQ(answer->header.what, kNSpJoinApproved) << c.what;
    return;
  }
  ASSERT_EQ(answer->header.what, kNSpJoinDenied) << c.what;
  std::string reason;
  ASSERT_TRUE(DecodeJoinDenied(answer->body.data(), answer->body.size(), ByteOrder::Native, &reason));
  EXPECT_EQ(reason, c.reason) << c.what;
  EXPECT_TRUE(Drain(*joiner).empty()) << c.what << ": a refusal is the last word";
  const auto hostSaw = Drain(*host);
  // A refused joiner must leave no trace with the host, neither an arrival nor a departure.
  EXPECT_EQ(hostSaw.size(), 1u) << c.what << ": only the host's own arrival";
  EXPECT_EQ(host->Players().size(), 1u);
}

// The built-in check is exact about case, so "PW" does not open a table with "pw". The full table
// allows 1 player, and the host himself takes that place.
INSTANTIATE_TEST_SUITE_P(Cases, Joining,
                         ::testing::Values(JoinCase{"open table", 4, "", "", false, "Ann", ""},
                                           JoinCase{"right password", 4, "pw", "pw", false, "Ann", ""},
                                           JoinCase{"wrong password", 4, "pw", "PW", false, "Ann", "Invalid Password"},
                                           JoinCase{"table full", 1, "", "", false, "Ann", "Game is Full"},
                                           JoinCase{"the handler admits", 4, "pw", "other", true, "Ann", ""},
                                           JoinCase{"the handler refuses", 4, "", "", true, "Mallory",
                                                    "Game in Progress"}));

TEST(Table, AJoinerForAnotherGameIsRefused) {
  auto host = Host();
  GameOptions other = TestOptions();
  // The game code is the one thing changed, so the refusal must come from it.
  other.gameCode = 0x4F544852;
  auto joiner = JoinOnly(host->port(), "Ann", other);
  const auto answer = Next(*joiner);
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->header.what, kNSpJoinDenied);
}

TEST(Table, AJoinerWhoLeavesOrIsKilledIsReportedWithHisName) {
  auto host = Host();
  auto ann = JoinAndWait(*host, "Ann");
  auto bob = JoinAndWait(*host, "Bob");
  // A raw peer, so that its connection can be cut without the goodbye that disposing a Game would
  // send.
  RawPeer kim;
  ASSERT_TRUE(kim.Connect(host->port()));
  const NSpPlayerID kimId = kim.Join("Kim");
  ASSERT_EQ(kimId, 4);
  Drain(*host);
  Drain(*ann);

  kim.Abort();
  for (Game* hearer : {host.get(), ann.get()}) {
    const auto left = WaitFor(*hearer, kNSpPlayerLeft);
    ASSERT_TRUE(left);
    EXPECT_EQ(EventOf(*left).id, kimId);
    EXPECT_EQ(EventOf(*left).name, "Kim");
    // The count is taken after the departure: four were at the table, three remain.
    EXPECT_EQ(EventOf(*left).playerCount, 3u);
    EXPECT_FALSE(hearer->Player(kimId));
  }

  bob.reset();  // disposing is a plain goodbye
  const auto left = WaitFor(*ann, kNSpPlayerLeft);
  ASSERT_TRUE(left);
  EXPECT_EQ(EventOf(*left).name, "Bob");
  EXPECT_EQ(host->Players().size(), 2u);
}

TEST(Table, TheEndOfTheHostEndsTheGameForTheJoiners) {
  auto host = Host();
  auto ann = JoinAndWait(*host, "Ann");
  auto bob = JoinAndWait(*host, "Bob");
  Drain(*ann);
  host.reset();
  for (Game* joiner : {ann.get(), bob.get()}) {
    const auto over = WaitFor(*joiner, kNSpGameTerminated);
    ASSERT_TRUE(over);
    EXPECT_TRUE(Drain(*joiner).empty()) << "nothing after the end";
    // The joiner's game object outlives the game, but sending through it now fails at once.
    EXPECT_EQ(SendBytes(*joiner, 135, 0, Text("anyone?")), kNSpSendFailedErr);
  }
}

// A host whose connection just ends, after a hand-written approval.
TEST(Table, AHostWhoseConnectionEndsGivesGameTerminated) {
  RawPeer fakeHost;
  const uint16_t port = fakeHost.Listen();
  std::unique_ptr<Game> ann;
  // JoinOnly runs beside the main thread, which plays the host and has to accept the connection.
  std::thread joiner([&] { ann = JoinOnly(port, "Ann"); });
  ASSERT_TRUE(fakeHost.Accept());
  joiner.join();
  ASSERT_TRUE(ann);
  // The request is read before answering, as a real host would do.
  const auto request = fakeHost.ReadMessage();
  ASSERT_TRUE(request);
  ASSERT_EQ(request->header.what, kNSpJoinRequest);
  fakeHost.WriteMessage(kNSpJoinApproved, 2,
                        EncodeJoinApproved({2, {{1, 0, "Host"}, {2, 0, "Ann"}}, {}}, ByteOrder::Little), 1);
  ASSERT_TRUE(WaitFor(*ann, kNSpJoinApproved));
  fakeHost.Abort();
  EXPECT_TRUE(WaitFor(*ann, kNSpGameTerminated));
}

TEST(Table, AHostThatSpeaksOutOfTurnEndsTheGame) {
  RawPeer fakeHost;
  const uint16_t port = fakeHost.Listen();
  std::unique_ptr<Game> ann;
  std::thread joiner([&] { ann = JoinOnly(port, "Ann"); });
  ASSERT_TRUE(fakeHost.Accept());
  joiner.join();
  ASSERT_TRUE(fakeHost.ReadMessage());
  fakeHost.WriteMessage(kNSpJoinApproved, 2,
                        EncodeJoinApproved({2, {{1, 0, "Host"}, {2, 0, "Ann"}}, {}}, ByteOrder::Little), 1);
  fakeHost.WriteMessage(kNSpPlayerJoined, 0, {1, 2, 3}, 1);  // a body of the wrong size
  // The approval before it was sound, so the bad body strikes a running game: the joiner reports
  // its end and closes the link himself.
  EXPECT_TRUE(WaitFor(*ann, kNSpGameTerminated));
  EXPECT_TRUE(fakeHost.WaitClosed());
}

TEST(Table, AMalformedApprovalFailsTheJoin) {
  RawPeer fakeHost;
  const uint16_t port = fakeHost.Listen();
  std::unique_ptr<Game> ann;
  std::thread joiner([&] { ann = JoinOnly(port, "Ann"); });
  ASSERT_TRUE(fakeHost.Accept());
  joiner.join();
  ASSERT_TRUE(fakeHost.ReadMessage());
  // An approval that does not list the joiner himself.
  fakeHost.WriteMessage(kNSpJoinApproved, 2, EncodeJoinApproved({2, {{1, 0, "Host"}}, {}}, ByteOrder::Little), 1);
  // The joiner was not yet in the game, so the failure comes as an error message and not as
  // kNSpGameTerminated.
  const auto error = WaitFor(*ann, kNSpError);
  ASSERT_TRUE(error);
  int32_t code = 0;
  ASSERT_TRUE(DecodeError(error->body.data(), error->body.size(), ByteOrder::Native, &code));
  EXPECT_EQ(code, kNSpJoinFailedErr);
  // The error is the last message; no approval or end of game follows it.
  EXPECT_TRUE(Drain(*ann).empty());
}

// Another process of the game, killed outright: its end is the kernel closing its socket.
class OtherProcess {
 public:
  // Forks before this process runs any thread of its own, so the child starts clean.
  explicit OtherProcess(std::function<void(OtherProcess&)> body) {
    // Both pipes must exist before the fork, so that the two processes inherit the same ends.
    EXPECT_EQ(pipe(toChild_), 0);
    EXPECT_EQ(pipe(fromChild_), 0);
    pid_ = fork();
    if (pid_ == 0) {
      body(*this);
      // The child must not return from the constructor, or it would run on through the tests as a
      // second copy of the parent.
      for (;;) pause();
    }
  }
  ~OtherProcess() {
    // Kill may already have run. The check matters, because kill with a pid of -1 signals every
    // process we are allowed to reach.
    if (pid_ > 0) Kill();
    for (int fd : {toChild_[0], toChild_[1], fromChild_[0], fromChild_[1]}) close(fd);
  }
  void Kill() {
    // SIGKILL cannot be caught, so the child runs no destructor and says no goodbye.
    kill(pid_, SIGKILL);
    // Collects the ended child, so that it does not stay behind as a zombie.
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }
  // Either side tells the other a number (a port, or 1 for "ready").
  void Tell(uint32_t value) { (void)!write(pid_ == 0 ? fromChild_[1] : toChild_[1], &value, sizeof value); }
  // Waits for a number from the other side and gives nullopt after kPatience or on a short read.
  // Both processes keep the write ends open, so a child that dies early brings no end of file; the
  // timeout is what ends the wait.
  std::optional<uint32_t> Hear() {
    // pid_ is 0 in the child, so each side reads the pipe the other one writes.
    const int fd = pid_ == 0 ? toChild_[0] : fromChild_[0];
    pollfd waiting{fd, POLLIN, 0};
    uint32_t value = 0;
    if (poll(&waiting, 1, int(std::chrono::milliseconds(kPatience).count())) != 1) return std::nullopt;
    if (read(fd, &value, sizeof value) != sizeof value) return std::nullopt;
    return value;
  }

 private:
  int toChild_[2] = {-1, -1}, fromChild_[2] = {-1, -1};
  pid_t pid_ = -1;
};

TEST(KilledProcess, AKilledJoinerLeavesWithHisName) {
  // Created before the host, whose threads must not exist when the process forks. The port is not
  // known yet at that point, so it is sent over the pipe later.
  OtherProcess kim([](OtherProcess& self) {
    const auto port = self.Hear();
    JoinSettings settings;
    settings.address = "127.0.0.1";
    settings.port = uint16_t(port.value_or(0));
    settings.playerName = "Kim";
    std::unique_ptr<Game> game;
    // _exit ends the child without running the exit handlers and flushing the output buffers it
    // copied from the parent.
    if (Game::Join(settings, TestOptions(), &game) != kNSpNoErr) _exit(1);
    self.Tell(1);
    for (;;) pause();  // keeps the game open until the parent kills us
  });
  auto host = Host();
  auto ann = JoinAndWait(*host, "Ann");
  kim.Tell(host->port());
  // This says that the child's Join has returned, not that the host has let him in; Ann's notice
  // below shows that.
  ASSERT_TRUE(kim.Hear());
  const auto joined = WaitFor(*ann, kNSpPlayerJoined);
  ASSERT_TRUE(joined);
  EXPECT_EQ(EventOf(*joined).name, "Kim");
  kim.Kill();
  for (Game* hearer : {host.get(), ann.get()}) {
    const auto left = WaitFor(*hearer, kNSpPlayerLeft);
    ASSERT_TRUE(left);
    EXPECT_EQ(EventOf(*left).name, "Kim");
  }
}

TEST(KilledProcess, AKilledHostEndsTheGame) {
  // Here the child is the host, and it reports the port it was given.
  OtherProcess hostess([](OtherProcess& self) {
    std::unique_ptr<Game> game;
    if (Game::Host(TestHost(), TestOptions(), &game) != kNSpNoErr) _exit(1);
    self.Tell(game->port());
    for (;;) pause();
  });
  const auto port = hostess.Hear();
  ASSERT_TRUE(port);
  auto ann = JoinOnly(uint16_t(*port), "Ann");
  ASSERT_TRUE(ann);
  // Waiting for the approval makes sure that the kill ends a game in progress and not a join still
  // under way.
  ASSERT_TRUE(WaitFor(*ann, kNSpJoinApproved));
  hostess.Kill();
  EXPECT_TRUE(WaitFor(*ann, kNSpGameTerminated));
}

TEST(Table, JoiningWhereNoOneListensFailsAtOnce) {
  RawPeer placeholder;
  // Listening and then stopping yields a port number on which nobody answers.
  const uint16_t port = placeholder.Listen();
  placeholder.StopListening();
  JoinSettings settings;
  settings.address = "127.0.0.1";
  settings.port = port;
  settings.playerName = "Ann";
  std::unique_ptr<Game> game;
  EXPECT_EQ(Game::Join(settings, TestOptions(), &game), kNSpConnectFailedErr);
  // The failure comes from the call itself and no game is created, unlike a refusal by a host,
  // which arrives as a message.
  EXPECT_FALSE(game);
  // Text that is not an address gets its own error, distinct from that of a failed connection.
  settings.address = "not an address";
  EXPECT_EQ(Game::Join(settings, TestOptions(), &game), kNSpInvalidAddressErr);
}

}  // namespace
}  // namespace reviva::netsprocket::testing
