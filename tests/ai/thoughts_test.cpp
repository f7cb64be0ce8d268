/*
 * These tests check the remark a computer player shows when asked through ThoughtForSeat, and that
 * asking leaves the game untouched. Before each test the fixture installs a small phrase table, so
 * expected texts can be written out here. A test sets the global state directly (game state,
 * trick, hand or a recorded reason) and then asks for a thought. The answer may be an idle remark,
 * the phrase of a reason stored by SetThought, or the result of running the card decision without
 * playing. Several tests compare hands, plans, latches and random draws from before and after the
 * question.
 */
#include "thoughts.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "aitestsupport.h"
#include "computerplayer.h"
#include "phrases.h"
#include "random.h"
#include "resetfortests.h"
#include "telepathy.h"

namespace {

// A small stand-in for the program's tables 200-205.
reviva::StringLookup ScriptedPhrases() {
  // Each table is one string of entries joined by "~", and each entry is a number, "^" and its
  // text. The map is static, so the returned lookup needs no capture and can outlive this call.
  // Other table ids give nullopt.
  static const std::map<uint32_t, std::string> tables = {
      {200,
       "1^Is it hot in here?~2^Hmmmm, should have stuck to Reviva!~3^I got the munchies!!~4^That tickles!!!~"
       "5^Top of the world, ma!~6^Uh... heh heh heh...~7^Hey Hey HEY! What's Happening!~"
       "8^Why can't we go faster than the speed of light?~9^What's at the end of the sidewalk?"},
      {201,
       "12^Creating Voids...~15^I'm shooting. (shhh!)~5^The leader is shooting...~2^Stopping shooter, I can take the "
       "lead, so I will."},
      {202,
       "23^I'm not last in rotation and I have the suit led.~31^Playing card that is highest but lower than highest "
       "card played yet. Hoping."},
      {203, "48^I don't have the suit led. I'm free to hurt people. :)~59^Playing highest safe spade.~62^x"},
      {204, "63^It's my lead!~68^Playing a low heart. I love this game.~72^Lots of clubs out so playing a low club."},
      {205, "84^Uh... heh heh heh..."}};
  return [](uint32_t id) -> std::optional<std::string> {
    auto it = tables.find(id);
    if (it == tables.end()) return std::nullopt;
    return it->second;
  };
}

class Thoughts : public AiTable {
 protected:
  void SetUp() override {
    AiTable::SetUp();
    SetThoughtPhrases(ScriptedPhrases());
  }
};

TEST_F(Thoughts, IdleSeatMakesOneOfItsOwnRemarks) {
  gGameState = kStateIdle;
  ScriptedDraws draws;  // the game's sequence must not be touched
  for (int i = 0; i < 20; ++i) {
    // Seat 3 may use entries 4 to 6 of table 200, while the network test below expects 7 to 9 for
    // seat 4. Twenty requests make it likely that an entry from another seat's range would show
    // up.
    const std::string text = ThoughtForSeat(3);
    EXPECT_TRUE(text == "That tickles!!!" || text == "Top of the world, ma!" || text == "Uh... heh heh heh...") << text;
  }
  EXPECT_EQ(draws.Drawn(), 0);
}

// The remarks come from a generator of their own, seeded from the run's seed: another run
// makes other remarks, the same seed the same ones, and the game's draws stay as they were.
TEST_F(Thoughts, EachRunMakesOtherRemarks) {
  // Each call starts from a full reset, so two calls differ only in the run's seed. Seats cycle 2,
  // 3, 4, and the "|" keeps neighbouring remarks apart in the joined string.
  const auto remarks = [](uint32_t runSeed) {
    reviva::ResetForTests();
    SetThoughtPhrases(ScriptedPhrases());
    reviva::SeedRandomWith(runSeed);
    gGameState = kStateIdle;
    std::string said;
    for (int i = 0; i < 12; ++i) said += std::string(ThoughtForSeat(2 + i % 3)) + "|";
    return said;
  };
  const std::string first = remarks(1700000000u);
  EXPECT_EQ(remarks(1700000000u), first);
  EXPECT_NE(remarks(1700000001u), first);
  EXPECT_NE(remarks(1700086400u), first);

  // The first five draws for seed 99 are the baseline. The same seed is then set again and seven
  // remarks are made before drawing. One draw taken by a remark would shift the second list.
  reviva::ResetForTests();
  reviva::SeedRandomWith(99);
  std::vector<int32_t> untouched;
  for (int i = 0; i < 5; ++i) untouched.push_back(reviva::DrawRandom());
  reviva::ResetForTests();
  SetThoughtPhrases(ScriptedPhrases());
  reviva::SeedRandomWith(99);
  gGameState = kStateIdle;
  for (int i = 0; i < 7; ++i) ThoughtForSeat(3);
  std::vector<int32_t> after;
  for (int i = 0; i < 5; ++i) after.push_back(reviva::DrawRandom());
  EXPECT_EQ(after, untouched);
}

TEST_F(Thoughts, NetworkGameOverCountsAsBeforePlay) {
  gGameState = kStateNetGameOver;
  const std::string text = ThoughtForSeat(4);
  EXPECT_TRUE(text == "Hey Hey HEY! What's Happening!" || text == "Why can't we go faster than the speed of light?" ||
              text == "What's at the end of the sidewalk?")
      << text;
}

TEST_F(Thoughts, PassingSeatShowsItsPassReason) {
  gGameState = kStatePassing;
  SetThought(12, 2);
  EXPECT_STREQ(ThoughtForSeat(2), "Creating Voids...");
}

TEST_F(Thoughts, TrickPlayRunsTheDecisionWithoutPlayingOrChangingAnything) {
  // Seat 4 has not played yet; an Expert with the heart run would plan to shoot.
  gOpponents.skill[4] = 4;
  At(0, 1, 4);
  // The first three seats have played and -1 marks seat 4's card as still to come, so the decision
  // has a complete view of the trick.
  SetTrick(0, 26, 27, 28, -1);
  SetHand(4, {4, 5, 6, 7, 21, 22, 23, 24, 25, 30, 31, 32, 33});
  Hand before;
  CopyHand(gHands[4], before);
  const AiStateSnapshot state = AiStateSnapshot::Take();
  ScriptedDraws draws;

  EXPECT_STREQ(ThoughtForSeat(4), "I'm shooting. (shhh!)");

  EXPECT_EQ(draws.Drawn(), 0);
  EXPECT_TRUE(AiStateSnapshot::Take() == state) << "moon plan, latch and reasons as they were";
  EXPECT_EQ(GetMoonFlag(4), 0);
  EXPECT_TRUE(std::equal(before, before + 13, gHands[4]));
  EXPECT_EQ(gTricks[0][4], kNoCard);
}

TEST_F(Thoughts, ThoughtLeavesTheLatchAndTheRandomSequenceAlone) {
  At(4, 1, 3);
  SetTrick(4, 24, 30, -1, -1);
  SetHand(3, {20, 22, 40});
  reviva::SeedRandomWith(77);
  // The comma expression seeds with 77 and then takes the first draw. Seeding once more below
  // rewinds the sequence, so the draw after the thought must be that same first value.
  const int32_t expected = (reviva::SeedRandomWith(77), reviva::DrawRandom());
  reviva::SeedRandomWith(77);
  const char* text = ThoughtForSeat(3);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(gStopShooterLatch, 0u);
  EXPECT_EQ(reviva::DrawRandom(), expected);
}

TEST_F(Thoughts, RecordedReasonStandsUntilTheTrickEnds) {
  At(5, 1, 2);
  SetTrick(5, 30, -1, -1, -1);
  SetHand(2, {5, 40, 44});
  SetThought(72, 2);
  EXPECT_STREQ(ThoughtForSeat(2), "Lots of clubs out so playing a low club.");
  // Clearing the recorded reason is what lets the second request reach the decision code.
  ResetThoughts();
  // Now the decision runs: void in clubs, queen unseen, no hearts: the ... spade or diamond.
  const std::string text = ThoughtForSeat(2);
  EXPECT_NE(text, "Lots of clubs out so playing a low club.");
  EXPECT_EQ(gThoughtSet[2], 0) << "asking records nothing";
}

TEST_F(Thoughts, NothingLedYetStillGivesAThought) {
  At(6, 2, 2);
  SetHand(3, {3, 14, 30});
  gRevivaBroken = 1;
  EXPECT_NE(ThoughtForSeat(3), nullptr);
  // With no card to choose the answer must still be a string, not the null pointer that seats
  // without thoughts get.
  SetHand(4, {});
  EXPECT_NE(ThoughtForSeat(4), nullptr) << "an empty hand decides nothing";
}

TEST_F(Thoughts, SeatOneAndOtherSeatsHaveNone) {
  EXPECT_EQ(ThoughtForSeat(1), nullptr);
  EXPECT_EQ(ThoughtForSeat(0), nullptr);
  EXPECT_EQ(ThoughtForSeat(5), nullptr);
}

TEST_F(Thoughts, MissingKeyShowsNothingRatherThanAnEarlierPhrase) {
  gGameState = kStatePassing;
  SetThought(12, 2);
  EXPECT_STREQ(ThoughtForSeat(2), "Creating Voids...");
  // Seat 2 has just shown a phrase, so there is an earlier text that could leak. Seat 3 is then
  // marked as having a reason, but with number 0, which no table entry carries.
  gThoughtSet[3] = 1;
  gThoughtReason[3] = 0;
  EXPECT_STREQ(ThoughtForSeat(3), "");
}

TEST_F(Thoughts, SeatOneRecordsNoReason) {
  SetThought(12, 1);
  SetThought(12, 0);
  SetThought(12, 5);
  for (int seat = 0; seat <= 4; ++seat) EXPECT_EQ(gThoughtSet[seat], 0);
}

}  // namespace
