// The opponents' reactions to the play, with scripted draws: who reacts, with which category and
// follow-up pose, as a gesture or as speech; the eyes following the pointer; the idle remark.
#include "characterreactions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters.h"
#include "computerplayers.h"
#include "gamestate.h"
#include "networkseat.h"
#include "resetfortests.h"
#include "scripteddraws.h"
#include "sequencer.h"
#include "tickcount.h"

namespace {

// Draws for Chance: 0 always hits, 99 always misses.
constexpr int32_t kHit = 0;
constexpr int32_t kMiss = 99;

// Both recording doubles log in this one shape, a name and three numbers, so a run of calls
// compares as plain strings. A call with fewer arguments fills up with 0: a gesture of seat 3 with
// category 310 and follow-up 2 reads "Gesture 3 310 2", a blink of seat 2 reads "Blink 2 0 0".
std::string Entry(const char* what, int seat, int a, int b) {
  return std::string(what) + " " + std::to_string(seat) + " " + std::to_string(a) + " " + std::to_string(b);
}

// Writes down what the reactions ask for, in call order, instead of performing it. OpponentBusy
// answers from the array below, so the test decides who counts as occupied.
class ReactionSequencer : public Sequencer {
 public:
  void OpponentSay(Seat seat, int16_t category, uint8_t followUp) override {
    log.push_back(Entry("Say", seat, category, followUp));
  }
  void StartOpponentGesture(Seat seat, int16_t category, uint8_t followUp) override {
    log.push_back(Entry("Gesture", seat, category, followUp));
  }
  void RunOpponentSay(Seat seat, int16_t category) override { log.push_back(Entry("RunSay", seat, category, 0)); }
  bool OpponentBusy(Seat seat) override { return busy[seat]; }

  std::vector<std::string> log;
  // Indexed by seat number 1 to 4, so element 0 stands for no seat; the arrays of the other
  // doubles are laid out the same way.
  bool busy[5] = {};
};

// Keeps poses and eyes as real state: GetPose and GetEyes give back what SetPose and SetEyes
// stored, so the code under test sees the effect of its own earlier calls. Changes are logged and
// plain reads are not, which keeps exact log comparisons short.
class ReactionCharacters : public Characters {
 public:
  int16_t GetPose(Seat seat) override { return poses[seat]; }
  void SetPose(Seat seat, int16_t pose) override {
    poses[seat] = pose;
    log.push_back(Entry("Pose", seat, pose, 0));
  }
  // Logs the call but leaves poses and eyes as they are, so a pose set by a test outlasts a reset
  // to idle.
  void ResetToIdle(Seat seat) override { log.push_back(Entry("Idle", seat, 0, 0)); }
  void SetEyes(Seat seat, int16_t value) override {
    eyes[seat] = value;
    log.push_back(Entry("Eyes", seat, value, 0));
  }
  int16_t GetEyes(Seat seat) const override { return eyes[seat]; }
  // The same rectangle whichever seat and value is asked for. With eyesTop at 100, pointer heights
  // of 40 and 50 lie above the eyes and 300 lies well below them.
  Rect GetEyesRect(Seat /*seat*/, int16_t /*value*/) const override { return Rect{0, eyesTop, 20, eyesTop + 10}; }
  bool AnimateBlink(Seat seat) override {
    log.push_back(Entry("Blink", seat, 0, 0));
    return blinks[seat];
  }
  bool PoseExpired(Seat seat) override {
    // Counted apart from the log, because these checks would otherwise turn up in the exact
    // comparisons. The answer false keeps a pose until something else ends it.
    ++expiryChecks[seat];
    return false;
  }

  std::vector<std::string> log;
  int16_t poses[5] = {};
  int16_t eyes[5] = {};
  bool blinks[5] = {};
  int expiryChecks[5] = {};
  int32_t eyesTop = 100;
};

class MoonPlayers : public StandInComputerPlayers {
 public:
  uint8_t GetMoonFlag(Seat seat) override { return moon[seat]; }
  uint8_t moon[5] = {};
};

// Answers for a network table with one computer seat. The initial 0 matches no seat from 1 to 4,
// so a test has to name the computer itself.
class TableOfPeople : public NetworkSeat {
 public:
  bool IsComputerSeat(Seat seat) override { return seat == computer; }
  Seat computer = 0;
};

// Puts the doubles into their seams for the length of one test. The order of the members matters:
// C++ destroys them in reverse, so reactions goes first, then the installs, then the doubles they
// refer to, and the fresh state last.
class ReactionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Turns 60 ticks a second into milliseconds, rounded up, so that a truncating conversion back
    // yields the same tick: 6016 gives 100267 ms and 100267 * 60 / 1000 is 6016 again, where
    // 100266 would give 6015. The lambda reads tick on each call, so a test moves time by adding
    // to it. The 64-bit cast keeps the product from wrapping.
    reviva::SetMillisecondClock([this] { return (uint64_t(tick) * 1000 + 59) / 60; });
    gGameMode = kModeSolo;
    gGameState = kStateTrickPlay;
    // The tests put their cards into the trick that gTrickNumber names, so the number and the
    // cleared trick belong together. Seats that get no card stay cleared.
    gTrickNumber = 3;
    ClearTrick(gTricks[3]);
  }

  // seat 2 leads; the others follow in turn.
  static void SetTrick(std::initializer_list<Card> cards) {
    gTrickLeader = 2;
    Seat seat = 2;
    // NextSeat goes from 4 to 1, so four cards land at seats 2, 3, 4 and 1. Seats beyond the list
    // keep what they had; a shorter trick after a longer one needs ClearTrick first.
    for (const Card card : cards) {
      gTricks[gTrickNumber][seat] = card;
      seat = NextSeat(seat);
    }
  }

  reviva::ResetForTestsScope fresh;
  uint32_t tick = 6000;
  ReactionSequencer sequencer;
  ReactionCharacters characters;
  MoonPlayers players;
  reviva::ScopedInstall<Sequencer, Sequencer> sequencerInstalled{SequencerSeam(), sequencer};
  reviva::ScopedInstall<Characters, Characters> charactersInstalled{CharactersSeam(), characters};
  reviva::ScopedInstall<ComputerPlayers, StandInComputerPlayers> playersInstalled{ComputerPlayersSeam(), players};
  CharacterReactions reactions;
};

struct PlayCase {
  const char* what;
  Card led;  // seat 2's card; seat 3 plays the card
  Card card;
  uint8_t queenBonus, jackPenalty, queenIsHeart, heartsBroken;
  // The random numbers in the order they are asked for. An empty list states that the case is
  // settled without chance.
  std::vector<int32_t> draws;
  int16_t kind;
};

TEST_F(ReactionsTest, PlayReactionKindByCardRulesAndDraws) {
  // The led card settles whether seat 3 wins. The queen beats the two of spades and loses to the
  // king, and the jack stands in the same way between the two and the king of diamonds.
  const Card two = CardOf(kSpades, kTwo), king = CardOf(kSpades, kKing);
  const Card lowDiamond = CardOf(kDiamonds, kTwo), highDiamond = CardOf(kDiamonds, kKing);
  const Card heart = CardOf(kHearts, kThree), ledHeart = CardOf(kHearts, kFive);
  const PlayCase cases[] = {
      {"the queen that wins always reacts", two, kQueenOfSpades, 1, 1, 1, 0, {}, kReactWinsQueen},
      {"the queen given away, half the time", king, kQueenOfSpades, 1, 1, 1, 0, {kHit}, kReactGivesQueen},
      {"the queen given away, the other half", king, kQueenOfSpades, 1, 1, 1, 0, {kMiss}, kReactNone},
      {"the queen without its bonus breaks hearts", king, kQueenOfSpades, 0, 1, 1, 0, {kHit}, kReactBreaksHearts},
      {"the queen without its bonus, hearts broken", king, kQueenOfSpades, 0, 1, 1, 1, {}, kReactNone},
      {"the jack that wins", lowDiamond, kJackOfDiamonds, 1, 1, 1, 0, {kHit}, kReactWinsJack},
      {"the jack given away", highDiamond, kJackOfDiamonds, 1, 1, 1, 0, {kHit}, kReactGivesJack},
      {"the jack, no reaction drawn", highDiamond, kJackOfDiamonds, 1, 1, 1, 0, {kMiss}, kReactNone},
      {"the jack without its penalty", highDiamond, kJackOfDiamonds, 1, 0, 1, 0, {}, kReactNone},
      {"the first heart", ledHeart, heart, 1, 1, 1, 0, {kHit}, kReactBreaksHearts},
      {"the first heart, then a heart", ledHeart, heart, 1, 1, 1, 0, {kMiss, kHit}, kReactPlaysHeart},
      {"a heart once broken", ledHeart, heart, 1, 1, 1, 1, {kHit}, kReactPlaysHeart},
      {"a heart, nothing drawn", ledHeart, heart, 1, 1, 1, 1, {kMiss}, kReactNone},
      {"a club", CardOf(kClubs, kTwo), CardOf(kClubs, kNine), 1, 1, 1, 0, {}, kReactNone},
  };
  for (const PlayCase& c : cases) {
    SCOPED_TRACE(c.what);
    gRules.queenBonus = c.queenBonus;
    gRules.jackPenalty = c.jackPenalty;
    gRules.queenIsHeart = c.queenIsHeart;
    gRevivaBroken = c.heartsBroken;
    SetTrick({c.led, c.card});
    const ScriptedDraws draws(c.draws);
    EXPECT_EQ(PlayReactionKind(3, gTricks[gTrickNumber]), c.kind);
    // A leftover draw would mean that the choice ended earlier than the case says. For the first
    // heart with {kMiss, kHit}, the first draw turns down the breaking of hearts and the second
    // grants the plain heart reaction, so both must be used up.
    EXPECT_EQ(draws.Left(), 0u);
  }
}

TEST_F(ReactionsTest, TheSeatReactsToItsOwnCardWithAGesture) {
  SetTrick({CardOf(kSpades, kTwo), kQueenOfSpades});
  {
    const ScriptedDraws draws{kMiss};  // 310 rather than 10
    reactions.PlayReaction(3, gTricks[gTrickNumber]);
  }
  EXPECT_EQ(sequencer.log, (std::vector<std::string>{"Gesture 3 310 2"}));
  EXPECT_EQ(gMain.LastPlayReactionSeat, 3);

  sequencer.log.clear();
  // A club brings no reaction, and the remembered seat returns to 0. If seat 3 stayed there, it
  // would be kept quiet at the end of a trick it had not reacted to.
  SetTrick({CardOf(kClubs, kTwo), CardOf(kClubs, kNine)});
  reactions.PlayReaction(3, gTricks[gTrickNumber]);
  EXPECT_TRUE(sequencer.log.empty());
  EXPECT_EQ(gMain.LastPlayReactionSeat, 0);
}

TEST_F(ReactionsTest, ATrickWonBySeatOneIsCommentedOnByAnOpponent) {
  // The player at seat 1 does not comment on his own trick. The single draw of 0, 1 or 2 picks
  // seat 2, 3 or 4, and the remark is the same for all three.
  for (int32_t draw = 0; draw < 3; ++draw) {
    SCOPED_TRACE(draw);
    sequencer.log.clear();
    SetTrick({CardOf(kSpades, kTwo), kQueenOfSpades, CardOf(kSpades, kFour), CardOf(kSpades, kAce)});
    const ScriptedDraws draws{draw};  // the speaker, 2 + draw
    reactions.TrickEndReaction(1);
    // ASSERT rather than EXPECT, because the next line reads the first entry and must not do so on
    // an empty log.
    ASSERT_EQ(sequencer.log.size(), 1u);
    EXPECT_EQ(sequencer.log[0], Entry("Say", 2 + draw, 30, 1));
  }
}

TEST_F(ReactionsTest, TheWinnerOfTheQueenSpeaksOrGesturesOnceForTheTrick) {
  SetTrick({CardOf(kSpades, kTwo), kQueenOfSpades, CardOf(kSpades, kFour), CardOf(kSpades, kThree)});
  {
    const ScriptedDraws draws{kMiss, kHit, kHit};  // the winner speaks; category 10; as a gesture
    reactions.TrickEndReaction(3);
  }
  EXPECT_EQ(sequencer.log, (std::vector<std::string>{"Gesture 3 10 2"}));

  // The same seat has just reacted to its own card: the trick passes without a word from it.
  sequencer.log.clear();
  // Set by hand to what PlayReaction leaves behind after seat 3 has reacted to its card. The mark
  // holds back that seat alone: in the last block seat 4 speaks while seat 3 wins the same trick,
  // and with category 30 in place of the winner's 10.
  gMain.LastPlayReactionSeat = 3;
  {
    const ScriptedDraws draws{kMiss, kHit, kMiss};
    reactions.TrickEndReaction(3);
  }
  EXPECT_TRUE(sequencer.log.empty());
  // Another speaker still may.
  {
    const ScriptedDraws draws{kHit, 2};  // a random opponent: 4
    reactions.TrickEndReaction(3);
  }
  EXPECT_EQ(sequencer.log, (std::vector<std::string>{"Say 4 30 1"}));
}

struct TrickCase {
  const char* what;
  std::vector<Card> trick;  // from seat 2
  Seat winner;
  std::vector<int32_t> draws;
  std::vector<std::string> log;
};

TEST_F(ReactionsTest, TrickEndReactionsByKind) {
  const auto h = [](int rank) { return CardOf(kHearts, rank); };
  const Card club = CardOf(kClubs, kTwo), club2 = CardOf(kClubs, kFive);
  // kHit and a bare 0 are the same number. The spelling tells the reader whether the draw answers
  // a chance or picks the speaker, where 0 means seat 2.
  const TrickCase cases[] = {
      {"four hearts, the winner", {h(kTwo), h(kFive), h(kNine), h(kAce)}, 2, {kHit, kMiss}, {"Say 2 10 2"}},
      {"one heart, another seat", {club, h(kFive), club2, club2}, 4, {kHit, kHit, 0}, {"Say 2 60 1"}},
      {"one heart, not drawn", {club, h(kFive), club2, club2}, 4, {kMiss, kMiss, kMiss}, {}},
      {"the jack, its winner", {CardOf(kDiamonds, kTwo), kJackOfDiamonds}, 3, {kMiss, kMiss, kMiss}, {"Say 3 330 1"}},
      {"the jack, another seat", {CardOf(kDiamonds, kTwo), kJackOfDiamonds}, 3, {kHit, 0, kHit}, {"Say 2 20 2"}},
      {"a random remark", {club, club2}, 2, {kHit, kMiss}, {"Say 2 60 0"}},
  };
  for (const TrickCase& c : cases) {
    SCOPED_TRACE(c.what);
    sequencer.log.clear();
    // Needed between cases of different length: the first jack case lists two cards, and seats 4
    // and 1 would otherwise still hold the clubs of the case before it.
    ClearTrick(gTricks[gTrickNumber]);
    Seat seat = 2;
    for (const Card card : c.trick) {
      gTricks[gTrickNumber][seat] = card;
      seat = NextSeat(seat);
    }
    const ScriptedDraws draws(c.draws);
    reactions.TrickEndReaction(c.winner);
    EXPECT_EQ(sequencer.log, c.log);
    EXPECT_EQ(draws.Left(), 0u);
  }
}

TEST_F(ReactionsTest, AFoiledMoonIsTheShootersGesture) {
  // Seat 4 has its moon flag set and is marked as unable to shoot. Seat 2 wins the trick, yet the
  // gesture comes from seat 4.
  players.moon[4] = 1;
  gCannotShoot[4] = 1;
  SetTrick({CardOf(kClubs, kTwo), CardOf(kClubs, kFive)});
  const ScriptedDraws draws{kMiss};  // the speaker draw, then overruled by the foiled seat
  reactions.TrickEndReaction(2);
  EXPECT_EQ(sequencer.log, (std::vector<std::string>{"Gesture 4 10 2"}));
}

struct HandCase {
  const char* what;
  int16_t points[5];
  uint16_t tricks[5];
  uint8_t queenBonus, noTricksPenalty;
  std::vector<int32_t> draws;
  // The expected kind together with the seat it belongs to; seat 0 goes with kReactNone.
  SeatReaction reaction;
};

TEST_F(ReactionsTest, HandEndReactionKinds) {
  // An empty draw list means that no chance is taken: 10 points are not many while the queen has
  // its bonus, and a lowest total at seat 1 is passed over. Without the bonus 7 points already
  // count as many. With 19 points at seats 2 and 4 both draws hit and the later seat replaces the
  // earlier one, so the result is 4.
  const HandCase cases[] = {
      {"nothing to say", {0, 6, 5, 10, 5}, {0, 3, 3, 4, 3}, 1, 1, {}, {kReactNone, 0}},
      {"many points", {0, 0, 0, 20, 6}, {0, 3, 3, 4, 3}, 1, 0, {kHit}, {kReactManyPoints, 3}},
      {"many points, not drawn", {0, 0, 0, 20, 6}, {0, 3, 3, 4, 3}, 1, 0, {kMiss}, {kReactNone, 0}},
      {"many points at two seats: the last",
       {0, 0, 19, 0, 19},
       {0, 3, 3, 4, 3},
       1,
       0,
       {kHit, kHit},
       {kReactManyPoints, 4}},
      {"seven without the queen's bonus", {0, 0, 7, 0, 0}, {0, 3, 3, 4, 3}, 0, 0, {kHit}, {kReactManyPoints, 2}},
      {"lowest and below zero", {0, 5, 0, 1, -10}, {0, 3, 3, 4, 3}, 1, 0, {kHit}, {kReactLowestBelowZero, 4}},
      {"seat 1 lowest", {0, -10, 0, 1, 5}, {0, 3, 3, 4, 3}, 1, 0, {}, {kReactNone, 0}},
      {"no tricks", {0, -10, 6, 0, 5}, {0, 3, 3, 0, 7}, 1, 1, {kHit}, {kReactNoTricks, 3}},
      {"no tricks without the rule", {0, -10, 6, 0, 5}, {0, 3, 3, 0, 7}, 1, 0, {}, {kReactNone, 0}},
  };
  for (const HandCase& c : cases) {
    SCOPED_TRACE(c.what);
    for (Seat seat = 1; seat <= 4; ++seat) {
      gHandPoints[seat] = c.points[seat];
      gTricksTaken[seat] = c.tricks[seat];
    }
    gRules.queenBonus = c.queenBonus;
    gRules.noTricksPenalty = c.noTricksPenalty;
    const ScriptedDraws draws(c.draws);
    EXPECT_EQ(HandEndReactionKind(), c.reaction);
    EXPECT_EQ(draws.Left(), 0u);
  }
}

TEST_F(ReactionsTest, AtTheHandsEndTheOthersPoseAndTheSeatReacts) {
  gHandPoints[3] = 22;
  {
    // The two opponents who do not react, 2 and 4, take pose 1, while seat 1 gets none. The second
    // draw chooses between gesture and speech.
    const ScriptedDraws draws{kHit, kMiss};  // kind 12 for seat 3; speech
    EXPECT_TRUE(reactions.HandEndReaction());
  }
  EXPECT_EQ(characters.log, (std::vector<std::string>{"Pose 2 1 0", "Pose 4 1 0"}));
  EXPECT_EQ(sequencer.log, (std::vector<std::string>{"Say 3 10 0"}));

  characters.log.clear();
  sequencer.log.clear();
  // With 5 points no kind applies. The result false has to come with neither poses nor speech, so
  // that a caller can rely on it that nothing was started.
  gHandPoints[3] = 5;
  EXPECT_FALSE(reactions.HandEndReaction());
  EXPECT_TRUE(characters.log.empty());
  EXPECT_TRUE(sequencer.log.empty());
}

TEST_F(ReactionsTest, TheMoonReactions) {
  {
    // For the player's moon the draw picks the opponent who reacts, 2 + 1 = 3. When seat 2 shoots,
    // the gesture is its own.
    const ScriptedDraws draws{1};
    reactions.MoonReaction(1);
  }
  {
    const ScriptedDraws draws{kMiss};
    reactions.MoonReaction(2);
  }
  gGameMode = kModeNetwork;
  TableOfPeople table;
  table.computer = 4;
  const reviva::ScopedInstall tableInstalled(NetworkSeatSeam(), table);
  reactions.MoonReaction(3);  // a person: his own machine shows what he does
  reactions.MoonReaction(4);
  EXPECT_EQ(sequencer.log, (std::vector<std::string>{"Gesture 3 20 2", "Gesture 2 0 1", "Gesture 4 300 1"}));
}

TEST_F(ReactionsTest, AnIdleRemarkOnlyWithThePointerWellAboveTheWindow) {
  // -15 is the last height here that takes no draw and -16, further down, the first that does;
  // together they pin the limit.
  for (const int32_t y : {300, 0, -15}) {
    const ScriptedDraws none;
    reactions.IdleOpponentRemark(100, y);
  }
  {
    // The sense of the draw differs from kHit: in this one-in-twenty chance 1 is the hit, and 0
    // leaves things as they are.
    const ScriptedDraws draws{0};  // not the one in twenty: the deadline stays
    reactions.IdleOpponentRemark(100, -16);
  }
  EXPECT_EQ(gNextRemarkTick, 0u);
  {
    const ScriptedDraws draws{1, 1, 0};  // a hit; seat 3; four seconds of quiet
    reactions.IdleOpponentRemark(100, -40);
  }
  EXPECT_EQ(sequencer.log, (std::vector<std::string>{"RunSay 3 60 0"}));
  EXPECT_EQ(gNextRemarkTick, tick + 240);
  // Time now stands exactly on the deadline, 6000 + 240 = 6240, and still no draw is made. One
  // tick later the chance is taken again, so the deadline itself belongs to the quiet time.
  tick += 240;
  {
    const ScriptedDraws none;
    reactions.IdleOpponentRemark(100, -40);
  }
  tick += 1;
  {
    const ScriptedDraws draws{0};
    reactions.IdleOpponentRemark(100, -40);
  }
  // The deadline has passed and the pointer is high enough, so the passing state alone is what
  // prevents the draw.
  gGameState = kStatePassing;
  tick += 1;
  const ScriptedDraws none;
  reactions.IdleOpponentRemark(100, -40);
}

TEST_F(ReactionsTest, TheCharacterUnderThePointerLooksAtThePlayer) {
  // Thirds of the 640 pixels: seat 3 in the middle. Above its eyes, it looks after 15 ticks.
  reactions.UpdatePuppetGaze(300, 50);
  EXPECT_EQ(characters.log, (std::vector<std::string>{"Idle 2 0 0", "Idle 3 0 0", "Idle 4 0 0", "Blink 2 0 0",
                                                      "Blink 4 0 0", "Blink 3 0 0"}));
  EXPECT_EQ(gGazeSeat, 3);
  characters.log.clear();
  // Exactly 15 ticks are not enough; the eyes turn on the next tick, at 16. The character under
  // the pointer is handled last, which is why the tests look at the end of the log.
  tick += 15;
  reactions.UpdatePuppetGaze(310, 40);
  EXPECT_EQ(characters.log, (std::vector<std::string>{"Blink 2 0 0", "Blink 4 0 0", "Blink 3 0 0"}));
  characters.log.clear();
  tick += 1;
  reactions.UpdatePuppetGaze(310, 40);
  EXPECT_EQ(characters.log.back(), "Eyes 3 2 0");
  characters.log.clear();
  // SetEyes has stored 2 for seat 3, so this update finds it looking and ends with a blink instead
  // of another Eyes entry.
  reactions.UpdatePuppetGaze(310, 40);
  EXPECT_EQ(characters.log.back(), "Blink 3 0 0") << "already looking";

  // Over Left: Across looks away; Left's time starts.
  characters.log.clear();
  reactions.UpdatePuppetGaze(100, 40);
  EXPECT_EQ(characters.log, (std::vector<std::string>{"Eyes 3 0 0", "Blink 3 0 0", "Blink 4 0 0", "Blink 2 0 0"}));

  // Down on the table: everybody back to idle, the eyes open.
  characters.log.clear();
  reactions.UpdatePuppetGaze(100, 300);
  EXPECT_EQ(characters.log, (std::vector<std::string>{"Idle 2 0 0", "Idle 3 0 0", "Idle 4 0 0", "Eyes 2 0 0"}));
  EXPECT_EQ(gGazeSeat, 255);
  characters.log.clear();
  reactions.UpdatePuppetGaze(100, 300);
  EXPECT_EQ(characters.log, (std::vector<std::string>{"Blink 2 0 0", "Blink 3 0 0", "Blink 4 0 0"}));
  // UpdatePuppetGaze ran seven times in this test, and each run checks seats 2 and 4 for an
  // expired pose once, wherever the pointer is.
  EXPECT_EQ(characters.expiryChecks[2], 7);
  EXPECT_EQ(characters.expiryChecks[4], 7);
}

TEST_F(ReactionsTest, ABusyOrPosingCharacterNeitherBlinksNorLooks) {
  sequencer.busy[4] = true;
  characters.poses[2] = 1;
  reactions.UpdatePuppetGaze(100, 300);
  EXPECT_EQ(characters.log, (std::vector<std::string>{"Blink 3 0 0"}));
  characters.log.clear();
  reactions.UpdatePuppetGaze(600, 50);  // over the busy Right
  // 100 ticks are well past the wait of 15, so a free character at seat 4 would be looking by the
  // second update.
  tick += 100;
  reactions.UpdatePuppetGaze(600, 50);
  for (const std::string& entry : characters.log) {
    // The spaces on both sides make the search match a whole number: " 4 " is found in "Blink 4 0
    // 0" but not in "Gesture 3 40 1".
    EXPECT_EQ(entry.find(" 4 "), std::string::npos) << entry;
    EXPECT_EQ(entry.find(" 2 "), std::string::npos) << entry;
  }
}

}  // namespace
