// Table chat: the lines, the emoticons and what they ask of the speaker's character, the repeat
// guard, and the entry line sent to the other players on the real layer.
#include "handflowtestkit.h"
#include "tickcount.h"

namespace reviva::netplay::testing {
namespace {

TEST(Emoticons, TheHighestIndexThatOccursIsFound) {
  struct Case {
    const char* text;
    std::optional<size_t> found;
  };
  // An emoticon may contain another: ":))" also holds ":)" at index 0, and 10 wins. Case counts,
  // since ":O" is found and ":o" is not.
  const Case cases[] = {
      {"hello", std::nullopt}, {":)", 0},  {"nice :) but :(", 5}, {":))", 10}, {"oh :O!", 11},
      {"wow !!! ???", 9},      {":-(", 6}, {":o", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(FindEmoticon(c.text), c.found) << c.text;
}

TEST(ChatLines, ALineIsTheNameInAnglesAndTheTextCutTo255) {
  EXPECT_EQ(ChatLine("Ann", "hi there"), "<Ann> hi there");
  // The limit covers the name as well: "<Ann> " takes 6 of the 255 characters, which leaves 249 of
  // the 300.
  EXPECT_EQ(ChatLine("Ann", std::string(300, 'x')).size(), kMaxChatLine);
}

// A chat line from the other seats of a full table, the clock in the test's hands.
class ChatDisplay : public ::testing::Test {
 protected:
  ChatDisplay() {
    // The lambda reads now at each call, so a test moves time by adding milliseconds to it. It
    // holds this, so the destructor must take the clock out before the fixture goes.
    reviva::SetMillisecondClock([this] { return now; });
    gGameMode = kModeNetwork;
    gNetPlayerCount = 4;
    const char* names[4] = {"Ann", "Bob", "Cid", "Dee"};
    for (int i = 0; i < 4; ++i) SetNetPlayerName(i, names[i]);
  }
  ~ChatDisplay() override { reviva::SetMillisecondClock({}); }

  // Calls and poses are cleared first, so a test sees what this one line caused. shell.lines is
  // left to grow over the whole test.
  void Say(Seat seat, const std::string& text) {
    characters.calls.clear();
    tableCharacters.setPoses.clear();
    DisplayChatLine(seat, text);
  }
  std::vector<std::pair<Seat, int16_t>> PoseZero(Seat seat) { return {{seat, 0}}; }

  // Members are built in this order and destroyed in reverse. The reset therefore comes before the
  // recorders, and each install below is undone while the recorder it points to still exists.
  reviva::ResetForTestsScope fresh;
  uint64_t now = 100000;
  ChatShell shell;
  ChatCharacters characters;
  TableCharacters tableCharacters;
  HoldingSequencer sequencer;
  reviva::ScopedInstall<NetSessionShell> shellInstalled{NetSessionShellSeam(), shell};
  reviva::ScopedInstall<NetCharacters> charactersInstalled{NetCharactersSeam(), characters};
  reviva::ScopedInstall<Characters> tableCharactersInstalled{CharactersSeam(), tableCharacters};
  reviva::ScopedInstall<Sequencer> sequencerInstalled{SequencerSeam(), sequencer};
};

TEST_F(ChatDisplay, ASentenceWithTwoEmoticonsTakesTheHigherOnesFaceBesideItsBubble) {
  Say(3, "nice :) but :(");
  EXPECT_EQ(shell.lines, std::vector<std::string>{"<Cid> nice :) but :("});
  // Indexes 0 and 5 both occur and 5 decides the face: pose 2 for 60 ticks, asked for after the
  // bubble.
  EXPECT_EQ(characters.calls, (std::vector<std::string>{"speech 3: nice :) but :(", "pose 3: 2 for 60"}));
  EXPECT_TRUE(tableCharacters.setPoses.empty());
}

TEST_F(ChatDisplay, AnEmoticonAloneGesturesWithoutABubbleAndNotTwiceWithinHalfASecond) {
  Say(2, ":))");
  EXPECT_EQ(characters.calls, std::vector<std::string>{"gesture 2: 0/1"});
  now += 400;  // 24 ticks
  Say(2, ":))");
  EXPECT_TRUE(characters.calls.empty());
  // The held-back repeat still puts the face back to pose 0.
  EXPECT_EQ(tableCharacters.setPoses, PoseZero(2));
  // Another seat, or the same seat once the half second is over, plays it again.
  Say(4, ":))");
  EXPECT_EQ(characters.calls, std::vector<std::string>{"gesture 4: 0/1"});
  now += 500;
  // The clock now stands 900 ms after this seat's gesture that played and 500 ms after the one
  // held back, so the guard is over by either count.
  Say(2, ":))");
  EXPECT_EQ(characters.calls, std::vector<std::string>{"gesture 2: 0/1"});
  // The guard holds back the gesture, not the text: all four lines are in the history.
  EXPECT_EQ(shell.lines.size(), 4u);
}

TEST_F(ChatDisplay, AnEmoticonAloneWhileASequenceRunsShowsItsBubbleAndSpeaksOrPulls) {
  // With the sequencer busy no gesture is started. The emoticon gets a bubble and a held pose, or
  // OpponentSay in place of the pose once talking is on.
  sequencer.busy = true;
  Say(2, ":))");
  EXPECT_EQ(characters.calls, (std::vector<std::string>{"speech 2: :))", "pose 2: 1 for 60"}));
  shell.talking = true;
  now += 1000;
  Say(2, ":O");
  EXPECT_EQ(characters.calls, (std::vector<std::string>{"speech 2: :O", "say 2: 10/2"}));
}

TEST_F(ChatDisplay, PlainTextShowsItsBubbleAndTheFaceGoesBack) {
  Say(4, "good game");
  EXPECT_EQ(characters.calls, std::vector<std::string>{"speech 4: good game"});
  EXPECT_EQ(tableCharacters.setPoses, PoseZero(4));
  shell.bubbles = false;
  Say(4, "good game");
  EXPECT_TRUE(characters.calls.empty());
}

TEST_F(ChatDisplay, ANetworkPlayersPictureSpeaksOrHoldsTheFaceShorter) {
  // For a seat showing a photo an emoticon alone brings no bubble and no gesture, though bubbles
  // are on, and the pose holds 45 ticks instead of 60.
  characters.photoSeat = 3;
  Say(3, ":))");
  EXPECT_EQ(characters.calls, std::vector<std::string>{"pose 3: 1 for 45"});
  shell.talking = true;
  Say(3, ":-)");
  EXPECT_EQ(characters.calls, std::vector<std::string>{"say 3: 0/1"});
}

TEST_F(ChatDisplay, OwnLinesCarryTheOwnNameAndMaySpeak) {
  SendChatLine("hello :-)");
  EXPECT_EQ(shell.lines, std::vector<std::string>{"<Ann> hello :-)"});
  EXPECT_TRUE(characters.calls.empty());
  shell.talking = true;
  SendChatLine(":)!");
  // An own line speaks through PlayPuppetVoice with seat 0, not seat 1, and gets no bubble.
  EXPECT_EQ(characters.calls, std::vector<std::string>{"voice 0: 40"});
  SendChatLine("");
  // The empty line was dropped before it reached the history.
  EXPECT_EQ(shell.lines.size(), 2u);
}

class ChatEntry : public HandFlowTest<HostSession> {};

TEST_F(ChatEntry, AnEntryOfBlanksIsSentAndAnEntryAloneAtTheTableStays) {
  // The returned text is what stays in the entry: all of it while nobody else is at the table,
  // nothing once it is sent.
  EXPECT_EQ(SendChatEntry("alone", ":)"), "alone");
  EXPECT_TRUE(chatShell.lines.empty());
  Game& bob = Arrive("Bob", "BO");
  EXPECT_EQ(SendChatEntry("   "), "");
  EXPECT_EQ(SendChatEntry("", ":("), "");
  const auto blanks = Receive(bob, kChatMessage);
  ASSERT_TRUE(blanks);
  EXPECT_EQ(std::get<ChatBody>(blanks->body).text, "   ");
  const auto sad = Receive(bob, kChatMessage);
  ASSERT_TRUE(sad);
  EXPECT_EQ(std::get<ChatBody>(sad->body).text, ":(");
  // The first line has four spaces after the name: the separator and the three blanks, which are
  // not trimmed.
  EXPECT_EQ(chatShell.lines, (std::vector<std::string>{"<Hostess>    ", "<Hostess> :("}));
  // Bob's line comes back as his.
  ASSERT_EQ(Send(bob, BuildChatMessage(kNSpAllPlayers, "caf\xE9 it's")), kNSpNoErr);
  ASSERT_TRUE(PumpUntil([&] { return chatShell.lines.size() == 3; }));
  // Both special characters survive the trip, although BuildChatMessage sends the apostrophe as
  // 0xD5.
  EXPECT_EQ(chatShell.lines.back(), "<Bob> caf\xE9 it's");
}

}  // namespace
}  // namespace reviva::netplay::testing
