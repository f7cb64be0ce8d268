/*
 * Checks what a click or key on the table means, which depends on the game state and on who takes
 * the input first. The fixture puts its own objects into the engine's seams; they give fixed
 * places and answers and note what they were asked. A press is offered to the credits picture
 * first, and on the idle table it then leads to the play question. During a solo hand it can start
 * or stop the auto-finish, play a card, toggle the score pad or ask for the information tip.
 */
#include "tableinput.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "gameflow.h"
#include "gamestate.h"
#include "playerinfo.h"
#include "playrules.h"
#include "recorders.h"
#include "trickplay.h"
#include "tutor.h"

namespace {

// The two rectangles do not overlap, so each press below can hit only the picture it is meant for.
constexpr Rect kAnimationRect{500, 20, 560, 80};
const GameInput kOnAnimation = GameInput::LeftPress(530, 50);
constexpr Rect kScorePadRect{20, 20, 60, 50};
const GameInput kOnScorePad = GameInput::LeftPress(40, 30);

// The table with the ambient animation at a known place.
class AnimatedTable : public RecordingTable {
 public:
  using RecordingTable::RecordingTable;
  Rect GetLocationAnimationRect() override { return kAnimationRect; }
  Rect GetScorePadSpriteRect() override { return kScorePadRect; }
};

// A Score Pad window that is only shown or not.
class ShownPad : public RecordingScorePad {
 public:
  // Reads back what ShowWindow set, so a second click finds the pad open and can close it.
  bool IsWindowShown() override { return shown; }
  void ShowWindow(bool show) override { shown = show; }
  bool shown = false;
};

// Keeps the points of the presses that asked for the information tip.
class PressesOnPlayers : public PlayerInfo {
 public:
  void ShowPlayerInfo(int32_t x, int32_t y) override { points.push_back({x, y}); }
  std::vector<std::pair<int32_t, int32_t>> points;
};

// Answers the play question as the test says.
class PlayQuestion : public RecordingPrompts {
 public:
  using RecordingPrompts::RecordingPrompts;
  bool AskPlayGame() override {
    ++asked;
    return answer;
  }
  bool PeekCreditsPicture(int32_t x, int32_t y) override {
    peeks.push_back({x, y});
    return peekTaken;
  }
  int asked = 0;
  // Both answers start as no: a test that sets nothing gets no new game, and its presses are left
  // to the table.
  bool answer = false;
  bool peekTaken = false;
  std::vector<std::pair<int32_t, int32_t>> peeks;
};

class TableInputTest : public EngineTest {
 protected:
  void SetUp() override {
    // The base goes first, so that the objects installed below are the last ones put into their
    // seams.
    EngineTest::SetUp();
    TableViewSeam().Install(&animated);
    ShellPromptsSeam().Install(&question);
    ScorePadSeam().Install(&shownPad);
    PlayerInfoSeam().Install(&info);
  }
  // Gives seat 1's first card that the rules allow now, or -1 if there is none, which a caller
  // must rule out before using it as an index.
  int16_t LegalSlot() const {
    for (int16_t slot = 0; slot < 13; ++slot) {
      if (gHands[1][slot] != 255 && IsLegalPlay(gHands[1], slot)) return slot;
    }
    return -1;
  }

  // The table and the prompts write to the fixture's log, so Logged finds their calls too.
  AnimatedTable animated{log};
  PlayQuestion question{log};
  ShownPad shownPad;
  PressesOnPlayers info;
};

TEST_F(TableInputTest, TheIdleTableAsksWhetherToPlayAndOnlyPlayStartsAGame) {
  ASSERT_EQ(gGameState, kStateIdle);
  TableClick(PressOnNothing());
  EXPECT_EQ(question.asked, 1);
  EXPECT_EQ(gGameState, kStateIdle);

  question.answer = true;
  TableClick(PressOnNothing());
  EXPECT_EQ(question.asked, 2);
  EXPECT_NE(gGameState, kStateIdle);

  // A key never asks.
  gGameState = kStateIdle;
  TableKeyDown(GameInput::Key('P'));
  EXPECT_EQ(question.asked, 2);
}

TEST_F(TableInputTest, APressTheCreditsPictureTakesMeansNothingElse) {
  question.answer = true;
  question.peekTaken = true;
  TableClick(GameInput::LeftPress(4, 4));
  ASSERT_EQ(question.peeks.size(), 1u);
  EXPECT_EQ(question.peeks[0], std::make_pair(int32_t{4}, int32_t{4}));
  EXPECT_EQ(question.asked, 0);
  EXPECT_EQ(gGameState, kStateIdle);

  question.peekTaken = false;
  TableClick(GameInput::LeftPress(5, 4));
  EXPECT_EQ(question.asked, 1) << "a press the picture leaves is the table's";
  EXPECT_NE(gGameState, kStateIdle);
  // Keys never reach the picture.
  TableKeyDown(GameInput::Key('P'));
  // Still the two mouse presses, the one taken and the one left.
  EXPECT_EQ(question.peeks.size(), 2u);
}

TEST_F(TableInputTest, ANetworkTableWaitingForItsPlayersAsksNothing) {
  gGameState = kStateNetWaiting;
  TableClick(PressOnNothing());
  EXPECT_EQ(question.asked, 0);
  EXPECT_EQ(gGameState, kStateNetWaiting);
}

TEST_F(TableInputTest, AClickOnTheAmbientAnimationStartsTheAutoFinishOfASoloHand) {
  StartHandAtSeatOne();
  // x is 499, one pixel left of the rectangle.
  TableClick(GameInput::LeftPress(kAnimationRect.left - 1, 50));
  EXPECT_EQ(gAutoFinish, 0) << "beside the animation";
  TableClick(kOnAnimation);
  EXPECT_EQ(gAutoFinish, 1);
  EXPECT_EQ(gDemoMode, 1);
  EXPECT_EQ(question.asked, 0);
}

TEST_F(TableInputTest, TheAnimationStartsNothingInANetworkGame) {
  StartHandAtSeatOne();
  gGameMode = kModeNetwork;
  // Called directly, with the same press that starts the auto-finish in a solo hand, so the game
  // mode makes the difference.
  ClickAutoFinishSpot(kOnAnimation);
  EXPECT_EQ(gAutoFinish, 0);
}

// Even a click on a card of the hand only stops the computer playing for seat 1.
TEST_F(TableInputTest, AClickWhileTheAutoFinishRunsStopsItAndPlaysNoCard) {
  StartHandAtSeatOne();
  // A level other than 0 makes the exchange visible: StartAutoFinish puts the 3 aside and runs at
  // 0, and the click brings the 3 back.
  gGameDelay = 3;
  StartAutoFinish();
  ASSERT_EQ(gAutoFinish, 1);
  ASSERT_EQ(gGameDelay, 0);
  const int16_t slot = LegalSlot();
  ASSERT_GE(slot, 0);
  const Card card = gHands[1][slot];

  // The slot holds a card that may legally be played, so the unchanged hand and step show that
  // stopping used up the click.
  TableClick(PressOnSlot(slot));
  EXPECT_EQ(gAutoFinish, 0);
  EXPECT_EQ(gDemoMode, 0);
  EXPECT_EQ(gGameDelay, 3);
  EXPECT_EQ(gHands[1][slot], card);
  EXPECT_EQ(gMain.PlayStep, kPlayChoose);

  // The next click is the player's own again.
  TableClick(PressOnSlot(slot));
  EXPECT_EQ(gMain.PlayStep, kPlayPlaceCard);
}

TEST_F(TableInputTest, TheScorePadPictureShowsAndHidesThePadWhenTheStepLeavesTheClick) {
  StartHandAtSeatOne();
  TableClick(kOnScorePad);
  EXPECT_TRUE(shownPad.shown);
  // x is 61, one past the right edge, and the pad keeps its state.
  TableClick(GameInput::LeftPress(kScorePadRect.right + 1, 30));
  EXPECT_TRUE(shownPad.shown) << "beside the picture";
  TableClick(kOnScorePad);
  EXPECT_FALSE(shownPad.shown);

  // On the idle table the click asks whether to play instead.
  gGameState = kStateIdle;
  TableClick(kOnScorePad);
  EXPECT_EQ(question.asked, 1);
  EXPECT_FALSE(shownPad.shown);
}

TEST_F(TableInputTest, APressAsksForTheInformationTipOnlyWhileAHandIsPlayedOrAtANetworkTable) {
  struct Case {
    uint32_t mode;
    uint8_t state;
    bool asked;
  };
  // In a solo game the state decides; at a network table the tip is asked for even while waiting
  // or between hands.
  const Case cases[] = {
      {kModeSolo, kStateIdle, false},         {kModeSolo, kStateDeal, false},
      {kModeSolo, kStatePassing, true},       {kModeSolo, kStateTrickPlay, true},
      {kModeSolo, kStateNetGameOver, false},  // 255 is -1 as a signed byte
      {kModeNetwork, kStateNetWaiting, true}, {kModeNetwork, kStateNetBetweenHands, true},
  };
  for (const Case& c : cases) {
    info.points.clear();
    gGameMode = c.mode;
    gGameState = c.state;
    gMain.PlayStep = 0;
    TableClick(GameInput::LeftPress(123, 45));
    EXPECT_EQ(info.points.size(), c.asked ? 1u : 0u) << int(c.state);
    // A failed EXPECT does not end the test, so the list is checked again before its first element
    // is read.
    if (c.asked && !info.points.empty()) EXPECT_EQ(info.points[0], std::make_pair(123, 45));
  }
}

TEST_F(TableInputTest, TheTutorsOutlineIsLeftAloneOnTheIdleTable) {
  gSuggestedSlot = 4;
  gGameState = kStateIdle;
  // On the idle table both the slot and its outline stay; the same call during trick play removes
  // both.
  ClearSuggestedSlot();
  EXPECT_EQ(gSuggestedSlot, 4);
  EXPECT_FALSE(Logged("RemoveHandSlotOutline 4"));
  gGameState = kStateTrickPlay;
  ClearSuggestedSlot();
  EXPECT_EQ(gSuggestedSlot, kNoSlot);
  EXPECT_TRUE(Logged("RemoveHandSlotOutline 4"));
}

// The tutor switched on stops an auto-finish in progress; with none running it gives back no
// level that was never put aside.
TEST_F(TableInputTest, StoppingTheAutoFinishGivesBackOnlyWhatItPutAside) {
  StartHandAtSeatOne();
  gGameDelay = 3;
  StopAutoFinish();
  EXPECT_EQ(gGameDelay, 3) << "no auto-finish ran";
  // The 3 is put aside here and the level is 0 until the stop, so the 3 seen afterwards can only
  // be the one given back.
  StartAutoFinish();
  gGameDelay = 0;
  StopAutoFinish();
  EXPECT_EQ(gGameDelay, 3);
  EXPECT_EQ(gAutoFinish, 0);
  StopAutoFinish();
  EXPECT_EQ(gGameDelay, 3);
}

}  // namespace
