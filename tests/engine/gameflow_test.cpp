/*
 * Plays the game through its step function, from the deal over the pass and the tricks to the moon
 * question, the end of a hand and whole games. A StepGame call takes one input, a tick, key or
 * press, and moves gGameState and gMain.PlayStep on; the tests compare these, the hands and the
 * log of the doubles. A new game has to be dealt and given a tick before the pass accepts cards.
 * An empty slot or pass place holds 255 throughout.
 */
#include "gameflow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "autoplay.h"
#include "gamestate.h"
#include "passingstep.h"
#include "playrules.h"
#include "recorders.h"
#include "scoring.h"
#include "tableinput.h"
#include "trickplay.h"

namespace {

// Gives the cards without their slots, so hands compare equal however they are arranged. A set
// also swallows duplicates, so the number of cards needs its own check.
std::set<int> CardsOf(const uint8_t* hand) {
  std::set<int> cards;
  for (int slot = 0; slot < 13; ++slot) {
    if (hand[slot] != 255) cards.insert(hand[slot]);
  }
  return cards;
}

// Strictly rising values rule out duplicates as well as disorder. As 255 is the highest value, an
// empty slot in a rising hand can only be the last one, so the check of slot 12 is enough to prove
// the hand full.
bool IsSortedFull(const uint8_t* hand) {
  for (int slot = 0; slot < 12; ++slot) {
    if (!(hand[slot] < hand[slot + 1])) return false;
  }
  return hand[12] != 255;
}

class FlowTest : public EngineTest {
 protected:
  // A new solo game stepped to the pass (or to play without passing).
  void StartGameAtPass() {
    NewSoloGame();
    // The deal ends on a tick that finds the sequencer idle, so this one input takes the game on
    // to the pass.
    StepGame(GameInput::Tick());
  }
  // The game stepped to trick play with seat 1 to lead or play.
  void StartHandWithoutPass() {
    // Has to come before the new game, because the pass direction is already settled when
    // NewSoloGame returns.
    gRules.passing = 0;
    StartGameAtPass();
    ASSERT_EQ(gGameState, kStateTrickPlay);
  }
  void ChooseSlots(std::initializer_list<int16_t> slots) {
    for (int16_t slot : slots) StepGame(PressOnSlot(slot));
  }
};

TEST_F(FlowTest, TheDealWaitsForItsAnimationThenOffersThePass) {
  NewSoloGame();
  EXPECT_EQ(gGameState, kStateDeal);
  EXPECT_EQ(gMain.PlayStep, 1);
  EXPECT_TRUE(Logged("Deal shuffle"));
  EXPECT_EQ(CountCards(gHands[1]), 13);
  for (Seat seat = 1; seat <= 4; ++seat) EXPECT_EQ(CardsOf(gMain.DealtHands[seat]), CardsOf(gHands[seat]));
  // Stands for a deal animation still running: the tick is not used and the state stays. Once busy
  // is false, the same input moves the game on.
  sequencer.busy = true;
  EXPECT_FALSE(StepGame(GameInput::Tick()));
  EXPECT_EQ(gGameState, kStateDeal);
  sequencer.busy = false;
  StepGame(GameInput::Tick());
  EXPECT_EQ(gGameState, kStatePassing);
  EXPECT_EQ(gMain.PlayStep, 0);
  EXPECT_TRUE(Logged("ShowPassArrow 1 0"));
  EXPECT_TRUE(Logged("Message  Pass left."));
}

TEST_F(FlowTest, WithoutPassingPlayStartsAtOnceWithTheTwoOfClubs) {
  StartHandWithoutPass();
  EXPECT_EQ(gPassDirection, kNoPass);
  // With the default rules the holder of the two of clubs leads, so the leader depends on the deal
  // and is looked up in the hand.
  EXPECT_TRUE(HandHasCard(gHands[gTrickLeader], kTwoOfClubs));
  EXPECT_EQ(gSeatToPlay, gTrickLeader);
  EXPECT_EQ(gMain.UndoRecordCount, 1);
}

TEST_F(FlowTest, PassDirectionAndFirstLeaderRotateFromHandToHand) {
  struct Case {
    uint8_t passing;
    std::vector<int> directions;
  };
  // With passing on, the direction goes 0, 1, 2, 3 and starts again, and 3 means no pass. With
  // passing off it stays at 3. The first leader moves on in both cases: hands 0 to 5 give 1, 2, 3,
  // 4, 1, 2.
  const Case cases[] = {{1, {0, 1, 2, 3, 0, 1}}, {0, {3, 3, 3, 3, 3, 3}}};
  for (const Case& c : cases) {
    ResetGameState();
    gRules.passing = c.passing;
    NewSoloGame();
    for (size_t hand = 0; hand < c.directions.size(); ++hand) {
      EXPECT_EQ(gPassDirection, c.directions[hand]) << hand;
      EXPECT_EQ(gFirstLeader, hand % 4 + 1) << hand;
      // State and step are set by hand to skip the thirteen tricks. EndHandStep then deals the
      // next hand, whose direction the following round of the loop checks.
      gGameState = kStateTrickPlay;
      gMain.PlayStep = kPlayEndHand;
      ASSERT_TRUE(EndHandStep());
      EXPECT_EQ(gGameState, kStateDeal);
    }
  }
}

TEST_F(FlowTest, TheHandicapStartsSeatOnesTotalOnlyInASoloGame) {
  gRules.handicap = 25;
  NewSoloGame();
  EXPECT_EQ(gTotalScores[1], 25);
  // The network game resets the same scores with the handicap still in the rules, so the 0 comes
  // from the mode alone.
  gGameMode = kModeNetwork;
  ResetGameScores();
  EXPECT_EQ(gTotalScores[1], 0);
}

TEST_F(FlowTest, ChoosingAndTakingBackPassCards) {
  StartGameAtPass();
  const Card first = gHands[1][4];
  EXPECT_TRUE(StepGame(PressOnSlot(4)));
  EXPECT_EQ(gPassSet[0], first);
  // Choosing a card leaves a gap in the hand instead of closing it up. That is what lets the card
  // go back to slot 4 below.
  EXPECT_EQ(gHands[1][4], 255);
  ChooseSlots({7, 9});
  EXPECT_EQ(CountPassSetCards(gPassSet), 3);
  EXPECT_EQ(table.arrowState, 2);
  // A fourth card does nothing.
  const Card fourth = gHands[1][11];
  EXPECT_FALSE(StepGame(PressOnSlot(11)));
  EXPECT_EQ(gHands[1][11], fourth);
  // Taking back place 0 puts the card into its own slot and the arrow back to state 1.
  EXPECT_TRUE(StepGame(PressOnPlace(0)));
  EXPECT_EQ(gHands[1][4], first);
  EXPECT_EQ(gPassSet[0], 255);
  EXPECT_EQ(table.arrowState, 1);
  // The next choice fills place 0.
  const Card next = gHands[1][0];
  // Places 1 and 2 are still taken, so the new card goes to the lowest free place and not behind
  // the last one.
  StepGame(PressOnSlot(0));
  EXPECT_EQ(gPassSet[0], next);
}

TEST_F(FlowTest, OnlyAKeyConfirmsThePassAndOnlyEnterOrP) {
  StartGameAtPass();
  ChooseSlots({0, 1, 2});
  GameInput pressWithKeyByte = PressOnNothing();
  pressWithKeyByte.key = 13;  // a press whose parameters happen to read as Enter
  StepGame(pressWithKeyByte);
  EXPECT_EQ(gMain.PlayStep, kPassChoosing);
  StepGame(GameInput::Key('X'));
  EXPECT_EQ(gMain.PlayStep, kPassChoosing);
  StepGame(GameInput::Key('P'));
  EXPECT_EQ(gMain.PlayStep, kPassReceivedShown);
  EXPECT_TRUE(Logged("LocationSound 0"));

  ResetGameState();
  StartGameAtPass();
  StepGame(GameInput::Key(13));  // fewer than three chosen: nothing
  EXPECT_EQ(gMain.PlayStep, kPassChoosing);
  ChooseSlots({0, 1, 2});
  StepGame(GameInput::Key(13));
  EXPECT_EQ(gMain.PlayStep, kPassReceivedShown);
}

TEST_F(FlowTest, TheArrowConfirmsWhenTheButtonIsReleasedOnIt) {
  StartGameAtPass();
  ChooseSlots({0, 1, 2});
  // Here the table answers at once whether the button came up on the arrow. The press counts as
  // used either way, but the cards are passed only when the answer is yes.
  table.releasedOnArrow = false;
  EXPECT_TRUE(StepGame(PressOnArrow()));
  EXPECT_EQ(gMain.PlayStep, kPassChoosing);
  table.releasedOnArrow = true;
  EXPECT_TRUE(StepGame(PressOnArrow()));
  EXPECT_EQ(gMain.PlayStep, kPassReceivedShown);
}

// The arrow held down: the release decides, wherever it comes; a key during the hold passes
// and the release after it is nobody's; the pass is exchanged once.
TEST_F(FlowTest, AHeldArrowPassesOnceOnItsReleaseOrAKey) {
  struct Case {
    const char* what;
    std::vector<GameInput> afterPress;
    uint16_t playStep;
  };
  // The point 320, 320 lies on the arrow and 10, 10 lies off it; the other arrow tests use the
  // same two points.
  const GameInput onArrow = GameInput::LeftRelease(320, 320);
  const GameInput offArrow = GameInput::LeftRelease(10, 10);
  const Case cases[] = {
      {"released on it", {onArrow}, kPassReceivedShown},
      {"released off it", {offArrow}, kPassChoosing},
      {"released twice", {onArrow, onArrow}, kPassReceivedShown},
      {"Enter, then released", {GameInput::Key(13), onArrow}, kPassReceivedShown},
      {"P, then released off it", {GameInput::Key('P'), offArrow}, kPassReceivedShown},
      {"off it, then on it again", {offArrow, onArrow}, kPassChoosing},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetGameState();
    log.clear();
    StartGameAtPass();
    ChooseSlots({0, 1, 2});
    // Makes the table hold the arrow down after the press instead of deciding at once, so the
    // inputs of the case come while the button is held.
    table.followsButton = true;
    EXPECT_TRUE(StepGame(PressOnArrow()));
    EXPECT_TRUE(table.held);
    GameTick(GameInput::Tick(320, 320));  // the game goes on while the button is down
    EXPECT_EQ(gMain.PlayStep, kPassChoosing);
    for (const GameInput& input : c.afterPress) {
      if (input.IsLeftRelease())
        TableRelease(input);
      else
        TableKeyDown(input);
    }
    EXPECT_FALSE(table.held);
    EXPECT_EQ(gMain.PlayStep, c.playStep);
    // The sound stands for the exchange. Counting it, rather than just finding it, shows that a
    // second release or one after Enter does not pass the cards again.
    EXPECT_EQ(std::count(log.begin(), log.end(), "LocationSound 0"), c.playStep == kPassReceivedShown ? 1 : 0);
    if (c.playStep == kPassChoosing) {
      EXPECT_EQ(CountPassSetCards(gPassSet), 3);
    }
  }
}

// A press elsewhere starts afresh: a hold whose release was lost never confirms later.
TEST_F(FlowTest, APressEndsAHoldWhoseReleaseWasLost) {
  StartGameAtPass();
  ChooseSlots({0, 1, 2});
  table.followsButton = true;
  StepGame(PressOnArrow());
  ASSERT_TRUE(table.held);
  // This press hits nothing, yet it has to end the hold. Otherwise the release on the arrow that
  // follows would pass the cards.
  StepGame(PressOnNothing());
  EXPECT_FALSE(table.held);
  TableRelease(GameInput::LeftRelease(320, 320));
  EXPECT_EQ(gMain.PlayStep, kPassChoosing);
}

TEST_F(FlowTest, TheArrowLightsWhileThePointerIsOverIt) {
  StartGameAtPass();
  ChooseSlots({0, 1});
  // Called directly with two cards chosen. State 1 stands for fewer than three cards, 2 for three
  // chosen and 3 for the pointer over the arrow in that case.
  UpdatePassArrowHover(GameInput::Tick(320, 320));
  EXPECT_EQ(table.arrowState, 1);  // not before three are chosen
  ChooseSlots({2});
  GameTick(GameInput::Tick(320, 320));
  EXPECT_EQ(table.arrowState, 3);
  GameTick(GameInput::Tick(10, 10));
  EXPECT_EQ(table.arrowState, 2);
}

TEST_F(FlowTest, TheSoloPassExchangeByDirection) {
  struct Case {
    uint8_t direction;
    Seat target[5];  // by seat: who it passes to
    std::string message;
  };
  const Case cases[] = {
      {kPassLeft, {0, 2, 3, 4, 1}, "Right's passed cards. Click anywhere to continue."},
      {kPassAcross, {0, 3, 4, 1, 2}, "Across's passed cards. Click anywhere to continue."},
      {kPassRight, {0, 4, 1, 2, 3}, "Left's passed cards. Click anywhere to continue."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.direction));
    ResetGameState();
    log.clear();
    StartGameAtPass();
    // Overrides the direction after the deal, since a new game starts with a pass to the left.
    gPassDirection = c.direction;
    std::set<int> before[5];
    for (Seat seat = 1; seat <= 4; ++seat) before[seat] = CardsOf(gHands[seat]);
    ChooseSlots({3, 5, 8});
    std::set<int> passed[5];
    // Taken down before Enter, because the exchange empties gPassSet, as the check further down
    // shows.
    passed[1] = {gPassSet[0], gPassSet[1], gPassSet[2]};
    for (Seat seat = 2; seat <= 4; ++seat) {  // the stand-in passes its three highest cards
      // The hands are sorted, so the three highest cards lie in slots 10 to 12.
      for (int slot = 10; slot <= 12; ++slot) passed[seat].insert(gHands[seat][slot]);
    }
    StepGame(GameInput::Key(13));
    EXPECT_EQ(table.lastMessage, c.message);
    // Sender and receiver are opposite questions. On a pass to the left seat 1 gives to seat 2 but
    // receives from seat 4, which is why the message speaks of Right's cards.
    const Seat source = reviva::PassSender(1, c.direction);
    EXPECT_EQ((std::set<int>{gMain.ReceivedPassSet[0], gMain.ReceivedPassSet[1], gMain.ReceivedPassSet[2]}),
              passed[source]);
    EXPECT_FALSE(StepGame(GameInput::Key(13)));  // only a click takes the cards
    EXPECT_TRUE(StepGame(PressOnNothing()));
    EXPECT_TRUE(Logged("Deal"));
    std::set<int> expected[5];
    // The expected hands are worked out apart from the game: first what a seat keeps, then what
    // its sender gives. The exchange must match this for all four seats and leave the hands
    // sorted.
    for (Seat seat = 1; seat <= 4; ++seat) {
      for (int card : before[seat]) {
        if (!passed[seat].count(card)) expected[seat].insert(card);
      }
    }
    for (Seat seat = 1; seat <= 4; ++seat) {
      EXPECT_EQ(reviva::PassReceiver(seat, c.direction), c.target[seat]);
      EXPECT_EQ(reviva::PassSender(c.target[seat], c.direction), seat);
      expected[c.target[seat]].insert(passed[seat].begin(), passed[seat].end());
    }
    for (Seat seat = 1; seat <= 4; ++seat) {
      EXPECT_EQ(CardsOf(gHands[seat]), expected[seat]) << int(seat);
      EXPECT_TRUE(IsSortedFull(gHands[seat])) << int(seat);
    }
    EXPECT_EQ(CountPassSetCards(gPassSet), 0);
    StepGame(GameInput::Tick());
    EXPECT_EQ(gGameState, kStateTrickPlay);
    EXPECT_TRUE(HandHasCard(gHands[gTrickLeader], kTwoOfClubs));
  }
  // Without a pass nobody sends or receives, and the answer is 0, which names no seat.
  for (Seat seat = 0; seat <= 4; ++seat) {
    EXPECT_EQ(reviva::PassReceiver(seat, kNoPass), 0);
    EXPECT_EQ(reviva::PassSender(seat, kNoPass), 0);
  }
}

TEST_F(FlowTest, SeatOnesClicksDuringPlay) {
  StartHandWithoutPass();
  // Let the computers play until seat 1 is to play.
  for (int i = 0; i < 20 && !(gSeatToPlay == 1 && gMain.PlayStep == kPlayChoose); ++i) StepGame(GameInput::Tick());
  ASSERT_EQ(gSeatToPlay, 1);
  // -1 stands for not found. A legal slot must exist, but an illegal one depends on the deal, so
  // the part about refused cards runs only if there is one.
  int16_t illegal = -1, legal = -1;
  for (int16_t slot = 0; slot < 13; ++slot) {
    if (gHands[1][slot] == 255) continue;
    (IsLegalPlay(gHands[1], slot) ? legal : illegal) = slot;
  }
  ASSERT_GE(legal, 0);
  EXPECT_FALSE(StepGame(PressOnNothing()));  // a click on no card
  EXPECT_FALSE(StepGame(GameInput::Key('A')));
  EXPECT_EQ(gMain.PlayStep, kPlayChoose);
  if (illegal >= 0) {
    log.clear();
    EXPECT_TRUE(StepGame(PressOnSlot(illegal)));  // used, but no card
    EXPECT_TRUE(Logged("Sound 9131"));
    // Also said where a player without sound sees it, and it stays until the card is played.
    EXPECT_EQ(table.lastMessage, gMain.LastTrickWinnerText + IllegalPlayReason(gHands[1], illegal));
    StepGame(GameInput::Tick());
    EXPECT_EQ(table.lastMessage, gMain.LastTrickWinnerText + IllegalPlayReason(gHands[1], illegal));
    EXPECT_EQ(gMain.PlayStep, kPlayChoose);
  }
  const Card card = gHands[1][legal];
  EXPECT_TRUE(StepGame(PressOnSlot(legal)));
  // The press merely records the slot. The card leaves the hand and enters the trick on the next
  // tick.
  EXPECT_EQ(gMain.PlayStep, kPlayPlaceCard);
  EXPECT_EQ(gMain.PlayedSlotSeat1, legal);
  StepGame(GameInput::Tick());
  EXPECT_EQ(gTricks[gTrickNumber][1], card);
  EXPECT_EQ(gHands[1][legal], 255);
}

TEST_F(FlowTest, PlayCardRefusesASlotFromOutsideAndSetsTheSlotItPlays) {
  StartHandWithoutPass();
  // Seat 3 is made the seat to play so that the slot alone is the reason for refusal: 13 and -1
  // lie outside the hand, and slot 5 has been emptied. The two calls after that use seats that do
  // not exist.
  gSeatToPlay = 3;
  const uint16_t step = gMain.PlayStep;
  EXPECT_FALSE(PlayCard(3, 13));
  EXPECT_FALSE(PlayCard(3, -1));
  gHands[3][5] = 255;
  EXPECT_FALSE(PlayCard(3, 5));
  EXPECT_FALSE(PlayCard(0, 2));
  EXPECT_FALSE(PlayCard(255, 2));
  EXPECT_EQ(gMain.PlayStep, step);
  // A remote human's card sets the slot and seat it is placed from.
  FakeNetwork net;
  // Makes seat 3 a person on another machine: neither played here nor a computer.
  struct RemoteSeats : FakeNetwork {
    bool IsSeatPlayedHere(Seat seat) override { return seat == 1; }
    bool IsComputerSeat(Seat) override { return false; }
  } remote;
  reviva::ScopedInstall remoteInstalled(NetworkSeatSeam(), remote);
  gGameMode = kModeNetwork;
  // Filled with another slot and seat first, so the checks can tell that PlayCard writes both.
  // NetAfterPlayStep then places the card from them, and old values would take the wrong card.
  gMain.PlayingSlot = 0;
  gMain.PlayingSeat = 1;
  const Card card = gHands[3][7];
  EXPECT_TRUE(PlayCard(3, 7));
  EXPECT_EQ(gMain.PlayingSlot, 7);
  EXPECT_EQ(gMain.PlayingSeat, 3);
  NetAfterPlayStep(gMain.PlayingSeat);
  EXPECT_EQ(gTricks[gTrickNumber][3], card);
  EXPECT_EQ(gHands[3][7], 255);
}

TEST_F(FlowTest, TheTrickClickCursorIsRestoredOnTheClickOnUndoAndOnANewGame) {
  enum class Ending { Click, Undo, NewGame };
  for (Ending ending : {Ending::Click, Ending::Undo, Ending::NewGame}) {
    ResetGameState();
    StartHandWithoutPass();
    reviva::ScriptedSeatOne player;
    // Plays on until the first trick waits for the player's click, with a limit so that a stalled
    // game fails the check below.
    for (int i = 0; i < 40 && gMain.PlayStep != kPlayWaitTrickClick; ++i) StepGame(player.Next());
    ASSERT_EQ(gMain.PlayStep, kPlayWaitTrickClick);
    // The waiting step has changed the cursor, so each way out of that step has to give it back,
    // not just the expected click.
    EXPECT_TRUE(table.waitCursor);
    switch (ending) {
      case Ending::Click:
        EXPECT_TRUE(StepGame(PressOnNothing()));
        EXPECT_EQ(gMain.PlayStep, kPlayFinishTrick);
        break;
      case Ending::Undo:
        ResetPlayStep();
        break;
      case Ending::NewGame:
        NewSoloGame();
        break;
    }
    EXPECT_FALSE(table.waitCursor);
  }
}

TEST_F(FlowTest, SeatOnesMoonQuestionByKeyOrDialog) {
  struct Case {
    GameInput input;
    bool answered;
    bool dialog;
    int16_t seat2Points;
  };
  // G gives the others 26 each, which shows at seat 2, while T leaves them at 0. Another key is no
  // answer and opens nothing. A tick opens the dialog, and its double answers like G.
  const Case cases[] = {
      {GameInput::Key('G'), true, false, 26},
      {GameInput::Key('T'), true, false, 0},
      {GameInput::Key('X'), false, false, 0},
      {GameInput::Tick(), true, true, 26},
  };
  for (const Case& c : cases) {
    ResetGameState();
    log.clear();
    gGameState = kStateTrickPlay;
    gTrickNumber = 13;
    gMain.PlayStep = kPlayMoonChoice;
    // The state after thirteen tricks, with all 26 points at seat 1, set directly instead of
    // played.
    gMain.MoonShooter = 1;
    gHandPoints[1] = 26;
    gMoonPointsTaken[1] = 26;
    StepGame(c.input);
    EXPECT_EQ(Logged("MoonDialog"), c.dialog);
    EXPECT_EQ(gMain.PlayStep, c.answered ? kPlayScoreTally : kPlayMoonChoice);
    EXPECT_EQ(gHandPoints[2], c.seat2Points);
    EXPECT_EQ(gMoonChoiceBusy, 0);
  }
  // While the question is open a tick does nothing.
  ResetGameState();
  gGameState = kStateTrickPlay;
  gMain.PlayStep = kPlayMoonChoice;
  gMain.MoonShooter = 1;
  // The flag is the guard against a second dialog: while it is set, a tick leaves the step alone.
  gMoonChoiceBusy = 1;
  log.clear();
  StepGame(GameInput::Tick());
  EXPECT_FALSE(Logged("MoonDialog"));
  EXPECT_EQ(gMain.PlayStep, kPlayMoonChoice);
}

TEST_F(FlowTest, AComputerAnswerThatNamesNoCardDoesNotStallTheHand) {
  struct BadPlayers : StandInComputerPlayers {
    // 13 is one past the last slot, so it names no card. The game has to find a playable card on
    // its own, or the hand would stand still at this seat.
    int16_t PlaySeat(Seat) override { return 13; }
  } bad;
  reviva::ScopedInstall badInstalled(ComputerPlayersSeam(), bad);
  StartHandWithoutPass();
  gWaitClickAfterTrick = 0;
  reviva::ScriptedSeatOne player;
  // The trick number starts at 0, so reaching 3 means that three tricks were completed despite the
  // useless answers.
  for (int i = 0; i < 200 && gTrickNumber < 3; ++i) StepGame(player.Next());
  EXPECT_GE(gTrickNumber, 3);
}

struct RuleSet {
  // Becomes the end of the test's name. GoogleTest wants letters and digits here, and the names
  // must differ from one another.
  std::string name;
  RulesRecord rules;
};

RulesRecord Rules(int gameTo, int handicap, uint8_t jack, uint8_t queen, uint8_t noTricks, uint8_t passing,
                  uint8_t twoClubs, uint8_t mustLead, uint8_t bleed, uint8_t queenIsHeart) {
  RulesRecord r;
  r.gameTo = gameTo;
  r.handicap = handicap;
  r.jackPenalty = jack;
  r.queenBonus = queen;
  r.noTricksPenalty = noTricks;
  r.passing = passing;
  r.twoClubsLeads = twoClubs;
  r.mustLeadTwoClubs = mustLead;
  r.bleedFirstTrick = bleed;
  r.queenIsHeart = queenIsHeart;
  return r;
}

class WholeGameTest : public FlowTest, public ::testing::WithParamInterface<RuleSet> {};

TEST_P(WholeGameTest, EveryHandAddsUpAndTheGameEnds) {
  gRules = GetParam().rules;
  for (uint32_t seed : {3u, 77u, 1000u}) {
    // A fixed seed makes the deals repeatable, so a failing hand can be played again.
    reviva::SeedRandomWith(seed);
    gSoloPlayed = 0;
    NewSoloGame();
    int hands = 0;
    int16_t shootsBefore[5] = {};
    // PlayGameToEnd calls the lambda once a hand is scored, before the next one overwrites the
    // points and tricks it reads.
    const bool ended = PlayGameToEnd([&] {
      ++hands;
      const RulesRecord& r = gRules;
      int sum = 0, noTricks = 0, moon = 0;
      for (Seat seat = 1; seat <= 4; ++seat) {
        sum += gHandPoints[seat];
        EXPECT_EQ(gTotalScores[seat] - gMain.PrevTotals[seat], gHandPoints[seat]);
        noTricks += gTricksTaken[seat] == 0;
        // The counts run on over the whole game, so a shot in this hand shows as a change against
        // the copy from the hand before.
        if (gShootCount[seat] != shootsBefore[seat]) moon = seat;
        shootsBefore[seat] = gShootCount[seat];
      }
      // Thirteen hearts count 1 each and the queen 13 more if she has her bonus. A moon by seat 1
      // makes 3 x 26 = 78, one by a computer seat -26 in all. The jack takes off 10 and each seat
      // without a trick 5, where those rules are on. An ordinary hand under the default rules
      // gives 26 - 10 = 16; with queen and jack off and one seat without a trick it is 13 - 5 = 8.
      int expected = r.queenBonus ? 26 : 13;
      // Seat 1 gives the others 26 each (the player answers G); a computer seat takes -26.
      if (moon == 1) expected = 78;
      if (moon > 1) expected = -26;
      if (r.jackPenalty) expected -= 10;
      if (r.noTricksPenalty) expected -= 5 * noTricks;
      EXPECT_EQ(sum, expected) << "hand " << hands << " moon " << moon;
      int tricks = 0;
      for (Seat seat = 1; seat <= 4; ++seat) tricks += gTricksTaken[seat];
      EXPECT_EQ(tricks, 13);
    });
    // A false result means that the game got stuck, and the message names the state and step where
    // it stood.
    ASSERT_TRUE(ended) << "stalled in state " << int(gGameState) << " step " << gMain.PlayStep;
    EXPECT_GT(hands, 0);
    EXPECT_EQ(gSoloPlayed, 1);
  }
}

INSTANTIATE_TEST_SUITE_P(RuleSets, WholeGameTest,
                         ::testing::Values(RuleSet{"Defaults", RulesRecord{}},
                                           RuleSet{"EveryOptionTurned", Rules(50, 25, 0, 0, 1, 0, 0, 1, 1, 0)},
                                           RuleSet{"MustLeadTwoAndBleed", Rules(75, -25, 1, 1, 1, 1, 1, 1, 1, 1)},
                                           RuleSet{"RotatingLeadQueenIsHeart", Rules(100, 50, 1, 0, 0, 1, 0, 0, 0, 1)}),
                         [](const ::testing::TestParamInfo<RuleSet>& info) { return info.param.name; });

}  // namespace

namespace {

// A wait that does not end. A step that depends on the timer stays where it is, while one that
// skips the timer goes on.
class NeverElapsed : public Pacing {
 public:
  bool TimerElapsed(int16_t, int32_t) override { return false; }
};

TEST_F(FlowTest, OnlyASoloHandWaitsBeforeItEnds) {
  NeverElapsed pacing;
  reviva::ScopedInstall pacingInstalled(PacingSeam(), pacing);
  NewSoloGame();
  gGameState = kStateTrickPlay;
  gMain.PlayStep = kPlayEndHand;
  EXPECT_FALSE(EndHandStep());
  EXPECT_EQ(gMain.PlayStep, kPlayEndHand);
  // The mode is the only thing changed between the two calls, so it alone explains why the second
  // one goes through.
  gGameMode = kModeNetwork;
  EXPECT_TRUE(EndHandStep());
  EXPECT_EQ(gGameState, kStateNetBetweenHands);
}

TEST_F(FlowTest, LookupsThatFindNothingTouchNothing) {
  NewSoloGame();
  const int16_t before[5] = {gHandPoints[0], gHandPoints[1], gHandPoints[2], gHandPoints[3], gHandPoints[4]};
  // None of the three is a seat: 0 is the unused element, 5 lies just past the arrays of five, and
  // 255 is the largest value of the type used for empty slots.
  for (Seat seat : {Seat(0), Seat(5), Seat(255)}) {
    AwardTrick(seat);
    ApplyShootTheMoon(seat, 1);
    PlaceCardInTrick(seat);
  }
  EXPECT_EQ(gTrickNumber, 0);
  for (int seat = 0; seat < 5; ++seat) EXPECT_EQ(gHandPoints[seat], before[seat]);
  // A pass card that is not in the dealt hand cannot go back into it.
  StepGame(GameInput::Tick());
  ChooseSlots({2});
  const Card chosen = gPassSet[0];
  // The slot to return to is looked up in this hand. With it cleared the card has nowhere to go,
  // and it must stay in the pass set rather than vanish.
  ClearHand(gMain.PendingHand);
  UnchoosePassCard(0);
  EXPECT_EQ(gPassSet[0], chosen);
  UnchoosePassCard(3);
  UnchoosePassCard(-1);
  ChoosePassCard(13);
  ChoosePassCard(-1);
  // The chosen card is still the only one, so the places 3 and -1 and the slots 13 and -1 changed
  // nothing.
  EXPECT_EQ(CountPassSetCards(gPassSet), 1);
}

TEST_F(EngineTest, TheStandInPlaysTheLowestLegalSlotAndPassesItsHighestCards) {
  StandInComputerPlayers standIn;
  gTrickNumber = 4;
  gRevivaBroken = 0;
  gSeatToPlay = 3;
  gTrickLeader = 2;
  gTricks[4][2] = 30;
  // Five cards fill the last slots, 8 to 12. Slots 8 and 9 hold lower cards, but they do not
  // follow the led 30, so slot 10 with card 29 is the lowest legal one.
  SetHand(gHands[3], {1, 13, 29, 35, 44});
  EXPECT_EQ(gHands[3][10], 29);
  EXPECT_EQ(standIn.PlaySeat(3), 10);
  PassSet set;
  standIn.PassSeat(3, gHands[3], set);
  // The highest card comes first and the fourth place stays empty. Three of the five cards have
  // left the hand, so two remain.
  EXPECT_EQ((std::vector<int>{set[0], set[1], set[2], set[3]}), (std::vector<int>{44, 35, 29, 255}));
  EXPECT_EQ(CountCards(gHands[3]), 2);
}

}  // namespace
