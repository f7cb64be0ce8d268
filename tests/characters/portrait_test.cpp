// What the dialogs show of a character: its portrait and its greeting.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "datafolder.h"
#include "greeting.h"
#include "players.h"
#include "random.h"
#include "resetfortests.h"
#include "resourcemodule.h"

namespace {

const std::string kFixtures = CHARACTERS_FIXTURE_DIR;
const QColor kBrush(12, 34, 56);

// Members are built in the order they are declared and destroyed in reverse, so fresh is set up
// before the data folder and the players, and outlives both.
struct PortraitTest : testing::Test {
  reviva::ResetForTestsScope fresh;
  DataFolder data;
  TfrmPlayers players;
  void SetUp() override {
    players.SetFolder(data.Path());
    data.Install({"plaTov.dll", "plaRix.dll"});
    data.InstallAs(kFixtures + "/plaHalf.dll", "plaHalf.dll");
    data.MakeFolder("Plug Ins/HF Sam");
  }
};

// The comparison is exact, with no tolerance. An image with no pixels also passes, so the tests
// check the size as well.
bool FilledWith(const QImage& image, QColor colour) {
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixelColor(x, y) != colour) return false;
    }
  }
  return true;
}

TEST_F(PortraitTest, APlugInsPortraitIsItsBitmap6000) {
  QImage portrait;
  // False means the character's own picture was loaded, true that the brush colour stands in for
  // it. The upper-case name must still find plaTov.dll.
  EXPECT_FALSE(players.LoadPortrait("PLATOV.DLL", portrait, kBrush));
  EXPECT_EQ(portrait.size(), QSize(160, 100));
  EXPECT_FALSE(FilledWith(portrait, kBrush));
  QImage rix;
  EXPECT_FALSE(players.LoadPortrait("plaRix.dll", rix, kBrush));
  EXPECT_NE(rix, portrait);
}

TEST_F(PortraitTest, AMissingPortraitIsTheBrushColour) {
  // In turn: a file without a portrait, a file that is absent, a folder instead of a file, a path
  // that leaves the data folder, and no name.
  for (const char* file : {"plaHalf.dll", "plaGone.dll", "Plug Ins\\HF Sam", "../plaTov.dll", ""}) {
    SCOPED_TRACE(file);
    QImage portrait;
    EXPECT_TRUE(players.LoadPortrait(file, portrait, kBrush));
    EXPECT_EQ(portrait.size(), QSize(160, 100));
    EXPECT_TRUE(FilledWith(portrait, kBrush));
  }
  // A picture that already has a size keeps it.
  QImage small(20, 10, QImage::Format_RGB32);
  EXPECT_TRUE(players.LoadPortrait("plaGone.dll", small, kBrush));
  EXPECT_EQ(small.size(), QSize(20, 10));
  EXPECT_TRUE(FilledWith(small, kBrush));
}

TEST_F(PortraitTest, AGreetingIsOneOfTheCharactersOwn) {
  std::string error;
  const auto tov = reviva::res::ResourceModule::Open(data.Path() + "/plaTov.dll", &error);
  ASSERT_TRUE(tov) << error;
  // Our characters have three greetings, 4970 to 4972: draws of 7 and 8 miss, 1 finds 4971.
  std::vector<int32_t> draws = {7, 8, 1};
  // The source holds draws by reference, so it must be replaced before draws goes out of scope, as
  // happens below.
  reviva::SetRandomSource([&] {
    const int32_t draw = draws.front();
    draws.erase(draws.begin());
    return draw;
  });
  EXPECT_EQ(FindGreetingWave(*tov), *tov->Wave(4971));
  // Nothing left over means that both misses were drawn again and that the third draw, 4970 + 1,
  // ended the search.
  EXPECT_TRUE(draws.empty());
  // Five draws that all miss fall back to 4970.
  reviva::SetRandomSource([] { return 9; });
  EXPECT_EQ(FindGreetingWave(*tov), *tov->Wave(4970));
  EXPECT_FALSE(GreetingOfCharacter(data.Path(), "plaRix.dll").empty());
}

TEST_F(PortraitTest, NoGreetingWithoutOne) {
  for (const char* file : {"plaHalf.dll", "plaGone.dll", "Plug Ins\\HF Sam"}) {
    SCOPED_TRACE(file);
    EXPECT_TRUE(GreetingOfCharacter(data.Path(), file).empty());
  }
}

}  // namespace
