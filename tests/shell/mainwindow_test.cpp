// The main window on the offscreen platform: start-up, the message hook, the menus, the close
// and a hand played by clicking through the window. Activation is set by the tests themselves,
// and so is the time: the tick clock runs fast, so every delay and animation of the game is over
// within a few timer ticks.
#include "mainwindow.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "chatpalette.h"
#include "chatpanel.h"
#include "datafolder.h"
#include "formbubble.h"
#include "frmgamehelpers.h"
#include "frmgamerules.h"
#include "frmshotmoon.h"
#include "frmstatistics.h"
#include "gameflow.h"
#include "gamestate.h"
#include "location.h"
#include "passingstep.h"
#include "players.h"
#include "playrules.h"
#include "preferences.h"
#include "recordingsteps.h"
#include "registrykey.h"
#include "resetfortests.h"
#include "screentableview.h"
#include "sequencer.h"
#include "settingsroot.h"
#include "shellprompts.h"
#include "statusline.h"
#include "tablewidget.h"
#include "tickcount.h"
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
  uint64_t clockMs = 1000000;
  // Runs while the "Shall we play a game?" question is open, inside the click that asked it.
  std::function<void()> whileAsked;

  // Answers the game's questions as the test says and keeps what the player was told.
  struct Answers : ShellPrompts {
    explicit Answers(MainWindowTest& test) : test(test) {}
    bool AskWelcome() override {
      ++test.welcomeAsked;
      return false;
    }
    bool AskPlayGame() override {
      ++test.playAsked;
      if (test.whileAsked) test.whileAsked();
      return test.answerPlay;
    }
    bool AskRunFullScreen(const std::string&) override { return false; }
    void ShowMessage(const std::string& text) override { test.messages.push_back(text); }
    MainWindowTest& test;
  } answers{*this};

  void SetUp() override { Fresh(settings); }
  // A closed window, an empty settings root, the globals at their start and the fast clock.
  void Fresh(const QTemporaryDir& root) {
    w.reset();
    ASSERT_TRUE(root.isValid());
    reviva::SetSettingsRoot(root.path().toStdString());
    reviva::ResetForTests();
    // Each read moves the clock on a little, so a blocking wait of the game ends.
    reviva::SetMillisecondClock([this] { return clockMs += 5; });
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
  // A timer tick a second after the last one: a think delay or a step of an animation is over.
  void Ticks(int count) {
    for (int i = 0; i < count; ++i) {
      clockMs += 1000;
      w->Timer1Timer();
    }
  }
  // Ticks until no animation holds the game up (a deal or a tally takes a dozen or so).
  void TicksUntilIdle() {
    for (int i = 0; i < 100 && !GetSequencer().SequencesIdle(); ++i) Ticks(1);
    ASSERT_TRUE(GetSequencer().SequencesIdle());
  }
  // Starts a solo game by clicking the idle table and ticks through the deal to the pass (or,
  // without one, to the trick play).
  void StartSoloGame(uint8_t state = kStatePassing) {
    answerPlay = true;
    Click({300, 300});
    ASSERT_NE(gGameState, kStateIdle);
    TicksUntilIdle();
    for (int i = 0; i < 20 && !(gGameState == state && gMain.PlayStep == 0); ++i) Ticks(1);
    ASSERT_EQ(gGameState, state);
    if (state == kStatePassing) {
      EXPECT_EQ(CountCards(gHands[1]), 13);
    }
  }
  QPoint ArrowCentre() {
    const Rect r = w->View().GetPassArrowRect();
    return QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  }
  // A solo game at its pass with three cards chosen, and the left button pressed on the arrow
  // through the window; where it was pressed. The press returns at once: no event loop of its
  // own waits for the release (should one run again, the test fails rather than hangs).
  QPoint PressTheArmedArrow() {
    InstallGame();
    Open();
    Activate();
    StartSoloGame();
    ChooseThreeToPass();
    const QPoint at = w->Table->mapTo(w.get(), ArrowCentre());
    int loopLevel = -1;
    QTimer::singleShot(0, [&loopLevel] {
      loopLevel = QThread::currentThread()->loopLevel();
      if (loopLevel > 0) QCoreApplication::exit(1);
    });
    QTest::mousePress(w->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    QCoreApplication::processEvents();
    EXPECT_EQ(loopLevel, 0) << "the press ran an event loop of its own";
    return at;
  }
  // Clicks the first three cards of the hand into the pass.
  void ChooseThreeToPass() {
    for (int16_t slot = 0; slot < 3; ++slot) Click(SlotCentre(slot));
    ASSERT_EQ(CountPassSetCards(gPassSet), 3);
  }
  // From the pass offered: three cards passed, the received ones taken, play started.
  void PassAndStartPlay() {
    ChooseThreeToPass();
    Key(Qt::Key_Return);
    for (int guard = 0; gGameState == kStatePassing && guard < 200; ++guard) {
      if (gMain.PlayStep == kPassReceivedShown)
        Click({300, 150});
      else
        Ticks(1);
    }
    ASSERT_EQ(gGameState, kStateTrickPlay);
  }
  // Plays on by clicks (seat 1's first legal card, a click on a finished trick) until the
  // condition holds or the hand is scored.
  void PlayByClicksUntil(const std::function<bool()>& done) {
    for (int guard = 0; guard < 3000 && !done() && gGameState == kStateTrickPlay && gMain.PlayStep < kPlayMoonChoice;
         ++guard) {
      if (gMain.PlayStep == kPlayChoose && gSeatToPlay == 1 && !gDemoMode) {
        int16_t slot = 0;
        while (slot < 13 && !IsLegalPlay(gHands[1], slot)) ++slot;
        ASSERT_LT(slot, 13);
        Click(SlotCentre(slot));
      } else if (gMain.PlayStep == kPlayWaitTrickClick) {
        Click({300, 150});
      } else {
        Ticks(1);
      }
    }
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

// The heavy dialogs are made when first wanted, so the window shows without waiting for them.
TEST_F(MainWindowTest, TheRulesAndMoonDialogsAreMadeAtFirstUse) {
  InstallGame();
  Open();
  EXPECT_TRUE(w->findChildren<Tfrmgamerules*>().isEmpty());
  EXPECT_TRUE(w->findChildren<TfrmShotMoon*>().isEmpty());
  QTimer::singleShot(0, [] {
    auto* rules = qobject_cast<Tfrmgamerules*>(QApplication::activeModalWidget());
    ASSERT_NE(rules, nullptr);
    rules->reject();
  });
  w->Rules1->trigger();
  EXPECT_EQ(w->findChildren<Tfrmgamerules*>().size(), 1);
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

// Every card of the deck is in exactly one place: a hand, the pass or the cards received.
// A second exchange of the same pass would lose three and count others twice.
void ExpectEveryCardOnce() {
  int seen[kDeckSize] = {};
  int total = 0;
  const auto count = [&](const uint8_t* cards, int size) {
    for (int i = 0; i < size; ++i) {
      if (cards[i] >= kDeckSize) continue;
      ++seen[cards[i]];
      ++total;
    }
  };
  for (Seat seat = 1; seat <= 4; ++seat) count(gHands[seat], kHandSlots);
  count(gPassSet, 3);
  count(gMain.ReceivedPassSet, 3);
  EXPECT_EQ(total, kDeckSize);
  for (int card = 0; card < kDeckSize; ++card) EXPECT_EQ(seen[card], 1) << "card " << card;
}

struct ArrowRelease {
  const char* what;
  QPoint offset;  // from the arrow's centre
  bool passes;
};

TEST_F(MainWindowTest, APressAndAReleaseOnTheArmedArrowPassOnce) {
  const ArrowRelease cases[] = {
      {"released on the arrow", {1, 1}, true},
      {"released off it", {0, 200}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QTemporaryDir root;
    Fresh(root);
    const QPoint at = PressTheArmedArrow();
    EXPECT_EQ(gMain.PlayStep, kPassChoosing) << "the press alone passes nothing";
    EXPECT_TRUE(w->View().PassArrowHeld());
    EXPECT_EQ(w->View().GetPassArrowState(), 3);
    Ticks(3);  // the game goes on meanwhile
    EXPECT_EQ(gMain.PlayStep, kPassChoosing);
    QTest::mouseMove(w->windowHandle(), at + c.offset);
    QTest::mouseRelease(w->windowHandle(), Qt::LeftButton, Qt::NoModifier, at + c.offset);
    EXPECT_FALSE(w->View().PassArrowHeld());
    EXPECT_EQ(gMain.PlayStep, c.passes ? kPassReceivedShown : kPassChoosing);
    ExpectEveryCardOnce();
    if (c.passes) {
      EXPECT_EQ(CountPassSetCards(gMain.ReceivedPassSet), 3);
      Click({300, 150});
      for (Seat seat = 1; seat <= 4; ++seat) EXPECT_EQ(CountCards(gHands[seat]), 13) << "seat " << seat;
    } else {
      EXPECT_EQ(CountPassSetCards(gPassSet), 3) << "still chosen";
    }
    w.reset();
  }
}

TEST_F(MainWindowTest, EnterDuringAHeldPressPassesOnceAndTheReleaseDoesNothing) {
  const QPoint at = PressTheArmedArrow();
  Key(Qt::Key_Return);
  EXPECT_EQ(gMain.PlayStep, kPassReceivedShown);
  EXPECT_FALSE(w->View().PassArrowHeld());
  ExpectEveryCardOnce();
  Card received[3];
  std::copy(gMain.ReceivedPassSet, gMain.ReceivedPassSet + 3, received);
  QTest::mouseRelease(w->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
  EXPECT_EQ(gMain.PlayStep, kPassReceivedShown) << "the release took nothing";
  EXPECT_TRUE(std::equal(received, received + 3, gMain.ReceivedPassSet));
  ExpectEveryCardOnce();
}

// The release can go astray: another window takes the focus while the button is down. The
// hold ends there; the release that comes later passes nothing, and the next click does.
TEST_F(MainWindowTest, AHoldEndsWhenTheWindowLosesTheFocus) {
  const QPoint at = PressTheArmedArrow();
  ASSERT_TRUE(w->View().PassArrowHeld());
  QWidget other;
  other.show();
  QCoreApplication::processEvents();
  QApplication::setActiveWindow(&other);
  EXPECT_FALSE(w->View().PassArrowHeld());
  EXPECT_EQ(w->View().GetPassArrowState(), 2) << "no longer lit";
  other.hide();
  QCoreApplication::processEvents();
  Activate();
  QTest::mouseRelease(w->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
  EXPECT_EQ(gMain.PlayStep, kPassChoosing);
  Click(ArrowCentre());
  EXPECT_EQ(gMain.PlayStep, kPassReceivedShown);
  ExpectEveryCardOnce();
}

// The tick takes the pointer from the mouse events the window got, not from the display
// server: the arrow lights under a pointer the window saw move there.
TEST_F(MainWindowTest, TheTickFollowsThePointerTheWindowSaw) {
  InstallGame();
  Open();
  Activate();
  StartSoloGame();
  ChooseThreeToPass();
  QTest::mouseMove(w->windowHandle(), w->Table->mapTo(w.get(), ArrowCentre()));
  Ticks(1);
  EXPECT_EQ(w->View().GetPassArrowState(), 3);
  QTest::mouseMove(w->windowHandle(), w->Table->mapTo(w.get(), QPoint(20, 20)));
  Ticks(1);
  EXPECT_EQ(w->View().GetPassArrowState(), 2);
}

TEST_F(MainWindowTest, TheChatWindowTakesThePanelsPlaceAndClosingItGivesItBack) {
  InstallGame();
  Open();
  w->ShowChatPanel();
  gShowBubblesPref = 0;
  w->ShowChatWindow1Click();
  ASSERT_NE(w->ChatPalette(), nullptr);
  EXPECT_TRUE(w->ChatPalette()->isVisible());
  EXPECT_FALSE(w->ChatText->isVisible());
  EXPECT_EQ(gChatPaletteShown, 1);
  EXPECT_EQ(gShowBubbles, 0);
  w->ChatPalette()->close();
  EXPECT_FALSE(w->ChatPalette()->isVisible());
  EXPECT_TRUE(w->ChatText->isVisible());
  EXPECT_EQ(gChatPaletteShown, 0);
  EXPECT_EQ(gShowBubbles, 1);
  // A table starts with the chat the player chose last.
  gChatPaletteShown = 1;
  w->ShowTableChat();
  EXPECT_TRUE(w->ChatPalette()->isVisible());
  EXPECT_FALSE(w->ChatText->isVisible());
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

// The timer keeps firing while a dialog is open or a step of the game waits inside a question;
// the game is not stepped from there, so no step runs twice at once and nobody plays behind it.
TEST_F(MainWindowTest, NoTickStepsTheGameWhileADialogIsOpen) {
  InstallGame();
  Open();
  Activate();
  StartSoloGame();
  ChooseThreeToPass();
  Key(Qt::Key_Return);
  ASSERT_EQ(gMain.PlayStep, kPassReceivedShown);
  Click({300, 150});  // the received cards are dealt in
  TicksUntilIdle();
  Ticks(1);
  ASSERT_EQ(gGameState, kStateTrickPlay);
  if (gSeatToPlay == 1) {
    int16_t slot = 0;
    while (slot < 13 && !IsLegalPlay(gHands[1], slot)) ++slot;
    Click(SlotCentre(slot));
  }
  // The next tick has something to do: a computer seat plays, or seat 1's card goes down.
  ASSERT_TRUE(gSeatToPlay != 1 || gMain.PlayStep == kPlayPlaceCard);
  const auto snapshot = [] {
    return std::vector<int>{gMain.PlayStep, gSeatToPlay, gTricks[0][1], gTricks[0][2], gTricks[0][3], gTricks[0][4]};
  };
  const std::vector<int> before = snapshot();

  QDialog dialog(w.get());
  dialog.setModal(true);
  QTimer::singleShot(0, &dialog, [&] {
    Ticks(40);
    dialog.accept();
  });
  dialog.exec();
  EXPECT_EQ(snapshot(), before) << "nobody played behind the dialog";
  Activate();
  Ticks(40);
  EXPECT_NE(snapshot(), before);
}

TEST_F(MainWindowTest, ATickWhileAClickAsksItsQuestionStepsNothing) {
  InstallGame();
  Open();
  Activate();
  uint32_t scheduledInside = 1;
  whileAsked = [&] {
    gAmbientTimes[0] = 0;  // a tick of the game schedules the location's next animation
    Ticks(5);
    scheduledInside = gAmbientTimes[0];
  };
  Click({300, 300});
  ASSERT_EQ(playAsked, 1);
  EXPECT_EQ(scheduledInside, 0u);
  Ticks(1);
  EXPECT_NE(gAmbientTimes[0], 0u);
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
  ASSERT_EQ(gGameState, kStateIdle);
  Key(Qt::Key_N, Qt::ControlModifier);
  EXPECT_TRUE(w->CtrlKeyDown);
  EXPECT_EQ(w->LastMessage[2], uint32_t('N'));
  EXPECT_NE(gGameState, kStateIdle);  // the menu shortcut ran
  Key(Qt::Key_G, Qt::ShiftModifier);
  EXPECT_FALSE(w->CtrlKeyDown);
  EXPECT_TRUE(w->ShiftKeyDown);
}

// Ctrl+T switches telepathy; what it does is told once a run, however often it is switched.
TEST_F(MainWindowTest, TelepathyIsToldOnceARun) {
  InstallGame();
  Open();
  Activate();
  EXPECT_TRUE(w->Telepathy1->isEnabled());
  ASSERT_EQ(gTelepathy, 0);
  Key(Qt::Key_T, Qt::ControlModifier);
  EXPECT_EQ(w->LastMessage[2], uint32_t('T'));
  EXPECT_EQ(gTelepathy, 1);
  EXPECT_TRUE(w->Telepathy1->isChecked());
  ASSERT_EQ(messages.size(), 1u);
  Key(Qt::Key_T, Qt::ControlModifier);
  EXPECT_EQ(gTelepathy, 0);
  EXPECT_FALSE(w->Telepathy1->isChecked());
  Key(Qt::Key_T, Qt::ControlModifier);
  EXPECT_EQ(gTelepathy, 1);
  EXPECT_EQ(messages.size(), 1u);
}

TEST_F(MainWindowTest, TheMenusFollowTheGame) {
  InstallGame();
  Open();
  Activate();
  EXPECT_EQ(w->Undo1->text(), "Can't Undo");
  EXPECT_FALSE(w->Undo1->isEnabled());
  EXPECT_FALSE(w->Network1->menuAction()->isEnabled());
  EXPECT_TRUE(w->Tutor1->isEnabled());
  // What arrives later is off, never a dead click.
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

int32_t SavedShared(const char* name) {
  const auto key = reviva::RegistryKey::Open(kSharedKeyPath, false);
  return key ? key->ReadInteger(name, -100) : -100;
}

TEST_F(MainWindowTest, TheTutorOnAndOffLeavesTheSavedSpeed) {
  InstallGame();
  Open();
  Activate();
  gGameDelay = 3;
  w->Tutor1->trigger();
  EXPECT_EQ(gTutor, 1);
  w->Tutor1->trigger();
  EXPECT_EQ(gTutor, 0);
  EXPECT_EQ(gGameDelay, 3);
  w->close();
  EXPECT_EQ(SavedShared("20008"), 3);
  EXPECT_EQ(SavedShared("117"), 0);
}

// Quitting while the computer finishes the hand saves the player's own speed and no
// computer on seat 1.
TEST_F(MainWindowTest, QuittingDuringTheAutoFinishSavesWhatItPutAside) {
  InstallGame();
  Open();
  Activate();
  gRules.passing = 0;
  gGameDelay = 4;
  StartSoloGame(kStateTrickPlay);
  for (int i = 0; i < 200 && !(gSeatToPlay == 1 && gMain.PlayStep == kPlayChoose); ++i) Ticks(1);
  ASSERT_EQ(gSeatToPlay, 1);
  const Rect lantern = w->View().GetLocationAnimationRect();
  Click({(lantern.left + lantern.right) / 2, (lantern.top + lantern.bottom) / 2});
  ASSERT_EQ(gAutoFinish, 1);
  ASSERT_EQ(gGameDelay, 0);
  w->close();
  EXPECT_EQ(SavedShared("20008"), 4);
  EXPECT_EQ(SavedShared("118"), 0);
}

std::string SavedSharedText(const char* name) {
  const auto key = reviva::RegistryKey::Open(kSharedKeyPath, false);
  return key ? key->ReadString(name, "") : std::string();
}

// The place saved is the place restored: ten starts leave the window where the player put it.
TEST_F(MainWindowTest, TenStartsLeaveTheWindowWhereItWas) {
  InstallGame();
  {
    auto key = reviva::RegistryKey::Open(kSharedKeyPath, true);
    ASSERT_TRUE(key->WriteString("504", "150,220"));
    ASSERT_TRUE(key->WriteInteger("123", 0));
    ASSERT_TRUE(key->WriteInteger("115", 0));  // no quit sound to wait for
  }
  QPoint expected(220, 150);
  for (int start = 0; start < 10; ++start) {
    Fresh(settings);
    Open();
    QCoreApplication::processEvents();
    EXPECT_EQ(w->geometry().topLeft(), expected) << "start " << start;
    if (start == 4) {
      // The player moves it once; from then on it stays there.
      expected = QPoint(300, 90);
      w->setGeometry(QRect(expected, w->size()));
    }
    w->close();
    w.reset();
    EXPECT_EQ(SavedSharedText("504"), std::to_string(expected.y()) + "," + std::to_string(expected.x()));
  }
}

// The window's size is the table's (and the chat panel's): a resize or a maximise asked of it
// leaves it as it was, and only the chat panel makes it taller.
TEST_F(MainWindowTest, TheWindowKeepsItsSizeAgainstAResizeAndAMaximise) {
  InstallGame();
  Open();
  Activate();
  QCoreApplication::processEvents();
  const QSize size = w->size();
  EXPECT_EQ(size.width(), 618);
  EXPECT_EQ(w->minimumSize(), size);
  EXPECT_EQ(w->maximumSize(), size);
  EXPECT_FALSE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
  w->resize(size + QSize(200, 150));
  QCoreApplication::processEvents();
  EXPECT_EQ(w->size(), size);
  w->showMaximized();
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
  EXPECT_FALSE(w->isMaximized());
  EXPECT_EQ(w->size(), size);
  EXPECT_EQ(w->Table->geometry(), QRect(0, 0, 618, 420));

  w->ShowChatPanel();
  QCoreApplication::processEvents();
  const QSize withChat = w->size();
  EXPECT_EQ(withChat.width(), 618);
  EXPECT_GT(withChat.height(), size.height());
  const int history = w->ChatHistory->height();
  w->resize(withChat + QSize(100, 60));
  QCoreApplication::processEvents();
  EXPECT_EQ(w->width(), 618) << "never wider";
  EXPECT_EQ(w->height(), withChat.height() + 60) << "taller with the chat panel";
  EXPECT_EQ(w->ChatHistory->height(), history + 60) << "the history grew with it";
  w->resize(618, 300);
  QCoreApplication::processEvents();
  EXPECT_GE(w->centralWidget()->height(), kTableHeight + kChatPanelHeight) << "never shorter than the panel";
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

  // The tally counts up to the new totals, which stay on the board until the next hand is dealt.
  TicksUntilIdle();
  EXPECT_EQ(gMain.PlayStep, kPlayEndHand);
  EXPECT_TRUE(w->View().RevivaLocation().IsScoreBoardShown());
  for (Seat seat = 1; seat <= 4; ++seat) EXPECT_EQ(w->View().RevivaLocation().ShownScore(seat), gTotalScores[seat]);
  for (int i = 0; i < 40 && !(gGameState == kStatePassing && gMain.PlayStep == kPassChoosing); ++i) Ticks(1);
  EXPECT_FALSE(w->View().RevivaLocation().IsScoreBoardShown());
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
  Key(Qt::Key_T, Qt::ControlModifier);
  ASSERT_EQ(gTelepathy, 1);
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

// Through the menus' keys: the last trick shown until a click, then every trick taken back to
// the pass, the pass made again and the hand played on to its score.
TEST_F(MainWindowTest, TricksAreTakenBackToThePassAndTheHandPlaysOn) {
  InstallGame();
  Open();
  Activate();
  StartSoloGame();
  EXPECT_EQ(w->Undo1->text(), "Can't Undo");
  PassAndStartPlay();
  w->UpdateMenus();
  EXPECT_EQ(w->Undo1->text(), "Undo Pass");
  EXPECT_TRUE(w->Undo1->isEnabled());
  EXPECT_FALSE(w->ShowLastTrick1->isEnabled());
  Key(Qt::Key_L, Qt::ControlModifier);
  EXPECT_FALSE(w->Sequences().PreviousTrickShown()) << "no trick played yet";

  Hand atTurn[3];
  PlayByClicksUntil([&] {
    if (gMain.PlayStep == kPlayChoose && gSeatToPlay == 1 && gTrickNumber < 3)
      CopyHand(gHands[1], atTurn[gTrickNumber]);
    return gTrickNumber == 2 && gMain.PlayStep == kPlayChoose;
  });
  ASSERT_EQ(gTrickNumber, 2);
  w->UpdateMenus();
  EXPECT_EQ(w->Undo1->text(), "Undo Last Trick");
  ASSERT_TRUE(w->ShowLastTrick1->isEnabled());

  Key(Qt::Key_L, Qt::ControlModifier);
  EXPECT_TRUE(w->Sequences().PreviousTrickShown());
  EXPECT_EQ(w->View().Status().CurrentText(), "Previous Trick, Click to Continue...");
  Ticks(3);
  EXPECT_TRUE(w->Sequences().PreviousTrickShown()) << "until a click";
  Click({300, 150});
  EXPECT_FALSE(w->Sequences().PreviousTrickShown());

  for (int16_t trick = 1; trick >= 0; --trick) {
    SCOPED_TRACE(trick);
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(gTrickNumber, trick);
    EXPECT_EQ(gSeatToPlay, 1);
    for (int16_t slot = 0; slot < 13; ++slot) {
      EXPECT_EQ(gHands[1][slot], atTurn[trick][slot]) << slot;
      if (gHands[1][slot] != kNoCard) {
        EXPECT_TRUE(w->View().Cards().IsHandSlotShown(slot)) << slot;
      }
    }
  }
  EXPECT_EQ(w->Undo1->text(), "Undo Pass");
  Key(Qt::Key_Z, Qt::ControlModifier);
  for (int16_t slot = 0; slot < 13; ++slot) EXPECT_EQ(gHands[1][slot], gMain.DealtHands[1][slot]);
  Ticks(2);
  EXPECT_EQ(gGameState, kStatePassing);
  EXPECT_EQ(w->Undo1->text(), "Can't Undo");
  EXPECT_FALSE(w->Undo1->isEnabled());

  PassAndStartPlay();
  PlayByClicksUntil([] { return false; });
  EXPECT_GE(gMain.PlayStep, kPlayMoonChoice);
  int tricks = 0;
  for (Seat seat = 1; seat <= 4; ++seat) tricks += gTricksTaken[seat];
  EXPECT_EQ(tricks, 13);
  w->UpdateMenus();
  EXPECT_EQ(w->Undo1->text(), "Can't Undo");
}

// A click on the lantern while seat 1 is to play: the computer plays his cards at full speed and
// hands him the last trick at his own speed.
TEST_F(MainWindowTest, AClickOnTheLanternFinishesTheHandUpToTheLastTrick) {
  InstallGame();
  Open();
  Activate();
  gGameDelay = 3;
  StartSoloGame();
  PassAndStartPlay();
  PlayByClicksUntil([] { return gMain.PlayStep == kPlayChoose && gSeatToPlay == 1; });
  const Rect lantern = w->View().GetLocationAnimationRect();
  ASSERT_LT(lantern.left, lantern.right);
  Click({(lantern.left + lantern.right) / 2, (lantern.top + lantern.bottom) / 2});
  ASSERT_EQ(gAutoFinish, 1);
  EXPECT_EQ(gGameDelay, 0);
  EXPECT_EQ(w->View().Status().CurrentText(), "Click to Stop...");
  for (int guard = 0; guard < 3000 && gAutoFinish; ++guard) Ticks(1);
  EXPECT_EQ(gAutoFinish, 0);
  EXPECT_EQ(gGameDelay, 3);
  EXPECT_EQ(gTrickNumber, 12);
  EXPECT_EQ(CountCards(gHands[1]), 1);
  PlayByClicksUntil([] { return false; });
  EXPECT_EQ(CountCards(gHands[1]), 0);
  EXPECT_GE(gMain.PlayStep, kPlayMoonChoice);
}

}  // namespace
