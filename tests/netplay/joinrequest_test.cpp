/*
 * Drives DecideJoin through a table of game states, seat counts and password pairs, then checks
 * SamePassword and NextComputerId on their own. DecideJoin takes its input as a JoinFacts and is
 * judged by the decision it returns, so its tests set up no player table. The computer id test
 * works on the global table instead and has to reset it for each case.
 */
#include "joinrequest.h"

#include <gtest/gtest.h>

#include "computerseats.h"
#include "gamestate.h"
#include "netplayers.h"
#include "resetfortests.h"

namespace {

struct JoinCase {
  uint8_t state;
  int seatsTaken;
  bool haveGameInfo;
  const char* gamePassword;
  const char* requestPassword;
  bool accept;
  const char* reason;
  bool notice;
};

TEST(JoinRequest, DecisionsOverStateSeatsAndPassword) {
  // State is decided before seats: kStatePassing with four seats taken answers "Game in Progress",
  // not "Game is Full". Missing game info refuses even two empty passwords. A password refusal
  // carries no notice, unlike the other two refusals.
  const JoinCase cases[] = {
      {kStateNetWaiting, 1, true, "", "", true, "", false},
      {kStateNetWaiting, 3, true, "", "", true, "", false},
      {kStateNetWaiting, 4, true, "", "", false, "Game is Full", true},
      {kStateNetWaiting, 5, true, "", "", false, "Game is Full", true},
      {kStateNetBetweenHands, 2, true, "", "", false, "Game in Progress", true},
      {kStateDeal, 2, true, "", "", false, "Game in Progress", true},
      {kStatePassing, 4, true, "", "", false, "Game in Progress", true},
      {kStateNetWaitForPlay, 2, true, "", "", false, "Game in Progress", true},
      {kStateTrickPlay, 2, true, "", "", false, "Game in Progress", true},
      {kStateNetGameOver, 2, true, "", "", false, "Game in Progress", true},
      {kStateIdle, 1, true, "", "", false, "Game in Progress", true},
      {kStateNetWaiting, 2, false, "", "", false, "Invalid Password", false},
      {kStateNetWaiting, 2, true, "Secret", "secret", true, "", false},
      {kStateNetWaiting, 2, true, "Secret", "SECRET", true, "", false},
      {kStateNetWaiting, 2, true, "Secret", "Secrets", false, "Invalid Password", false},
      {kStateNetWaiting, 2, true, "", "x", false, "Invalid Password", false},
      {kStateNetWaiting, 2, true, "x", "", false, "Invalid Password", false},
  };
  for (const auto& c : cases) {
    JoinFacts facts;
    facts.gameState = c.state;
    facts.seatsTaken = c.seatsTaken;
    facts.haveGameInfo = c.haveGameInfo;
    facts.gamePassword = c.gamePassword;
    facts.requestPassword = c.requestPassword;
    facts.joinerName = "Eve";
    const JoinDecision decision = DecideJoin(facts);
    const std::string where = "state " + std::to_string(c.state) + ", " + std::to_string(c.seatsTaken) +
                              " seats, passwords \"" + c.gamePassword + "\" / \"" + c.requestPassword + "\"";
    EXPECT_EQ(decision.accept, c.accept) << where;
    EXPECT_EQ(decision.reason, c.reason) << where;
    EXPECT_EQ(decision.notice, c.notice ? "*** Eve just attempted to join the game. ***" : "") << where;
  }
}

TEST(JoinRequest, PasswordsCompareAsTextsWithAsciiCaseFolded) {
  EXPECT_TRUE(SamePassword("", ""));
  EXPECT_TRUE(SamePassword("aBc", "AbC"));
  // The explicit length 7 keeps the zero and the xyz behind it in the string. The comparison ends
  // at the zero, so abc meets ABC.
  EXPECT_TRUE(SamePassword(std::string("abc\0xyz", 7), "ABC"));
  EXPECT_FALSE(SamePassword("abc", "abd"));
  EXPECT_FALSE(SamePassword("\xe9t\xe9", "\xc9T\xc9"));  // only ASCII letters fold
  // The codes of [ and { differ by 0x20, just as those of A and a do, so folding that bit without
  // a letter check would make them equal.
  EXPECT_FALSE(SamePassword("[", "{"));
}

TEST(JoinRequest, TheNoticeNamesTheJoinerUpToAZero) {
  JoinFacts facts;
  facts.gameState = kStateTrickPlay;
  facts.joinerName = std::string("Eve\0junk", 8);
  EXPECT_EQ(DecideJoin(facts).notice, "*** Eve just attempted to join the game. ***");
}

TEST(ComputerSeats, IdsGoToTheFirstFreeOfTheThree) {
  struct Case {
    std::vector<NSpPlayerID> taken;
    NSpPlayerID next;
  };
  // The lowest gap is filled, not the id after the last one: with -4 taken the answer is -2. With
  // all three taken it is 0, meaning none is left.
  const Case cases[] = {
      {{}, -2}, {{-2}, -3}, {{-3}, -2}, {{-4}, -2}, {{-2, -3}, -4}, {{-2, -4}, -3}, {{-3, -4}, -2}, {{-2, -3, -4}, 0},
  };
  for (const auto& c : cases) {
    reviva::ResetForTests();
    gNetPlayerCount = 1;
    SetNetPlayerID(0, 1);
    for (NSpPlayerID id : c.taken) {
      // The record is written before the count takes it in, which works because the setters reach
      // records beyond the count.
      SetNetPlayerID(gNetPlayerCount, id);
      SetNetPlayerSkill(gNetPlayerCount, 3);
      ++gNetPlayerCount;
    }
    EXPECT_EQ(NextComputerId(), c.next) << c.taken.size() << " taken";
  }
  reviva::ResetForTests();
}

}  // namespace
