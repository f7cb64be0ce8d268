// The main window's own small windows on the offscreen platform: the boss window and the about
// picture from their menu items, and the credits picture shown while the button is held on the
// table's top-left corner.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "aboutimage.h"
#include "boss.h"
#include "datafolder.h"
#include "frmopponents.h"
#include "frmsettings.h"
#include "gamestate.h"
#include "location.h"
#include "mainwindow.h"
#include "players.h"
#include "preferences.h"
#include "registrykey.h"
#include "resetfortests.h"
#include "settingsroot.h"
#include "shellprompts.h"
#include "tablewidget.h"

namespace {

// Drives one main window per test through its menu actions and synthetic mouse events, then reads
// the outcome from the windows, the game's globals and the saved settings. SetUp points the
// settings at a temporary folder and resets the globals before it builds the window, which gets
// its plug-ins from the data folder and its questions from Answers. A menu action that opens a
// dialog returns only once the dialog is closed, so a test queues a zero-delay timer first; its
// callback runs inside that wait, looks at the dialog and clicks it away.
struct GameWindowsTest : testing::Test {
  QTemporaryDir settings;
  DataFolder data;
  std::unique_ptr<Tfrmmain> w;
  int playAsked = 0;

  bool answerWelcome = false;
  std::vector<std::string> statistics;
  // With 1 the counts stay as they are; with 2 they are cleared, as the solo stats test shows.
  int32_t statisticsAnswer = 1;

  struct Answers : ShellPrompts {
    explicit Answers(GameWindowsTest& test) : test(test) {}
    // The no keeps the table idle: a press that reaches it is counted in playAsked and starts no
    // game.
    bool AskPlayGame() override {
      ++test.playAsked;
      return false;
    }
    bool AskWelcome() override { return test.answerWelcome; }
    int32_t ShowStatistics(const std::string& text) override {
      test.statistics.push_back(text);
      return test.statisticsAnswer;
    }
    GameWindowsTest& test;
  } answers{*this};

  void SetUp() override {
    ASSERT_TRUE(settings.isValid());
    // The root is set before the window is built, so the window reads its settings from the empty
    // temporary folder and its close writes there too.
    reviva::SetSettingsRoot(settings.path().toStdString());
    reviva::ResetForTests();
    data.Install(kAllPlayerPlugIns);
    data.Install({"locLunaford.dll"});
    Tfrmmain::Options options;
    options.folder = data.Path();
    options.answers = &answers;
    w = std::make_unique<Tfrmmain>(options);
    // Without ticks of its own the game stands still between the steps of a test; the welcome test
    // calls Timer1Timer itself.
    w->Timer1->stop();
    w->show();
    // The message hook passes nothing to the table while the window is inactive, so a press would
    // be lost without this.
    QApplication::setActiveWindow(w.get());
    ASSERT_TRUE(w->isActiveWindow());
  }
  void TearDown() override {
    // The window holds a pointer to answers, which is declared after w and so would be destroyed
    // before it; ending the window here keeps that pointer valid for its whole life.
    w.reset();
    reviva::SetSettingsRoot("");
    reviva::ResetForTests();
  }

  // Events are sent to the native window, not to the table widget, so that they take the path of
  // real input through the hook; a table point must therefore be mapped first.
  QPoint OnWindow(QPoint table) const { return w->Table->mapTo(w.get(), table); }
  void Press(QPoint table) { QTest::mousePress(w->windowHandle(), Qt::LeftButton, Qt::NoModifier, OnWindow(table)); }
  void Release(QPoint table) {
    QTest::mouseRelease(w->windowHandle(), Qt::LeftButton, Qt::NoModifier, OnWindow(table));
  }
  // One pixel of the location's back buffer, read from the image rather than the screen. Comparing
  // it before, during and after a press tells whether a picture was drawn over the table and taken
  // away again.
  QRgb Centre() const {
    const QImage& table = w->Location().Buffer().BackBuffer();
    return table.pixel(table.width() / 2, table.height() / 2);
  }
};

TEST_F(GameWindowsTest, BossComingShowsTheDecoyUntilOk) {
  ASSERT_TRUE(w->BossComing1->isEnabled());
  EXPECT_EQ(w->BossComing1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_B));
  bool shown = false;
  QTimer::singleShot(0, [&] {
    ASSERT_TRUE(frmBoss);
    shown = frmBoss->isVisible() && frmBoss->Timer1->isActive();
    QTest::mouseClick(frmBoss->Button1, Qt::LeftButton);
  });
  w->BossComing1->trigger();
  EXPECT_TRUE(shown);
  EXPECT_FALSE(frmBoss->isVisible());
  EXPECT_FALSE(frmBoss->Timer1->isActive());

  // Its key on the table passes the hook to the menu; the decoy closes itself once it is up.
  QApplication::setActiveWindow(w.get());
  shown = false;
  // A repeating timer, because the moment the key brings up the decoy is not known: a firing that
  // finds it hidden does nothing and leaves the work to the next one.
  QTimer closer;
  closer.setInterval(10);
  QObject::connect(&closer, &QTimer::timeout, [&] {
    if (!frmBoss->isVisible()) return;
    shown = true;
    QTest::mouseClick(frmBoss->Button1, Qt::LeftButton);
  });
  closer.start();
  QTest::keyClick(w->windowHandle(), Qt::Key_B, Qt::ControlModifier);
  closer.stop();
  EXPECT_TRUE(shown);
  EXPECT_FALSE(frmBoss->isVisible());
}

TEST_F(GameWindowsTest, AboutShowsThePictureWithTheVersion) {
  ASSERT_TRUE(w->AboutGlimmetReviva1->isEnabled());
  std::tm local{};
  // tm_year counts from 1900, the zeroed month means January, and the -1 in tm_isdst lets mktime
  // work out daylight saving itself.
  local.tm_year = 126;
  local.tm_mday = 1;
  local.tm_hour = 14;
  local.tm_min = 27;
  local.tm_isdst = -1;
  const std::time_t at = std::mktime(&local);
  reviva::SetAboutClock([at] { return at; });
  QString version;
  QTimer::singleShot(0, [&] {
    ASSERT_TRUE(frmAboutImage && frmAboutImage->isVisible());
    version = frmAboutImage->Version->text();
    QTest::mouseClick(frmAboutImage->Image1, Qt::LeftButton);
  });
  w->AboutGlimmetReviva1->trigger();
  EXPECT_EQ(version, "Version 1.0");
  EXPECT_FALSE(frmAboutImage->isVisible());
}

TEST_F(GameWindowsTest, TheCreditsShowWhileTheButtonIsHeldOnTheCorner) {
  const QRgb table = Centre();
  // Column 4 still belongs to the corner; the next test presses at column 5, the first one outside
  // it.
  Press({4, 4});
  EXPECT_EQ(gCreditsPictureShown, 1);
  EXPECT_NE(Centre(), table) << "the credits picture is in the table";
  EXPECT_FALSE(w->Timer1->isActive());
  EXPECT_FALSE(w->HookActive());
  // The release is far from the corner on purpose: the picture goes wherever the button comes up.
  Release({40, 40});
  EXPECT_EQ(gCreditsPictureShown, 0);
  EXPECT_EQ(Centre(), table);
  // SetUp stopped this timer, so finding it active means that the end of the credits started it.
  EXPECT_TRUE(w->Timer1->isActive());
  EXPECT_TRUE(w->HookActive());
  EXPECT_EQ(playAsked, 0) << "the press meant nothing else";
}

TEST_F(GameWindowsTest, BesideTheCornerOrAtANetworkTableAPressIsTheTables) {
  Press({5, 4});
  Release({5, 4});
  EXPECT_EQ(gCreditsPictureShown, 0);
  // Outside the corner the press does what it does anywhere on an idle table and asks whether to
  // play.
  EXPECT_EQ(playAsked, 1);
  // The same point that showed the credits in a solo game shows nothing once the mode is network.
  gGameMode = kModeNetwork;
  Press({4, 4});
  Release({4, 4});
  EXPECT_EQ(gCreditsPictureShown, 0);
}

TEST_F(GameWindowsTest, TheCreditsGoWhenTheFocusLeavesOrTheReleaseIsLost) {
  Press({0, 0});
  ASSERT_EQ(gCreditsPictureShown, 1);
  // Takes the focus from the window with the button still down; no release is sent, so the loss of
  // focus alone must end the picture.
  QApplication::setActiveWindow(nullptr);
  EXPECT_EQ(gCreditsPictureShown, 0);
  EXPECT_TRUE(w->Timer1->isActive());

  QApplication::setActiveWindow(w.get());
  Press({2, 3});
  ASSERT_EQ(gCreditsPictureShown, 1);
  // The release went to another window: the next move comes with no button down.
  QMouseEvent move(QEvent::MouseMove, QPointF(OnWindow({30, 30})), QPointF(w->mapToGlobal(OnWindow({30, 30}))),
                   Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(w->windowHandle(), &move);
  EXPECT_EQ(gCreditsPictureShown, 0);
}

TEST_F(GameWindowsTest, PreferencesChangeTheSpeedAndTheBubblesAndTheyAreSavedAtTheClose) {
  ASSERT_TRUE(w->Preferences1->isEnabled());
  bool inert = false;
  QTimer::singleShot(0, [&] {
    ASSERT_TRUE(frmSettings && frmSettings->isVisible());
    // Read inside the dialog's wait, since the hook is active again by the time the test can look
    // after it.
    inert = !w->HookActive();
    // The two sliders have different scales: 4 here gives a game delay of 0, while 4 on the bubble
    // slider gives a duration of 470.
    frmSettings->SettingsDelaySlider->setValue(4);
    frmSettings->NetworkChatBubbleDurationSlider->setValue(4);
    QTest::mouseClick(frmSettings->ok, Qt::LeftButton);
  });
  w->Preferences1->trigger();
  EXPECT_TRUE(inert);
  QApplication::setActiveWindow(w.get());
  EXPECT_TRUE(w->HookActive());
  EXPECT_EQ(gGameDelay, 0);
  EXPECT_EQ(gBubbleDuration, 470);
  w->close();
  const auto key = reviva::RegistryKey::Open(kSharedKeyPath, false);
  ASSERT_TRUE(key);
  // The fallback is -1 because the expected value is 0; a setting that was never written would
  // otherwise pass for a saved one.
  EXPECT_EQ(key->ReadInteger("20008", -1), 0);
  EXPECT_EQ(key->ReadInteger("20014", -1), 470);
}

TEST_F(GameWindowsTest, PuppetsPutAnotherCharacterInASeat) {
  ASSERT_TRUE(w->Opponents1->isEnabled());
  QTimer::singleShot(0, [&] {
    ASSERT_TRUE(frmOpponents && frmOpponents->isVisible());
    frmOpponents->Name2->setCurrentIndex(frmOpponents->Name2->findText("Glimmet Guy"));
    // QComboBox emits its activated signal only for a choice made by the user, so the handler is
    // called directly after the index is set by code.
    frmOpponents->Name2Change();
    QTest::mouseClick(frmOpponents->OkButton, Qt::LeftButton);
  });
  w->Opponents1->trigger();
  // The box Name2 belongs to seat 4, whose file is saved under "402"; seats 2 and 3 use "400" and
  // "401".
  EXPECT_EQ(w->Players().GetPuppetFile(4), "plaGlimmet_Guy.dll");
  EXPECT_EQ(w->Players().GetPuppet(4).shortName, "Guy");
  w->close();
  const auto key = reviva::RegistryKey::Open(kGameKeyPath, false);
  ASSERT_TRUE(key);
  EXPECT_EQ(key->ReadString("402", ""), "plaGlimmet_Guy.dll");
}

TEST_F(GameWindowsTest, TheWelcomesYesOpensThePuppets) {
  gFirstRun = 1;
  answerWelcome = true;
  bool shown = false;
  QTimer::singleShot(0, [&] {
    shown = frmOpponents && frmOpponents->isVisible();
    // Cancelling ends the dialog, and with it the wait inside Timer1Timer below.
    if (frmOpponents) QTest::mouseClick(frmOpponents->CancelButton, Qt::LeftButton);
  });
  w->Timer1Timer();
  EXPECT_TRUE(shown);
  EXPECT_EQ(gWelcomeAsked, 1);
}

TEST_F(GameWindowsTest, SoloStatsShowTheCountsAndResetClearsThem) {
  ASSERT_TRUE(w->SoloStats1->isEnabled());
  gSoloPlayed = 3;
  gSoloWon = 2;
  gSoloLost = 1;
  gSoloStreak = 1;
  gSoloLastWon = 1;
  w->SoloStats1->trigger();
  ASSERT_EQ(statistics.size(), 1u);
  // 2 won of 3 played is 66.7%, and a streak of 1 with the last game won reads "Won 1". The lines
  // are parted by a carriage return alone.
  EXPECT_EQ(statistics[0], "Solo Games Played: 3\rWon: 2 (66.7%)\rLost: 1\rCurrent Streak: Won 1");
  EXPECT_EQ(gSoloPlayed, 3);
  statisticsAnswer = 2;
  w->SoloStats1->trigger();
  EXPECT_EQ(gSoloPlayed, 0);
  EXPECT_EQ(gSoloWon, 0);
  // With the played count at 0 the text changes to the one for no results, so the reset is seen by
  // the player as well as in the globals.
  w->SoloStats1->trigger();
  EXPECT_EQ(statistics.back(), "Because you have not yet finished \r a solo game, there are no results.");
}

}  // namespace
