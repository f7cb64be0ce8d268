// The main window on the offscreen platform: start-up, the message hook, the menus, the close
// and a hand played by clicking through the window. Activation is set by the tests themselves.
#include "mainwindow.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <memory>
#include <string>
#include <vector>

#include "datafolder.h"
#include "formbubble.h"
#include "frmstatistics.h"
#include "gameflow.h"
#include "gamestate.h"
#include "instantsequencer.h"
#include "location.h"
#include "passingstep.h"
#include "players.h"
#include "playrules.h"
#include "preferences.h"
#include "recordingsteps.h"
#include "registrykey.h"
#include "resetfortests.h"
#include "screentableview.h"
#include "settingsroot.h"
#include "shellprompts.h"
#include "statusline.h"
#include "tablewidget.h"
#include "trickplay.h"

namespace {

// Counts the left presses a widget receives.
class PressCounter : public QObject {
 public:
  int presses = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonPress) ++presses;
    return false;
  }
};

struct MainWindowTest : testing::Test {
  QTemporaryDir settings;
  DataFolder data;
  std::unique_ptr<Tfrmmain> w;
  int welcomeAsked = 0;
  int playAsked = 0;
  bool answerPlay = false;
  std::vector<std::string> messages;

  // Answers the game's questions as the test says and keeps what the player was told.
  struct Answers : ShellPrompts {
    explicit Answers(MainWindowTest& test) : test(test) {}
    bool AskWelcome() override {
      ++test.welcomeAsked;
      return false;
    }
    bool AskPlayGame() override {
      ++test.playAsked;
      return test.answerPlay;
    }
    bool AskRunFullScreen(const std::string&) override { return false; }
    void ShowMessage(const std::string& text) override { test.messages.push_back(text); }
    MainWindowTest& test;
  } answers{*this};

  void SetUp() override { Fresh(settings); }
  // A closed window, an empty settings root and the globals at their start.
  void Fresh(const QTemporaryDir& root) {
    w.reset();
    ASSERT_TRUE(root.isValid());
    reviva::SetSettingsRoot(root.path().toStdString());
    reviva::ResetForTests();
  }
  void TearDown() override {
    w.reset();
    reviva::SetSettingsRoot("");
    reviva::ResetForTests();
  }

  void InstallGame() {
    data.Install(kAllPlayerPlugIns);
    data.Install({"locLunaford.dll"});
  }

  void WriteGameValue(const char* name, const char* value) {
    auto key = reviva::RegistryKey::Open(kGameKeyPath, true);
    ASSERT_TRUE(key);
    ASSERT_TRUE(key->WriteString(name, value));
  }

  Tfrmmain& Open(const std::string& folder = {}) {
    Tfrmmain::Options options;
    options.folder = folder.empty() ? data.Path() : folder;
    options.answers = &answers;
    w = std::make_unique<Tfrmmain>(options);
    w->Timer1->stop();  // the tests step the timer themselves
    w->show();
    return *w;
  }

  void Activate() {
    QApplication::setActiveWindow(w.get());
    ASSERT_TRUE(w->isActiveWindow());
  }

  // A left click at a point of the table, delivered as the system delivers it.
  void Click(QPoint table) {
    const QPoint at = w->Table->mapTo(w.get(), table);
    QTest::mousePress(w->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(w->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
  }
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(w->windowHandle(), key, modifiers);
  }
  QPoint SlotCentre(int16_t slot) {
    const Rect r = w->View().GetHandSlotRect(slot);
    return QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  }
  void Ticks(int count) {
    for (int i = 0; i < count; ++i) w->Timer1Timer();
  }
  // Starts a solo game by clicking the idle table and ticks to the pass.
  void StartSoloGame() {
    answerPlay = true;
    Click({300, 300});
    ASSERT_NE(gGameState, kStateIdle);
    for (int i = 0; i < 20 && !(gGameState == kStatePassing && gMain.PlayStep == kPassChoosing); ++i) Ticks(1);
    ASSERT_EQ(gGameState, kStatePassing);
  }
  // Clicks the first three cards of the hand into the pass.
  void ChooseThreeToPass() {
    for (int16_t slot = 0; slot < 3; ++slot) Click(SlotCentre(slot));
    ASSERT_EQ(CountPassSetCards(gPassSet), 3);
  }
};

TEST_F(MainWindowTest, StartsWithTheDefaultPlugInsAndTheBeginText) {
  InstallGame();
  Open();
  ASSERT_FALSE(w->StartUpFailed());
  EXPECT_FALSE(w->StartingUp);
  EXPECT_EQ(w->windowTitle(), "Pemry's Reviva 1.0");
  EXPECT_EQ(w->View().Status().CurrentText(), "Click here to begin");
  EXPECT_EQ(w->Location().GetLocationFileName(), "locLunaford.dll");
  EXPECT_EQ(w->Location().GetLocationViewSetting(), 151);
  EXPECT_EQ(w->Players().GetPuppetFile(2), "plaTov.dll");
  EXPECT_EQ(w->Players().GetPuppetFile(3), "plaRix.dll");
  EXPECT_EQ(w->Players().GetPuppetFile(4), "plaBem.dll");
  EXPECT_EQ(gMyPuppetFile, "plaBem.dll");
  EXPECT_EQ(w->centralWidget()->width(), 618);
  EXPECT_EQ(w->centralWidget()->height(), 418);
  EXPECT_FALSE(w->ChatText->isVisible());
  EXPECT_EQ(gStartUpComplete, 1);
  EXPECT_TRUE(messages.empty());
  // The Location menu lists the installed location; the Add Player list the named characters.
  ASSERT_EQ(w->Location1->actions().size(), 1);
  EXPECT_TRUE(w->Location1->actions()[0]->isChecked());
  EXPECT_EQ(w->AddPlayer1->actions().size(), 5);
}

TEST_F(MainWindowTest, AClickAtRow419ReachesTheTableAndRow420DoesNot) {
  InstallGame();
  Open();
  w->ShowChatPanel();
  Activate();
  PressCounter panel;
  w->ChatPanel->installEventFilter(&panel);
  int tablePresses = 0;
  QObject::connect(w->Table, &TableWidget::mousePressed, [&] { ++tablePresses; });

  Click({300, 420});
  EXPECT_EQ(playAsked, 0);
  EXPECT_EQ(panel.presses, 1);  // not handled: the chat panel has it
  Click({300, 419});
  EXPECT_EQ(playAsked, 1);
  EXPECT_EQ(panel.presses, 1);
  EXPECT_EQ(tablePresses, 0);  // handled: no widget sees it
  EXPECT_EQ(w->GetLastClickPoint(), QPoint(300, 419));
}

// The hook takes the press before any widget sees it; the button's release must still reach
// the arrow's tracking, or the pass never goes and the game waits for ever.
TEST_F(MainWindowTest, AClickOnTheReadyArrowSendsThePass) {
  InstallGame();
  Open();
  Activate();
  StartSoloGame();
  ChooseThreeToPass();
  const Rect arrow = w->View().GetPassArrowRect();
  const QPoint at = w->Table->mapTo(w.get(), QPoint((arrow.left + arrow.right) / 2, (arrow.top + arrow.bottom) / 2));
  QTimer::singleShot(0, w.get(), [this, at] {
    QTest::mouseMove(w->windowHandle(), at + QPoint(1, 1));
    QTest::mouseRelease(w->windowHandle(), Qt::LeftButton, Qt::NoModifier, at + QPoint(1, 1));
  });
  // Should the release be lost again, the tracking is ended so that the test fails, not hangs.
  QTimer lost;
  lost.setSingleShot(true);
  QObject::connect(&lost, &QTimer::timeout, [] { QCoreApplication::exit(1); });
  lost.start(10000);
  QTest::mousePress(w->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
  EXPECT_TRUE(lost.isActive()) << "the release never reached the arrow";
  EXPECT_NE(gMain.PlayStep, kPassChoosing);  // the pass went
}

TEST_F(MainWindowTest, KeysTypedIntoTheChatLineNeverReachTheTable) {
  InstallGame();
  Open();
  Activate();
  StartSoloGame();
  ChooseThreeToPass();

  w->ShowChatPanel();
  w->ChatText->setFocus();
  ASSERT_TRUE(w->ChatText->hasFocus());
  Key(Qt::Key_P);
  Key(Qt::Key_Return);
  EXPECT_EQ(w->ChatText->text(), "p");
  EXPECT_EQ(gGameState, kStatePassing);
  EXPECT_EQ(gMain.PlayStep, kPassChoosing);
  EXPECT_EQ(CountPassSetCards(gPassSet), 3);

  w->Table->setFocus();
  Key(Qt::Key_Return);
  EXPECT_NE(gMain.PlayStep, kPassChoosing);  // the pass went
}

TEST_F(MainWindowTest, AnInactiveWindowGetsNothingAndNothingIsReplayedLater) {
  InstallGame();
  Open();
  QWidget other;
  other.show();
  QApplication::setActiveWindow(&other);
  ASSERT_FALSE(w->isActiveWindow());
  const uint32_t before = w->LastMessage[1];
  Click({300, 300});
  Key(Qt::Key_Return);
  EXPECT_EQ(playAsked, 0);
  EXPECT_EQ(w->LastMessage[1], before);

  Activate();
  Ticks(5);
  EXPECT_EQ(playAsked, 0);
  EXPECT_EQ(gGameState, kStateIdle);

  // A shell dialog open keeps the hook inert too.
  w->BeginModal();
  Click({300, 300});
  EXPECT_EQ(playAsked, 0);
  w->EndModal();
  Click({300, 300});
  EXPECT_EQ(playAsked, 1);
}

TEST_F(MainWindowTest, TheWelcomeQuestionIsAskedOnceOnAFirstRun) {
  InstallGame();
  Open();
  gFirstRun = 1;
  Ticks(2);  // not active yet: nothing
  EXPECT_EQ(welcomeAsked, 0);
  Activate();
  Ticks(1);
  EXPECT_EQ(welcomeAsked, 1);
  Click({300, 300});
  Key(Qt::Key_A);
  Ticks(3);
  EXPECT_EQ(welcomeAsked, 1);
  EXPECT_EQ(playAsked, 1);
}

TEST_F(MainWindowTest, NoWelcomeQuestionOnceTheGameWasClosedBefore) {
  InstallGame();
  Open();
  gFirstRun = 0;
  Activate();
  Ticks(2);
  Click({300, 300});
  EXPECT_EQ(welcomeAsked, 0);
}

TEST_F(MainWindowTest, ACtrlKeyReachesTheTableAndStillFiresItsShortcut) {
  InstallGame();
  Open();
  Activate();
  ASSERT_EQ(gTelepathy, 0);
  Key(Qt::Key_T, Qt::ControlModifier);
  EXPECT_TRUE(w->CtrlKeyDown);
  EXPECT_EQ(w->LastMessage[2], uint32_t('T'));
  EXPECT_EQ(gTelepathy, 1);  // the menu shortcut ran
  EXPECT_TRUE(w->Telepathy1->isChecked());
  ASSERT_EQ(messages.size(), 1u);  // told once what telepathy does
  Key(Qt::Key_T, Qt::ControlModifier);
  EXPECT_EQ(gTelepathy, 0);
  EXPECT_EQ(messages.size(), 1u);
  Key(Qt::Key_G, Qt::ShiftModifier);
  EXPECT_FALSE(w->CtrlKeyDown);
  EXPECT_TRUE(w->ShiftKeyDown);
}

TEST_F(MainWindowTest, TheMenusFollowTheGame) {
  InstallGame();
  Open();
  Activate();
  EXPECT_EQ(w->Undo1->text(), "Can't Undo");
  EXPECT_FALSE(w->Undo1->isEnabled());
  EXPECT_FALSE(w->Network1->menuAction()->isEnabled());
  EXPECT_TRUE(w->Tutor1->isEnabled());
  // The game's own entry in the switch list is off, never a dead click.
  EXPECT_FALSE(w->SwitchTo[0]->isEnabled());
  for (QAction* dialog : {w->Preferences1, w->Opponents1, w->SoloStats1})
    EXPECT_TRUE(dialog->isEnabled()) << dialog->text().toStdString();
  EXPECT_TRUE(w->Rules1->isEnabled());
  EXPECT_TRUE(w->ShowScorePad1->isEnabled());
  EXPECT_EQ(w->Quit1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
  EXPECT_EQ(w->Preferences1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Semicolon));

  gGameState = kStateTrickPlay;
  gMain.UndoRecordCount = 1;
  w->UpdateMenus();
  EXPECT_EQ(w->Undo1->text(), "Undo Pass");
  EXPECT_TRUE(w->MenusShown().Undo1.enabled);
  gMain.UndoRecordCount = 2;
  gTrickNumber = 1;
  gTutor = 1;
  Click({5, 5});  // any message refreshes the menus
  EXPECT_EQ(w->Undo1->text(), "Undo Last Trick");
  EXPECT_TRUE(w->MenusShown().ShowLastTrick1.enabled);
  EXPECT_TRUE(w->Tutor1->isChecked());
  gGameMode = kModeNetwork;
  w->UpdateMenus();
  EXPECT_FALSE(w->Tutor1->isEnabled());
  EXPECT_FALSE(w->Tutor1->isChecked());
  EXPECT_FALSE(w->Telepathy1->isEnabled());
}

TEST_F(MainWindowTest, ClosingRunsTheStepsInOrder) {
  InstallGame();
  Open();
  RecordingSteps steps;
  w->SetShutdownSteps(&steps);
  w->close();
  ASSERT_FALSE(steps.calls.empty());
  EXPECT_EQ(steps.calls.front(), "network");
  EXPECT_EQ(steps.calls[1], "save");
  EXPECT_EQ(steps.calls[3], "quit sound");
  EXPECT_EQ(steps.calls.back(), "sound off");
  w->close();  // once only
  EXPECT_EQ(steps.calls.size(), 12u);
}

TEST_F(MainWindowTest, QuittingSavesTheSettingsAndUnloadsThePlugIns) {
  InstallGame();
  Open();
  w->close();
  EXPECT_FALSE(w->Players().GetPuppet(2).HasLibrary());
  EXPECT_FALSE(w->Location().IsLoaded());
  const auto key = reviva::RegistryKey::Open(kGameKeyPath, false);
  ASSERT_TRUE(key);
  EXPECT_EQ(key->ReadString("400", ""), "plaTov.dll");
  EXPECT_EQ(key->ReadString("399", ""), "locLunaford.dll");
}

TEST_F(MainWindowTest, ASiblingThatIsNotInstalledIsReportedAndTheGameGoesOn) {
  InstallGame();
  Open();
  w->SwitchToGame(3);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("could not find the pemrygin application"), std::string::npos);
  EXPECT_TRUE(w->isVisible());
  EXPECT_FALSE(w->SwitchingGame);
}

struct FallbackCase {
  const char* what;
  std::vector<const char*> installed;
  std::vector<std::pair<const char*, const char*>> values;
  const char* seat2;
  const char* seat3;
  const char* seat4;
  const char* location;
};

TEST_F(MainWindowTest, StartUpFallsBackForEachMissingPlugIn) {
  const FallbackCase cases[] = {
      {"missing seat 2", {}, {{"400", "plaGone.dll"}}, "plaTov.dll", "plaRix.dll", "plaBem.dll", "locLunaford.dll"},
      {"a path for seat 3",
       {},
       {{"401", "../run/plaTov.dll"}},
       "plaTov.dll",
       "plaRix.dll",
       "plaBem.dll",
       "locLunaford.dll"},
      {"a control character",
       {},
       {{"402", "plaTov.dll\x01"}},
       "plaTov.dll",
       "plaRix.dll",
       "plaBem.dll",
       "locLunaford.dll"},
      {"another installed character",
       {},
       {{"402", "plaglimmet_gal.dll"}},
       "plaTov.dll",
       "plaRix.dll",
       "plaGlimmet_Gal.dll",
       "locLunaford.dll"},
      {"no default either",
       {"plaRix.dll", "plaBem.dll"},
       {{"400", "plaGone.dll"}},
       "plaBem.dll",
       "plaRix.dll",
       "plaBem.dll",
       "locLunaford.dll"},
      {"missing location", {}, {{"399", "locGone.dll"}}, "plaTov.dll", "plaRix.dll", "plaBem.dll", "locLunaford.dll"},
      {"a location path",
       {},
       {{"399", "../locLunaford.dll"}},
       "plaTov.dll",
       "plaRix.dll",
       "plaBem.dll",
       "locLunaford.dll"},
      {"a file that is no location",
       {},
       {{"399", "plaTov.dll"}},
       "plaTov.dll",
       "plaRix.dll",
       "plaBem.dll",
       "locLunaford.dll"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QTemporaryDir root;
    Fresh(root);
    DataFolder folder;
    if (c.installed.empty()) {
      folder.Install(kAllPlayerPlugIns);
    } else {
      for (const char* file : c.installed) folder.Install({file});
    }
    folder.Install({"locLunaford.dll"});
    for (const auto& [name, value] : c.values) WriteGameValue(name, value);
    messages.clear();
    Open(folder.Path());
    ASSERT_FALSE(w->StartUpFailed());
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(w->Players().GetPuppetFile(2), c.seat2);
    EXPECT_EQ(w->Players().GetPuppetFile(3), c.seat3);
    EXPECT_EQ(w->Players().GetPuppetFile(4), c.seat4);
    EXPECT_EQ(w->Location().GetLocationFileName(), c.location);
    w.reset();
  }
}

struct FailureCase {
  const char* what;
  bool players;
  bool location;
  const char* damaged;
  const char* message;
  bool seat4Loaded;
};

TEST_F(MainWindowTest, AStartUpThatFailsTellsAndEndsWithoutWritingTheSettings) {
  const FailureCase cases[] = {
      {"no player plug-in", false, true, nullptr, "The player plugin \"plaTov.dll\" could not be found.", false},
      {"no location plug-in", true, false, nullptr, "The location plugin \"locLunaford.dll\" could not be found.",
       false},
      {"a damaged seat-3 plug-in", true, true, "plaRix.dll", "The player plugin \"plaRix.dll\" could not be loaded",
       false},
      {"a damaged location", true, true, "locLunaford.dll", "locLunaford.dll", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QTemporaryDir root;
    Fresh(root);
    DataFolder folder;
    if (c.players) folder.Install(kAllPlayerPlugIns);
    if (c.location) folder.Install({"locLunaford.dll"});
    if (c.damaged) folder.Write(c.damaged, QByteArray(512, 'x'));
    WriteGameValue("150", "kept");
    const std::string file = reviva::RegistryKey::KeyFilePath(kGameKeyPath);
    const QDateTime written = QFileInfo(QString::fromStdString(file)).lastModified();
    messages.clear();
    Open(folder.Path());
    EXPECT_TRUE(w->StartUpFailed());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find(c.message), std::string::npos) << messages[0];
    EXPECT_EQ(w->Players().GetPuppet(4).HasLibrary(), c.seat4Loaded);
    EXPECT_FALSE(w->Location().IsLoaded());
    QTest::qWait(0);  // the window closes from the event loop
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(QFileInfo(QString::fromStdString(file)).lastModified(), written);
    EXPECT_EQ(reviva::RegistryKey::Open(kGameKeyPath, false)->ReadString("150", ""), "kept");
    w.reset();
  }
}

// Seat 1 plays through the window: a click on a legal card whenever it is seat 1's turn, a
// click on the table to go on after each trick, until the hand is scored.
TEST_F(MainWindowTest, AScriptedSoloHandIsPlayedByClicksThroughTheWindow) {
  InstallGame();
  Open();
  Activate();
  StartSoloGame();
  EXPECT_EQ(w->Players().GetPlayerName(2), "Tov");

  // Pass the first three cards and confirm with Enter.
  for (int16_t slot = 0; slot < 3; ++slot) Click(SlotCentre(slot));
  Key(Qt::Key_Return);
  int guard = 0;
  while (gGameState == kStatePassing && guard++ < 200) {
    if (gMain.PlayStep == kPassReceivedShown)
      Click({300, 150});
    else
      Ticks(1);
  }
  ASSERT_EQ(gGameState, kStateTrickPlay);

  int seat1Plays = 0;
  guard = 0;
  while (gMain.PlayStep != kPlayEndHand && gGameState == kStateTrickPlay && guard++ < 3000) {
    if (gMain.PlayStep == kPlayChoose && gSeatToPlay == 1) {
      int16_t slot = 0;
      while (slot < 13 && !IsLegalPlay(gHands[1], slot)) ++slot;
      ASSERT_LT(slot, 13);
      Click(SlotCentre(slot));
      EXPECT_FALSE(gMain.PlayStep == kPlayChoose && gSeatToPlay == 1) << "slot " << slot << " was not taken";
      ++seat1Plays;
    } else if (gMain.PlayStep == kPlayWaitTrickClick || gMain.PlayStep == kPlayWaitMoonClick) {
      Click({300, 150});
    } else if (gMain.PlayStep == kPlayMoonChoice && gMain.MoonShooter == 1) {
      Key(Qt::Key_G);
    } else {
      Ticks(1);
    }
  }
  EXPECT_EQ(seat1Plays, 13);
  EXPECT_EQ(CountCards(gHands[1]), 0);
  ASSERT_TRUE(gMain.PlayStep == kPlayEndHand || gGameState != kStateTrickPlay) << gMain.PlayStep;
  int tricks = 0;
  bool scored = false;
  for (Seat seat = 1; seat <= 4; ++seat) {
    tricks += gTricksTaken[seat];
    scored = scored || gTotalScores[seat] != 0;
  }
  EXPECT_EQ(tricks, 13);
  EXPECT_TRUE(scored);
  EXPECT_NE(w->View().Status().CurrentText(), "Click here to begin");

  // The totals stay on the score board until a click; then the next hand is dealt.
  EXPECT_TRUE(w->View().RevivaLocation().IsScoreBoardShown());
  EXPECT_EQ(w->View().RevivaLocation().ShownScore(1), gTotalScores[1]);
  Ticks(3);
  EXPECT_EQ(gMain.PlayStep, kPlayEndHand);
  Click({300, 150});
  Ticks(3);
  EXPECT_EQ(gTrickNumber, 0);
  EXPECT_EQ(CountCards(gHands[1]), 13);

  // The Score Pad holds the start, the hand's points, the separator and the totals.
  ASSERT_NE(frmStatistics, nullptr);
  ASSERT_EQ(frmStatistics->ListBox1->count(), 4);
  EXPECT_EQ(frmStatistics->ListBox1->item(0)->text(), "    0    0    0    0");
  EXPECT_EQ(frmStatistics->ListBox1->item(2)->text(), "------------------------");
  EXPECT_EQ(frmStatistics->ScoreValues[2]->text().toInt(), gTotalScores[2]);
}

TEST_F(MainWindowTest, CtrlOneOpensTheScorePadAndTheTablesPictureTogglesIt) {
  InstallGame();
  Open();
  Activate();
  ASSERT_NE(frmStatistics, nullptr);
  EXPECT_FALSE(frmStatistics->isVisible());
  EXPECT_EQ(w->ShowScorePad1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_1));
  Key(Qt::Key_1, Qt::ControlModifier);
  EXPECT_TRUE(frmStatistics->isVisible());
  EXPECT_EQ(frmStatistics->windowTitle(), "Score Pad");
  Key(Qt::Key_1, Qt::ControlModifier);
  EXPECT_TRUE(frmStatistics->isVisible()) << "the menu only shows it";

  Activate();
  StartSoloGame();
  const Rect picture = w->View().GetScorePadSpriteRect();
  ASSERT_LT(picture.left, picture.right);
  const QPoint onPicture((picture.left + picture.right) / 2, (picture.top + picture.bottom) / 2);
  Click(onPicture);
  EXPECT_FALSE(frmStatistics->isVisible());
  Click(onPicture);
  EXPECT_TRUE(frmStatistics->isVisible());
}

TEST_F(MainWindowTest, TheScorePadsPlaceIsKeptInTheSettings) {
  InstallGame();
  Open();
  frmStatistics->move(140, 90);
  frmStatistics->resize(frmStatistics->width(), 420);
  frmStatistics->show();
  w->close();
  {
    const auto key = reviva::RegistryKey::Open(kSharedKeyPath, false);
    ASSERT_TRUE(key);
    EXPECT_EQ(key->ReadString("133", ""), "90,140,420");
    EXPECT_EQ(key->ReadInteger("104", 0), 1);
  }
  w.reset();
  reviva::ResetForTests();
  Open();
  ASSERT_NE(frmStatistics, nullptr);
  EXPECT_TRUE(frmStatistics->isVisible());
  EXPECT_EQ(frmStatistics->frameGeometry().topLeft(), QPoint(140, 90));
  EXPECT_EQ(frmStatistics->height(), 420);
}

// With telepathy, a press on an opponent's head shows his thought until the button comes up;
// the game's hook and tick wait meanwhile.
TEST_F(MainWindowTest, APressOnAnOpponentShowsHisThoughtUntilTheRelease) {
  InstallGame();
  Open();
  Activate();
  StartSoloGame();
  gTelepathy = 1;
  const Rect head = w->Players().GetBubbleRect(3);
  const QPoint onHead((head.left + head.right) / 2, (head.top + head.bottom) / 2);
  const QPoint at = w->Table->mapTo(w.get(), onHead);
  QTest::mousePress(w->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
  ASSERT_NE(frmBubble, nullptr);
  EXPECT_TRUE(frmBubble->isVisible());
  EXPECT_FALSE(frmBubble->Text().isEmpty());
  EXPECT_EQ(frmBubble->TipOnScreen(), w->Table->ToScreen(w->Players().GetBubbleAnchor(3)));
  EXPECT_FALSE(w->HookActive());
  Ticks(3);
  EXPECT_TRUE(frmBubble->isVisible());
  QTest::mouseRelease(w->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
  EXPECT_FALSE(frmBubble->isVisible());
  EXPECT_TRUE(w->HookActive());
}

}  // namespace
