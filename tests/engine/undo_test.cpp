#include "undo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <vector>

#include "gameflow.h"
#include "gamestate.h"
#include "passingstep.h"
#include "playrules.h"
#include "recorders.h"
#include "scriptedplayers.h"
#include "scriptedseatone.h"
#include "trickplay.h"

namespace {

constexpr Card Club(int rank) { return CardOf(kClubs, rank); }
constexpr Card Heart(int rank) { return CardOf(kHearts, rank); }
constexpr Card Spade(int rank) { return CardOf(kSpades, rank); }
constexpr Card Diamond(int rank) { return CardOf(kDiamonds, rank); }

using Hands = std::array<std::vector<Card>, 5>;

// Everything an undo puts back, as it stood at seat 1's turn. The computer seats' hands count
// as sets: a card given back to one is sorted in again.
struct Position {
  int16_t trickNumber = 0;
  Seat leader = 0;
  std::array<Card, 5> row{};
  std::array<Card, 13> seat1{};
  std::array<std::set<int>, 5> hands;
  std::array<int16_t, 5> handPoints{}, moonPointsTaken{}, queens{}, jacks{}, moonAttempts{};
  std::array<uint16_t, 5> tricksTaken{};
  std::array<uint8_t, 5> cannotShoot{}, moonAttempting{};
  uint8_t broken = 0;
  int16_t brokenTrick = 0;
  Seat brokenSeat = 0;

  friend bool operator==(const Position&, const Position&) = default;
};

Position Take() {
  Position p;
  p.trickNumber = gTrickNumber;
  p.leader = gTrickLeader;
  for (int i = 0; i < 5; ++i) p.row[i] = gTricks[gTrickNumber][i];
  for (int slot = 0; slot < 13; ++slot) p.seat1[slot] = gHands[1][slot];
  for (Seat seat = 1; seat <= 4; ++seat) {
    for (int slot = 0; slot < 13; ++slot) {
      if (gHands[seat][slot] != kNoCard) p.hands[seat].insert(gHands[seat][slot]);
    }
    p.handPoints[seat] = gHandPoints[seat];
    p.moonPointsTaken[seat] = gMoonPointsTaken[seat];
    p.queens[seat] = gQueenCount[seat];
    p.jacks[seat] = gJackCount[seat];
    p.moonAttempts[seat] = gMoonAttempts[seat];
    p.tricksTaken[seat] = gTricksTaken[seat];
    p.cannotShoot[seat] = gCannotShoot[seat];
    p.moonAttempting[seat] = gMoonAttempting[seat];
  }
  p.broken = gRevivaBroken;
  p.brokenTrick = gRevivaBrokenTrick;
  p.brokenSeat = gRevivaBrokenSeat;
  return p;
}

void PutHand(Hand hand, const std::vector<Card>& cards) {
  ClearHand(hand);
  for (size_t i = 0; i < cards.size(); ++i) hand[i] = cards[i];
  SortHand(hand);
}

// Nobody is void; seat 1 holds the two of clubs.
const Hands kDeal = {{
    {},
    {Club(kTwo), Club(kKing), Club(kAce), Heart(kTwo), Heart(kThree), Spade(kTwo), Spade(kThree), Spade(kAce),
     Diamond(kTwo), Diamond(kThree), Diamond(kFour), Diamond(kFive), Diamond(kSix)},
    {Club(kThree), Club(kFour), Club(kFive), Club(kSix), Heart(kFour), Heart(kFive), Heart(kSix), Heart(kSeven),
     Spade(kFour), Spade(kFive), Spade(kSix), Diamond(kSeven), Diamond(kEight)},
    {Club(kSeven), Club(kEight), Club(kNine), Club(kTen), Heart(kEight), Heart(kNine), Heart(kTen), Heart(kJack),
     Spade(kSeven), Spade(kEight), Spade(kNine), Diamond(kNine), Diamond(kTen)},
    {Club(kJack), Club(kQueen), Heart(kQueen), Heart(kKing), Heart(kAce), Spade(kTen), Spade(kJack), Spade(kQueen),
     Spade(kKing), Diamond(kJack), Diamond(kQueen), Diamond(kKing), Diamond(kAce)},
}};

class UndoTest : public EngineTest {
 protected:
  // A new solo game whose deal is replaced by the hands given, stepped to the pass or to play.
  void StartGameWith(const Hands& hands) {
    NewSoloGame();
    for (Seat seat = 1; seat <= 4; ++seat) PutHand(gHands[seat], hands[seat]);
    SaveDealtHands();
    CopyHand(gHands[1], gMain.PendingHand);
    StepGame(GameInput::Tick());
  }
  // Trick 3 of a hand in play (the pass and three tricks behind it), the leader to lead.
  void StartTrick3(Seat leader, const Hands& hands) {
    gGameState = kStateTrickPlay;
    gMain.PlayStep = kPlayChoose;
    gTrickNumber = 3;
    gMain.UndoRecordCount = 4;
    gTrickLeader = leader;
    gSeatToPlay = leader;
    for (Seat seat = 1; seat <= 4; ++seat) PutHand(gHands[seat], hands[seat]);
  }
  void StepUntilSeat1Chooses() {
    for (int i = 0; i < 40 && !(gMain.PlayStep == kPlayChoose && gSeatToPlay == 1); ++i) StepGame(GameInput::Tick());
    ASSERT_EQ(gMain.PlayStep, kPlayChoose);
    ASSERT_EQ(gSeatToPlay, 1);
  }
  void StepUntilTrickWaits() {
    for (int i = 0; i < 40 && gMain.PlayStep != kPlayWaitTrickClick; ++i) StepGame(GameInput::Tick());
    ASSERT_EQ(gMain.PlayStep, kPlayWaitTrickClick);
  }
  void Seat1Plays(Card card) {
    const int16_t slot = FindCardSlot(gHands[1], card);
    ASSERT_LT(slot, 13);
    ASSERT_EQ(gHands[1][slot], card);
    ASSERT_TRUE(StepGame(PressOnSlot(slot)));
    ASSERT_EQ(gMain.PlayStep, kPlayPlaceCard);
  }
  // The click on the waiting trick, then its award.
  void TakeTrick() {
    ASSERT_TRUE(StepGame(PressOnNothing()));
    StepGame(GameInput::Tick());
    ASSERT_EQ(gMain.PlayStep, kPlayChoose);
  }
  // Seat 1's card, the rest of the trick, and its award.
  void PlayTrickOut(Card card) {
    Seat1Plays(card);
    StepUntilTrickWaits();
    TakeTrick();
  }

  ScriptedPlayers players;
  reviva::ScopedInstall<ComputerPlayers, StandInComputerPlayers> playersInstalled{ComputerPlayersSeam(), players};
};

// One trick led by each seat, clubs led; the breaker (void in clubs) discards the first heart.
// Undone while it waits for its click or once it was taken, it comes back to seat 1's turn: the
// seats that played before seat 1 keep their cards on the table, and so does their break.
TEST_F(UndoTest, ATrickComesBackToSeatOnesTurnWithTheBreaksOfTheSeatsBeforeHim) {
  struct Case {
    const char* name;
    Seat leader;
    Seat breaker;  // 0: no heart in the trick
    bool taken;
    bool brokenBefore;  // broken by seat 2 in trick 1
    bool brokenAfter;
  };
  const Case cases[] = {
      {"leader 1, seat 3 breaks after him", 1, 3, false, false, false},
      {"leader 2, seat 3 breaks before him", 2, 3, false, false, true},
      {"leader 2, seat 1 breaks", 2, 1, true, false, false},
      {"leader 3, seat 4 breaks before him", 3, 4, true, false, true},
      {"leader 3, seat 2 breaks after him", 3, 2, true, false, false},
      {"leader 4, seat 1 breaks", 4, 1, false, false, false},
      {"leader 4, seat 3 breaks after him", 4, 3, true, false, false},
      {"leader 2, an earlier trick's break stays", 2, 0, true, true, true},
  };
  const Card clubs[5] = {0, Club(kKing), Club(kFive), Club(kNine), Club(kJack)};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetGameState();
    players = ScriptedPlayers();
    Hands hands;
    for (Seat seat = 1; seat <= 4; ++seat) {
      const Card first = seat == c.breaker ? Heart(seat) : clubs[seat];
      hands[seat] = {first, Spade(seat + 1), Diamond(seat + 1)};
      players.script[seat] = {first};
    }
    StartTrick3(c.leader, hands);
    if (c.brokenBefore) {
      gRevivaBroken = 1;
      gRevivaBrokenTrick = 1;
      gRevivaBrokenSeat = 2;
    }
    gHandPoints[2] = 4;
    gTricksTaken[2] = 2;
    StepUntilSeat1Chooses();
    const Position atTurn = Take();
    const int16_t slot = FindCardSlot(gHands[1], hands[1][0]);
    Seat1Plays(hands[1][0]);
    StepUntilTrickWaits();
    EXPECT_TRUE(table.waitCursor);
    if (c.taken) {
      TakeTrick();
      EXPECT_EQ(gTrickNumber, 4);
    }

    UndoLastTrick();
    EXPECT_EQ(Take(), atTurn);
    EXPECT_EQ(gRevivaBroken, c.brokenAfter ? 1 : 0);
    EXPECT_EQ(gHands[1][slot], hands[1][0]) << "seat 1's card is back in its own slot";
    EXPECT_EQ(gTrickNumber, 3);
    EXPECT_EQ(gSeatToPlay, 1);
    EXPECT_EQ(gTrickLeader, c.leader);
    EXPECT_EQ(gMain.PlayStep, kPlayChoose);
    EXPECT_EQ(UndoDepth(), 4);
    EXPECT_EQ(players.depth, 0);
    EXPECT_FALSE(table.waitCursor);

    // Played again, the trick counts once.
    for (Seat seat = 2; seat <= 4; ++seat) players.script[seat] = {hands[seat][0]};
    PlayTrickOut(hands[1][0]);
    int taken = 0;
    for (Seat seat = 1; seat <= 4; ++seat) taken += gTricksTaken[seat];
    EXPECT_EQ(taken, 3);
    EXPECT_EQ(gRevivaBroken, c.breaker != 0 || c.brokenBefore ? 1 : 0);
  }
}

// Seat 1 takes the queen and the jack; taken back and taken again, they count once.
TEST_F(UndoTest, TheQueenAndTheJackOfATrickTakenBackCountOnce) {
  const Hands hands = {{{},
                        {Spade(kKing), Club(kTwo)},
                        {Spade(kFive), Club(kThree)},
                        {Spade(kQueen), Club(kFour)},
                        {Diamond(kJack), Club(kFive)}}};
  for (Seat seat = 2; seat <= 4; ++seat) players.script[seat] = {hands[seat][0]};
  StartTrick3(2, hands);
  gQueenCount[3] = 2;  // from earlier hands of the game
  StepUntilSeat1Chooses();
  const Position atTurn = Take();
  PlayTrickOut(Spade(kKing));
  ASSERT_EQ(gQueenCount[1], 1);
  ASSERT_EQ(gJackCount[1], 1);
  ASSERT_EQ(gHandPoints[1], 3);

  UndoLastTrick();
  EXPECT_EQ(Take(), atTurn);
  EXPECT_EQ(gQueenCount[1], 0);
  EXPECT_EQ(gJackCount[1], 0);
  EXPECT_EQ(gQueenCount[3], 2);

  PlayTrickOut(Spade(kKing));
  EXPECT_EQ(gQueenCount[1], 1);
  EXPECT_EQ(gJackCount[1], 1);
  EXPECT_EQ(gHandPoints[1], 3);
  EXPECT_EQ(gMoonPointsTaken[1], 13);
  EXPECT_EQ(gTricksTaken[1], 1);
}

// Seat 1 won trick 3 and leads trick 4, which seat 2 answers with the first heart. Undo takes back
// the cards of trick 4 with their break and seat 1's card of trick 3: his turn in trick 3 again,
// each of his cards in the slot it left.
TEST_F(UndoTest, ALeadStillBeingAnsweredGoesBackWithTheTrickBeforeIt) {
  const Hands hands = {{{},
                        {Club(kKing), Spade(kTwo), Diamond(kTwo)},
                        {Club(kFive), Heart(kThree), Diamond(kThree)},
                        {Club(kNine), Spade(kFour), Diamond(kFour)},
                        {Club(kJack), Spade(kFive), Diamond(kFive)}}};
  for (Seat seat = 2; seat <= 4; ++seat) players.script[seat] = {hands[seat][0], hands[seat][1]};
  StartTrick3(2, hands);
  StepUntilSeat1Chooses();
  const Position atTurn = Take();
  const int16_t kingSlot = FindCardSlot(gHands[1], Club(kKing));
  const int16_t leadSlot = FindCardSlot(gHands[1], Spade(kTwo));
  PlayTrickOut(Club(kKing));
  ASSERT_EQ(gTrickLeader, 1);
  ASSERT_EQ(gTrickNumber, 4);

  struct Moment {
    const char* name;
    int ticks;  // after seat 1's lead: 0 the card not yet on the table, 1 placed, 3 seat 2 answered
  };
  for (const Moment& m : {Moment{"chosen", 0}, Moment{"placed", 1}, Moment{"answered", 3}}) {
    SCOPED_TRACE(m.name);
    Seat1Plays(Spade(kTwo));
    for (int i = 0; i < m.ticks; ++i) StepGame(GameInput::Tick());
    if (m.ticks == 3) {
      ASSERT_EQ(gTricks[4][2], Heart(kThree));
      ASSERT_EQ(gRevivaBroken, 1);
    }

    UndoLastTrick();
    EXPECT_EQ(Take(), atTurn);
    EXPECT_EQ(gHands[1][kingSlot], Club(kKing));
    EXPECT_EQ(gHands[1][leadSlot], Spade(kTwo));
    EXPECT_EQ(gTricks[4][1], kNoCard);
    EXPECT_EQ(gRevivaBroken, 0);
    EXPECT_EQ(UndoDepth(), 4);

    // Back to the start of trick 4 for the next moment.
    players.script[2] = {Heart(kThree)};
    PlayTrickOut(Club(kKing));
  }
}

// A whole hand, each trick taken back in turn down to the first: after each undo the table is as
// it was at seat 1's turn in that trick, seat 1's cards in their slots; the moon attempt counted
// at the end of the first trick goes only with it. Then the hand is played on to its score.
TEST_F(UndoTest, AHandTakenBackTrickByTrickMeetsEachOfSeatOnesTurnsAndPlaysOn) {
  players.moonSeat = 3;
  gRules.passing = 0;
  NewSoloGame();
  StepGame(GameInput::Tick());
  ASSERT_EQ(gGameState, kStateTrickPlay);
  reviva::ScriptedSeatOne seatOne;
  std::map<int16_t, Position> atTurn;
  for (int i = 0; i < 3000 && !(gMain.PlayStep == kPlayWaitTrickClick && gTrickNumber == 12); ++i) {
    if (gMain.PlayStep == kPlayChoose && gSeatToPlay == 1 && !atTurn.contains(gTrickNumber))
      atTurn[gTrickNumber] = Take();
    StepGame(seatOne.Next());
  }
  ASSERT_EQ(gMain.PlayStep, kPlayWaitTrickClick);
  ASSERT_EQ(atTurn.size(), 13u);
  EXPECT_EQ(UndoDepth(), 14);
  EXPECT_EQ(gMoonAttempts[3], 1);

  for (int16_t trick = 12; trick >= 0; --trick) {
    SCOPED_TRACE(trick);
    UndoLastTrick();
    EXPECT_EQ(UndoDepth(), trick + 1);
    EXPECT_EQ(gMain.PlayStep, kPlayChoose);
    EXPECT_EQ(gSeatToPlay, 1);
    EXPECT_EQ(Take(), atTurn[trick]);
    EXPECT_EQ(players.depth, trick);
    EXPECT_EQ(gMoonAttempts[3], trick > 0 ? 1 : 0);
  }

  for (int i = 0; i < 3000 && gMain.PlayStep < kPlayMoonChoice; ++i) StepGame(seatOne.Next());
  ASSERT_GE(gMain.PlayStep, kPlayMoonChoice);
  int tricks = 0, queens = 0, jacks = 0;
  for (Seat seat = 1; seat <= 4; ++seat) {
    tricks += gTricksTaken[seat];
    queens += gQueenCount[seat];
    jacks += gJackCount[seat];
  }
  EXPECT_EQ(tricks, 13);
  EXPECT_EQ(queens, 1);
  EXPECT_EQ(jacks, 1);
  EXPECT_EQ(gMoonAttempts[3], 1);
  EXPECT_EQ(UndoDepth(), 0);
}

// The last level goes back to the pass: the four hands as dealt, the moon plans forgotten, the
// pass offered again in the same direction; a new pass and the hand go on from there.
TEST_F(UndoTest, UndoPassReturnsTheDealtHandsAndOffersThePassAgain) {
  StartGameWith(kDeal);
  ASSERT_EQ(gGameState, kStatePassing);
  const uint8_t direction = gPassDirection;
  for (Card card : {Diamond(kFour), Diamond(kFive), Diamond(kSix)})
    StepGame(PressOnSlot(FindCardSlot(gHands[1], card)));
  StepGame(GameInput::Key(13));
  StepGame(PressOnNothing());
  StepGame(GameInput::Tick());
  ASSERT_EQ(gGameState, kStateTrickPlay);
  ASSERT_EQ(UndoDepth(), 1);
  ASSERT_FALSE(std::equal(gHands[1], gHands[1] + 13, gMain.DealtHands[1])) << "the pass changed seat 1's hand";
  Seat1Plays(Club(kTwo));
  StepGame(GameInput::Tick());
  ASSERT_EQ(gTricks[0][1], Club(kTwo));
  const int resets = players.resets;

  UndoLastTrick();
  EXPECT_EQ(UndoDepth(), 0);
  EXPECT_EQ(gGameState, kStateDeal);
  EXPECT_EQ(gMain.PlayStep, 1);
  for (Seat seat = 1; seat <= 4; ++seat) {
    for (int slot = 0; slot < 13; ++slot) EXPECT_EQ(gHands[seat][slot], gMain.DealtHands[seat][slot]) << int(seat);
  }
  EXPECT_EQ(gTricks[0][1], kNoCard);
  EXPECT_EQ(gRevivaBroken, 0);
  EXPECT_EQ(players.resets, resets + 1);
  EXPECT_EQ(players.depth, 0);

  log.clear();
  StepGame(GameInput::Tick());
  EXPECT_EQ(gGameState, kStatePassing);
  EXPECT_EQ(gMain.PlayStep, kPassChoosing);
  EXPECT_EQ(gPassDirection, direction);
  EXPECT_TRUE(Logged("ShowPassArrow 1 " + std::to_string(direction)));
  // A card chosen and taken back returns to its slot of the hand as dealt.
  const int16_t slot = FindCardSlot(gHands[1], Spade(kAce));
  StepGame(PressOnSlot(slot));
  StepGame(PressOnPlace(0));
  EXPECT_EQ(gHands[1][slot], Spade(kAce));
  for (Card card : {Heart(kTwo), Heart(kThree), Spade(kAce)}) StepGame(PressOnSlot(FindCardSlot(gHands[1], card)));
  StepGame(GameInput::Key(13));
  StepGame(PressOnNothing());
  StepGame(GameInput::Tick());
  EXPECT_EQ(gGameState, kStateTrickPlay);
  EXPECT_EQ(UndoDepth(), 1);
  EXPECT_TRUE(HandHasCard(gHands[1], Diamond(kSix)));
}

// Without passing the last level starts the same hand again.
TEST_F(UndoTest, UndoPassWithoutPassingStartsTheHandAgain) {
  gRules.passing = 0;
  StartGameWith(kDeal);
  ASSERT_EQ(gGameState, kStateTrickPlay);
  UndoLastTrick();
  EXPECT_EQ(gGameState, kStateDeal);
  StepGame(GameInput::Tick());
  EXPECT_EQ(gGameState, kStateTrickPlay);
  EXPECT_EQ(gTrickLeader, 1);
  EXPECT_EQ(UndoDepth(), 1);
}

TEST_F(UndoTest, NothingIsUndoneOnceTheHandIsScoredNorAtANetworkTable) {
  gRules.passing = 0;
  NewSoloGame();
  reviva::ScriptedSeatOne seatOne;
  for (int i = 0; i < 3000 && gMain.PlayStep < kPlayMoonChoice; ++i) StepGame(seatOne.Next());
  ASSERT_EQ(gGameState, kStateTrickPlay);
  ASSERT_GE(gMain.PlayStep, kPlayMoonChoice);
  EXPECT_EQ(UndoDepth(), 0);
  const EngineGlobals scored = gEngineGlobals;
  UndoLastTrick();
  EXPECT_TRUE(gEngineGlobals == scored);

  ResetGameState();
  StartTrick3(2, kDeal);
  gGameMode = kModeNetwork;
  const EngineGlobals network = gEngineGlobals;
  UndoLastTrick();
  EXPECT_TRUE(gEngineGlobals == network);
}

TEST_F(UndoTest, ShowLastTrickShowsTheTrickBeforeTheCurrentOneOnlyOnceOneWasPlayed) {
  struct Case {
    uint8_t state;
    int16_t trickNumber;
    int shownRow;  // -1 nothing
  };
  const Case cases[] = {
      {kStateTrickPlay, 0, -1},  {kStateTrickPlay, 1, 0},
      {kStateTrickPlay, 12, 11}, {kStateTrickPlay, 13, 12},  // after a shot moon the thirteenth trick
      {kStatePassing, 1, -1},    {kStateIdle, 4, -1},
  };
  for (int16_t row = 0; row < 13; ++row) {
    for (Seat seat = 1; seat <= 4; ++seat) gTricks[row][seat] = Card(row * 4 + seat - 1);
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.trickNumber);
    log.clear();
    gGameState = c.state;
    gTrickNumber = c.trickNumber;
    ShowLastTrick();
    std::string expected;
    if (c.shownRow >= 0) {
      expected = "PreviousTrick";
      for (Seat seat = 1; seat <= 4; ++seat) expected += " " + std::to_string(c.shownRow * 4 + seat - 1);
    }
    int shown = 0;
    for (const auto& line : log) shown += line.starts_with("PreviousTrick");
    EXPECT_EQ(shown, c.shownRow >= 0 ? 1 : 0);
    if (c.shownRow >= 0) {
      EXPECT_TRUE(Logged(expected));
    }
  }
}

}  // namespace
