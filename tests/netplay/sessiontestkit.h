#pragma once
// One machine's network session under test, on the real layer on 127.0.0.1: the session hosts
// or joins, the other machines are bare layer games the test drives by hand. Recorders stand in
// for the table, the sequencer, the dialogs and the hand flow.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "computerseats.h"
#include "gameflow.h"
#include "gamestate.h"
#include "netcharacters.h"
#include "netnotices.h"
#include "netplayers.h"
#include "netsessionshell.h"
#include "netsprocket.h"
#include "networkhandflow.h"
#include "peerbuilders.h"
#include "peernetworkseat.h"
#include "peerparser.h"
#include "peerreceive.h"
#include "peersession.h"
#include "resetfortests.h"
#include "scriptedseatone.h"
#include "sequencer.h"
#include "tableservice.h"
#include "tableview.h"
#include "testpeers.h"
#include "testtableservice.h"
#include "wireformat.h"

namespace reviva::netplay::testing {

using namespace std::chrono_literals;
using reviva::netsprocket::Game;
namespace peers = reviva::netsprocket::testing;

class StatusLog : public reviva::ScriptedTable {
 public:
  void UpdateStatusText(const std::string& text) override { texts.push_back(text); }
  std::string Last() const { return texts.empty() ? std::string() : texts.back(); }
  std::vector<std::string> texts;
};

class HoldingSequencer : public Sequencer {
 public:
  bool SequencesIdle() override { return !busy; }
  bool IsAnimating() override { return busy; }
  bool busy = false;
};

class NoticeLog : public NetNotices {
 public:
  void ShowNotice(const std::string& text) override {
    notices.push_back(text);
    if (whileShown) whileShown();
  }
  std::vector<std::string> notices;
  // Runs while the notice is up, as the timer would underneath a modal box.
  std::function<void()> whileShown;
};

class HandFlowLog : public NetworkHandFlow {
 public:
  void DealNetworkHand() override { ++deals; }
  void HandleHandMessage(const ParsedPeerMessage& message) override { types.push_back(message.type); }
  int deals = 0;
  std::vector<int32_t> types;
};

class ShellLog : public NetSessionShell {
 public:
  std::string MyInitials() override { return "ME"; }
  std::string MyPuppetFile() override { return "plaTov.dll"; }
  bool ShowRulesToJoiners() override { return showRules; }
  bool AskYesNo(const std::string& text) override {
    questions.push_back(text);
    return false;
  }
  RulesAnswer AskYesNoDontAsk(const std::string& text) override {
    questions.push_back(text);
    return RulesAnswer::DontAsk;
  }
  void ClearShowRulesToJoiners() override { showRules = false; }
  bool showRules = true;
  std::vector<std::string> questions;
};

// Character files named as the plug-in manager names them: plaTov.dll is "Tov".
class NamedCharacters : public NetCharacters {
 public:
  std::string GetPlugInDisplayName(const std::string& file) override {
    if (file.rfind("pla", 0) != 0) return file;
    return file.substr(3, file.find('.') - 3);
  }
};

// The service that lets the session start; a table opens only by the test's hand.
class OpenService : public TableService {
 public:
  NSpResult InitServerSession() override { return kNSpNoErr; }
};

class SessionTest : public ::testing::Test {
 protected:
  SessionTest() {
    reviva::netsprocket::ResetNetSprocketForTests();
    SetNetNotices(&notices);
    InitNetworking();
  }
  ~SessionTest() override {
    TerminateNetworkGame();
    joinEntryInstalled_.reset();
    host_.reset();
    peers_.clear();
    SetNetNotices(nullptr);
    reviva::netsprocket::ResetNetSprocketForTests();
  }

  // The session hosts a table on 127.0.0.1 as "Hostess".
  void HostTable() {
    NSpProtocolListReference list = nullptr;
    NSpProtocolList_New(reviva::netsprocket::CreateIPProtocol("127.0.0.1", 0), &list);
    unsigned char name[kNSpNameSlot] = {};
    reviva::netsprocket::ToPascal("Hostess", name, kNSpNameSlot);
    unsigned char none[kNSpNameSlot] = {};
    NSpGameReference game = nullptr;
    ASSERT_EQ(NSpGame_Host(&game, list, 4, name, none, name, kNSpMemberPlayer, kNSpClientServer, 1), kNSpNoErr);
    NSpProtocolList_Dispose(list);
    HandleSessionEvent(game, kSessionHosted);
    port = reviva::netsprocket::GamePort(game);
    PumpUntil([] { return GetNetPlayerID(0) == kNSpHostID && !frmNetCommon.statusText.empty(); });
  }

  // A bare layer game hosts (host_) and the session joins it as the given player through the
  // test entry; the profile the host then receives, none when the join failed.
  std::optional<ParsedPeerMessage> JoinHostedTable(const std::string& name) {
    host_ = peers::Host();
    if (!host_) return std::nullopt;
    TestTableOptions options;
    options.mode = TestTableOptions::Mode::Join;
    options.port = host_->port();
    options.name = name;
    joinEntry_ = std::make_unique<TestTableService>(options);
    joinEntryInstalled_.emplace(TableServiceSeam(), *joinEntry_);
    if (!PumpUntil([] { return IsInNetworkGame(); })) return std::nullopt;
    return ReceivePumping(*host_, kPlayerProfileMessage);
  }

  // A bare layer player at the session's table, approved and told of his own arrival.
  Game& Join(const std::string& name) {
    peers_.push_back(peers::JoinOnly(port, name, peers::TestOptions()));
    Game& peer = *peers_.back();
    EXPECT_TRUE(peers::WaitFor(peer, kNSpPlayerJoined));
    return peer;
  }

  // Runs the pump, as the main timer does, until the condition holds (a generous deadline).
  bool PumpUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + peers::kPatience;
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      NetworkIdle();
      std::this_thread::sleep_for(1ms);
    }
    return true;
  }
  // Pumps for a short while, for what must not happen.
  void PumpFor(std::chrono::milliseconds time) {
    const auto end = std::chrono::steady_clock::now() + time;
    while (std::chrono::steady_clock::now() < end) {
      NetworkIdle();
      std::this_thread::sleep_for(1ms);
    }
  }

  // Receive while the session's pump runs.
  std::optional<ParsedPeerMessage> ReceivePumping(Game& peer, int32_t what) {
    const auto deadline = std::chrono::steady_clock::now() + peers::kPatience;
    while (std::chrono::steady_clock::now() < deadline) {
      NetworkIdle();
      if (NSpMessageHeader* message = peer.Get()) {
        std::vector<uint8_t> bytes(message->messageLen);
        std::memcpy(bytes.data(), message, bytes.size());
        peer.Release(message);
        if (reinterpret_cast<NSpMessageHeader*>(bytes.data())->what != what) continue;
        const auto parsed = ParsePeerMessage(*reinterpret_cast<const NSpMessageHeader*>(bytes.data()), {});
        if (parsed.outcome == PeerParseOutcome::Parsed) return parsed.message;
        return std::nullopt;
      }
      std::this_thread::sleep_for(1ms);
    }
    return std::nullopt;
  }

  static NSpResult Send(Game& from, const PeerMessageBuffer& message, NSpFlags flags = kNSpSendFlag_Registered) {
    return from.Send(const_cast<PeerMessageBuffer&>(message).header(), flags);
  }

  // The next peer message of that type a bare player receives, read as the game would.
  static std::optional<ParsedPeerMessage> Receive(Game& peer, int32_t what) {
    const auto received = peers::WaitFor(peer, what);
    if (!received) return std::nullopt;
    std::vector<uint8_t> bytes(kNSpHeaderSize + received->body.size());
    std::memcpy(bytes.data(), &received->header, kNSpHeaderSize);
    std::copy(received->body.begin(), received->body.end(), bytes.begin() + kNSpHeaderSize);
    const auto parsed = ParsePeerMessage(*reinterpret_cast<const NSpMessageHeader*>(bytes.data()), {});
    if (parsed.outcome != PeerParseOutcome::Parsed) return std::nullopt;
    return parsed.message;
  }

  reviva::ResetForTestsScope fresh;
  StatusLog table;
  HoldingSequencer sequencer;
  NoticeLog notices;
  HandFlowLog handFlow;
  ShellLog shell;
  OpenService service;
  NamedCharacters characters;
  PeerNetworkSeat seat;
  reviva::ScopedInstall<TableView> tableInstalled{TableViewSeam(), table};
  reviva::ScopedInstall<Sequencer> sequencerInstalled{SequencerSeam(), sequencer};
  reviva::ScopedInstall<NetworkHandFlow> handFlowInstalled{NetworkHandFlowSeam(), handFlow};
  reviva::ScopedInstall<NetSessionShell> shellInstalled{NetSessionShellSeam(), shell};
  reviva::ScopedInstall<TableService> serviceInstalled{TableServiceSeam(), service};
  reviva::ScopedInstall<NetCharacters> charactersInstalled{NetCharactersSeam(), characters};
  reviva::ScopedInstall<NetworkSeat> seatInstalled{NetworkSeatSeam(), seat};
  uint16_t port = 0;
  // The host of JoinHostedTable.
  std::unique_ptr<Game> host_;

 private:
  std::unique_ptr<TestTableService> joinEntry_;
  std::optional<reviva::ScopedInstall<TableService>> joinEntryInstalled_;
  std::vector<std::unique_ptr<Game>> peers_;
};

// The host's side: the session hosts, bare layer players join it.
class HostSession : public SessionTest {
 protected:
  void SetUp() override { HostTable(); }

  // A human at the table: arrived, introduced, and the host's list sent.
  Game& Arrive(const std::string& name, const std::string& aka) {
    Game& peer = Join(name);
    PlayerProfileBody profile;
    profile.id = peer.myId();
    profile.shortName = aka;
    profile.character = "Rix";
    profile.newJoiner = 1;
    EXPECT_EQ(Send(peer, BuildPlayerProfileMessage(kNSpHostID, profile)), kNSpNoErr);
    EXPECT_TRUE(PumpUntil(
        [&] { return FindNetPlayer(peer.myId()) >= 0 && GetNetPlayerAka(FindNetPlayer(peer.myId())) == aka; }));
    return peer;
  }

  void AddComputers(int count) {
    for (int i = 0; i < count; ++i) AddComputerPlayer("plaTov.dll");
  }
};

// The joiner's side: a bare layer game hosts, the session joins it by the test entry.
class JoinerSession : public SessionTest {
 protected:
  void SetUp() override {
    // The host hears of the arrival and of the profile the joiner sends for it.
    const auto profile = JoinHostedTable("Joe");
    ASSERT_TRUE(profile);
    me = profile->sender;
    EXPECT_EQ(std::get<PlayerProfileBody>(profile->body).newJoiner, 1);
    EXPECT_EQ(std::get<PlayerProfileBody>(profile->body).character, "Tov");
  }
  void TearDown() override { TerminateNetworkGame(); }

  // The host's list with the joiner at index position.
  PlayerListBody List(int count, int position, uint8_t reason = 0) {
    PlayerListBody list;
    list.count = uint32_t(count);
    list.reason = reason;
    NSpPlayerID next = 10;
    for (int i = 0; i < count; ++i) {
      PlayerListEntry& entry = list.players[size_t(i)];
      entry.id = i == 0 ? kNSpHostID : i == position ? me : next++;
      entry.name = i == 0 ? "Hostess" : i == position ? "Joe" : "P" + std::to_string(i);
      entry.shortName = "X";
      entry.character = "Tov";
    }
    return list;
  }

  NSpPlayerID me = 0;
};

}  // namespace reviva::netplay::testing
