#include "tableinput.h"

#include <gtest/gtest.h>

#include "gameflow.h"
#include "gamestate.h"
#include "playrules.h"
#include "recorders.h"
#include "trickplay.h"
#include "tutor.h"

namespace {

constexpr Rect kAnimationRect{500, 20, 560, 80};
const GameInput kOnAnimation = GameInput::LeftPress(530, 50);

// The table with the ambient animation at a known place.
class AnimatedTable : public RecordingTable {
 public:
  using RecordingTable::RecordingTable;
  Rect GetLocationAnimationRect() override { return kAnimationRect; }
};

// Answers the play question as the test says.
class PlayQuestion : public RecordingPrompts {
 public:
  using RecordingPrompts::RecordingPrompts;
  bool AskPlayGame() override {
    ++asked;
    return answer;
  }
  int asked = 0;
  bool answer = false;
};

class TableInputTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    TableViewSeam().Install(&animated);
    ShellPromptsSeam().Install(&question);
  }
  // Trick play without a pass, stepped until seat 1 is to play.
  void StartHandAtSeatOne() {
    gRules.passing = 0;
    NewSoloGame();
    for (int i = 0; i < 40 && !(gSeatToPlay == 1 && gMain.PlayStep == kPlayChoose); ++i) StepGame(GameInput::Tick());
    ASSERT_EQ(gGameState, kStateTrickPlay);
    ASSERT_EQ(gSeatToPlay, 1);
    ASSERT_EQ(gMain.PlayStep, kPlayChoose);
  }
  int16_t LegalSlot() const {
    for (int16_t slot = 0; slot < 13; ++slot) {
      if (gHands[1][slot] != 255 && IsLegalPlay(gHands[1], slot)) return slot;
    }
    return -1;
  }

  AnimatedTable animated{log};
  PlayQuestion question{log};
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

TEST_F(TableInputTest, ANetworkTableWaitingForItsPlayersAsksNothing) {
  gGameState = kStateNetWaiting;
  TableClick(PressOnNothing());
  EXPECT_EQ(question.asked, 0);
  EXPECT_EQ(gGameState, kStateNetWaiting);
}

TEST_F(TableInputTest, AClickOnTheAmbientAnimationStartsTheAutoFinishOfASoloHand) {
  StartHandAtSeatOne();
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
  ClickAutoFinishSpot(kOnAnimation);
  EXPECT_EQ(gAutoFinish, 0);
}

// Even a click on a card of the hand only stops the computer playing for seat 1.
TEST_F(TableInputTest, AClickWhileTheAutoFinishRunsStopsItAndPlaysNoCard) {
  StartHandAtSeatOne();
  gGameDelay = 3;
  StartAutoFinish();
  ASSERT_EQ(gAutoFinish, 1);
  ASSERT_EQ(gGameDelay, 0);
  const int16_t slot = LegalSlot();
  ASSERT_GE(slot, 0);
  const Card card = gHands[1][slot];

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

// The tutor switched on stops an auto-finish in progress; with none running it gives back no
// level that was never put aside.
TEST_F(TableInputTest, StoppingTheAutoFinishGivesBackOnlyWhatItPutAside) {
  StartHandAtSeatOne();
  gGameDelay = 3;
  StopAutoFinish();
  EXPECT_EQ(gGameDelay, 3) << "no auto-finish ran";
  StartAutoFinish();
  gGameDelay = 0;
  StopAutoFinish();
  EXPECT_EQ(gGameDelay, 3);
  EXPECT_EQ(gAutoFinish, 0);
  StopAutoFinish();
  EXPECT_EQ(gGameDelay, 3);
}

}  // namespace
