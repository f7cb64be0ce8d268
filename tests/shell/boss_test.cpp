// The boss window: its chart walks by the draws of the game's one random generator and stays
// inside the picture, its counters climb, its timer serves the network, and the Score Pad
// hides behind it.
#include "boss.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <vector>

#include "networkseat.h"
#include "random.h"
#include "resetfortests.h"
#include "scorepad.h"
#include "seam.h"

namespace {

constexpr int kChartWidth = 345;
constexpr int kChartHeight = 273;

class RecordingPad : public ScorePad {
 public:
  bool IsWindowShown() override { return shown; }
  void ShowWindow(bool show) override {
    shown = show;
    ++(show ? shows : hides);
  }
  bool shown = false;
  int shows = 0;
  int hides = 0;
};

class CountingNetwork : public NetworkSeat {
 public:
  void NetworkIdle() override { ++idles; }
  int idles = 0;
};

struct BossTest : testing::Test {
  reviva::ResetForTestsScope reset;
  RecordingPad pad;
  CountingNetwork network;
  reviva::ScopedInstall<ScorePad, ScorePad> padInstalled{ScorePadSeam(), pad};
  reviva::ScopedInstall<NetworkSeat, NetworkSeat> networkInstalled{NetworkSeatSeam(), network};
  TfrmBoss boss;

  // Each tick draws five numbers: the walk's step (0 up, 1 level, 2 down) and the four counters'.
  void Script(std::vector<int32_t> steps, std::vector<int32_t> counters = {0, 0, 0, 0}) {
    std::vector<int32_t> draws;
    for (int32_t step : steps) {
      draws.push_back(step);
      draws.insert(draws.end(), counters.begin(), counters.end());
    }
    reviva::SetRandomSource([draws, at = size_t(0)]() mutable { return draws.at(at++); });
  }
  void Show() {
    boss.show();
    // The tests tick it themselves.
    boss.Timer1->stop();
  }
  void Ticks(int count) {
    for (int i = 0; i < count; ++i) boss.Timer1Timer();
  }
  // Pixels of the chart that are not its white ground.
  int Drawn(int column = -1) const {
    int count = 0;
    const QImage& chart = boss.Chart();
    for (int y = 0; y < chart.height(); ++y)
      for (int x = 0; x < chart.width(); ++x)
        if ((column < 0 || x == column) && chart.pixel(x, y) != qRgb(255, 255, 255)) ++count;
    return count;
  }
};

TEST_F(BossTest, TheChartWalksByTheDrawsAndTheCountersClimb) {
  Show();
  EXPECT_TRUE(boss.isVisible());
  EXPECT_EQ(boss.windowTitle(), "Generic Corporate Chart Generator Pro");
  EXPECT_EQ(boss.LastPoint(), QPoint(0, kChartHeight / 2));
  EXPECT_EQ(Drawn(), 0);
  Script({0, 1, 2, 0, 0}, {29, 0, 7, 3});
  const int expectedY[] = {146, 146, 136, 146, 156};
  for (int i = 0; i < 5; ++i) {
    Ticks(1);
    EXPECT_EQ(boss.LastPoint(), QPoint(i + 1, expectedY[i])) << "tick " << i;
    EXPECT_EQ(boss.Chart().pixel(i + 1, expectedY[i]), qRgb(0, 0, 0)) << "tick " << i;
    EXPECT_EQ(boss.ProgressBar1->value(), i + 1);
  }
  EXPECT_EQ(boss.ProgressBar1->maximum(), kChartWidth);
  EXPECT_EQ(boss.Label7->text(), "5145");
  EXPECT_EQ(boss.Label8->text(), "4000");
  EXPECT_EQ(boss.Label9->text(), "5035");
  EXPECT_EQ(boss.Label10->text(), "415");
  EXPECT_EQ(network.idles, 5) << "every tick serves the network";

  // Shown again, the chart is blank and starts from the middle where the last showing left off.
  boss.hide();
  Show();
  EXPECT_EQ(boss.LastPoint(), QPoint(5, kChartHeight / 2));
  EXPECT_EQ(Drawn(), 0);
}

TEST_F(BossTest, TheWalkStaysInsideTheChart) {
  Show();
  Script(std::vector<int32_t>(30, 0));
  Ticks(30);
  EXPECT_EQ(boss.LastPoint(), QPoint(30, kChartHeight - 1));
  Script(std::vector<int32_t>(40, 2));
  Ticks(40);
  EXPECT_EQ(boss.LastPoint(), QPoint(70, 0));
}

TEST_F(BossTest, AtTheRightEdgeTheChartStartsAgainAtTheLeft) {
  Show();
  Script(std::vector<int32_t>(kChartWidth - 2, 1));
  Ticks(kChartWidth - 2);
  ASSERT_EQ(boss.LastPoint(), QPoint(kChartWidth - 2, kChartHeight / 2));
  ASSERT_GT(Drawn(), kChartWidth - 3);
  Script({0});
  Ticks(1);
  EXPECT_EQ(boss.LastPoint(), QPoint(0, kChartHeight / 2 + 10));
  EXPECT_EQ(boss.ProgressBar1->value(), 0);
  // Cleared; only the step at the left edge is there.
  EXPECT_EQ(Drawn(), Drawn(0));
  EXPECT_EQ(Drawn(0), 11);
}

TEST_F(BossTest, TheCountersOnlyGrow) {
  reviva::SeedRandomWith(7);
  Show();
  Ticks(10);
  const int cards = boss.Label10->text().toInt();
  EXPECT_GE(cards, 400);
  EXPECT_LE(cards, 430);
  for (QLabel* counter : {boss.Label7, boss.Label9}) EXPECT_GE(counter->text().toInt(), 5000);
  EXPECT_GE(boss.Label8->text().toInt(), 4000);
}

TEST_F(BossTest, TheScorePadHidesBehindItAndComesBack) {
  pad.shown = true;
  Show();
  EXPECT_FALSE(pad.shown);
  EXPECT_TRUE(boss.ScorePadWasShown);
  QTest::mouseClick(boss.Button1, Qt::LeftButton);
  EXPECT_FALSE(boss.isVisible());
  EXPECT_EQ(boss.result(), 1);
  EXPECT_TRUE(pad.shown);
  EXPECT_FALSE(boss.Timer1->isActive());

  // A closed pad stays closed.
  pad.shown = false;
  Show();
  boss.hide();
  EXPECT_FALSE(pad.shown);
  EXPECT_EQ(pad.shows, 1);
  EXPECT_EQ(pad.hides, 1);
}

TEST(BossWindowPlace, CentredOverTheMainWindowAndKeptOnTheScreen) {
  const QSize boss(769, 512);
  const QRect screen(0, 0, 1024, 768);
  struct Case {
    QRect main;
    QPoint place;
  };
  const Case cases[] = {
      {QRect(10, 10, 626, 464), QPoint(0, 0)},        // near the top-left corner
      {QRect(200, 150, 626, 464), QPoint(129, 126)},  // (769 - 626) / 2 = 71, (512 - 464) / 2 = 24
      {QRect(100, 100, 900, 600), QPoint(165, 144)},  // -131 / 2 is -65: halves go towards zero
      {QRect(700, 600, 626, 464), QPoint(255, 256)},  // near the bottom-right corner
      {QRect(0, 0, 626, 464), QPoint(0, 0)},
  };
  for (const Case& c : cases) EXPECT_EQ(BossWindowPlace(c.main, boss, screen), c.place) << c.main.x();
  // A screen smaller than the window: its top-left corner.
  EXPECT_EQ(BossWindowPlace(QRect(0, 0, 626, 464), boss, QRect(0, 0, 700, 500)), QPoint(0, 0));
  // On a second screen the edges are that screen's.
  EXPECT_EQ(BossWindowPlace(QRect(1030, 10, 626, 464), boss, QRect(1024, 0, 1024, 768)), QPoint(1024, 0));
}

}  // namespace
