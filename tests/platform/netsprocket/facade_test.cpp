// The game's calls as the session and the service client make them.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <thread>

#include "netsprocket.h"
#include "testpeers.h"

namespace reviva::netsprocket::testing {
namespace {

// Puts the length in the first byte and the text after it, with no closing zero: "Ann" becomes 3,
// 'A', 'n', 'n'. One byte holds the length, so text must stay within 255 characters.
std::vector<unsigned char> Pascal(const std::string& text) {
  std::vector<unsigned char> p(text.size() + 1);
  p[0] = uint8_t(text.size());
  std::memcpy(p.data() + 1, text.data(), text.size());
  return p;
}

// Takes the length from the first byte, so the text needs no closing zero and whatever follows it
// in the slot is ignored.
std::string FromSlot(const uint8_t* slot) { return std::string(reinterpret_cast<const char*>(slot + 1), slot[0]); }

// Polls once a millisecond, because NSpMessage_Get returns null while nothing is queued. A null
// from here means that kPatience ran out. A message that is returned still has to be released by
// the caller, with the same game.
NSpMessageHeader* NextOf(NSpGameReference game) {
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  while (std::chrono::steady_clock::now() < deadline) {
    if (NSpMessageHeader* m = NSpMessage_Get(game)) return m;
    std::this_thread::sleep_for(1ms);
  }
  return nullptr;
}

// Admits a joiner whose password matches the game's, ignoring case, like the table does.
bool JoinRequestProc(NSpGameReference game, NSpJoinRequestMessage* request, void* context, unsigned char* reason) {
  // Counted before the verdict, so refused joiners show up in the total as well.
  ++*static_cast<int*>(context);
  NSpGameInfo info;
  if (NSpGame_GetInfo(game, &info) != kNSpNoErr) return false;
  // "MOON" matches the game's "Moon" here, while "sun" falls through to the refusal.
  if (strcasecmp(FromSlot(info.password).c_str(), FromSlot(request->password).c_str()) == 0) return true;
  const char text[] = "Invalid Password";
  // The reason is a length byte and text. sizeof counts the closing zero, 17 in total, so the
  // length written is 16 and the zero is not copied.
  reason[0] = sizeof text - 1;
  std::memcpy(reason + 1, text, sizeof text - 1);
  return false;
}

// Takes keep-alives (type 515) off the queue, as the service's hook does.
bool AsyncMessageHandler(NSpGameReference, NSpMessageHeader* message, void* context) {
  if (message->what != 515) return true;
  ++*static_cast<int*>(context);
  return false;
}

// Initialisation, the installed handlers and the connect timeout belong to no single game, so they
// would leak from one test into the next. Resetting on both sides lets a test start uninitialised
// even after another has failed halfway.
class Facade : public ::testing::Test {
 protected:
  void SetUp() override { ResetNetSprocketForTests(); }
  void TearDown() override { ResetNetSprocketForTests(); }
};

TEST_F(Facade, InitialisesOnceAndReportsAVersionTheServiceAccepts) {
  const NSpVersion version = NSpGetVersion();
  // Read as a pair: 2.0 passes, 1 with 0x71 passes, 1 with 0x70 does not.
  EXPECT_TRUE(version.majorRev > 1 || (version.majorRev == 1 && version.minorAndBugRev >= 0x71));
  NSpGameReference game = nullptr;
  NSpProtocolListReference list = nullptr;
  ASSERT_EQ(NSpProtocolList_New(CreateIPProtocol("127.0.0.1", 0), &list), kNSpNoErr);
  const auto name = Pascal("Hostess");
  // The protocol list could be built before NSpInitialize, but hosting on it must fail until then.
  EXPECT_EQ(NSpGame_Host(&game, list, 4, name.data(), nullptr, name.data(), 0, kNSpClientServer, 1),
            kNSpInitializationFailedErr);
  EXPECT_EQ(NSpInitialize(0, 0, 1024, 0x48565452, 0), kNSpNoErr);
  EXPECT_EQ(NSpInitialize(0, 0, 1024, 0x48565452, 0), kNSpAlreadyInitializedErr);
  // The topology argument is 0 here instead of kNSpClientServer; the rest is the same as in the
  // failed call above, so the new error comes from the topology.
  EXPECT_EQ(NSpGame_Host(&game, list, 4, name.data(), nullptr, name.data(), 0, 0, 1), kNSpTopologyNotSupportedErr);
  NSpProtocolList_Dispose(list);
}

TEST_F(Facade, AddressReferencesTakeOnlyDottedIPv4AndAPort) {
  struct Case {
    const char* address;
    const char* port;
    bool valid;
  };
  // Valid ports run from 1 to 65535, so 0 and 65536 sit just outside. "12a" shows that digits
  // followed by anything else are refused, not cut short to 12.
  const Case cases[] = {{"127.0.0.1", "31765", true},  {"10.0.0.7", "1", true},     {"1.2.3", "80", false},
                        {"localhost", "80", false},    {"", "80", false},           {"127.0.0.1", "0", false},
                        {"127.0.0.1", "65536", false}, {"127.0.0.1", "12a", false}, {"127.0.0.1", "", false}};
  for (const Case& c : cases) {
    NSpAddressReference address = NSpCreateIPAddressReference(c.address, c.port);
    EXPECT_EQ(address != nullptr, c.valid) << c.address << ":" << c.port;
    // For the refused cases this passes null, so the release call has to accept it.
    NSpReleaseAddressReference(address);
  }
}

TEST_F(Facade, AHostedTableAndAJoinerSpeakThroughTheCalls) {
  int joinCalls = 0, consumed = 0;
  ASSERT_EQ(NSpInitialize(0, 0, 1024, 0x48565452, 0), kNSpNoErr);
  ASSERT_EQ(NSpInstallJoinRequestHandler(JoinRequestProc, &joinCalls), kNSpNoErr);
  ASSERT_EQ(NSpInstallAsyncMessageHandler(AsyncMessageHandler, &consumed), kNSpNoErr);
  NSpSetConnectTimeout(10);

  NSpProtocolListReference list = nullptr;
  ASSERT_EQ(NSpProtocolList_New(nullptr, &list), kNSpNoErr);
  // Port 0 leaves the choice of port open, which is why the joiners ask GamePort for the real one
  // below.
  ASSERT_EQ(NSpProtocolList_Append(list, CreateIPProtocol("127.0.0.1", 0)), kNSpNoErr);
  const auto tableName = Pascal("Reviva table"), password = Pascal("Moon"), hostName = Pascal("Hostess");
  NSpGameReference host = nullptr;
  ASSERT_EQ(NSpGame_Host(&host, list, 4, tableName.data(), password.data(), hostName.data(), 0, kNSpClientServer, 1),
            kNSpNoErr);
  NSpProtocolList_Dispose(list);
  EXPECT_EQ(NSpPlayer_GetMyID(host), kNSpHostID);

  const std::string port = std::to_string(GamePort(host));
  NSpAddressReference address = NSpCreateIPAddressReference("127.0.0.1", port.c_str());
  ASSERT_NE(address, nullptr);
  const auto wrong = Pascal("sun"), right = Pascal("MOON"), annName = Pascal("Ann");
  const uint8_t joinData[16] = {'Q', 'O', 'R', '!'};
  NSpGameReference refused = nullptr, ann = nullptr;
  // A wrong password does not fail the call itself. The verdict comes later as a message, so both
  // joins report no error here.
  ASSERT_EQ(NSpGame_Join(&refused, address, annName.data(), wrong.data(), 0, joinData, 16, 0), kNSpNoErr);
  ASSERT_EQ(NSpGame_Join(&ann, address, annName.data(), right.data(), 0, joinData, 16, 0), kNSpNoErr);
  NSpReleaseAddressReference(address);

  NSpMessageHeader* denied = NextOf(refused);
  ASSERT_NE(denied, nullptr);
  ASSERT_EQ(denied->what, kNSpJoinDenied);
  // The cast relies on the type check just above; the reason field exists only in a denial.
  EXPECT_EQ(FromSlot(reinterpret_cast<NSpJoinDeniedMessage*>(denied)->reason), "Invalid Password");
  NSpMessage_Release(refused, denied);
  EXPECT_EQ(NSpGame_Dispose(refused, kNSpGameFlag_ForceTerminateGame), kNSpNoErr);

  NSpMessageHeader* approved = NextOf(ann);
  ASSERT_NE(approved, nullptr);
  EXPECT_EQ(approved->what, kNSpJoinApproved);
  NSpMessage_Release(ann, approved);
  // The approval comes first and the joiner's own arrival second, so two plain fetches are enough.
  NSpMessageHeader* arrived = NextOf(ann);
  ASSERT_NE(arrived, nullptr);
  ASSERT_EQ(arrived->what, kNSpPlayerJoined);
  auto* event = reinterpret_cast<NSpPlayerEventMessage*>(arrived);
  EXPECT_EQ(event->id, NSpPlayer_GetMyID(ann));
  EXPECT_EQ(FromSlot(event->name), "Ann");
  NSpMessage_Release(ann, arrived);
  // One call for the refused joiner and one for Ann.
  EXPECT_EQ(joinCalls, 2);

  // The keep-alive is taken by the hook; the chat behind it arrives.
  std::vector<uint8_t> buffer(28 + 3);
  // One buffer serves both sends. The keep-alive is a bare 28-byte header; the chat adds 3 bytes,
  // "hi" and its closing zero, which makes messageLen 31.
  auto* message = reinterpret_cast<NSpMessageHeader*>(buffer.data());
  NSpClearMessageHeader(message);
  message->what = 515;
  message->to = kNSpHostID;
  message->messageLen = 28;
  ASSERT_EQ(NSpMessage_Send(ann, message, kNSpSendFlag_Registered), kNSpNoErr);
  message->what = 135;
  message->messageLen = 31;
  std::memcpy(buffer.data() + 28, "hi", 3);
  ASSERT_EQ(NSpMessage_Send(ann, message, kNSpSendFlag_Registered), kNSpNoErr);
  // Arrival notices may lie ahead of the chat, so other types are released until 135 turns up.
  // That one is kept for the checks and released after them.
  NSpMessageHeader* got = nullptr;
  while ((got = NextOf(host)) != nullptr && got->what != 135) NSpMessage_Release(host, got);
  ASSERT_NE(got, nullptr);
  EXPECT_STREQ(reinterpret_cast<const char*>(got) + 28, "hi");
  EXPECT_EQ(got->from, NSpPlayer_GetMyID(ann));
  NSpMessage_Release(host, got);
  // Ann's messages arrive in the order sent, so with the chat in hand the hook must already have
  // seen the keep-alive.
  EXPECT_EQ(consumed, 1);

  NSpPlayerEnumerationPtr players = nullptr;
  ASSERT_EQ(NSpPlayer_GetEnumeration(ann, &players), kNSpNoErr);
  // This is the joiner's own view of the table, and it lists the host first.
  ASSERT_EQ(players->players.size(), 2u);
  EXPECT_EQ(FromSlot(players->players[0].name), "Hostess");
  NSpPlayer_ReleaseEnumeration(ann, players);
  NSpPlayerInfoPtr info = nullptr;
  ASSERT_EQ(NSpPlayer_GetInfo(host, NSpPlayer_GetMyID(ann), &info), kNSpNoErr);
  EXPECT_EQ(FromSlot(info->name), "Ann");
  NSpPlayer_ReleaseInfo(host, info);
  // info still holds the pointer released above, so the failed lookup must also reset it to null.
  EXPECT_EQ(NSpPlayer_GetInfo(host, 42, &info), kNSpInvalidPlayerIDErr);
  EXPECT_EQ(info, nullptr);
  NSpGroupEnumerationPtr groups = nullptr;
  EXPECT_EQ(NSpGroup_GetEnumeration(host, &groups), kNSpNoGroupsErr);

  // The host goes first, so that Ann is still there to hear that the game has ended.
  EXPECT_EQ(NSpGame_Dispose(host, kNSpGameFlag_ForceTerminateGame), kNSpNoErr);
  NSpMessageHeader* over = nullptr;
  while ((over = NextOf(ann)) != nullptr && over->what != kNSpGameTerminated) NSpMessage_Release(ann, over);
  ASSERT_NE(over, nullptr);
  NSpMessage_Release(ann, over);
  EXPECT_EQ(NSpGame_Dispose(ann, 0), kNSpNoErr);
}

// Calls that return a result report the bad reference, while fetching gives null and asking for an
// id gives 0, which is no player's id.
TEST_F(Facade, CallsWithoutAGameDoNothingHarmful) {
  EXPECT_EQ(NSpMessage_Get(nullptr), nullptr);
  NSpMessage_Release(nullptr, nullptr);
  EXPECT_EQ(NSpMessage_Send(nullptr, nullptr, 0), kNSpInvalidGameRefErr);
  EXPECT_EQ(NSpGame_Dispose(nullptr, 0), kNSpInvalidGameRefErr);
  EXPECT_EQ(NSpPlayer_GetMyID(nullptr), 0);
  NSpGameInfo info;
  EXPECT_EQ(NSpGame_GetInfo(nullptr, &info), kNSpInvalidGameRefErr);
}

}  // namespace
}  // namespace reviva::netsprocket::testing
