/*
 * Checks when loading the preferences asks about full screen, what the answer leaves in
 * gFullScreen, and how the reported screen size follows a switch. The desktop size comes from two
 * places: host_.desktop decides the question, while the desktop source set by the fixture feeds
 * the screen-mode functions. Both start at 1024 x 768. The handlers installed here push each
 * switch into a vector, so a test can check the number of switches as well as their direction.
 */
#include <gtest/gtest.h>

#include "fullscreenquestion.h"
#include "preferences.h"
#include "preferencesfixture.h"
#include "screenmode.h"

namespace {

using reviva::DisplaySize;

struct Question {
  DisplaySize desktop;
  bool stored;  // "123" exists
  bool asked;
};

void PrintTo(const Question& q, std::ostream* os) {
  *os << q.desktop.width << "x" << q.desktop.height << (q.stored ? " stored" : " unset")
      << (q.asked ? " asked" : " not asked");
}

class FullScreenQuestionTest : public PreferencesTest, public ::testing::WithParamInterface<Question> {};

// Only a desktop of exactly 800 x 600 or a stored choice skips the question.
TEST_P(FullScreenQuestionTest, AskedByDesktopSizeAndStoredChoice) {
  const Question question = GetParam();
  EXPECT_EQ(reviva::ShouldAskFullScreen(question.desktop, question.stored), question.asked);

  // The key is touched only when a choice is to be stored; the 1 is what leaves gFullScreen on
  // without a question.
  if (question.stored) SharedKey()->WriteInteger("123", 1);
  host_.desktop = question.desktop;
  prompts_.answerYes = false;
  LoadPreferences(host_);
  ASSERT_EQ(prompts_.questions.size(), question.asked ? 1u : 0u);
  if (question.asked) {
    EXPECT_EQ(prompts_.questions[0],
              "This program runs best in full screen mode, which will temporarily change your monitor's "
              "resolution.  You can always change this option later in your preferences.  Run in full screen "
              "mode?");
  }
  // A No gives 0. The cases without a question end at 1, either from the stored 1 or, for an 800 x
  // 600 desktop with nothing stored, from the default.
  EXPECT_EQ(gFullScreen, question.asked ? 0 : 1);
}

// 800 x 768 and 1280 x 600 match in one dimension only, so a check of just the width or just the
// height would fail here. 640 x 480 shows that a smaller desktop is asked too.
INSTANTIATE_TEST_SUITE_P(Desktops, FullScreenQuestionTest,
                         ::testing::Values(Question{{1024, 768}, false, true}, Question{{1024, 768}, true, false},
                                           Question{{800, 600}, false, false}, Question{{800, 600}, true, false},
                                           Question{{800, 768}, false, true}, Question{{1280, 600}, false, true},
                                           Question{{640, 480}, false, true}, Question{{1920, 1080}, true, false}));

TEST_F(PreferencesTest, AnsweringNoIsStoredSoTheQuestionIsNotAskedAgain) {
  LoadPreferences(host_);
  ASSERT_EQ(prompts_.questions.size(), 1u);
  EXPECT_EQ(gFullScreen, 0);
  EXPECT_FALSE(reviva::IsFullScreenShown());
  // Saving is refused until start-up is marked as complete.
  gStartUpComplete = 1;
  ASSERT_TRUE(SavePreferences(host_));
  EXPECT_EQ(SharedKey()->Integer("123"), 0);

  // A stored 0 counts as a choice, so the number of questions stays at 1.
  LoadPreferences(host_);
  EXPECT_EQ(prompts_.questions.size(), 1u);
  EXPECT_EQ(gFullScreen, 0);
}

TEST_F(PreferencesTest, AnsweringYesEntersFullScreenMode) {
  std::vector<bool> switches;
  reviva::SetFullScreenHandler([&switches](bool on) { switches.push_back(on); });
  prompts_.answerYes = true;
  LoadPreferences(host_);
  EXPECT_EQ(gFullScreen, 1);
  EXPECT_EQ(switches, std::vector<bool>{true});
  EXPECT_TRUE(reviva::IsFullScreenShown());
  EXPECT_EQ(reviva::ScreenSize(), (DisplaySize{800, 600}));
}

TEST_F(PreferencesTest, InFullScreenModeTheScreenIsReported800By600) {
  std::vector<bool> switches;
  reviva::SetFullScreenHandler([&switches](bool on) { switches.push_back(on); });
  EXPECT_EQ(reviva::ScreenSize(), (DisplaySize{1024, 768}));

  int width = 800;
  int height = 600;
  EXPECT_TRUE(reviva::SetScreenResolution(width, height));
  EXPECT_EQ(width, 1024);  // the size before the call
  EXPECT_EQ(height, 768);
  EXPECT_EQ(reviva::ScreenSize(), (DisplaySize{800, 600}));
  EXPECT_EQ(reviva::RealDesktopSize(), (DisplaySize{1024, 768}));

  // Asking again changes nothing; 0 x 0 only reports.
  width = 800;
  height = 600;
  EXPECT_TRUE(reviva::SetScreenResolution(width, height));
  // Both variables must be set before each call, because the call before left the earlier size in
  // them.
  width = 0;
  height = 0;
  EXPECT_TRUE(reviva::SetScreenResolution(width, height));
  EXPECT_EQ(width, 800);
  EXPECT_EQ(height, 600);
  EXPECT_EQ(switches, std::vector<bool>{true});

  // Asking for the real desktop size leaves full screen: the handler gets false and the source's
  // size is reported again.
  width = 1024;
  height = 768;
  EXPECT_TRUE(reviva::SetScreenResolution(width, height));
  EXPECT_EQ(width, 800);
  EXPECT_EQ(height, 600);
  EXPECT_FALSE(reviva::IsFullScreenShown());
  EXPECT_EQ(reviva::ScreenSize(), (DisplaySize{1024, 768}));
  EXPECT_EQ(switches, (std::vector<bool>{true, false}));
}

TEST_F(PreferencesTest, OnAn800By600DesktopFullScreenNeedsNoSwitch) {
  // Set along with host_.desktop below; the fixture's source would otherwise still give 1024 x
  // 768.
  reviva::SetDesktopSource([] { return DisplaySize{800, 600}; });
  std::vector<bool> switches;
  reviva::SetFullScreenHandler([&switches](bool on) { switches.push_back(on); });
  host_.desktop = {800, 600};
  LoadPreferences(host_);
  EXPECT_EQ(gFullScreen, 1);
  EXPECT_TRUE(switches.empty());
  EXPECT_EQ(reviva::ScreenSize(), (DisplaySize{800, 600}));
}

TEST_F(PreferencesTest, TheDesktopSizeIsRecordedBeforeAnySwitch) {
  reviva::RecordDesktopSize();
  int width = 800;
  int height = 600;
  reviva::SetScreenResolution(width, height);
  // The new source must not reach the size recorded while the first one was in place.
  reviva::SetDesktopSource([] { return DisplaySize{1280, 1024}; });
  EXPECT_EQ(reviva::RecordedDesktopSize(), (DisplaySize{1024, 768}));
}

}  // namespace
