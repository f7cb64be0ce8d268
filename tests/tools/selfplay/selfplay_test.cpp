/*
 * Checks the self-play tool from its command line to its output. Arguments are parsed into
 * SelfPlayOptions, RunSelfPlay plays the games and writes a transcript with one event per line,
 * and the transcript test replays those lines against its own counters and the rules in force.
 * Further tests compare whole transcripts for equal and different seeds and fix the format of the
 * summary. Field and Numbers read just enough of each line for this and are no general JSON
 * parser.
 */
#include "selfplay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "computerplayers.h"

namespace {

TEST(SelfPlayArgsTest, ReadsEveryOption) {
  SelfPlayOptions options;
  std::string error;
  ASSERT_TRUE(
      ParseSelfPlayArgs({"--games", "12", "--seed", "99", "--skills", "4,2,3,1", "--styles", "2,1,3,2", "--rules",
                         "gameto=50,handicap=-25,jack=0,queenbonus=0,notricks=1,passing=0,twoclubsleads=0,"
                         "mustleadtwoclubs=1,bleed=1,queenisheart=0",
                         "--transcript", "out.jsonl"},
                        &options, &error))
      << error;
  EXPECT_EQ(options.games, 12);
  EXPECT_EQ(options.seed, 99u);
  // Seats count from 1 in these arrays, so the four values are read from indexes 1 to 4 and the
  // end pointer is + 5.
  EXPECT_EQ(std::vector<int>(options.opponents.skill + 1, options.opponents.skill + 5), (std::vector<int>{4, 2, 3, 1}));
  EXPECT_EQ(std::vector<int>(options.opponents.style + 1, options.opponents.style + 5), (std::vector<int>{2, 1, 3, 2}));
  const RulesRecord& r = options.rules;
  EXPECT_EQ(r.gameTo, 50);
  EXPECT_EQ(r.handicap, -25);
  EXPECT_EQ(std::vector<int>({r.jackPenalty, r.queenBonus, r.noTricksPenalty, r.passing, r.twoClubsLeads,
                              r.mustLeadTwoClubs, r.bleedFirstTrick, r.queenIsHeart}),
            (std::vector<int>{0, 0, 1, 0, 0, 1, 1, 0}));
  EXPECT_EQ(options.transcriptPath, "out.jsonl");
}

// Setting one rule must leave the others at their defaults, so the expected record differs from a
// fresh one in gameTo alone.
TEST(SelfPlayArgsTest, DefaultsAreTheRegistryDefaults) {
  SelfPlayOptions options;
  std::string error;
  ASSERT_TRUE(ParseSelfPlayArgs({"--games", "1", "--seed", "1", "--rules", "gameto=75"}, &options, &error));
  RulesRecord expected;
  expected.gameTo = 75;
  EXPECT_EQ(options.rules, expected);
  EXPECT_EQ(options.opponents, OpponentSettings{});
}

// Each row breaks one thing: a missing value, text that is not wholly a number ("1e3"), a wrong
// count, a value out of range, or an unknown name. A refusal must also give a message.
TEST(SelfPlayArgsTest, RefusesWhatItDoesNotKnow) {
  const std::vector<std::vector<std::string>> bad = {
      {"--games"},           {"--games", "x"},        {"--games", "-1"},         {"--seed", "1e3"},
      {"--skills", "4,2,3"}, {"--skills", "4,2,3,5"}, {"--styles", "0,1,2,3"},   {"--rules", "jack=2"},
      {"--rules", "moon=1"}, {"--rules", "gameto"},   {"--rules", "gameto=abc"}, {"--frobnicate", "1"},
  };
  for (const auto& args : bad) {
    SelfPlayOptions options;
    std::string error;
    EXPECT_FALSE(ParseSelfPlayArgs(args, &options, &error)) << args[0];
    EXPECT_FALSE(error.empty());
  }
}

// The value of "key":... in one transcript line as text: a number, a string or a bracketed list.
std::string Field(const std::string& line, const std::string& key) {
  // The quotes and the colon belong to the tag, so in a line with "ev":"trick" the value is not
  // mistaken for the key trick.
  const std::string tag = "\"" + key + "\":";
  const size_t start = line.find(tag);
  if (start == std::string::npos) return std::string();
  size_t end = start + tag.size();
  if (line[end] == '[') {
    // Counting depth finds the bracket that closes the outer list, so a list of lists such as
    // [[1,2],[3]] comes back whole.
    int depth = 0;
    do {
      depth += line[end] == '[' ? 1 : line[end] == ']' ? -1 : 0;
      ++end;
    } while (depth > 0 && end < line.size());
  } else {
    while (end < line.size() && line[end] != ',' && line[end] != '}') ++end;
  }
  // A string keeps its quotes, which is why the events below are compared with "\"deal\"". A
  // missing key gives "" above, on which std::stoi would throw.
  return line.substr(start + tag.size(), end - start - tag.size());
}

// Reads the numbers in order and ignores nesting: "[[3,-5],[10]]" gives 3, -5, 10. That is how the
// four hands become one list of 52 cards.
std::vector<int> Numbers(const std::string& text) {
  std::vector<int> numbers;
  const std::regex number("-?[0-9]+");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), number); it != std::sregex_iterator(); ++it) {
    numbers.push_back(std::stoi(it->str()));
  }
  return numbers;
}

struct TranscriptCase {
  std::string name;
  std::string rules;
};

class SelfPlayTranscriptTest : public ::testing::TestWithParam<TranscriptCase> {};

// Follows the order of events: a deal, then passes, then plays with a trick line after every four,
// then the hand, and a game line once a game ends. The counters restart at different events, so a
// line out of place shows up as a wrong count.
TEST_P(SelfPlayTranscriptTest, EveryHandIsDealtPassedPlayedAndScored) {
  SelfPlayOptions options;
  std::string error;
  ASSERT_TRUE(ParseSelfPlayArgs({"--games", "3", "--seed", "5", "--rules", GetParam().rules}, &options, &error));
  std::ostringstream transcript;
  const SelfPlayResult result = RunSelfPlay(options, &transcript);
  // Stops here if the run stalled, because the checks below expect finished hands and games.
  ASSERT_FALSE(result.stalled) << result.stallState;
  EXPECT_EQ(result.games, 3);

  const RulesRecord& r = options.rules;
  std::istringstream lines(transcript.str());
  std::string line;
  int hands = 0, handOfGame = 0, games = 0, plays = 0, tricks = 0, passes = 0, trickPoints = 0;
  std::vector<int> totals = {0, 0, 0, 0};
  while (std::getline(lines, line)) {
    const std::string ev = Field(line, "ev");
    if (ev == "\"deal\"") {
      ++hands;
      ++handOfGame;
      // The hand line sets plays back to 0, so a rest here means that the hand before was never
      // closed.
      EXPECT_EQ(plays, 0);
      std::vector<int> cards = Numbers(Field(line, "hands"));
      ASSERT_EQ(cards.size(), 52u);
      std::sort(cards.begin(), cards.end());
      // Once sorted, card i must stand at index i, which proves that each of the 52 cards was
      // dealt exactly once.
      for (int card = 0; card < 52; ++card) EXPECT_EQ(cards[card], card);
      const int dir = std::stoi(Field(line, "dir"));
      // Directions run 0, 1, 2, 3 through the hands of a game, and 3 is the hand without a pass.
      // With passing off, each hand has direction 3.
      EXPECT_EQ(dir, r.passing ? (handOfGame - 1) % 4 : 3) << "the pass rotates from a new game on";
      passes = 0;
      tricks = 0;
      trickPoints = 0;
    } else if (ev == "\"pass\"") {
      ++passes;
      EXPECT_EQ(Numbers(Field(line, "cards")).size(), 3u);
      EXPECT_NE(Field(line, "from"), Field(line, "to"));
    } else if (ev == "\"play\"") {
      ++plays;
      EXPECT_EQ(std::stoi(Field(line, "trick")), tricks + 1);
    } else if (ev == "\"trick\"") {
      ++tricks;
      EXPECT_EQ(std::stoi(Field(line, "trick")), tricks);
      // Four plays per trick, counted through the hand: after the third trick plays must be 12.
      EXPECT_EQ(plays, 4 * tricks);
      trickPoints += std::stoi(Field(line, "points"));
    } else if (ev == "\"hand\"") {
      EXPECT_EQ(tricks, 13);
      EXPECT_EQ(passes, (r.passing && (handOfGame - 1) % 4 != 3) ? 4 : 0);
      // With queen bonus and jack both on, the tricks of a hand add up to 26 - 10 = 16; with both
      // off, to 13.
      EXPECT_EQ(trickPoints, (r.queenBonus ? 26 : 13) + (r.jackPenalty ? -10 : 0));
      const std::vector<int> points = Numbers(Field(line, "points"));
      const std::vector<int> handTotals = Numbers(Field(line, "totals"));
      ASSERT_EQ(points.size(), 4u);
      int sum = 0;
      for (int seat = 0; seat < 4; ++seat) {
        sum += points[seat];
        totals[seat] += points[seat];
        // totals holds the plain points. The handicap is added for seat 1 at each comparison and
        // never stored, or it would count again with every hand.
        EXPECT_EQ(handTotals[seat], totals[seat] + (seat == 0 ? r.handicap : 0));
      }
      const int moon = std::stoi(Field(line, "moon"));
      // Seat 1 gives the others 26 each; a computer shooter takes -26.
      const int jack = r.jackPenalty ? -10 : 0;
      // With the jack at -10, the sum is 78 - 10 = 68 when seat 1 shoots and -26 - 10 = -36 when a
      // computer seat does.
      const int expected = moon == 0 ? trickPoints : moon == 1 ? 78 + jack : -26 + jack;
      // The test does not track which seats took no trick, so under that rule it can give just an
      // upper bound.
      if (r.noTricksPenalty)
        EXPECT_LE(sum, expected);  // and -5 for each seat without a trick
      else
        EXPECT_EQ(sum, expected);
      plays = 0;
    } else if (ev == "\"game\"") {
      ++games;
      const std::vector<int> final = Numbers(Field(line, "totals"));
      const int lowest = *std::min_element(final.begin(), final.end());
      EXPECT_GE(*std::max_element(final.begin(), final.end()), r.gameTo);
      // Winners are seat numbers from 1, and several may share the lowest total.
      for (int seat : Numbers(Field(line, "winners"))) EXPECT_EQ(final[seat - 1], lowest);
      totals = {0, 0, 0, 0};
      handOfGame = 0;
    } else {
      // A new kind of event needs a branch of its own here.
      ADD_FAILURE() << "unknown event: " << line;
    }
  }
  EXPECT_EQ(games, 3);
  EXPECT_EQ(hands, result.hands);
}

// The second set switches the optional rules the other way and gives seat 1 a handicap. The case
// name becomes part of the test name, so it must be letters and digits.
INSTANTIATE_TEST_SUITE_P(Rules, SelfPlayTranscriptTest,
                         ::testing::Values(TranscriptCase{"Defaults", "gameto=100"},
                                           TranscriptCase{
                                               "EveryOptionTurned",
                                               "gameto=50,handicap=25,jack=0,queenbonus=0,notricks=1,passing=0,"
                                               "twoclubsleads=0,mustleadtwoclubs=1,bleed=1,queenisheart=0"}),
                         [](const ::testing::TestParamInfo<TranscriptCase>& info) { return info.param.name; });

// The second run follows the first in the same process, so equal transcripts also show that no
// generator state carries over.
TEST(SelfPlayTest, TheSameSeedPlaysTheSameGames) {
  SelfPlayOptions options;
  options.games = 4;
  options.seed = 42;
  std::ostringstream first, second;
  RunSelfPlay(options, &first);
  RunSelfPlay(options, &second);
  EXPECT_EQ(first.str(), second.str());
  options.seed = 43;
  std::ostringstream third;
  RunSelfPlay(options, &third);
  EXPECT_NE(first.str(), third.str());
}

TEST(SelfPlayTest, TheSummaryIsOneJsonLine) {
  SelfPlayResult result;
  result.games = 2;
  result.hands = 4;
  result.handPoints[1] = 10;
  result.wins[3] = 2;
  result.moons[2] = 1;
  result.seconds = 0.5;
  EXPECT_EQ(SelfPlayResultJson(result),
            "{\"games\":2,\"hands\":4,\"mean_hand_points\":[2.500,0.000,0.000,0.000],\"games_won\":[0,0,2,0],"
            "\"moons\":[0,1,0,0],\"seconds\":0.500,\"hands_per_second\":8.0}");
}

}  // namespace
