// A server-style host (no player of its own) with groups, as the stand-in server will run it.
#include <gtest/gtest.h>

#include "testpeers.h"

namespace reviva::netsprocket::testing {
namespace {

// Group ids are negative and player ids positive, so one address field can carry either. SetUp
// checks that 3 is refused as a group id.
constexpr NSpGroupID kLobby = -10;
constexpr NSpGroupID kBusy = -26;

// Uses EXPECT because ASSERT cannot be used in a function that returns a value; a bad body is
// recorded as a failure and the test goes on.
GroupEventBody GroupEventOf(const Received& received) {
  GroupEventBody event;
  EXPECT_TRUE(DecodeGroupEvent(received.body.data(), received.body.size(), ByteOrder::Native, &event));
  return event;
}

int32_t ErrorOf(const Received& received) {
  int32_t code = 0;
  EXPECT_TRUE(DecodeError(received.body.data(), received.body.size(), ByteOrder::Native, &code));
  return code;
}

// Sets up a host without a player, two groups, and Ann and Bob as joiners. Ann joins first and so
// counts as staff for the policy below.
class ServerGame : public ::testing::Test {
 protected:
  void SetUp() override {
    options = TestOptions();
    // Reads staff when a request comes in, not when the handler is made, so it may be set later in
    // SetUp. Moving someone else needs both the staff id and kBusy: Ann may put Bob in kBusy but
    // not in kLobby.
    options.onGroupRequest = [this](Game&, NSpPlayerID asker, NSpGroupID group, NSpPlayerID player, bool) {
      // Staff (the first player) may move anyone; everyone else only himself.
      return player == asker || (asker == staff && group == kBusy);
    };
    HostSettings settings = TestHost();
    settings.hostIsPlayer = false;
    settings.playerName.clear();
    settings.maxPlayers = 40;
    server = Host(options, settings);
    ASSERT_TRUE(server);
    ASSERT_EQ(server->CreateGroup(kLobby), kNSpNoErr);
    ASSERT_EQ(server->CreateGroup(kBusy), kNSpNoErr);
    EXPECT_EQ(server->CreateGroup(kLobby), kNSpCreateGroupFailedErr);
    EXPECT_EQ(server->CreateGroup(3), kNSpInvalidGroupIDErr) << "group ids are below -1";
    ann = JoinAndWait(*server, "Ann");
    staff = ann->myId();
    bob = JoinAndWait(*server, "Bob");
    Settle();
  }

  // Throws away waiting notices, so that a later check for an empty queue sees only what the test
  // itself caused.
  void Settle() {
    for (Game* g : {server.get(), ann.get(), bob.get()}) Drain(*g);
  }

  // Members are destroyed in reverse order, so the games go before staff, which the policy reads
  // through this.
  GameOptions options;
  NSpPlayerID staff = 0;
  std::unique_ptr<Game> server, ann, bob;
};

TEST_F(ServerGame, TheServerIsNoPlayerButAnswersToTheHostAddresses) {
  // Ann and Bob only; the server does not count itself.
  EXPECT_EQ(server->Players().size(), 2u);
  EXPECT_FALSE(ann->Player(kNSpHostID));
  EXPECT_EQ(bob->Groups().size(), 2u) << "JoinApproved carries the groups";
  ASSERT_EQ(SendBytes(*ann, 512, kNSpHostOnly, Text("to the server")), kNSpNoErr);
  const auto got = WaitFor(*server, 512);
  ASSERT_TRUE(got);
  EXPECT_EQ(got->header.from, ann->myId());
  ASSERT_EQ(SendBytes(*ann, 512, kNSpAllPlayers, Text("to all")), kNSpNoErr);
  EXPECT_TRUE(WaitFor(*bob, 512));
  // Bob already has his copy, so the server has handled the message and the empty queue is not
  // just a matter of looking too early.
  EXPECT_TRUE(Drain(*server).empty()) << "a server hears nothing sent to all players";
  ASSERT_EQ(SendBytes(*server, 547, bob->myId(), Text("from the server")), kNSpNoErr);
  const auto reply = WaitFor(*bob, 547);
  ASSERT_TRUE(reply);
  // Though it is no player, the server still signs with the host's id.
  EXPECT_EQ(reply->header.from, kNSpHostID);
}

TEST_F(ServerGame, JoiningAGroupIsHeardByEveryoneTheAskerIncluded) {
  ASSERT_EQ(ann->AddPlayerToGroup(kLobby, ann->myId()), kNSpNoErr);
  for (Game* g : {server.get(), ann.get(), bob.get()}) {
    const auto event = WaitFor(*g, kNSpPlayerAddedToGroup);
    ASSERT_TRUE(event);
    EXPECT_EQ(GroupEventOf(*event).group, kLobby);
    EXPECT_EQ(GroupEventOf(*event).player, ann->myId());
    // Each game keeps its own copy of the groups, and that copy must be up to date once the event
    // is in hand.
    EXPECT_EQ(g->Group(kLobby)->members, std::vector<NSpPlayerID>{ann->myId()});
  }
  ASSERT_EQ(ann->RemovePlayerFromGroup(kLobby, ann->myId()), kNSpNoErr);
  const auto removed = WaitFor(*bob, kNSpPlayerRemovedFromGroup);
  ASSERT_TRUE(removed);
  EXPECT_TRUE(bob->Group(kLobby)->members.empty());
}

TEST_F(ServerGame, TheHostsPolicyDecidesWhoMayMoveWhom) {
  // Both ids are known to Bob's game, so the call succeeds. The policy runs on the host, and its
  // refusal comes back as an error message.
  ASSERT_EQ(bob->AddPlayerToGroup(kLobby, ann->myId()), kNSpNoErr) << "the request goes out";
  const auto refused = WaitFor(*bob, kNSpError);
  ASSERT_TRUE(refused);
  EXPECT_EQ(ErrorOf(*refused), kNSpAddPlayerFailedErr);
  EXPECT_TRUE(Drain(*ann).empty()) << "a refused change is heard by no one else";

  ASSERT_EQ(ann->AddPlayerToGroup(kBusy, bob->myId()), kNSpNoErr);
  const auto moved = WaitFor(*bob, kNSpPlayerAddedToGroup);
  ASSERT_TRUE(moved);
  EXPECT_EQ(GroupEventOf(*moved).player, bob->myId());

  // Unknown ids are turned down by the call itself, unlike the refusal by policy above.
  EXPECT_EQ(ann->AddPlayerToGroup(-99, ann->myId()), kNSpInvalidGroupIDErr);
  EXPECT_EQ(ann->AddPlayerToGroup(kLobby, 77), kNSpInvalidPlayerIDErr);
}

TEST_F(ServerGame, AGroupHearsItsMessagesWholeTheSenderIncluded) {
  ASSERT_EQ(ann->AddPlayerToGroup(kLobby, ann->myId()), kNSpNoErr);
  // Once Bob has heard of the change the host has made it, so the chat below finds Ann in the
  // group.
  ASSERT_TRUE(WaitFor(*bob, kNSpPlayerAddedToGroup));
  Settle();
  ASSERT_EQ(SendBytes(*ann, 512, kLobby, Text("room chat")), kNSpNoErr);
  const auto echo = WaitFor(*ann, 512);
  ASSERT_TRUE(echo);
  EXPECT_EQ(AsText(echo->body), "room chat");
  EXPECT_TRUE(Drain(*bob).empty()) << "Bob is not in the room";
  // Membership decides who hears, not who may send: Bob's message reaches Ann but does not come
  // back to him.
  ASSERT_EQ(SendBytes(*bob, 512, kLobby, Text("from outside")), kNSpNoErr);
  EXPECT_TRUE(WaitFor(*ann, 512));
  EXPECT_TRUE(Drain(*bob).empty());
  ASSERT_EQ(SendBytes(*server, 512, kLobby, Text("from the server")), kNSpNoErr);
  EXPECT_TRUE(WaitFor(*ann, 512));
}

TEST_F(ServerGame, APlayerWhoLeavesLeavesHisGroupsWithoutFurtherNotice) {
  ASSERT_EQ(ann->AddPlayerToGroup(kLobby, ann->myId()), kNSpNoErr);
  ASSERT_TRUE(WaitFor(*bob, kNSpPlayerAddedToGroup));
  ann.reset();
  const auto got = Drain(*bob, 500ms);
  // One notice stands for both changes. No removal event follows for the group, yet the member
  // lists below must be empty.
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].header.what, kNSpPlayerLeft);
  EXPECT_TRUE(bob->Group(kLobby)->members.empty());
  EXPECT_TRUE(server->Group(kLobby)->members.empty());
}

}  // namespace
}  // namespace reviva::netsprocket::testing
