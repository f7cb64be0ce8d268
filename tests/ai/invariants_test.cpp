// One sweep over seeded deals, rule sets, skills and styles: every answered slot holds a card
// the seat may play, every pass moves three distinct cards of the passer, no decision writes
// any of the game's state, and asking for a thought changes nothing at all.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <set>

#include "aitestsupport.h"
#include "computerplayer.h"
#include "passingstep.h"
#include "playrules.h"
#include "rulesreading.h"
#include "scoring.h"
#include "telepathy.h"

namespace {

// Everything of the game a computer player must leave alone.
struct GameSnapshot {
  // Take copies sizeof each array, so every array must have the shape of its global: a smaller one
  // would leave the rest unchecked, a larger one would read past its end.
  uint8_t hands[5][13];
  uint8_t tricks[14][5];
  uint8_t passSet[4];
  uint8_t deck[52];
  int16_t trickNumber;
  uint8_t seatToPlay, trickLeader, firstLeader, gameState, broken, passDirection;
  int16_t totals[5], handPoints[5];
  uint16_t tricksTaken[5];
  uint8_t cannotShoot[5];
  RulesRecord rules;
  OpponentSettings opponents;
  uint16_t playStep;

  static GameSnapshot Take() {
    GameSnapshot s;
    std::memcpy(s.hands, gHands, sizeof s.hands);
    std::memcpy(s.tricks, gTricks, sizeof s.tricks);
    std::memcpy(s.passSet, gPassSet, sizeof s.passSet);
    std::memcpy(s.deck, gDeck, sizeof s.deck);
    s.trickNumber = gTrickNumber;
    s.seatToPlay = gSeatToPlay;
    s.trickLeader = gTrickLeader;
    s.firstLeader = gFirstLeader;
    s.gameState = gGameState;
    s.broken = gRevivaBroken;
    s.passDirection = gPassDirection;
    std::memcpy(s.totals, gTotalScores, sizeof s.totals);
    std::memcpy(s.handPoints, gHandPoints, sizeof s.handPoints);
    std::memcpy(s.tricksTaken, gTricksTaken, sizeof s.tricksTaken);
    std::memcpy(s.cannotShoot, gCannotShoot, sizeof s.cannotShoot);
    s.rules = gRules;
    s.opponents = gOpponents;
    s.playStep = gMain.PlayStep;
    return s;
  }
  // Compared field by field because Take leaves the padding bytes unset, and a memcmp of the whole
  // struct could differ on them. A new field needs a line in Take and one here, or its changes go
  // unnoticed.
  bool operator==(const GameSnapshot& o) const {
    return !std::memcmp(hands, o.hands, sizeof hands) && !std::memcmp(tricks, o.tricks, sizeof tricks) &&
           !std::memcmp(passSet, o.passSet, sizeof passSet) && !std::memcmp(deck, o.deck, sizeof deck) &&
           trickNumber == o.trickNumber && seatToPlay == o.seatToPlay && trickLeader == o.trickLeader &&
           firstLeader == o.firstLeader && gameState == o.gameState && broken == o.broken &&
           passDirection == o.passDirection && !std::memcmp(totals, o.totals, sizeof totals) &&
           !std::memcmp(handPoints, o.handPoints, sizeof handPoints) &&
           !std::memcmp(tricksTaken, o.tricksTaken, sizeof tricksTaken) &&
           !std::memcmp(cannotShoot, o.cannotShoot, sizeof cannotShoot) && rules == o.rules &&
           opponents == o.opponents && playStep == o.playStep;
  }
};

// What a computer seat may play, by the test's own reading of the rules.
std::set<int> ComputerMayPlay(const uint8_t* hand, int seat) {
  reading::PlaySituation situation;
  for (int slot = 0; slot < 13; ++slot)
    if (hand[slot] != kNoCard) situation.hand.push_back(hand[slot]);
  situation.trick = gTrickNumber;
  // The leader has no suit to follow, so `led` is left at its default for him.
  if (gTrickLeader != seat) situation.led = gTricks[gTrickNumber][gTrickLeader];
  situation.broken = gRevivaBroken;
  situation.rules = gRules;
  return reading::ComputerRulesAllow(situation);
}

struct Sweep : AiTable {
  std::minstd_rand generator;
  // Counts over the whole sweep and is not reset by a new seed; only differences are used.
  long draws = 0;
  long decisions = 0, thoughts = 0;

  // Every draw of the game goes through this lambda, which counts it. It holds `this`, so it must
  // not be called once the fixture is gone.
  void InstallCountingSource(uint32_t seed) {
    generator.seed(seed);
    reviva::SetRandomSource([this] {
      ++draws;
      return int32_t(generator() & 0x7fffffff);
    });
  }

  // `pick` is a generator apart from the game's, so choosing the seat, 2 to 4, does not itself
  // disturb the draws being watched.
  void AskAThought(std::minstd_rand& pick) {
    const int seat = 2 + int(pick() % 3);
    const GameSnapshot game = GameSnapshot::Take();
    const AiStateSnapshot ai = AiStateSnapshot::Take();
    const long drawsBefore = draws;
    const std::minstd_rand generatorBefore = generator;
    const char* text = ThoughtForSeat(seat);
    // A failed ASSERT leaves only this helper; the sweep stops later, at its HasFailure check.
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(GameSnapshot::Take() == game) << "a thought wrote the game";
    EXPECT_TRUE(AiStateSnapshot::Take() == ai) << "a thought changed the computer players' state";
    EXPECT_EQ(draws, drawsBefore) << "a thought drew from the game's sequence";
    EXPECT_TRUE(generator == generatorBefore);
    ++thoughts;
  }

  void Pass(Seat seat, PassSet set) {
    uint8_t before[13];
    std::memcpy(before, gHands[seat], 13);
    GameSnapshot game = GameSnapshot::Take();
    ComputerPassSeat(seat, gHands[seat], set);
    // A set drops duplicates, so a card passed twice shows as a size below three.
    std::set<int> distinct(set, set + 3);
    ASSERT_EQ(distinct.size(), 3u) << "three distinct cards";
    EXPECT_EQ(set[3], kNoCard);
    for (int slot = 0; slot < 13; ++slot) {
      if (gHands[seat][slot] == before[slot]) continue;
      EXPECT_EQ(gHands[seat][slot], kNoCard);
      EXPECT_TRUE(distinct.count(before[slot])) << "only passed cards leave the hand";
      // Crossing each card off as its slot is found empty proves that it left exactly once.
      // Passing 3, 10 and 40 must empty three slots and leave nothing in the set.
      distinct.erase(before[slot]);
    }
    EXPECT_TRUE(distinct.empty()) << "every passed card came out of the passer's hand";
    // The passer's hand is the one permitted change, so it is copied into the old snapshot before
    // the comparison.
    std::memcpy(game.hands[seat], gHands[seat], 13);
    EXPECT_TRUE(GameSnapshot::Take() == game) << "a pass wrote outside its hand";
  }

  // Plays one whole deal, with all four seats decided by the computer. The seed fixes the cards
  // and the passing direction, while `pick` decides when thoughts are asked for.
  void PlayHand(uint32_t seed, std::minstd_rand& pick) {
    for (int seat = 0; seat <= 4; ++seat) {
      gHandPoints[seat] = 0;
      gTricksTaken[seat] = 0;
      gCannotShoot[seat] = 0;
      gMoonPointsTaken[seat] = 0;
    }
    for (auto& trick : gTricks) ClearTrick(trick);
    gTrickNumber = 0;
    gRevivaBroken = 0;
    ResetMoonFlags();
    // Must come before the shuffle, or the deal would not follow from the seed.
    InstallCountingSource(seed);
    ShuffleDeck(gDeck);
    DealHands(gDeck, gHands[1], gHands[2], gHands[3], gHands[4]);
    SetAiStyle(gOpponents);

    gGameState = kStatePassing;
    gPassDirection = uint8_t(seed % 4);
    if (gPassDirection != kNoPass) {
      PassSet sets[5];
      // All four seats choose before any cards are handed over; otherwise a later seat could pass
      // on cards it had just received.
      for (Seat seat = 1; seat <= 4; ++seat) Pass(seat, sets[seat]);
      if (pick() % 2) AskAThought(pick);
      for (Seat seat = 1; seat <= 4; ++seat)
        AddPassedCards(gHands[reviva::PassReceiver(seat, gPassDirection)], sets[seat]);
    }

    gGameState = kStateTrickPlay;
    gTrickLeader = gSeatToPlay = GetFirstLeader();
    for (int trick = 0; trick < 13; ++trick) {
      for (int turn = 0; turn < 4; ++turn) {
        const Seat seat = gSeatToPlay;
        if (pick() % 5 == 0) AskAThought(pick);
        // Worked out before the decision, from the same hand and trick the player sees.
        const std::set<int> allowed = ComputerMayPlay(gHands[seat], seat);
        const GameSnapshot game = GameSnapshot::Take();
        const int16_t slot = ComputerPlaySeat(seat);
        ++decisions;
        EXPECT_TRUE(GameSnapshot::Take() == game) << "a decision wrote the game";
        ASSERT_GE(slot, 0);
        ASSERT_LT(slot, 13);
        const Card card = gHands[seat][slot];
        ASSERT_NE(card, kNoCard);
        // Seat 1 is held to the human player's rules, which on the first trick can forbid a heart
        // that the computer's own list admits.
        if (seat == 1)
          EXPECT_TRUE(IsLegalPlay(gHands[1], slot)) << "seat 1 card " << int(card);
        else
          EXPECT_TRUE(allowed.count(card)) << "seat " << int(seat) << " card " << int(card) << " trick " << trick;
        // The test makes the move itself, after the comparison, since a decision only names a
        // slot.
        gTricks[gTrickNumber][seat] = card;
        gHands[seat][slot] = kNoCard;
        ApplyRevivaBroken(seat, card);
        gSeatToPlay = NextSeat(seat);
      }
      // Thirteen pushes without a pop; ResetMoonFlags empties the stack at the start of the next
      // hand.
      PushMoonFlags();
      // Nothing else in this loop moves gTrickNumber on or picks the next leader; `trick` only
      // counts and labels messages.
      AwardTrick(TrickWinner(gTricks[gTrickNumber], gTrickLeader));
      ResetThoughts();
    }
    for (int seat = 1; seat <= 4; ++seat) EXPECT_EQ(CountCards(gHands[seat]), 0);
  }
};

RulesRecord Rules(uint8_t jp, uint8_t qb, uint8_t two, uint8_t must, uint8_t bleed, uint8_t qih) {
  RulesRecord r;
  r.jackPenalty = jp;
  r.queenBonus = qb;
  r.passing = 1;
  r.twoClubsLeads = two;
  r.mustLeadTwoClubs = must;
  r.bleedFirstTrick = bleed;
  r.queenIsHeart = qih;
  return r;
}

TEST_F(Sweep, EveryDecisionIsPlayableAndWritesNothingOfTheGame) {
  const RulesRecord ruleSets[] = {Rules(1, 1, 1, 0, 0, 1), Rules(1, 1, 1, 1, 1, 1), Rules(1, 1, 0, 0, 0, 0),
                                  Rules(0, 0, 1, 0, 0, 1), Rules(0, 0, 0, 0, 0, 0), Rules(1, 1, 1, 1, 1, 0)};
  std::minstd_rand pick(5);
  uint32_t seed = 1000;
  for (const RulesRecord& rules : ruleSets) {
    for (int skill = 1; skill <= 4; ++skill) {
      for (int style = 1; style <= 3; ++style) {
        // The seed runs on through all the loops: 6 rule sets, 4 skills, 3 styles and 5 deals make
        // 360 hands with seeds 1000 to 1359, so each passing direction comes up 90 times.
        for (int deal = 0; deal < 5; ++deal, ++seed) {
          gRules = rules;
          for (int seat = 2; seat <= 4; ++seat) {
            // Neighbouring seats get consecutive skills, wrapping after 4: with skill 4, seats 2,
            // 3 and 4 play at 4, 1 and 2. Styles wrap after 3 in the same way.
            gOpponents.skill[seat] = uint8_t((skill + seat - 2 - 1) % 4 + 1);
            gOpponents.style[seat] = uint8_t((style + seat - 2 - 1) % 3 + 1);
          }
          // Some deals trail the local player by more than 40 points.
          for (int seat = 1; seat <= 4; ++seat) gTotalScores[seat] = int16_t(seat == 1 || deal % 2 ? 0 : 45 + deal);
          PlayHand(seed, pick);
          if (HasFailure()) return;
        }
      }
    }
  }
  // A full sweep makes 360 * 52 = 18720 decisions; the lower bounds catch a sweep that skipped
  // most of its work.
  EXPECT_GT(decisions, 10000);
  EXPECT_GT(thoughts, 1000);
}

// None of the skills lies in 1 to 4 and none of the styles in 1 to 3. The hands must still be
// played by the rules, and SetAiStyle must leave each risk at its starting value through all eight
// deals.
TEST_F(Sweep, BytesOutOfRangeStillDecide) {
  std::minstd_rand pick(9);
  gOpponents.skill[2] = 0;
  gOpponents.skill[3] = 200;
  gOpponents.skill[4] = 5;
  gOpponents.style[2] = 0;
  gOpponents.style[3] = 9;
  gOpponents.style[4] = 255;
  for (uint32_t seed = 1; seed <= 8; ++seed) PlayHand(seed, pick);
  for (int seat = 2; seat <= 4; ++seat) EXPECT_EQ(gAiRisk[seat], 3) << "risk kept from program start";
}

}  // namespace
