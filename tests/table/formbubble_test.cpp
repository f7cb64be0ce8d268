// The bubble window over a table in an active window: its tip on the table point (also when
// the table is scaled), never the focus, nothing while the window is inactive, and hidden by
// its half-second timer once its time is up.
#include "formbubble.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTimer>

#include "resetfortests.h"
#include "tablebuffer.h"
#include "tablewidget.h"
#include "tickcount.h"

namespace {

// Drives the bubble against a real main window with a table child 20 pixels down, on a millisecond
// clock that moves when a test moves it. Each test passes ShowBubble a table point, a text, a tick
// moment and a kind, then reads the bubble's state. Timer1Timer is called by hand, so no test
// waits for real time. The display time goes in through a lambda over displayTime, which lets a
// test change it before a check.
struct BubbleTest : testing::Test {
  reviva::ResetForTestsScope fresh;
  uint64_t now = 100000;
  int32_t displayTime = 270;
  TableBuffer buffer;
  QWidget main;
  TableWidget* table = nullptr;
  TfrmBubble bubble{[this] { return displayTime; }, &main};

  void SetUp() override {
    reviva::SetMillisecondClock([this] { return now; });
    buffer.SetBackground(QImage(618, 420, QImage::Format_RGB32));
    // The buffer is declared before main, so it is still alive when main and its child table are
    // destroyed.
    table = new TableWidget(buffer, &main);
    table->setGeometry(0, 20, 618, 420);
    main.resize(618, 440);
    main.move(100, 80);
    main.show();
    QApplication::setActiveWindow(&main);
    // An inactive main window shows no bubble, so without this check the tests would fail further
    // on for a misleading reason.
    ASSERT_TRUE(main.isActiveWindow());
    bubble.SetTable(table);
  }
  void TearDown() override { reviva::SetMillisecondClock({}); }
  // The +1 makes up for the division rounding down: 469 ticks give 7816 + 1 = 7817 ms, which is no
  // less than 469 sixtieths of a second.
  void AdvanceTicks(uint32_t ticks) { now += uint64_t(ticks) * 1000 / 60 + 1; }
};

TEST_F(BubbleTest, TheTipLandsOnTheTablePointAndTheMainWindowKeepsTheFocus) {
  bubble.ShowBubble(300, 120, "Hmm, the queen is still out there.", TickCount(), reviva::kThoughtBubble);
  ASSERT_TRUE(bubble.isVisible());
  EXPECT_EQ(bubble.TipOnScreen(), table->mapToGlobal(QPoint(300, 120)));
  EXPECT_EQ(bubble.Text(), "Hmm, the queen is still out there.");
  EXPECT_TRUE(main.isActiveWindow());
  EXPECT_TRUE(bubble.windowFlags() & Qt::WindowDoesNotAcceptFocus);
  EXPECT_TRUE(bubble.windowFlags() & Qt::FramelessWindowHint);
  EXPECT_TRUE(bubble.testAttribute(Qt::WA_ShowWithoutActivating));
  EXPECT_FALSE(bubble.mask().isEmpty()) << "shaped";
  EXPECT_FALSE(bubble.mask().contains(QPoint(bubble.width() - 2, bubble.height() - 2))) << "no corner";
}

TEST_F(BubbleTest, AScaledTableStillGetsTheTipOnItsPoint) {
  table->SetScale(1.5);
  table->setGeometry(40, 30, 927, 630);
  bubble.ShowBubble(300, 120, "Scaled", TickCount(), reviva::kSpeechBubble);
  // The table point is scaled before it is mapped: 300 x 1.5 = 450 and 120 x 1.5 = 180.
  EXPECT_EQ(bubble.TipOnScreen(), table->mapToGlobal(QPoint(450, 180)));
}

TEST_F(BubbleTest, TextsWrapAtTheLabelsWidth) {
  bubble.ShowBubble(300, 300, "Hi", TickCount(), reviva::kSpeechBubble);
  EXPECT_EQ(bubble.width(), 85);
  EXPECT_EQ(bubble.Contents1->width(), 75);
  const std::string longer =
      "A long remark that goes on and on about the cards on the table and the ones still out there.";
  bubble.ShowBubble(300, 300, longer, TickCount(), reviva::kSpeechBubble);
  EXPECT_EQ(bubble.width(), 200);
  EXPECT_EQ(bubble.Contents1->width(), 190);
  // The one-line height is taken at 190, the width the long text wraps at, so the factor of three
  // below counts wrapped lines.
  const int oneLine = TfrmBubble::MeasureText(bubble.font(), QStringLiteral("Hi"), 190).height();
  EXPECT_GE(bubble.Contents1->height(), 3 * oneLine);
  EXPECT_EQ(bubble.height(), 10 + 20 + bubble.Contents1->height());
}

TEST_F(BubbleTest, AnInactiveMainWindowShowsNothingAndKeepsTheOldMoment) {
  bubble.ShowBubble(300, 120, "First", 1234, reviva::kSpeechBubble);
  bubble.hide();
  QApplication::setActiveWindow(nullptr);
  ASSERT_FALSE(main.isActiveWindow());
  // This call must leave before it stores its moment, or ShownAt would give 5678.
  bubble.ShowBubble(300, 120, "Second", 5678, reviva::kSpeechBubble);
  EXPECT_FALSE(bubble.isVisible());
  EXPECT_EQ(bubble.ShownAt(), 1234u);
}

TEST_F(BubbleTest, TheTimerHidesTheBubbleOnceItsTimeHasPassed) {
  displayTime = 470;
  bubble.ShowBubble(300, 120, "Wait for it", TickCount(), reviva::kSpeechBubble);
  ASSERT_TRUE(bubble.Timer1->isActive());
  EXPECT_EQ(bubble.Timer1->interval(), 500);
  AdvanceTicks(469);
  bubble.Timer1Timer();
  EXPECT_TRUE(bubble.isVisible()) << "7.8 seconds keep it";
  // This makes 471 ticks since the bubble was shown, one past the limit of 470.
  AdvanceTicks(2);
  bubble.Timer1Timer();
  EXPECT_FALSE(bubble.isVisible());
  EXPECT_FALSE(bubble.Timer1->isActive());

  // Shown at 0, the first tick hides it.
  bubble.ShowBubble(300, 120, "Gone", 0, reviva::kSpeechBubble);
  // The clock stands near tick 6471 by now, so a bubble shown at 0 is far older than 470 ticks.
  bubble.Timer1Timer();
  EXPECT_FALSE(bubble.isVisible());

  // A negative time from a damaged setting never keeps a bubble.
  displayTime = -5;
  bubble.ShowBubble(300, 120, "Gone too", TickCount(), reviva::kSpeechBubble);
  bubble.Timer1Timer();
  EXPECT_FALSE(bubble.isVisible());
}

}  // namespace
