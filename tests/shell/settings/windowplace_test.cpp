/*
 * Checks how a stored window position becomes a place on the screen. The text is parsed into
 * numbers, the title bar at that place is tested against the screens, and a text or place that
 * fails is replaced by the centre of the screen. Parameter tables cover the first two steps; the
 * last tests run the whole path. Places are given top first, then left, while screens are left,
 * top, width and height.
 */
#include "windowplace.h"

#include <gtest/gtest.h>

#include "preferences.h"
#include "preferencesfixture.h"

namespace {

using reviva::ScreenRect;
using reviva::WindowPlace;

struct Parse {
  const char* text;
  size_t count;
  std::optional<std::vector<int>> expected;
};

// GoogleTest finds this overload through the argument's type and prints the case readably instead
// of as raw bytes.
void PrintTo(const Parse& p, std::ostream* os) { *os << "\"" << p.text << "\" count " << p.count; }

class ParseNumberListTest : public ::testing::TestWithParam<Parse> {};

TEST_P(ParseNumberListTest, ReadsCommaSeparatedNumbers) {
  const Parse parse = GetParam();
  EXPECT_EQ(reviva::ParseNumberList(parse.text, parse.count), parse.expected) << parse.text;
}

// A space may stand before a number but not between it and the comma, and text after the last
// wanted number is ignored, as in "1,2,3x". Too few numbers, or one that does not fit an int, give
// no list at all.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseNumberListTest,
    ::testing::Values(Parse{"100,100", 2, std::vector<int>{100, 100}}, Parse{"-5,17", 2, std::vector<int>{-5, 17}},
                      Parse{" 3, 4", 2, std::vector<int>{3, 4}}, Parse{"50,50,300", 3, std::vector<int>{50, 50, 300}},
                      Parse{"1,2,3x", 3, std::vector<int>{1, 2, 3}}, Parse{"1,2", 3, std::nullopt},
                      Parse{"1 ,2", 2, std::nullopt}, Parse{"", 2, std::nullopt}, Parse{"a,b", 2, std::nullopt},
                      Parse{"99999999999,1", 2, std::nullopt}, Parse{",1", 2, std::nullopt}));

struct Place {
  int top;
  int left;
  bool onScreen;
};

void PrintTo(const Place& p, std::ostream* os) { *os << p.top << "," << p.left << (p.onScreen ? " on" : " off"); }

class TitleBarTest : public ::testing::TestWithParam<Place> {};

// One 1024 x 768 screen and a second 1280 x 1024 one to its right; the window is 626 wide.
TEST_P(TitleBarTest, TitleBarMustLieOnAScreen) {
  const Place place = GetParam();
  const std::vector<ScreenRect> screens{{0, 0, 1024, 768}, {1024, 0, 1280, 1024}};
  EXPECT_EQ(reviva::TitleBarOnScreen({place.top, place.left}, 626, screens), place.onScreen)
      << place.top << "," << place.left;
}

// At left -526 the 626 wide window still shows 100 pixels, and at -527 only 99, which is too few.
// On the right the screens end at 2304, so 2204 is the last left that passes.
INSTANTIATE_TEST_SUITE_P(Places, TitleBarTest,
                         ::testing::Values(Place{100, 100, true}, Place{0, 0, true}, Place{738, 0, true},
                                           Place{739, 1000, true},  // on the taller second screen
                                           Place{800, 1500, true}, Place{1000, 1500, false}, Place{-1, 100, false},
                                           Place{100, -526, true}, Place{100, -527, false}, Place{100, 2204, true},
                                           Place{100, 2205, false}, Place{3000, 3000, false}, Place{760, 100, false}));

TEST(MainWindowPlaceTest, StoredPlaceIsUsedWhileItsTitleBarIsOnAScreen) {
  const std::vector<ScreenRect> screen{{0, 0, 1024, 768}};
  EXPECT_EQ(reviva::MainWindowPlaceFrom("120,130", 626, 464, screen), (WindowPlace{120, 130}));
  // The centre is (768 - 464) / 2 = 152 from the top and (1024 - 626) / 2 = 199 from the left.
  EXPECT_EQ(reviva::MainWindowPlaceFrom("3000,3000", 626, 464, screen), (WindowPlace{152, 199}));
  EXPECT_EQ(reviva::MainWindowPlaceFrom("-200,100", 626, 464, screen), (WindowPlace{152, 199}));
  EXPECT_EQ(reviva::MainWindowPlaceFrom("garbage", 626, 464, screen), (WindowPlace{152, 199}));
  EXPECT_EQ(reviva::MainWindowPlaceFrom(std::nullopt, 626, 464, screen), (WindowPlace{152, 199}));
  // Halves round towards zero; a screen that does not start at 0 centres in itself.
  EXPECT_EQ(reviva::MainWindowPlaceFrom(std::nullopt, 627, 465, {{100, 50, 801, 601}}), (WindowPlace{118, 187}));
}

TEST_F(PreferencesTest, AStoredPlaceOffTheScreenCentresTheMainWindow) {
  SharedKey()->WriteString("504", "3000,3000");
  LoadPreferences(host_);
  SharedKey()->WriteString("504", "40,60");
  LoadPreferences(host_);
  EXPECT_EQ(host_.moved, (std::vector<WindowPlace>{{152, 199}, {40, 60}}));
}

}  // namespace
