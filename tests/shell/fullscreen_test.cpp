// Full-screen mode of the main window on an offscreen 1600 x 1200 screen: the first-run Yes,
// the scaled table and its clicks, minimise and restore, and leaving it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <memory>

#include "datafolder.h"
#include "gameflow.h"
#include "gamestate.h"
#include "location.h"
#include "mainwindow.h"
#include "preferences.h"
#include "resetfortests.h"
#include "screenmode.h"
#include "screentableview.h"
#include "settingsroot.h"
#include "shellprompts.h"
#include "tablewidget.h"

namespace {

constexpr reviva::DisplaySize kDesktop{1280, 1024};

struct FullScreenTest : testing::Test {
  QTemporaryDir settings;
  DataFolder data;
  std::unique_ptr<Tfrmmain> w;
  int fullScreenAsked = 0;
  int playAsked = 0;
  bool answerFullScreen = false;

  // Answers the full-screen question as the test says; every other question No.
  struct Answers : ShellPrompts {
    explicit Answers(FullScreenTest& test) : test(test) {}
    bool AskPlayGame() override {
      ++test.playAsked;
      return false;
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

  // Full screen on the 1600 x 1200 screen: the table at twice its size.
  void ExpectTwiceTheSize() {
    ASSERT_EQ(w->size(), QSize(1600, 1200));
    ASSERT_DOUBLE_EQ(w->Table->Scale(), 2.0);
  }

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

TEST_F(FullScreenTest, TheTableIsScaledAndCentredOnBlack) {
  Open(true);
  ExpectTwiceTheSize();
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
  Open(true);
  ExpectTwiceTheSize();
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

TEST_F(FullScreenTest, MinimiseLeavesItAndRestoreComesBack) {
  Open(true);
  w->showMinimized();
  QCoreApplication::processEvents();
  EXPECT_FALSE(reviva::IsFullScreenShown());
  EXPECT_EQ(reviva::ScreenSize(), kDesktop);
  EXPECT_TRUE(w->isMinimized());
  EXPECT_FALSE(w->FullScreenShown());
  w->showNormal();
  QCoreApplication::processEvents();
  EXPECT_TRUE(reviva::IsFullScreenShown());
  EXPECT_TRUE(w->isFullScreen());
  EXPECT_EQ(reviva::ScreenSize(), reviva::kFullScreenSize);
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
    ExpectTwiceTheSize();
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

// The offscreen platform with one 1600 x 1200 screen.
int main(int argc, char** argv) {
  QTemporaryDir dir;
  const QString config = dir.filePath("screens.json");
  QFile file(config);
  if (!dir.isValid() || !file.open(QIODevice::WriteOnly)) return 1;
  file.write(R"({"screens": [{"name": "big", "x": 0, "y": 0, "width": 1600, "height": 1200,
                 "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
  file.close();
  qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit());
  QApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
