// The about picture: the version on the program's picture, a click that closes it, and the eight
// complaints of a run whose first click fell on a minute equal to its hour.
#include "aboutimage.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>
#include <ctime>
#include <vector>

#include "programresources.h"
#include "resetfortests.h"
#include "seam.h"
#include "soundeffects.h"

namespace {

class RecordingSounds : public SoundEffects {
 public:
  void PlaySoundEffectSlot0(int32_t id) override { slot0.push_back(id); }
  std::vector<int32_t> slot0;
};

// A calendar time at this hour and minute of the local day.
std::time_t LocalTime(int hour, int minute) {
  std::tm local{};
  local.tm_year = 126;
  local.tm_mon = 5;
  local.tm_mday = 14;
  local.tm_hour = hour;
  local.tm_min = minute;
  local.tm_sec = 30;
  local.tm_isdst = -1;
  return std::mktime(&local);
}

struct AboutTest : testing::Test {
  reviva::ResetForTestsScope reset;
  RecordingSounds sounds;
  reviva::ScopedInstall<SoundEffects, SoundEffects> soundsInstalled{SoundEffectsSeam(), sounds};
  TfrmAboutImage about{reviva::ProgramResources()};

  void ClockAt(int hour, int minute) {
    const std::time_t now = LocalTime(hour, minute);
    reviva::SetAboutClock([now] { return now; });
  }
  void Click(QWidget* on) { QTest::mouseClick(on, Qt::LeftButton, Qt::NoModifier, QPoint(300, 10)); }
};

TEST_F(AboutTest, ShowsTheProgramsPictureAndVersionAndAClickAtAnOrdinaryTimeClosesIt) {
  ClockAt(14, 27);
  about.show();
  EXPECT_EQ(about.Version->text(), "Version 1.0");
  ASSERT_FALSE(about.Image1->pixmap().isNull());
  EXPECT_EQ(about.Image1->pixmap().size(), QSize(620, 420));
  EXPECT_TRUE(about.windowFlags() & Qt::FramelessWindowHint);
  Click(about.Image1);
  EXPECT_FALSE(about.isVisible());
  EXPECT_EQ(about.result(), 1);
  EXPECT_TRUE(sounds.slot0.empty());
}

TEST_F(AboutTest, AtNineOhNineItComplainsEightTimesOnceInTheRun) {
  ClockAt(9, 9);
  about.show();
  const char* complaints[] = {"Ow! Why'd you poke me like that?",
                              "Hey, cut it out!",
                              "You know, this is really uncalled for.",
                              "What did I ever do to you to deserve this abuse?",
                              "Ok, ok, I did cheat at that game last week.",
                              "I swear I won't do it again!",
                              "I'm gonna tell mom on you!",
                              "Medic!"};
  for (int i = 0; i < 8; ++i) {
    // The picture and its label take clicks alike; the later clicks' time does not matter.
    if (i == 3) ClockAt(14, 27);
    Click(i % 2 ? static_cast<QWidget*>(about.Version) : about.Image1);
    EXPECT_TRUE(about.isVisible()) << i;
    EXPECT_EQ(about.Version->text(), complaints[i]);
    EXPECT_EQ(sounds.slot0.size(), size_t(i + 1));
  }
  EXPECT_EQ(sounds.slot0, std::vector<int32_t>(8, 9136));
  Click(about.Image1);
  EXPECT_FALSE(about.isVisible());
  EXPECT_EQ(about.result(), 1);

  // Later in the run the texts are used up: a click closes it at once.
  ClockAt(10, 10);
  about.show();
  EXPECT_EQ(about.Version->text(), "Version 1.0");
  Click(about.Version);
  EXPECT_FALSE(about.isVisible());
  EXPECT_EQ(sounds.slot0.size(), 8u);
}

TEST_F(AboutTest, TheFirstClicksTimeDecidesTheWholeRun) {
  ClockAt(14, 27);
  about.show();
  Click(about.Image1);
  EXPECT_FALSE(about.isVisible());
  ClockAt(0, 0);
  about.show();
  Click(about.Image1);
  EXPECT_FALSE(about.isVisible()) << "a run whose first click was at 14:27 never complains";
  EXPECT_TRUE(sounds.slot0.empty());
}

TEST_F(AboutTest, APressThatEndsOffThePictureIsNoClick) {
  ClockAt(14, 27);
  about.show();
  QTest::mousePress(about.Image1, Qt::LeftButton, Qt::NoModifier, QPoint(300, 10));
  QTest::mouseRelease(about.Image1, Qt::LeftButton, Qt::NoModifier, QPoint(700, 10));
  EXPECT_TRUE(about.isVisible());
  EXPECT_FALSE(AboutFirstClickTime.has_value());
}

}  // namespace
