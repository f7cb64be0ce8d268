// Whole solo games with the real computer players at every seat, seat 1 through the scripted
// player, played through the game's own flow and umpired by the test's own reading of the rules:
// every card is one its seat may play at that moment, every trick goes to the highest card of the
// suit led, and every hand scores what its tricks were worth. Afterwards one reset puts every
// module back to its start.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "aistate.h"
#include "computerplayersrelay.h"
#include "gameflow.h"
#include "gamestate.h"
#include "installcomputerplayers.h"
#include "playrules.h"
#include "random.h"
#include "resetfortests.h"
#include "rulesreading.h"
#include "scriptedseatone.h"
#include "selfplay.h"
#include "sequencer.h"
#include "tableview.h"
#include "trickplay.h"

namespace {

using reading::IsHeart;
using reading::kQueen;
using reading::SuitOf;

// What the umpire has seen of the hand in play, in the order the cards landed.
struct HandRecord {
  struct Play {
    Seat seat;
    int card;
  };
  std::vector<Play> plays;
  std::vector<Seat> winners;  // by trick
  // Indexed by seat, with index 0 unused. A card waits here between the decision in PlaySeat and
  // its landing in ShowTrickCard; -1 means that nothing is pending.
  int decided[5] = {-1, -1, -1, -1, -1};

  // Counts from zero and moves on as soon as a fourth card lands. With 6 plays, 6 / 4 gives trick
  // 1, and 6 % 4 = 2 means two of its cards are down.
  int Trick() const { return int(plays.size()) / 4; }
  bool Leading() const { return plays.size() % 4 == 0; }
  // Valid only while a trick is under way. With exactly 4 plays the index would be 4, one past the
  // last play, so callers check Leading() first.
  const Play& Lead() const { return plays[size_t(Trick()) * 4]; }
  // Reads only cards already recorded, so the card being decided does not count as breaking hearts
  // for itself.
  bool Broken(const RulesRecord& rules) const {
    return std::any_of(plays.begin(), plays.end(),
                       [&](const Play& p) { return IsHeart(p.card) || (rules.queenIsHeart && p.card == kQueen); });
  }
};

std::string Where(const HandRecord& record) {
  // Positions are given from one for the reader: after 6 plays the next card is "trick 2, card 3".
  return "trick " + std::to_string(record.Trick() + 1) + ", card " + std::to_string(record.plays.size() % 4 + 1);
}

// Judges every decision at the moment it is made, before the card leaves the hand.
class UmpiredPlayers : public reviva::ComputerPlayersRelay {
 public:
  UmpiredPlayers(ComputerPlayers& players, HandRecord& record) : ComputerPlayersRelay(players), record_(record) {}

  int16_t PlaySeat(Seat seat) override {
    // The real player decides first. The card is still in the hand when the call returns, so the
    // whole situation can be rebuilt from the globals and the record.
    const int16_t slot = ComputerPlayersRelay::PlaySeat(seat);
    EXPECT_EQ(gSeatToPlay, seat);
    EXPECT_EQ(gTrickNumber, record_.Trick());
    if (!record_.Leading()) {
      EXPECT_EQ(gTrickLeader, record_.Lead().seat) << Where(record_);
    }
    reading::PlaySituation situation;
    // The engine is asked about each filled slot and the umpire's reading about the hand as a
    // whole. Comparing sets of cards makes slot order irrelevant and shows a difference in either
    // direction.
    std::set<int> engineAllows;
    for (int16_t s = 0; s < kHandSlots; ++s) {
      if (gHands[seat][s] == kNoCard) continue;
      situation.hand.push_back(gHands[seat][s]);
      if (IsLegalPlay(gHands[seat], s)) engineAllows.insert(gHands[seat][s]);
    }
    situation.trick = record_.Trick();
    situation.led = record_.Leading() ? -1 : record_.Lead().card;
    situation.broken = record_.Broken(gRules);
    situation.rules = gRules;
    const std::set<int> rulesAllow = reading::PlayRulesAllow(situation);
    EXPECT_EQ(engineAllows, rulesAllow) << "the engine's play rules for seat " << int(seat) << ", " << Where(record_);

    EXPECT_TRUE(slot >= 0 && slot < kHandSlots && gHands[seat][slot] != kNoCard) << "slot " << slot;
    // EXPECT lets the test run on, so a slot out of range must leave here before it is used as an
    // index below.
    if (slot < 0 || slot >= kHandSlots) return slot;
    const int card = gHands[seat][slot];
    // Seat 1 is held to the ordinary play rules. The computers are held to a reading of their own,
    // which may allow more on the first trick; such cards are counted rather than refused.
    if (seat == 1) {
      EXPECT_TRUE(IsLegalPlay(gHands[1], slot)) << "seat 1 card " << card << ", " << Where(record_);
    } else {
      EXPECT_TRUE(reading::ComputerRulesAllow(situation).count(card))
          << "seat " << int(seat) << " card " << card << ", " << Where(record_);
      // Where the computers' rules are wider than the play rules: only on the first trick.
      if (!rulesAllow.count(card)) {
        EXPECT_EQ(situation.trick, 0) << "seat " << int(seat) << " card " << card;
        ++widerOnFirstTrick;
      }
    }
    // Kept for the table, which checks that the card that lands is the one chosen here.
    record_.decided[seat] = card;
    return slot;
  }

  int widerOnFirstTrick = 0;

 private:
  HandRecord& record_;
};

// Sees every card land, and judges each complete trick.
class UmpireTable : public reviva::ScriptedTable {
 public:
  explicit UmpireTable(HandRecord& record) : record_(record) {}

  void ShowTrickCard(Seat seat, Card card) override {
    EXPECT_EQ(int(card), record_.decided[seat]) << "the card decided is the card played";
    // Clearing the entry means a second card from this seat without a new decision would be
    // compared with -1 and fail.
    record_.decided[seat] = -1;
    record_.plays.push_back({seat, card});
    // With the new card already stored, Leading() is true exactly when the fourth card has landed.
    // Until then there is no trick to judge.
    if (!record_.Leading()) return;
    const size_t first = record_.plays.size() - 4;
    const HandRecord::Play& lead = record_.plays[first];
    // The leader holds the trick until a higher card of the led suit appears, so a trick in which
    // nobody follows suit stays with the leader.
    Seat winner = lead.seat;
    int best = lead.card;
    for (size_t i = first + 1; i < record_.plays.size(); ++i) {
      const HandRecord::Play& p = record_.plays[i];
      if (SuitOf(p.card) == SuitOf(lead.card) && p.card > best) {
        best = p.card;
        winner = p.seat;
      }
    }
    // Compares with the engine's own winner while gTrickNumber still points at the trick just
    // completed; the message's number is already one further on.
    EXPECT_EQ(TrickWinner(gTricks[gTrickNumber], gTrickLeader), winner) << "trick " << record_.Trick();
    record_.winners.push_back(winner);
  }

 private:
  HandRecord& record_;
};

// The hand points of each seat from the tricks it took.
std::vector<int> ExpectedHandPoints(const HandRecord& record, const RulesRecord& r, uint8_t moonKey, Seat* shooter) {
  // givesBack collects only the heart and queen points that a moon cancels. The jack is left out,
  // so a shooter keeps its minus 10.
  std::vector<int> points(5, 0), tricks(5, 0), givesBack(5, 0);
  std::vector<std::set<Seat>> takers(2);  // who took hearts, who took the queen
  for (size_t t = 0; t < record.winners.size(); ++t) {
    const Seat winner = record.winners[t];
    ++tricks[winner];
    // Four cards land per trick, so trick t owns plays 4t to 4t + 3; trick 2 is plays 8 to 11.
    for (size_t i = 4 * t; i < 4 * t + 4; ++i) {
      const int card = record.plays[i].card;
      if (IsHeart(card)) {
        points[winner] += 1;
        givesBack[winner] += 1;
        takers[0].insert(winner);
      }
      if (card == kQueen) {
        // The queen's taker is noted below even when she costs nothing, because shooting the moon
        // needs her under either setting.
        if (r.queenBonus) {
          points[winner] += 13;
          givesBack[winner] += 13;
        }
        takers[1].insert(winner);
      }
      if (card == reading::kJackOfDiamonds && r.jackPenalty) points[winner] -= 10;
    }
  }
  // A seat that took every heart and the queen shot the moon.
  *shooter = 0;
  if (takers[0].size() == 1 && takers[1] == takers[0]) *shooter = *takers[0].begin();
  if (*shooter != 0) {
    // Worked example: every heart, the queen with her bonus and the jack with its penalty make 13
    // + 13 - 10 = 16. Giving back 26 leaves -10. The shooter then ends at -36, or stays at -10
    // while the others each gain 26.
    points[*shooter] -= givesBack[*shooter];
    // Only seat 1 has a choice, made by the scripted moon key. A computer that shoots takes 26 off
    // its own score whatever the key is.
    const bool othersTake26 = *shooter == 1 && moonKey == 'G';
    for (Seat seat = 1; seat <= 4; ++seat) {
      if (othersTake26 && seat != *shooter) points[seat] += 26;
      if (!othersTake26 && seat == *shooter) points[seat] -= 26;
    }
  }
  for (Seat seat = 1; seat <= 4; ++seat) {
    // Applied after the moon, so both can meet in one seat: if the shooter took all thirteen
    // tricks and the others take 26, each of them ends at 26 - 5 = 21.
    if (r.noTricksPenalty && tricks[seat] == 0) points[seat] -= 5;
  }
  return points;
}

struct GameCase {
  std::string name;
  std::string rules;  // as reviva-selfplay reads them
  OpponentSettings opponents;
  uint8_t moonKey;
};
void PrintTo(const GameCase& c, std::ostream* out) { *out << c.name; }

OpponentSettings Opponents(std::vector<uint8_t> skills, std::vector<uint8_t> styles) {
  OpponentSettings o;
  // Both lists start at seat 2, so each must hold three values.
  for (int seat = 2; seat <= 4; ++seat) {
    o.skill[seat] = skills[seat - 2];
    o.style[seat] = styles[seat - 2];
  }
  return o;
}

class WholeGameTest : public ::testing::TestWithParam<GameCase> {
 protected:
  // Members are built in this order and destroyed in reverse. The reset comes first, the record
  // exists before the two umpires that keep references to it, and the installs come last so that
  // they end before the objects they point at.
  reviva::ResetForTestsScope fresh;
  AiComputerPlayers ai;
  HandRecord record;
  UmpiredPlayers players{ai, record};
  UmpireTable table{record};
  reviva::ScopedInstall<ComputerPlayers, StandInComputerPlayers> playersInstalled{ComputerPlayersSeam(), players};
  reviva::ScopedInstall<TableView> tableInstalled{TableViewSeam(), table};
};

TEST_P(WholeGameTest, EveryCardTrickAndHandIsWhatTheRulesSay) {
  const GameCase& c = GetParam();
  RulesRecord rules;
  std::string error;
  ASSERT_TRUE(ParseRules(c.rules, &rules, &error)) << error;
  int hands = 0, moons = 0;
  for (uint32_t seed : {5u, 123u, 2024u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    reviva::SeedRandomWith(seed);
    gRules = rules;
    gOpponents = c.opponents;
    GetComputerPlayers().SetAiStyle(gOpponents);
    reviva::ScriptedSeatOne seatOne(c.moonKey);
    NewSoloGame();
    // The test keeps its own running totals by seat, with index 0 unused. Only seat 1 starts from
    // the handicap.
    std::vector<int> totals = {0, rules.handicap, 0, 0, 0};
    bool handScored = false;
    int tricksTaken = 0;
    // The game runs one step at a time until it is idle again. The step limit turns a stall into a
    // failure that names the state.
    for (int step = 0; gGameState != kStateIdle; ++step) {
      ASSERT_LT(step, 200000) << "stalled in state " << int(gGameState) << " step " << gMain.PlayStep;
      // Assigning into the existing object empties it for the new hand while the umpires'
      // references stay valid.
      if (gGameState == kStateDeal) record = HandRecord();
      StepGame(seatOne.Next());
      // One wrong card would upset every later comparison, so the run stops at the first failure.
      if (HasFailure()) return;

      const int taken = std::accumulate(gTricksTaken + 1, gTricksTaken + 5, 0);
      // A rise of exactly one means a trick has just been awarded. The fall back to 0 for a new
      // hand does not match.
      if (taken == tricksTaken + 1) {
        ASSERT_EQ(int(record.winners.size()), taken);
        EXPECT_EQ(gTricksTaken[record.winners.back()],
                  std::count(record.winners.begin(), record.winners.end(), record.winners.back()))
            << "trick " << taken << " awarded to its winner";
      }
      tricksTaken = taken;

      const bool atEnd = gGameState == kStateTrickPlay && gMain.PlayStep == kPlayEndHand;
      // The end-of-hand step can last for several calls. handScored follows atEnd, so a hand is
      // judged once and the check is ready again when that step is left.
      if (atEnd && !handScored) {
        ++hands;
        ASSERT_EQ(record.winners.size(), 13u);
        Seat shooter = 0;
        const std::vector<int> expected = ExpectedHandPoints(record, rules, c.moonKey, &shooter);
        moons += shooter != 0;
        int sum = 0;
        bool gameOver = false;
        for (Seat seat = 1; seat <= 4; ++seat) {
          EXPECT_EQ(gHandPoints[seat], expected[seat]) << "seat " << int(seat) << " hand " << hands;
          sum += gHandPoints[seat];
          // Adds the expected points, not the engine's, so an engine error cannot hide by entering
          // both totals.
          totals[seat] += expected[seat];
          EXPECT_EQ(gTotalScores[seat], totals[seat]) << "seat " << int(seat) << " hand " << hands;
          gameOver |= totals[seat] >= rules.gameTo;
        }
        if (shooter == 0) {
          // 13 hearts and the queen, with the jack and the no-tricks rule.
          int penalties = 0;
          for (Seat seat = 1; seat <= 4; ++seat) penalties += rules.noTricksPenalty && gTricksTaken[seat] == 0;
          // Checked only without a moon, which changes the sum. With the queen bonus, the jack
          // penalty and one seat fined for taking no tricks, the four seats add up to 13 + 13 - 10
          // - 5 = 11.
          EXPECT_EQ(sum, 13 + (rules.queenBonus ? 13 : 0) - (rules.jackPenalty ? 10 : 0) - 5 * penalties);
        }
        EXPECT_EQ(gMain.GameIsOver, gameOver ? 1 : 0) << "hand " << hands;
      }
      handScored = atEnd;
    }
    for (Seat seat = 1; seat <= 4; ++seat) {
      // Back at idle the engine has already cleared its scores, so the final result is read from
      // the local totals below.
      EXPECT_EQ(gTotalScores[seat], seat == 1 ? rules.handicap : 0) << "the next game starts from scratch";
    }
    EXPECT_GE(*std::max_element(totals.begin() + 1, totals.end()), rules.gameTo);
  }
  EXPECT_GE(hands, 6);
  // These counts go into the test report for information and do not decide whether the test
  // passes.
  RecordProperty("hands", hands);
  RecordProperty("moons", moons);
  RecordProperty("computer cards the play rules would refuse", players.widerOnFirstTrick);
}

// The cases vary the rules, the computers' skills and styles, and the moon key, with 'G' and 'T'
// used twice each so that both ways of scoring seat 1's moon can come up.
INSTANTIATE_TEST_SUITE_P(RuleSets, WholeGameTest,
                         ::testing::Values(GameCase{"Defaults", "", OpponentSettings{}, 'G'},
                                           GameCase{"EveryOptionTurned",
                                                    "gameto=50,handicap=25,jack=0,queenbonus=0,notricks=1,passing=0,"
                                                    "twoclubsleads=0,mustleadtwoclubs=1,bleed=1,queenisheart=0",
                                                    Opponents({1, 2, 4}, {3, 1, 2}), 'T'},
                                           GameCase{"MustLeadTwoAndBleed",
                                                    "gameto=75,handicap=-25,notricks=1,mustleadtwoclubs=1,bleed=1",
                                                    Opponents({4, 4, 4}, {3, 3, 1}), 'G'},
                                           GameCase{"RotatingLeadQueenIsHeart", "queenbonus=0,twoclubsleads=0",
                                                    Opponents({2, 3, 1}, {1, 2, 3}), 'T'}),
                         [](const ::testing::TestParamInfo<GameCase>& info) { return info.param.name; });

// Uses the same fixture but runs once and has no parameter, so GetParam must not be called here.
TEST_F(WholeGameTest, OneResetPutsEveryModuleBackToItsStart) {
  reviva::SeedRandomWith(9);
  gRules.gameTo = 50;
  GetComputerPlayers().SetAiStyle(gOpponents);
  reviva::ScriptedSeatOne seatOne;
  NewSoloGame();
  // Stops in the middle of a hand on purpose, as the assertion after the loop confirms, so the
  // reset has real state to clear.
  for (int step = 0; step < 300; ++step) {
    if (gGameState == kStateDeal) record = HandRecord();
    StepGame(seatOne.Next());
  }
  ASSERT_EQ(gGameState, kStateTrickPlay);
  gTutor = 1;
  // A constant source and an extra sequencer dirty two more modules. The sequencer is local, so
  // the reset must also drop the pointer to it.
  reviva::SetRandomSource([] { return 7; });
  Sequencer sequencer;
  SequencerSeam().Install(&sequencer);

  reviva::ResetForTests();

  EXPECT_TRUE(gEngineGlobals == EngineGlobals());
  EXPECT_TRUE(gGameFlowGlobals == GameFlowGlobals());
  EXPECT_TRUE(AiStateSnapshot::Take() == AiStateSnapshot());
  EXPECT_EQ(ComputerPlayersSeam().Installed(), nullptr);
  EXPECT_EQ(TableViewSeam().Installed(), nullptr);
  EXPECT_EQ(SequencerSeam().Installed(), nullptr);
  std::minstd_rand start;
  // A default minstd_rand starts from seed 1 and first gives 48271. Getting that value shows that
  // both the constant 7 and the earlier seed 9 are gone.
  EXPECT_EQ(reviva::DrawRandom(), int32_t(start()));
}

}  // namespace
