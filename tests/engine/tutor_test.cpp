#include "tutor.h"

#include <gtest/gtest.h>

#include "gameflow.h"
#include "gamestate.h"
#include "playrules.h"
#include "recorders.h"
#include "scriptedplayers.h"
#include "tableinput.h"
#include "trickplay.h"

namespace {

class TutorTest : public EngineTest {
 protected:
  ScriptedPlayers players;
  reviva::ScopedInstall<ComputerPlayers, StandInComputerPlayers> playersInstalled{ComputerPlayersSeam(), players};
};

TEST_F(TutorTest, TheAutoFinishStartsOnlyInASoloHandBeforeTheLastTrick) {
  struct Case {
    uint32_t mode;
    uint8_t state;
    int16_t trickNumber;
    uint8_t demo;  // the computer already plays seat 1
    bool starts;
  };
  const Case cases[] = {
      {kModeSolo, kStateTrickPlay, 0, 0, true},     {kModeSolo, kStateTrickPlay, 11, 0, true},
      {kModeSolo, kStateTrickPlay, 12, 0, false},   {kModeSolo, kStateTrickPlay, 13, 0, false},
      {kModeSolo, kStatePassing, 3, 0, false},      {kModeSolo, kStateIdle, 0, 0, false},
      {kModeNetwork, kStateTrickPlay, 3, 0, false}, {kModeSolo, kStateTrickPlay, 3, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.trickNumber);
    ResetGameState();
    log.clear();
    gGameMode = c.mode;
    gGameState = c.state;
    gTrickNumber = c.trickNumber;
    gDemoMode = c.demo;
    gGameDelay = 3;
    gMain.SavedGameDelay = 1;
    StartAutoFinish();
    EXPECT_EQ(gAutoFinish, c.starts ? 1 : 0);
    EXPECT_EQ(gGameDelay, c.starts ? 0 : 3);
    EXPECT_EQ(gMain.SavedGameDelay, c.starts ? 3 : 1);
    EXPECT_EQ(Logged("Message Click to Stop..."), c.starts);
  }
}

// The computer plays seat 1 at level 0, never a card the rules refuse (even when its answer is
// one), without waiting for the trick clicks, and hands the last trick back at the player's level.
TEST_F(TutorTest, TheAutoFinishPlaysLegalCardsUpToTheLastTrickAndPutsTheSpeedBack) {
  StartHandAtSeatOne();
  players.refuseSeat1 = true;
  gGameDelay = 3;
  StartAutoFinish();
  ASSERT_EQ(gGameDelay, 0);
  int seat1Plays = 0;
  for (int i = 0; i < 3000 && gAutoFinish; ++i) {
    if (gMain.PlayStep == kPlayChoose && gSeatToPlay == 1) {
      Hand before;
      CopyHand(gHands[1], before);
      StepGame(GameInput::Tick());
      ASSERT_EQ(gMain.PlayStep, kPlayPlaceCard);
      EXPECT_TRUE(IsLegalPlay(before, gMain.PlayingSlot)) << "trick " << gTrickNumber;
      ++seat1Plays;
      continue;
    }
    EXPECT_NE(gMain.PlayStep, kPlayWaitTrickClick);
    EXPECT_EQ(gGameDelay, 0);
    StepGame(GameInput::Tick());
  }
  EXPECT_EQ(gAutoFinish, 0);
  EXPECT_EQ(gDemoMode, 0);
  EXPECT_EQ(gGameDelay, 3);
  EXPECT_EQ(gTrickNumber, 12);
  EXPECT_EQ(seat1Plays, 12);
  EXPECT_EQ(CountCards(gHands[1]), 1);
  EXPECT_FALSE(Logged("WaitCursor on"));
  // The last card is the player's: ticks alone never play it.
  for (int i = 0; i < 50; ++i) StepGame(GameInput::Tick());
  EXPECT_EQ(CountCards(gHands[1]), 1);
  EXPECT_EQ(gSeatToPlay, 1);
}

TEST_F(TutorTest, TheTutorANewGameAndAClickStopTheAutoFinishAndPutItsSpeedBack) {
  enum class Stop { Tutor, NewGame, Click };
  for (Stop stop : {Stop::Tutor, Stop::NewGame, Stop::Click}) {
    ResetGameState();
    gGameDelay = 3;
    StartHandAtSeatOne();
    StartAutoFinish();
    ASSERT_EQ(gGameDelay, 0);
    switch (stop) {
      case Stop::Tutor:
        SwitchTutor();
        EXPECT_EQ(gTutor, 1);
        break;
      case Stop::NewGame:
        NewSoloGame();
        break;
      case Stop::Click:
        TableClick(PressOnNothing());
        break;
    }
    EXPECT_EQ(gAutoFinish, 0);
    EXPECT_EQ(gDemoMode, 0);
    EXPECT_EQ(gGameDelay, 3);
  }
}

// With nothing running there is nothing to put back: the speed stays the player's.
TEST_F(TutorTest, SwitchingTheTutorWithoutAnAutoFinishLeavesTheSpeed) {
  StartHandAtSeatOne();
  gGameDelay = 4;
  SwitchTutor();
  EXPECT_EQ(gTutor, 1);
  SwitchTutor();
  EXPECT_EQ(gTutor, 0);
  StopAutoFinish();
  NewSoloGame();
  EXPECT_EQ(gGameDelay, 4);
}

TEST_F(TutorTest, TheTutorOutlinesALegalCardUntilItIsSwitchedOffOrTheCardIsPlayed) {
  StartHandAtSeatOne();
  SwitchTutor();
  players.refuseSeat1 = true;
  StepGame(GameInput::Tick());
  ASSERT_NE(gSuggestedSlot, kNoSlot);
  EXPECT_TRUE(IsLegalPlay(gHands[1], int16_t(gSuggestedSlot)));
  EXPECT_TRUE(Logged("OutlineHandSlot " + std::to_string(gSuggestedSlot)));

  // The suggestion is asked again on the next steps (the stand-in pacing has always waited long
  // enough), and an answer the rules allow is the one outlined.
  players.refuseSeat1 = false;
  const int asked = players.asked[1];
  StepGame(GameInput::Tick());
  EXPECT_GT(players.asked[1], asked);
  EXPECT_TRUE(IsLegalPlay(gHands[1], int16_t(gSuggestedSlot)));

  const uint16_t outlined = gSuggestedSlot;
  SwitchTutor();
  EXPECT_EQ(gSuggestedSlot, kNoSlot);
  EXPECT_TRUE(Logged("RemoveHandSlotOutline " + std::to_string(outlined)));

  SwitchTutor();
  StepGame(GameInput::Tick());
  ASSERT_NE(gSuggestedSlot, kNoSlot);
  const int16_t slot = int16_t(gSuggestedSlot);
  log.clear();
  StepGame(PressOnSlot(slot));
  EXPECT_EQ(gSuggestedSlot, kNoSlot);
  EXPECT_TRUE(Logged("RemoveHandSlotOutline " + std::to_string(slot)));
}

}  // namespace
