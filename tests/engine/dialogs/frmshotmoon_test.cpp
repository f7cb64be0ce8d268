/*
 * Checks the question put to a player who has shot the moon: its texts and the result of each way
 * to answer. The dialog is run modally, and a timer gives the answer from inside its event loop.
 */
#include "frmshotmoon.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "gamestate.h"
#include "resetfortests.h"
#include "testapplication.h"

namespace {

class ShotMoonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureTestApplication();
    dialog_ = std::make_unique<TfrmShotMoon>();
  }

  // Runs the dialog modally while the action answers it.
  int RunWith(std::function<void()> action) {
    // Queued before exec(), so it runs as soon as the modal loop starts. The action must close the
    // dialog, otherwise exec() does not return.
    QTimer::singleShot(0, dialog_.get(), std::move(action));
    return dialog_->exec();
  }

  reviva::ResetForTestsScope fresh_;
  std::unique_ptr<TfrmShotMoon> dialog_;
};

TEST_F(ShotMoonTest, TextsAndNoCloseBox) {
  EXPECT_EQ(dialog_->windowTitle(), "You've shot the moon!");
  EXPECT_EQ(dialog_->Label1->text(),
            "Nice job! You now have the choice of giving everyone else 26 points, or giving yourself -26 points.");
  EXPECT_TRUE(dialog_->Label1->wordWrap());
  EXPECT_EQ(dialog_->Button1->text(), "Stick 'Em With 26 Each!");
  EXPECT_EQ(dialog_->Button2->text(), "Give Yourself -26 Points!");
  EXPECT_TRUE(dialog_->Button1->isDefault());
  // An answer is required, so there is no close button that would end the dialog without one.
  EXPECT_FALSE(dialog_->windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_EQ(frmShotMoon, dialog_.get());
}

struct Answer {
  const char* how;
  int result;
};

void PrintTo(const Answer& a, std::ostream* os) { *os << a.how; }

class ShotMoonAnswerTest : public ShotMoonTest, public ::testing::WithParamInterface<Answer> {};

TEST_P(ShotMoonAnswerTest, EachWayOfAnsweringGivesItsResult) {
  const std::string how = GetParam().how;
  const int result = RunWith([this, how] {
    if (how == "button1") dialog_->Button1->click();
    if (how == "button2") dialog_->Button2->click();
    if (how == "enter") QTest::keyClick(dialog_.get(), Qt::Key_Return);
    if (how == "escape then button2") {
      QTest::keyClick(dialog_.get(), Qt::Key_Escape);
      // Escape must leave the dialog open. If it did close it, button 2 would not be clicked and
      // the result would show the difference, without the test hanging.
      if (dialog_->isVisible()) dialog_->Button2->click();
    }
  });
  EXPECT_EQ(result, GetParam().result);
}

INSTANTIATE_TEST_SUITE_P(Ways, ShotMoonAnswerTest,
                         ::testing::Values(Answer{"button1", TfrmShotMoon::kStickThemWith26},
                                           Answer{"button2", TfrmShotMoon::kTakeMinus26},
                                           Answer{"enter", TfrmShotMoon::kStickThemWith26},
                                           Answer{"escape then button2", TfrmShotMoon::kTakeMinus26}));

}  // namespace
