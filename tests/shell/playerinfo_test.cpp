// The information tip: what it says about a network player within its 255 characters, and a
// press on an opponent that shows his thought for as long as the button is held, with the
// game's tick and the hook held meanwhile and everything back once the button is up.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <map>

#include "formbubble.h"
#include "gamestate.h"
#include "playerinfotext.h"
#include "playerinfotip.h"
#include "players.h"
#include "preferences.h"
#include "resetfortests.h"
#include "shellwindows.h"
#include "soundeffects.h"
#include "tablebuffer.h"
#include "tablewidget.h"
#include "thoughts.h"

using reviva::NetworkPlayerDescription;
using reviva::NetworkPlayerInfoText;

namespace {

// The points are always set to 5, so a text without them shows that the state left them out.
NetworkPlayerDescription Mara(uint8_t state) {
  NetworkPlayerDescription player;
  player.name = "Mara Quill";
  player.shortName = "Mara";
  player.gameState = state;
  player.handPoints = 5;
  return player;
}

TEST(NetworkPlayerInfo, TellsWhoSitsThereAndHisPointsWhileAHandIsPlayed) {
  EXPECT_EQ(NetworkPlayerInfoText(Mara(kStateTrickPlay)), "Mara Quill (aka Mara), Human, 5 points.");
  EXPECT_EQ(NetworkPlayerInfoText(Mara(kStateNetWaitForPlay)), "Mara Quill (aka Mara), Human, 5 points.");
  for (uint8_t state : {kStateIdle, kStateNetWaiting, kStateDeal, kStatePassing, kStateNetGameOver})
    EXPECT_EQ(NetworkPlayerInfoText(Mara(state)), "Mara Quill (aka Mara), Human.") << int(state);
  NetworkPlayerDescription computer = Mara(kStateNetWaiting);
  computer.computer = true;
  EXPECT_EQ(NetworkPlayerInfoText(computer), "Mara Quill (aka Mara), Computer.");
}

TEST(NetworkPlayerInfo, TheLatestChatIsCutSoTheTipHoldsAtMost255Characters) {
  NetworkPlayerDescription player = Mara(kStateTrickPlay);
  const std::string description = "Mara Quill (aka Mara), Human, 5 points.";
  // The description takes 39 characters and the heading 17, leaving 255 - 56 = 199 for the chat.
  // The 250 letters are therefore cut to 194, followed by the five characters of ". . .".
  player.speech = {std::string(250, 'a'), "older"};
  const std::string text = NetworkPlayerInfoText(player);
  EXPECT_EQ(text.size(), 255u);
  EXPECT_EQ(text.substr(0, description.size() + 17), description + "\r\rPrevious chat:\r");
  EXPECT_EQ(text.substr(text.size() - 6), "a. . .");
  EXPECT_EQ(text.find("older"), std::string::npos);
}

TEST(NetworkPlayerInfo, OlderChatFollowsWhileItFits) {
  NetworkPlayerDescription player = Mara(kStateNetWaiting);
  // Description and heading take 46 characters, and the first two lines bring that to 65. The 200
  // letters would pass 255, and the list ends there: "never" is left out although it would fit by
  // itself.
  player.speech = {"Hello all", "Good luck", std::string(200, 'b'), "never"};
  EXPECT_EQ(NetworkPlayerInfoText(player), "Mara Quill (aka Mara), Human.\r\rPrevious chat:\rHello all\rGood luck");
  // 46 + 2 for "Hi", then 1 + 100, makes 149; another 1 + 110 would make 260. No other part of
  // this text holds a 'd', so searching for that one letter is enough.
  player.speech = {"Hi", std::string(100, 'c'), std::string(110, 'd')};
  const std::string both = NetworkPlayerInfoText(player);
  EXPECT_LT(both.size(), 255u);
  EXPECT_NE(both.find(std::string(100, 'c')), std::string::npos);
  EXPECT_EQ(both.find('d'), std::string::npos) << "the third would reach 255";
}

TEST(NetworkPlayerInfo, ALongNameStillGivesAtMost255Characters) {
  NetworkPlayerDescription player = Mara(kStateTrickPlay);
  // Here the name alone is longer than the limit, so the description itself has to be cut.
  player.name = std::string(256, 'n');
  player.speech = {"chat"};
  EXPECT_EQ(NetworkPlayerInfoText(player).size(), 255u);
  // 200 + 29 for the rest of the description + 17 for the heading + 4 for "chat" is 250, so
  // nothing is cut.
  player.name = std::string(200, 'n');  // just room for the heading and the chat
  EXPECT_EQ(NetworkPlayerInfoText(player),
            std::string(200, 'n') + " (aka Mara), Human, 5 points.\r\rPrevious chat:\rchat");
  // 215 + 29 + 17 is 261, over the limit before any chat is added.
  player.name = std::string(215, 'n');  // no room left for the chat at all
  EXPECT_EQ(NetworkPlayerInfoText(player).size(), 255u);
}

// The depth is the number of BeginModal calls not yet matched by EndModal: 1 while a tip is held,
// and back to 0 only if each hold is ended exactly once.
struct CountingWindows : ShellWindows {
  void UpdateMenus() override {}
  void HideChatPanel() override {}
  void ShowChatPanel() override {}
  void BeginModal() override { ++depth; }
  void EndModal() override { --depth; }
  int depth = 0;
};

// Keeps the ids in order, so a test sees both which sound was asked for and that it was asked for
// once.
struct CountingSounds : SoundEffects {
  void PlaySoundEffect(int32_t id) override { played.push_back(id); }
  std::vector<int32_t> played;
};

// The head spans 250 to 330 across and 40 to 120 down, which puts kOnRix well inside it.
constexpr Rect kRixHead{250, 40, 330, 120};
constexpr QPoint kRixAnchor{290, 60};
constexpr QPoint kOnRix{300, 80};

// The order of the members matters, as they are destroyed in reverse. The tip goes before the
// bubble, players and windows it was given, and the bubble goes before its parent `main`, which
// would otherwise delete a member. The table is made with new and belongs to `main`; the buffer it
// draws from is declared earlier and so outlives it.
struct InfoTipTest : testing::Test {
  reviva::ResetForTestsScope fresh;
  TableBuffer buffer;
  QWidget main;
  TableWidget* table = nullptr;
  TfrmPlayers players;
  CountingWindows windows;
  CountingSounds sounds;
  reviva::ScopedInstall<SoundEffects> soundsInstalled{SoundEffectsSeam(), sounds};
  TfrmBubble bubble{[] { return 270; }, &main};
  PlayerInfoTip tip{players, windows};

  void SetUp() override {
    // Entries are parted by "~" and each starts with its number and "^". Numbers 4 to 6 carry the
    // same words, so the expected text does not depend on which of them is picked; 7 is overlong
    // for the length test.
    SetThoughtPhrases([](uint32_t id) -> std::optional<std::string> {
      if (id == kRemarkTable) return "4^Rix muses.~5^Rix muses.~6^Rix muses.~7^" + std::string(300, 'z');
      return std::nullopt;
    });
    buffer.SetBackground(QImage(618, 420, QImage::Format_RGB32));
    table = new TableWidget(buffer, &main);
    table->setGeometry(0, 0, 618, 420);
    main.resize(618, 420);
    main.show();
    // The tip goes away when the main window is not active, so the tests need it active first. If
    // the assertion fails, the test body is not run.
    QApplication::setActiveWindow(&main);
    ASSERT_TRUE(main.isActiveWindow());
    bubble.SetTable(table);
    tip.SetBubble(&bubble);
    tip.SetTable(table);
    players.GetPuppet(3).bubbleRect = kRixHead;
    players.GetPuppet(3).bubbleAnchor = Rect{kRixAnchor.x(), kRixAnchor.y(), 0, 0};
    gGameState = kStatePassing;
  }
  void TearDown() override {
    // An ASSERT that fails during a press returns before its Release, so the hold is ended here,
    // before the fixture's members are destroyed.
    tip.EndHold();
    SetThoughtPhrases({});
  }
  // The mouse event comes first so that Qt already has the left button down when the tip is asked
  // for. The table starts at 0,0 in the window, so one point serves for both.
  void Press(QPoint at) {
    QTest::mousePress(main.windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    tip.ShowPlayerInfo(at.x(), at.y());
  }
  void Release(QPoint at) { QTest::mouseRelease(main.windowHandle(), Qt::LeftButton, Qt::NoModifier, at); }
};

TEST_F(InfoTipTest, WithoutTelepathyAPressOnAnOpponentShowsNothing) {
  Press(kOnRix);
  EXPECT_FALSE(bubble.isVisible());
  EXPECT_FALSE(tip.Held());
  Release(kOnRix);
}

TEST_F(InfoTipTest, AHeldPressShowsTheThoughtAtTheOpponentUntilTheButtonComesUp) {
  gTelepathy = 1;
  Press(kOnRix);
  ASSERT_TRUE(bubble.isVisible());
  EXPECT_EQ(bubble.Text(), "Rix muses.");
  EXPECT_EQ(bubble.Kind(), reviva::kThoughtBubble);
  // The bubble points at the anchor, not at the pressed point, which is 300,80 here against
  // 290,60.
  EXPECT_EQ(bubble.TipOnScreen(), table->mapToGlobal(kRixAnchor));
  EXPECT_TRUE(tip.Held());
  EXPECT_EQ(windows.depth, 1) << "the hook is held";
  EXPECT_EQ(QWidget::mouseGrabber(), table);
  EXPECT_FALSE(bubble.Timer1->isActive()) << "no display time while held";
  EXPECT_EQ(sounds.played, std::vector<int32_t>{kSoundBubble});

  Release(kOnRix);
  EXPECT_FALSE(bubble.isVisible());
  EXPECT_FALSE(tip.Held());
  EXPECT_EQ(windows.depth, 0);
  EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
}

TEST_F(InfoTipTest, APressBesideTheOpponentsHeadShowsNothing) {
  gTelepathy = 1;
  // x = 331 is one pixel outside, while the corner 330,120 pressed next still counts as the head.
  Press(QPoint(kRixHead.right + 1, kRixHead.top));
  EXPECT_FALSE(tip.Held());
  Release(QPoint(kRixHead.right + 1, kRixHead.top));
  Press(QPoint(kRixHead.right, kRixHead.bottom));  // the edges count
  EXPECT_TRUE(tip.Held());
  Release(QPoint(kRixHead.right, kRixHead.bottom));
}

TEST_F(InfoTipTest, TheTipGoesWhenTheMainWindowIsNoLongerActive) {
  gTelepathy = 1;
  gBubbleSounds = 0;
  Press(kOnRix);
  ASSERT_TRUE(tip.Held());
  // The button is still down here. The checks follow without any wait, so the hold must end during
  // this call.
  QApplication::setActiveWindow(nullptr);
  EXPECT_FALSE(tip.Held());
  EXPECT_FALSE(bubble.isVisible());
  EXPECT_EQ(windows.depth, 0);
  EXPECT_TRUE(sounds.played.empty()) << "bubble sounds off";
  // Lets go of the button in Qt too, so the next test does not start with it down; by now there is
  // no hold left to end.
  Release(kOnRix);
}

TEST_F(InfoTipTest, TheTipGoesWhenTheTableLosesTheMouse) {
  gTelepathy = 1;
  Press(kOnRix);
  ASSERT_TRUE(tip.Held());
  QWidget other;
  other.show();
  other.grabMouse();
  // 60 ms leaves room for about three looks. Unlike the loss of activation, the loss of the grab
  // is noticed only at the next look.
  QTest::qWait(60);  // the tip looks every 20 ms
  EXPECT_FALSE(tip.Held());
  other.releaseMouse();
  Release(kOnRix);
}

TEST_F(InfoTipTest, AThoughtIsAtMost255Characters) {
  players.GetPuppet(3).bubbleRect = kRixHead;
  // Entry 7 has 300 letters, so exactly 255 remain in gThoughtText after the look-up.
  LookUpThoughtPhrase(kRemarkTable, 7);
  EXPECT_EQ(gThoughtText.size(), 255u);
  gGameMode = kModeSolo;
  EXPECT_LE(tip.InfoTextForSeat(3).size(), 255u);
}

}  // namespace
