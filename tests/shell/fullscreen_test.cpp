// Full-screen mode of the main window on an offscreen screen of 1600 x 1200 (the table at twice
// its size) or, built again, of 1200 x 900 (one and a half times) or 1600 x 1200 at two device
// pixels to one: the first-run Yes, the scaled table and its clicks, minimise and restore, and
// leaving it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "datafolder.h"
#include "gameflow.h"
#include "gamestate.h"
#include "location.h"
#include "mainwindow.h"
#include "passingstep.h"
#include "preferences.h"
#include "registrykey.h"
#include "resetfortests.h"
#include "screenmode.h"
#include "screentableview.h"
#include "settingsroot.h"
#include "shellprompts.h"
#include "tablewidget.h"
#include "tickcount.h"

namespace {

#ifndef REVIVA_TEST_SCREEN_WIDTH
#define REVIVA_TEST_SCREEN_WIDTH 1600
#define REVIVA_TEST_SCREEN_HEIGHT 1200
#endif
#ifndef REVIVA_TEST_SCREEN_DPR
#define REVIVA_TEST_SCREEN_DPR 1
#endif
// The screen's size in window pixels, and its device pixels per window pixel.
const QSize kScreen(REVIVA_TEST_SCREEN_WIDTH, REVIVA_TEST_SCREEN_HEIGHT);
constexpr int kScreenDpr = REVIVA_TEST_SCREEN_DPR;
constexpr reviva::DisplaySize kDesktop{1280, 1024};
// The pixel-exact cases are worked out for the table at twice its size on an ordinary screen.
bool TwiceTheSize() { return kScreen == QSize(1600, 1200) && kScreenDpr == 1; }

struct FullScreenTest : testing::Test {
  QTemporaryDir settings;
  DataFolder data;
  std::unique_ptr<Tfrmmain> w;
  int fullScreenAsked = 0;
  int playAsked = 0;
  bool answerPlay = false;
  bool answerFullScreen = false;

  // Answers the full-screen question as the test says; every other question No.
  struct Answers : ShellPrompts {
    explicit Answers(FullScreenTest& test) : test(test) {}
    bool AskPlayGame() override {
      ++test.playAsked;
      return test.answerPlay;
    }
    bool AskRunFullScreen(const std::string&) override {
      ++test.fullScreenAsked;
      return test.answerFullScreen;
    }
    FullScreenTest& test;
  } answers{*this};

  void SetUp() override {
    ASSERT_TRUE(settings.isValid());
    reviva::SetSettingsRoot(settings.path().toStdString());
    reviva::ResetForTests();
    reviva::SetDesktopSource([] { return kDesktop; });
    data.Install(kAllPlayerPlugIns);
    data.Install({"locLunaford.dll"});
  }
  void TearDown() override {
    w.reset();
    reviva::SetSettingsRoot("");
    reviva::ResetForTests();
  }

  // A first run on a 1280 x 1024 desktop, answering the full-screen question.
  Tfrmmain& Open(bool yes) {
    Tfrmmain::Options options;
    options.folder = data.Path();
    options.answers = &answers;
    answerFullScreen = yes;
    w = std::make_unique<Tfrmmain>(options);
    w->Timer1->stop();
    w->show();
    QCoreApplication::processEvents();
    QApplication::setActiveWindow(w.get());
    return *w;
  }

  // Full screen: the window covers the screen, the table scaled as 800 x 600 would be.
  void ExpectTheScaledSize() {
    ASSERT_EQ(w->size(), kScreen);
    ASSERT_DOUBLE_EQ(w->Table->Scale(), kScreen.height() / 600.0);
  }

  // A fresh settings folder and the globals at their start, for a case of its own.
  void Fresh() {
    w.reset();
    cases_.push_back(std::make_unique<QTemporaryDir>());
    reviva::SetSettingsRoot(cases_.back()->path().toStdString());
    reviva::ResetForTests();
    reviva::SetDesktopSource([] { return kDesktop; });
  }
  void WriteShared(const char* name, const char* value) {
    auto key = reviva::RegistryKey::Open(kSharedKeyPath, true);
    ASSERT_TRUE(key);
    ASSERT_TRUE(key->WriteString(name, value));
  }
  std::string SharedText(const char* name) {
    const auto key = reviva::RegistryKey::Open(kSharedKeyPath, false);
    return key ? key->ReadString(name, "") : std::string();
  }
  // Where a chosen card lies on the scaled table.
  QPoint PassedPlaceOf(Card card, double scale) {
    for (int16_t place = 0; place < 3; ++place) {
      if (gPassSet[place] != card) continue;
      const Rect r = w->View().GetPassedCardRect(place);
      return QPoint(int((r.left + r.right) / 2 * scale), int((r.top + r.bottom) / 2 * scale));
    }
    return {};
  }
  std::vector<std::unique_ptr<QTemporaryDir>> cases_;

  void PressAt(QPoint inTable) {
    const QPoint at = w->Table->mapTo(w.get(), inTable);
    QTest::mousePress(w->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(w->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
  }
};

}  // namespace

TEST_F(FullScreenTest, YesToTheFirstRunQuestionEndsInFullScreenMode) {
  Open(true);
  EXPECT_EQ(fullScreenAsked, 1);
  EXPECT_EQ(gFullScreen, 1);
  EXPECT_TRUE(reviva::IsFullScreenShown());
  EXPECT_EQ(reviva::ScreenSize(), reviva::kFullScreenSize);
  EXPECT_TRUE(w->isFullScreen());
  EXPECT_TRUE(w->FullScreenShown());
  EXPECT_EQ(w->View().GetClientRect(), (Rect{0, 0, 618, 420})) << "the game still sees its table";
}

TEST_F(FullScreenTest, NoKeepsTheNormalWindow) {
  Open(false);
  EXPECT_EQ(gFullScreen, 0);
  EXPECT_FALSE(reviva::IsFullScreenShown());
  EXPECT_FALSE(w->isFullScreen());
  EXPECT_EQ(w->Table->geometry(), QRect(0, 0, 618, 420));
  EXPECT_EQ(reviva::ScreenSize(), kDesktop);
}

// The window's own table is drawn at the screen's scale: on a high-density screen each table
// pixel covers the screen pixels of one window pixel.
TEST_F(FullScreenTest, TheWindowedTableIsDrawnAtTheScreensScale) {
  Open(false);
  ASSERT_FALSE(w->FullScreenShown());
  const QPixmap grabbed = w->Table->grab();
  EXPECT_DOUBLE_EQ(grabbed.devicePixelRatio(), kScreenDpr);
  const QImage shown = grabbed.toImage();
  ASSERT_EQ(shown.size(), QSize(618, 420) * kScreenDpr);
  const QImage back = w->Location().Buffer().BackBuffer();
  for (const QPoint p : {QPoint(0, 0), QPoint(309, 210), QPoint(617, 419), QPoint(40, 400)}) {
    for (int dy = 0; dy < kScreenDpr; ++dy)
      for (int dx = 0; dx < kScreenDpr; ++dx)
        EXPECT_EQ(shown.pixel(p * kScreenDpr + QPoint(dx, dy)), back.pixel(p)) << p.x() << "," << p.y();
  }
}

TEST_F(FullScreenTest, TheTableIsScaledAndCentredOnBlack) {
  if (!TwiceTheSize()) GTEST_SKIP() << "worked out at twice the size";
  Open(true);
  ExpectTheScaledSize();
  const QRect table = w->Table->geometry();
  EXPECT_EQ(table.size(), QSize(1236, 840));
  QWidget* central = w->centralWidget();
  EXPECT_EQ(table.left(), (central->width() - 1236) / 2);
  EXPECT_EQ(table.top(), (central->height() - 840) / 2);
  const QImage shown = w->grab().toImage();
  const QImage back = w->Location().Buffer().BackBuffer();
  const QPoint origin = w->Table->mapTo(w.get(), QPoint(0, 0));
  for (const QPoint p : {QPoint(0, 0), QPoint(309, 210), QPoint(617, 419), QPoint(40, 400)}) {
    for (const QPoint d : {QPoint(0, 0), QPoint(1, 1)})
      EXPECT_EQ(shown.pixel(origin + 2 * p + d), back.pixel(p)) << p.x() << "," << p.y();
  }
  EXPECT_EQ(qGray(shown.pixel(origin + QPoint(-2, 100))), 0) << "black left of the table";
  EXPECT_EQ(qGray(shown.pixel(origin + QPoint(100, 842))), 0) << "black below the table";
}

TEST_F(FullScreenTest, AClickOnTheScaledTableReachesTheTablePoint) {
  if (!TwiceTheSize()) GTEST_SKIP() << "worked out at twice the size";
  Open(true);
  ExpectTheScaledSize();
  struct Case {
    QPoint widget;
    QPoint table;
    bool click;
  };
  const Case cases[] = {
      {{601, 839}, {300, 419}, true},                                 // the table's last row
      {{600, 840}, {300, 420}, false},                                // the black right under it
      {{10, 10}, {5, 5}, true},                                       // beside the corner that shows the credits
      {{1235, 0}, {617, 0}, true},     {{-1, 100}, {-1, 50}, false},  // the black left of it
      {{1236, 100}, {618, 50}, false},
  };
  for (const Case& c : cases) {
    const int before = playAsked;
    PressAt(c.widget);
    EXPECT_EQ(w->GetLastClickPoint(), c.table) << c.widget.x() << "," << c.widget.y();
    EXPECT_EQ(playAsked - before, c.click ? 1 : 0) << c.widget.x() << "," << c.widget.y();
  }
}

// A window system may keep the window full screen while it is minimised, or let go of it; either
// way the restore comes back to the scaled table covering the screen, and the place saved
// meanwhile is the windowed one.
TEST_F(FullScreenTest, MinimiseLeavesItAndRestoreComesBackExactly) {
  for (const bool systemKeepsFullScreen : {true, false}) {
    SCOPED_TRACE(systemKeepsFullScreen ? "kept full screen" : "let go of it");
    Fresh();
    WriteShared("504", "120,140");
    Open(true);
    ExpectTheScaledSize();
    const int textWidth = w->NormalWidth();
    w->showMinimized();
    QCoreApplication::processEvents();
    EXPECT_FALSE(reviva::IsFullScreenShown());
    EXPECT_EQ(reviva::ScreenSize(), kDesktop);
    EXPECT_TRUE(w->isMinimized());
    EXPECT_FALSE(w->FullScreenShown());
    // The game goes on while minimised: its status line is still placed by the table's width.
    EXPECT_EQ(w->NormalWidth(), textWidth);
    if (systemKeepsFullScreen)
      w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
    else
      w->showNormal();
    QCoreApplication::processEvents();
    EXPECT_TRUE(reviva::IsFullScreenShown());
    EXPECT_TRUE(w->isFullScreen());
    EXPECT_TRUE(w->FullScreenShown());
    EXPECT_EQ(reviva::ScreenSize(), reviva::kFullScreenSize);
    ExpectTheScaledSize();
    EXPECT_EQ(w->geometry(), QRect(QPoint(0, 0), kScreen));
    w->close();
    EXPECT_EQ(SharedText("504"), "120,140");
  }
}

// Quitting while minimised in full-screen mode keeps the windowed place too.
TEST_F(FullScreenTest, QuittingWhileMinimisedSavesTheWindowedPlace) {
  WriteShared("504", "120,140");
  Open(true);
  w->showMinimized();
  QCoreApplication::processEvents();
  w->close();
  EXPECT_EQ(SharedText("504"), "120,140");
}

// In full-screen mode a press on a card of the scaled table chooses that card.
TEST_F(FullScreenTest, APressAtAScaledCardChoosesThatCard) {
  Open(true);
  ASSERT_TRUE(w->FullScreenShown());
  const double scale = w->Table->Scale();
  EXPECT_DOUBLE_EQ(scale, kScreen.height() / 600.0);
  answerPlay = true;
  PressAt(QPoint(300, 300) * scale);
  // The deal animates on the tick clock: a second of it at every tick, and waits still end.
  uint64_t clockMs = 1000000;
  reviva::SetMillisecondClock([&clockMs] { return clockMs += 5; });
  for (int i = 0; i < 100 && !(gGameState == kStatePassing && gMain.PlayStep == 0); ++i) {
    clockMs += 1000;
    w->Timer1Timer();
  }
  ASSERT_EQ(gGameState, kStatePassing);
  for (const int16_t slot : {int16_t(0), int16_t(6), int16_t(12)}) {
    const Rect r = w->View().GetHandSlotRect(slot);
    const Card card = gHands[1][slot];
    ASSERT_NE(card, kNoCard);
    // Inside the card, a pixel from its left edge, and a pixel from its right edge.
    for (const int x : {r.left + 1, r.right - 2}) {
      const QPointF inWidget(x * scale + scale / 2, ((r.top + r.bottom) / 2) * scale);
      PressAt(inWidget.toPoint());
      EXPECT_EQ(std::count(gPassSet, gPassSet + 3, card), 1) << "slot " << slot << " at x " << x;
      if (gHands[1][slot] == kNoCard) PressAt(PassedPlaceOf(card, scale));  // back into the hand
    }
  }
}

TEST_F(FullScreenTest, ThePreferenceOffOrQuittingRestoresTheNormalWindow) {
  for (const bool quit : {false, true}) {
    reviva::ResetScreenMode();
    reviva::SetDesktopSource([] { return kDesktop; });
    ResetPreferences();
    w.reset();
    QTemporaryDir fresh;
    reviva::SetSettingsRoot(fresh.path().toStdString());
    Open(true);
    ExpectTheScaledSize();
    if (quit) {
      w->close();
    } else {
      gFullScreen = 0;
      const reviva::DisplaySize desktop = reviva::RecordedDesktopSize();
      int width = desktop.width;
      int height = desktop.height;
      reviva::SetScreenResolution(width, height);
    }
    EXPECT_FALSE(reviva::IsFullScreenShown()) << quit;
    EXPECT_FALSE(w->isFullScreen()) << quit;
    EXPECT_DOUBLE_EQ(w->Table->Scale(), 1.0) << quit;
    EXPECT_EQ(w->Table->geometry(), QRect(0, 0, 618, 420)) << quit;
    EXPECT_EQ(w->centralWidget()->width(), 618) << quit;
    if (!quit) {
      EXPECT_LT(w->height(), 600) << "the window's own height again";
    }
    w.reset();
  }
}

// The offscreen platform with one screen of the test's size.
int main(int argc, char** argv) {
  QTemporaryDir dir;
  const QString config = dir.filePath("screens.json");
  QFile file(config);
  if (!dir.isValid() || !file.open(QIODevice::WriteOnly)) return 1;
  file.write(QStringLiteral(R"({"screens": [{"name": "big", "x": 0, "y": 0, "width": %1, "height": %2,
                 "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": %3}]})")
                 .arg(REVIVA_TEST_SCREEN_WIDTH)
                 .arg(REVIVA_TEST_SCREEN_HEIGHT)
                 .arg(kScreenDpr)
                 .toUtf8());
  file.close();
  qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit());
  QApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
