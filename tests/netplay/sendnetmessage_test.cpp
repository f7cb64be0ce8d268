// The send routines' notices, and the builders over a real table on 127.0.0.1.
#include "sendnetmessage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "game.h"
#include "netnotices.h"
#include "peerbuilders.h"
#include "peerparser.h"

namespace reviva::netplay {
namespace {

using namespace std::chrono_literals;
using netsprocket::Game;

class RecordedNotices : public NetNotices {
 public:
  void ShowNotice(const std::string& text) override { notices.push_back(text); }
  void ShowErrorBox(const std::string& text) override { errors.push_back(text); }
  std::vector<std::string> notices, errors;
};

class SendRoutines : public ::testing::Test {
 protected:
  void SetUp() override { SetNetNotices(&recorded); }
  void TearDown() override { SetNetNotices(nullptr); }
  RecordedNotices recorded;
};

TEST_F(SendRoutines, TheFailureTextCarriesTheTypeByteReversed) {
  struct Case {
    int32_t type;
    NSpResult result;
    const char* numbers;
  };
  const Case cases[] = {{133, -1, "-2063597568/133 returned -1"},
                        {128, -30383, "-2147483648/128 returned -30383"},
                        {302, 5, "771817472/302 returned 5"}};
  for (const Case& c : cases) {
    EXPECT_EQ(SendFailureText(c.type, c.result),
              std::string("A network interruption has occurred, you may have become disconnected.  (NSpMessage_Send "
                          "of message type ") +
                  c.numbers + ")");
  }
}

TEST_F(SendRoutines, WithoutAGameTheServiceRoutineSaysSoAndTheBuildersStaySilent) {
  PeerMessageBuffer message = BuildDonePassingMessage(1);
  EXPECT_EQ(SendNetMessage(nullptr, message.header(), kNSpSendFlag_Registered), 1);
  ASSERT_EQ(recorded.notices.size(), 1u);
  EXPECT_EQ(recorded.notices[0], kNullServerReferenceText);
  EXPECT_EQ(NSHSendPlayCardMessage(nullptr, 0, 2, 3), kNSpInvalidGameRefErr);
  EXPECT_EQ(NSHSendDonePassingMessage(nullptr, 1), kNSpInvalidGameRefErr);
  EXPECT_EQ(recorded.notices.size(), 1u);
  EXPECT_TRUE(recorded.errors.empty());
}

struct Table {
  Table() {
    netsprocket::GameOptions options;
    options.gameCode = 0x48565452;
    netsprocket::HostSettings settings;
    settings.bindAddress = "127.0.0.1";
    settings.playerName = "Hostess";
    EXPECT_EQ(Game::Host(settings, options, &host), kNSpNoErr);
    netsprocket::JoinSettings join;
    join.address = "127.0.0.1";
    join.port = host->port();
    join.playerName = "Ann";
    EXPECT_EQ(Game::Join(join, options, &ann), kNSpNoErr);
    EXPECT_EQ(Next(*ann, kNSpPlayerJoined).what, kNSpPlayerJoined);
  }

  // The next message of that type, parsed with a table that knows host, Ann and a computer.
  struct Got {
    int32_t what = 0;
    std::optional<ParsedPeerMessage> parsed;
  };
  Got Next(Game& game, int32_t what) {
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (std::chrono::steady_clock::now() < deadline) {
      NSpMessageHeader* message = game.Get();
      if (message == nullptr) {
        std::this_thread::sleep_for(1ms);
        continue;
      }
      Got got{message->what, ParsePeerMessageOrDrop(*message, {})};
      game.Release(message);
      if (got.what == what) return got;
    }
    return {};
  }

  std::unique_ptr<Game> host, ann;
};

TEST_F(SendRoutines, ARefusedPeerSendShowsItsNumbersInTheErrorBox) {
  Table table;
  EXPECT_EQ(NSHSendPlayCardMessage(table.ann.get(), 42, 2, 3), kNSpInvalidPlayerIDErr);
  ASSERT_EQ(recorded.errors.size(), 1u);
  EXPECT_EQ(recorded.errors[0], SendFailureText(kPlayCardMessage, kNSpInvalidPlayerIDErr));
  EXPECT_EQ(NSHSendPassCardsMessage(table.ann.get(), 42, {}), kNSpInvalidPlayerIDErr);
  ASSERT_EQ(recorded.notices.size(), 1u) << "the service routine's plain notice";
  EXPECT_EQ(recorded.notices[0], SendFailureText(kPassCardsMessage, kNSpInvalidPlayerIDErr));
}

TEST_F(SendRoutines, BuiltMessagesCrossATableAndReadBack) {
  Table table;
  ASSERT_EQ(NSHSendPlayCardMessage(table.ann.get(), 0, table.ann->myId(), 12), kNSpNoErr);
  auto got = table.Next(*table.host, kPlayCardMessage);
  ASSERT_TRUE(got.parsed);
  EXPECT_EQ(std::get<PlayCardBody>(got.parsed->body).slot, 12);
  EXPECT_EQ(got.parsed->sender, table.ann->myId());

  ASSERT_EQ(NSHSendChatMessage(table.host.get(), 0, "Good game, Ann's turn"), kNSpNoErr);
  got = table.Next(*table.ann, kChatMessage);
  ASSERT_TRUE(got.parsed);
  EXPECT_EQ(std::get<ChatBody>(got.parsed->body).text, "Good game, Ann's turn");

  // GameRestart comes back to its sender too.
  ASSERT_EQ(NSHSendGameRestartMessage(table.host.get(), 0), kNSpNoErr);
  EXPECT_EQ(table.Next(*table.host, kGameRestartMessage).what, kGameRestartMessage);
  EXPECT_EQ(table.Next(*table.ann, kGameRestartMessage).what, kGameRestartMessage);
  EXPECT_TRUE(recorded.errors.empty() && recorded.notices.empty());
}

TEST_F(SendRoutines, PictureFilesGoOutChunkByChunk) {
  Table table;
  const auto folder = std::filesystem::temp_directory_path() / ("reviva-hf-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  struct File {
    uint32_t number;
    size_t size;
    std::vector<uint32_t> chunkLengths;
    std::vector<uint32_t> flags;
  };
  const File files[] = {{5004, 3072, {1536, 1536}, {2, 0}}, {6000, 3073, {1536, 1536, 1}, {2, 2, 1}}};
  for (const File& f : files) {
    std::ofstream(folder / (std::to_string(f.number) + ".jpg"), std::ios::binary) << std::string(f.size, 'j');
    const bool portrait = f.number == 6000;
    for (uint32_t chunk = 0; chunk < f.chunkLengths.size(); ++chunk) {
      NSpResult result = kNSpNoErr;
      const bool last = NSHSendHFPuppetMessageForImage(table.host.get(), table.ann->myId(), folder.string(), f.number,
                                                       chunk, portrait ? 10 : 0, 77, 2, portrait, &result);
      EXPECT_EQ(result, kNSpNoErr);
      EXPECT_EQ(last, chunk + 1 == f.chunkLengths.size()) << f.number << " chunk " << chunk;
      const auto got = table.Next(*table.ann, kPlayerHFPuppetMessage);
      ASSERT_TRUE(got.parsed) << f.number << " chunk " << chunk;
      const auto& body = std::get<HFPuppetBody>(got.parsed->body);
      EXPECT_EQ(body.chunk.size(), f.chunkLengths[chunk]);
      EXPECT_EQ(body.flags, f.flags[chunk]);
      EXPECT_EQ(body.fileSize, f.size);
    }
    EXPECT_FALSE(NSHSendHFPuppetMessageForImage(table.host.get(), table.ann->myId(), folder.string(), f.number, 5, 0,
                                                77, 2, false))
        << "a chunk past the end gets no answer";
  }
  EXPECT_FALSE(
      NSHSendHFPuppetMessageForImage(table.host.get(), table.ann->myId(), folder.string(), 5100, 0, 2, 77, 0, false))
      << "a missing file gets no answer";
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace reviva::netplay
