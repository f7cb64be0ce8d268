// A rule changed in the Rules dialog and a preference changed in the running game, the game
// closed and started again: both are back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTimer>

#include "frmgamerules.h"
#include "gamestate.h"
#include "preferences.h"
#include "preferencesfixture.h"

namespace {

// QApplication keeps references to argc and argv, so all of them are static. A second call creates
// nothing new.
void EnsureApplication() {
  static int argc = 1;
  static char name[] = "shell_settings_tests";
  static char* argv[] = {name, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  (void)app;
}

TEST_F(PreferencesTest, RulesAndPreferencesChangedInTheGameSurviveARestart) {
  EnsureApplication();
  LoadPreferences(host_);
  gStartUpComplete = 1;
  {
    Tfrmgamerules dialog;
    // The zero timer fires once the dialog's event loop runs, so these clicks arrive while
    // ShowRulesDialog is waiting for an answer.
    QTimer::singleShot(0, &dialog, [&dialog] {
      dialog.passing->click();
      dialog.gameTo->setCurrentIndex(3);
      dialog.Button2->click();
    });
    ASSERT_EQ(ShowRulesDialog(dialog), Tfrmgamerules::kOk);
  }
  gGameDelay = 0;
  ASSERT_TRUE(SavePreferences(host_));

  // Both resets come before the second load, so what is found afterwards has to come from the
  // stored settings.
  ResetGameState();
  ResetPreferences();
  LoadPreferences(host_);
  EXPECT_EQ(gGameDelay, 0);
  Tfrmgamerules dialog;
  QTimer::singleShot(0, &dialog, [&dialog] {
    EXPECT_FALSE(dialog.passing->isChecked());
    EXPECT_EQ(dialog.gameTo->currentText(), "500 points");
    dialog.Button3->click();
  });
  ShowRulesDialog(dialog);
  EXPECT_EQ(GameKey()->Integer("3004"), 0);
  // The rule is stored as its points, 500, and not as the index 3 chosen in the box.
  EXPECT_EQ(GameKey()->Integer("102"), 500);
}

}  // namespace
