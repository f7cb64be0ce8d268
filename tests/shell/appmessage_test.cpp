// The message hook on its own: the activation given back to the main window when a dialog of its
// own closes, as a window manager would (without one, the table stayed inert until clicked).
#include "appmessage.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

namespace {

struct NoTarget : AppMessageTarget {
  bool AppMessage(const HookMessage&) override { return false; }
};

struct AppMessageTest : testing::Test {
  QWidget main;
  NoTarget target;
  AppMessageFilter filter{main, target};

  void SetUp() override {
    main.resize(200, 100);
    main.show();
    QApplication::setActiveWindow(&main);
    ASSERT_TRUE(main.isActiveWindow());
  }
  // The dialog shows, nothing holds the activation meanwhile, and it closes.
  void RunDialog(QWidget* parent) {
    QDialog dialog(parent);
    QTimer::singleShot(0, &dialog, [&] {
      QApplication::setActiveWindow(nullptr);
      dialog.accept();
    });
    dialog.exec();
    Settle();
  }
  static void Settle() {
    for (int i = 0; i < 10; ++i) QTest::qWait(5);
  }
};

TEST_F(AppMessageTest, AClosedDialogOfTheWindowGivesItBackTheActivation) {
  RunDialog(&main);
  EXPECT_TRUE(main.isActiveWindow());
}

TEST_F(AppMessageTest, ADialogOfAnotherWindowLeavesTheActivationAlone) {
  QWidget other;
  other.resize(100, 100);
  other.show();
  RunDialog(&other);
  EXPECT_FALSE(main.isActiveWindow());
}

TEST_F(AppMessageTest, AnotherWindowActiveMeanwhileKeepsTheActivation) {
  QWidget other;
  other.resize(100, 100);
  other.show();
  QDialog dialog(&main);
  QTimer::singleShot(0, &dialog, [&] {
    QApplication::setActiveWindow(&other);
    dialog.accept();
  });
  dialog.exec();
  Settle();
  EXPECT_FALSE(main.isActiveWindow());
}

}  // namespace
