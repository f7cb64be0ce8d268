// The one channel the game tells and asks through: every question answered by whoever answers
// while the main window's hook is inert, the shell's windows opened by the main window, and the
// moon question answered by the shoot-the-moon dialog.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "frmshotmoon.h"
#include "gameinput.h"
#include "gamestate.h"
#include "mainprompts.h"
#include "players.h"
#include "plugins.h"
#include "promptdialogs.h"
#include "seam.h"
#include "shellwindows.h"
#include "trickplay.h"

namespace {

struct RecordingWindows : ShellWindows {
  void UpdateMenus() override { calls.push_back("menus"); }
  void HideChatPanel() override { calls.push_back("hide chat"); }
  void ShowChatPanel() override { calls.push_back("show chat"); }
  void BeginModal() override { ++modalDepth; }
  void EndModal() override { --modalDepth; }
  int modalDepth = 0;
  std::vector<std::string> calls;
};

// Notes each question with the hook's modal depth at the time it is asked.
struct DepthAnswers : ShellPrompts {
  explicit DepthAnswers(RecordingWindows& windows) : windows(windows) {}
  void ShowMessage(const std::string& text) override { Note("message " + text); }
  bool AskWelcome() override { return Note("welcome"); }
  bool AskPlayGame() override { return Note("play"); }
  bool AskRunFullScreen(const std::string&) override { return Note("full screen"); }
  int32_t AskShootMoonChoice() override { return Note("moon") ? 2 : 1; }
  int32_t ShowStatistics(const std::string&) override { return Note("statistics") ? 2 : 1; }
  bool Note(const std::string& what) {
    asked.push_back(what + " at depth " + std::to_string(windows.modalDepth));
    return true;
  }
  RecordingWindows& windows;
  std::vector<std::string> asked;
};

TEST(MainPrompts, EveryQuestionIsAnsweredWhileTheHookIsInert) {
  RecordingWindows windows;
  DepthAnswers answers(windows);
  TfrmPlayers players;
  TfrmPlugIns plugIns(players);
  MainPrompts prompts(answers, windows, plugIns);

  prompts.ShowMessage("hello");
  EXPECT_TRUE(prompts.AskWelcome());
  EXPECT_TRUE(prompts.AskPlayGame());
  EXPECT_TRUE(prompts.AskRunFullScreen("?"));
  EXPECT_EQ(prompts.AskShootMoonChoice(), 2);
  EXPECT_EQ(prompts.ShowStatistics("stats"), 2);
  EXPECT_EQ(answers.asked,
            (std::vector<std::string>{"message hello at depth 1", "welcome at depth 1", "play at depth 1",
                                      "full screen at depth 1", "moon at depth 1", "statistics at depth 1"}));
  EXPECT_EQ(windows.modalDepth, 0);

  // The windows the game opens are the main window's, whoever answers the questions.
  prompts.HideChatPanel();
  prompts.ShowChatPanel();
  EXPECT_EQ(windows.calls, (std::vector<std::string>{"hide chat", "show chat"}));
  EXPECT_EQ(answers.asked.size(), 6u);
}

class ShotMoonDialogTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetGameState(); }
  void TearDown() override { ResetGameState(); }

  QWidget owner;
  PromptDialogs dialogs{&owner};
  reviva::ScopedInstall<ShellPrompts, ShellPrompts> installed{ShellPromptsSeam(), dialogs};
};

// The engine's question goes to the dialog; its two results become the two choices.
TEST_F(ShotMoonDialogTest, TheEnginesMoonQuestionIsAnsweredByTheDialog) {
  TfrmShotMoon& dialog = dialogs.ShotMoon();
  bool didSomething = false;
  bool answered = false;

  QTimer::singleShot(0, &dialog, [&dialog] { dialog.Button1->click(); });
  EXPECT_EQ(AskShootMoonChoice(GameInput::Tick(), &didSomething, &answered), 1);
  EXPECT_TRUE(answered);

  QTimer::singleShot(0, &dialog, [&dialog] { dialog.Button2->click(); });
  EXPECT_EQ(AskShootMoonChoice(GameInput::Tick(), &didSomething, &answered), 0);
  EXPECT_TRUE(answered);

  QTimer::singleShot(0, &dialog, [&dialog] { dialog.reject(); });
  EXPECT_EQ(AskShootMoonChoice(GameInput::Tick(), &didSomething, &answered), 0);
  EXPECT_EQ(gMoonChoiceBusy, 0);
}

TEST_F(ShotMoonDialogTest, KeysGAndTAnswerWithoutTheDialog) {
  bool didSomething = false;
  bool answered = false;
  EXPECT_EQ(AskShootMoonChoice(GameInput::Key('G'), &didSomething, &answered), 1);
  EXPECT_TRUE(answered);
  EXPECT_EQ(AskShootMoonChoice(GameInput::Key('T'), &didSomething, &answered), 0);
  EXPECT_TRUE(answered);
  EXPECT_FALSE(dialogs.ShotMoon().isVisible());
}

// Runs `look` on the box the next question shows, then presses its button `answer`.
void AnswerNextBox(std::function<void(QMessageBox&)> look, QMessageBox::StandardButton answer) {
  QTimer::singleShot(0, [look = std::move(look), answer] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    look(*box);
    box->button(answer)->click();
  });
}

// Yes opens the Puppets dialog; No reads "No thanks".
TEST(PromptDialogs, TheWelcomeQuestionOffersYesAndNoThanks) {
  QWidget owner;
  PromptDialogs dialogs(&owner);
  AnswerNextBox(
      [](QMessageBox& box) {
        EXPECT_TRUE(box.button(QMessageBox::Yes)->isEnabled());
        EXPECT_EQ(box.button(QMessageBox::No)->text(), "No thanks");
      },
      QMessageBox::Yes);
  EXPECT_TRUE(dialogs.AskWelcome());
  AnswerNextBox([](QMessageBox&) {}, QMessageBox::No);
  EXPECT_FALSE(dialogs.AskWelcome());
}

// Asked at start-up, before the main window is placed: the question stands in the middle of
// the screen, wherever the window happens to be.
TEST(PromptDialogs, TheFullScreenQuestionStandsInTheMiddleOfTheScreen) {
  QWidget owner;
  owner.setGeometry(0, 0, 100, 80);
  owner.show();
  PromptDialogs dialogs(&owner);
  const QPoint middle = owner.screen()->availableGeometry().center();
  AnswerNextBox(
      [middle](QMessageBox& box) {
        const QPoint centre = box.geometry().center();
        EXPECT_LE(std::abs(centre.x() - middle.x()), 2) << centre.x();
        EXPECT_LE(std::abs(centre.y() - middle.y()), 2) << centre.y();
      },
      QMessageBox::Yes);
  EXPECT_TRUE(dialogs.AskRunFullScreen("Run in full screen mode?"));
}

TEST(PromptDialogs, TheShootTheMoonDialogIsMadeAtFirstUse) {
  QWidget owner;
  PromptDialogs dialogs(&owner);
  EXPECT_FALSE(dialogs.ShotMoonMade());
  EXPECT_TRUE(owner.findChildren<TfrmShotMoon*>().isEmpty());
  TfrmShotMoon& dialog = dialogs.ShotMoon();
  EXPECT_TRUE(dialogs.ShotMoonMade());
  EXPECT_EQ(&dialogs.ShotMoon(), &dialog);
}

}  // namespace
