// The Statistics dialog: the solo results as the game words them, Ok and Reset.
#include "resultsdialog.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "gamestate.h"
#include "promptdialogs.h"
#include "resetfortests.h"
#include "scoring.h"
#include "seam.h"

namespace {

constexpr const char* kNoResults = "Because you have not yet finished \r a solo game, there are no results.";

struct StatisticsTest : testing::Test {
  // The numbers agree with each other: 2 won and 1 lost make 3 played, and 2 / 3 is shown as
  // 66.7%.
  void SetUp() override {
    gSoloPlayed = 3;
    gSoloWon = 2;
    gSoloLost = 1;
    gSoloStreak = 1;
    gSoloLastWon = 1;
  }
  // Shows the statistics as Game > Solo Stats does and presses a button once the dialog is up.
  void ShowAndPress(QPushButton* TfrmResultsDialog::*button) {
    // Queued before the dialog opens, because ShowSoloStats does not return until it is closed;
    // the timer then fires inside the dialog's own event loop. The label is read before the click
    // ends the dialog.
    QTimer::singleShot(0, [this, button] {
      shown = frmResultsDialog->Label1->text().toStdString();
      (frmResultsDialog->*button)->click();
    });
    // Installed for this one call, so the game's question reaches the real dialog.
    reviva::ScopedInstall<ShellPrompts> installed(ShellPromptsSeam(), dialogs);
    ShowSoloStats();
  }

  reviva::ResetForTestsScope fresh;
  PromptDialogs dialogs{nullptr};
  std::string shown;
};

TEST_F(StatisticsTest, ThreeGamesTwoWonOneLost) {
  EXPECT_EQ(SoloStatsText(), "Solo Games Played: 3\rWon: 2 (66.7%)\rLost: 1\rCurrent Streak: Won 1");
  // The streak's length and its direction are kept apart: this flag picks "Won" or "Lost", the
  // count gives the number.
  gSoloLastWon = 0;
  gSoloStreak = 4;
  EXPECT_EQ(SoloStatsText(), "Solo Games Played: 3\rWon: 2 (66.7%)\rLost: 1\rCurrent Streak: Lost 4");
}

TEST_F(StatisticsTest, TheDialogShowsFourLinesAndOkKeepsTheResults) {
  ShowAndPress(&TfrmResultsDialog::Button1);
  // The game parts its lines with \r; the label must hold \n instead.
  EXPECT_EQ(shown, "Solo Games Played: 3\nWon: 2 (66.7%)\nLost: 1\nCurrent Streak: Won 1");
  EXPECT_EQ(gSoloPlayed, 3);
  EXPECT_EQ(gSoloWon, 2);
  EXPECT_EQ(frmResultsDialog->windowTitle(), "Statistics");
  EXPECT_FALSE(frmResultsDialog->Image1->pixmap().isNull());
}

TEST_F(StatisticsTest, ResetClearsTheResultsWithoutAsking) {
  ShowAndPress(&TfrmResultsDialog::Button2);
  EXPECT_EQ(gSoloPlayed, 0);
  EXPECT_EQ(gSoloWon, 0);
  EXPECT_EQ(gSoloLost, 0);
  EXPECT_EQ(gSoloStreak, 0);
  // Reset clears the four counters but leaves this flag at 1.
  EXPECT_EQ(gSoloLastWon, 1);
  EXPECT_EQ(SoloStatsText(), kNoResults);
  ShowAndPress(&TfrmResultsDialog::Button1);
  EXPECT_EQ(shown, "Because you have not yet finished \n a solo game, there are no results.");
}

TEST_F(StatisticsTest, ClosingTheWindowCountsAsOk) {
  TfrmResultsDialog dialog;
  // QDialog also calls reject() for Escape and the close box, so neither of them can clear the
  // results.
  QTimer::singleShot(0, [&] { dialog.reject(); });
  EXPECT_EQ(dialog.Show("x"), TfrmResultsDialog::kOkResult);
  QTimer::singleShot(0, [&] { dialog.Button2->click(); });
  EXPECT_EQ(dialog.Show("x"), TfrmResultsDialog::kResetResult);
}

}  // namespace
