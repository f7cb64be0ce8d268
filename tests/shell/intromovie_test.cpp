// The intro: fades of 21 steps out and in around the movie, a press that ends it before its first
// picture, the focus leaving, damaged files that show nothing; and the form that chooses the file
// and heeds the player's "no intro".
#include "intromovie.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <string>
#include <vector>

#include "frmsongs.h"
#include "moviebackground.h"
#include "preferences.h"
#include "registrykey.h"
#include "resetfortests.h"
#include "screengamma.h"
#include "settingsroot.h"

namespace {

// Plays the intro against a gamma that only records, so that the order of the fades can be
// compared step by step. IntroMovie gets the gamma and a movie path, and its windowShown hook lets
// a test act on the window before the first picture. The TfrmSongs tests replace the playing with
// a function that notes the path, and so check only which file is chosen and whether the settings
// allow it. The last test follows the gamma from QuickTimeInit to QuickTimeShutdown.
class RecordingGamma : public ScreenGamma {
 public:
  bool SaveDesktopGamma() override {
    ++saves;
    return canFade;
  }
  bool SetGammaAll(int16_t percent) override {
    steps.push_back(percent);
    return true;
  }
  void FreeGammaList() override { ++frees; }
  // Returned by SaveDesktopGamma; false stands for a screen whose gamma cannot be changed, where
  // the intro must not fade at all.
  bool canFade = true;
  int saves = 0;
  int frees = 0;
  std::vector<int> steps;
};

// Both ends are included, so 100 to 0 gives 100, 95 and so on down to 0, which is 21 steps. The
// distance must be a multiple of 5, or the loop would step past its end and never stop.
std::vector<int> Fade(int from, int to) {
  std::vector<int> steps;
  for (int p = from;; p += to > from ? 5 : -5) {
    steps.push_back(p);
    if (p == to) break;
  }
  return steps;
}

// Out to black, up at once once the black window covers the screen, down at once when the movie
// ends, back in.
std::vector<int> WholeIntro() {
  // Together 21 + 1 + 1 + 21 = 44 steps. The 0 that ends the movie is followed by the 0 that opens
  // the fade in, so it appears twice in a row.
  std::vector<int> steps = Fade(100, 0);
  steps.push_back(100);
  steps.push_back(0);
  const std::vector<int> in = Fade(0, 100);
  steps.insert(steps.end(), in.begin(), in.end());
  return steps;
}

// A file that cannot be opened gives an empty array, so a caller that needs the content must check
// its size.
QByteArray Bytes(const char* path) {
  QFile file(QString::fromUtf8(path));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct IntroTest : testing::Test {
  // Declared before intro, which is built with it and must find it alive.
  RecordingGamma gamma;
  IntroMovie intro{gamma, IntroTimings{0, 0}};
  QTemporaryDir folder;

  std::string Write(const char* name, const QByteArray& bytes) {
    QFile file(folder.filePath(QString::fromLatin1(name)));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return file.fileName().toStdString();
  }
};

TEST_F(IntroTest, TheMoviePlaysToItsEndBetweenTheFades) {
  EXPECT_EQ(Fade(100, 0).size(), 21u);
  EXPECT_EQ(Fade(0, 100).size(), 21u);
  ASSERT_TRUE(intro.Play(REVIVA_MOVIE_FIXTURE, false));
  EXPECT_EQ(gamma.steps, WholeIntro());
  EXPECT_GE(intro.FramesDrawn(), 1);
  EXPECT_LE(intro.FramesDrawn(), 6);
  EXPECT_FALSE(intro.EndedByPlayer());
}

TEST_F(IntroTest, APressBeforeTheFirstPictureEndsItAndTheScreenFadesBackIn) {
  // The right button ends the movie too. No picture is drawn, yet both fades still run in full.
  intro.windowShown = [](MovieBackground& window) { QTest::mouseClick(&window, Qt::RightButton); };
  ASSERT_TRUE(intro.Play(REVIVA_MOVIE_FIXTURE, false));
  EXPECT_EQ(intro.FramesDrawn(), 0);
  EXPECT_TRUE(intro.EndedByPlayer());
  EXPECT_EQ(gamma.steps, WholeIntro());
}

TEST_F(IntroTest, TheFocusLeavingTheMovieEndsIt) {
  intro.windowShown = [](MovieBackground& window) {
    // The window is told that it is active first, so that the deactivation after it is a real loss
    // of focus. Unlike a press, this does not count as ended by the player.
    QEvent active(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&window, &active);
    QEvent inactive(QEvent::WindowDeactivate);
    QCoreApplication::sendEvent(&window, &inactive);
  };
  ASSERT_TRUE(intro.Play(REVIVA_MOVIE_FIXTURE, false));
  EXPECT_EQ(intro.FramesDrawn(), 0);
  EXPECT_FALSE(intro.EndedByPlayer());
  EXPECT_EQ(gamma.steps, WholeIntro());
}

TEST_F(IntroTest, WhereTheScreenCannotFadeTheMoviePlaysWithoutFades) {
  gamma.canFade = false;
  ASSERT_TRUE(intro.Play(REVIVA_MOVIE_FIXTURE, false));
  EXPECT_TRUE(gamma.steps.empty());
  EXPECT_GE(intro.FramesDrawn(), 1);
}

TEST_F(IntroTest, AMovieThatCannotPlayShowsNothingAndFadesNothing) {
  const QByteArray movie = Bytes(REVIVA_MOVIE_FIXTURE);
  // Makes sure the fixture was read; otherwise the half movie below would be just another empty
  // file.
  ASSERT_GT(movie.size(), 1000);
  const std::string cases[] = {
      Write("QuenderlyHalf.mov", movie.left(movie.size() / 2)),
      Write("QuenderlyEmpty.mov", QByteArray()),
      Write("QuenderlyText.mov", QByteArray("This is not a movie.\n").repeated(50)),
      Write("QuenderlyPicture.mov", Bytes(REVIVA_PICTURE_FIXTURE)),
      folder.filePath("QuenderlyMissing.mov").toStdString(),
  };
  for (const std::string& path : cases) {
    EXPECT_FALSE(intro.Play(path, true)) << path;
    EXPECT_EQ(intro.FramesDrawn(), 0) << path;
  }
  // The gamma was not even saved, so a file is found unplayable before the screen is touched.
  EXPECT_EQ(gamma.saves, 0);
  EXPECT_TRUE(gamma.steps.empty());
}

TEST(MovieBackground, ThePictureIsCentredTheHalvesRoundedTowardsZero) {
  MovieBackground window;
  window.resize(1024, 768);
  struct Case {
    QSize box;
    QPoint place;
  };
  // Each half is rounded by itself before the subtraction: for 101 by 51 the place is 512 - 50 =
  // 462 and 384 - 25 = 359, whereas halving the difference, 923 / 2, would give 461. For 2001 by
  // 1001 it is 512 - 1000 = -488 and 384 - 500 = -116.
  const Case cases[] = {
      {QSize(640, 480), QPoint(192, 144)},
      {QSize(101, 51), QPoint(462, 359)},
      {QSize(1024, 768), QPoint(0, 0)},
      {QSize(2001, 1001), QPoint(-488, -116)},  // larger than the screen: its edges fall outside
  };
  for (const Case& c : cases) EXPECT_EQ(window.FramePlace(c.box), c.place) << c.box.width();
}

struct SongsTest : testing::Test {
  reviva::ResetForTestsScope reset;
  QTemporaryDir settings;
  QTemporaryDir folder;
  std::vector<std::string> played;

  void SetUp() override { reviva::SetSettingsRoot(settings.path().toStdString()); }
  void TearDown() override { reviva::SetSettingsRoot(""); }
  // Leaves an empty file. That is enough, since the form chooses by name and the path goes to a
  // recording function instead of a player.
  void Touch(const char* name) {
    QFile file(folder.filePath(QString::fromLatin1(name)));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  // Writes the player's choice into the shared settings. A test that never calls this leaves the
  // value absent, and then the intro plays.
  void IntroOn(bool on) {
    auto shared = reviva::RegistryKey::Open(kSharedKeyPath, true);
    ASSERT_TRUE(shared);
    ASSERT_TRUE(shared->WriteInteger("21000", on ? 1 : 0));
  }
  // The form lives only for this call: building it picks the movie and reports the path, and its
  // end makes QuickTime unavailable again.
  void MakeSongs() {
    TfrmSongs songs(folder.path().toStdString(), [this](const std::string& path) { played.push_back(path); });
    EXPECT_EQ(QuickTimeAvailable(), 1u);
  }
};

TEST_F(SongsTest, PlaysTheFirstMovieByNameInAnyCase) {
  // In any case, A comes before B and z, although its extension is in capitals. The file intro.mov
  // would sort ahead of them all and is still not chosen.
  for (const char* name : {"quenderlyB.mov", "QuenderlyA.MOV", "intro.mov", "Quenderlyz.mov"}) Touch(name);
  MakeSongs();
  ASSERT_EQ(played.size(), 1u);
  // Canonical paths are compared because the temporary folder may be reached through a link or
  // spelled differently.
  EXPECT_EQ(QDir(QString::fromStdString(played[0])).canonicalPath(),
            QDir(folder.filePath("QuenderlyA.MOV")).canonicalPath());
  EXPECT_EQ(QuickTimeAvailable(), 0u) << "stopped with the form";

  // The value set on plays it too.
  played.clear();
  IntroOn(true);
  MakeSongs();
  EXPECT_EQ(played.size(), 1u);
}

TEST_F(SongsTest, NothingPlaysWhenThePlayerTurnedTheIntroOffOrThereIsNoMovie) {
  Touch("QuenderlyA.mov");
  IntroOn(false);
  MakeSongs();
  EXPECT_TRUE(played.empty());

  IntroOn(true);
  // With the intro on again, only the name is left to stop it: Intro.mov is the one file in the
  // folder and does not qualify.
  QFile::remove(folder.filePath("QuenderlyA.mov"));
  Touch("Intro.mov");
  MakeSongs();
  EXPECT_TRUE(played.empty());
}

TEST(QuickTime, TheFadesAreFreedAtShutdown) {
  RecordingGamma gamma;
  QuickTimeInit(5, &gamma);
  EXPECT_EQ(QuickTimeAvailable(), 1u);
  EXPECT_EQ(gamma.saves, 1);
  QuickTimeShutdown();
  EXPECT_EQ(QuickTimeAvailable(), 0u);
  EXPECT_EQ(gamma.frees, 1);
  EXPECT_TRUE(gamma.steps.empty()) << "the screen is left as it is";
  // A second shutdown must find nothing to do, or the gamma list would be freed twice.
  QuickTimeShutdown();
  EXPECT_EQ(gamma.frees, 1);
}

}  // namespace
