/*
 * Checks the global table of network players: how indexes map to seats as seen from the own index,
 * how records are removed, and how getters and setters treat indexes outside the table. SitDown
 * fills the table, and the tests then change single records and read the results back through the
 * accessors or gNetPlayers. Seat numbers depend on gMyNetPlayerIndex, so the same record sits
 * elsewhere when the own index changes. The last test reads the table and the hands through
 * NetPlayerTableView, which goes by player id.
 */
#include "netplayers.h"

#include <gtest/gtest.h>

#include "gamestate.h"
#include "resetfortests.h"

namespace {

class NetPlayersTest : public ::testing::Test {
 protected:
  // count players with ids 1, 2, ...; the computer seats get a skill.
  void SitDown(int count, int mine) {
    gNetPlayerCount = uint16_t(count);
    gMyNetPlayerIndex = uint16_t(mine);
    for (int i = 0; i < count; ++i) {
      // Ids run one ahead of indexes, so a lookup that mixes the two up gives a wrong answer.
      SetNetPlayerID(i, i + 1);
      SetNetPlayerName(i, std::string(1, char('A' + i)));
      // Skill 0 makes everyone human. A test that wants a computer sets a skill after this call.
      SetNetPlayerSkill(i, 0);
    }
  }

  reviva::ResetForTestsScope fresh;
};

TEST_F(NetPlayersTest, EveryOwnIndexSeesItselfAtSeatOneAndTheOthersClockwise) {
  for (int count = 1; count <= 4; ++count) {
    for (int mine = 0; mine < count; ++mine) {
      SitDown(count, mine);
      for (Seat seat = 1; seat <= 4; ++seat) {
        // The turn is taken modulo the four seats, not the player count. With 3 players and own
        // index 2, seat 2 gives (2 + 2 - 1) % 4 = 3, which is past the last player, so that seat
        // is empty.
        const int index = (mine + seat - 1) % 4;
        const uint16_t expected = index < count ? uint16_t(index) : kNoNetPlayer;
        EXPECT_EQ(SeatToNetPlayer(seat), expected) << "count " << count << " mine " << mine << " seat " << int(seat);
      }
      for (int index = 0; index < count; ++index) {
        const Seat seat = NetPlayerToSeat(index);
        EXPECT_GE(seat, 1);
        EXPECT_LE(seat, 4);
        EXPECT_EQ(SeatToNetPlayer(seat), index) << "count " << count << " mine " << mine << " index " << index;
      }
    }
  }
}

TEST_F(NetPlayersTest, OwnIndexTwoOfThree) {
  SitDown(3, 2);
  // Every machine's seats are the same four turned round: the empty one follows the last player.
  EXPECT_EQ(SeatToNetPlayer(1), 2);
  EXPECT_EQ(SeatToNetPlayer(2), kNoNetPlayer);
  EXPECT_EQ(SeatToNetPlayer(3), 0);
  EXPECT_EQ(SeatToNetPlayer(4), 1);
  // An index below the own one still maps onto a seat of the table, never below seat 1.
  EXPECT_EQ(NetPlayerToSeat(0), 3);
  // (1 - 2 + 4) % 4 + 1 = 4. Without the added 4 the remainder would be -1 and the seat 0.
  EXPECT_EQ(NetPlayerToSeat(1), 4);
  // Any other seat number maps like seat 1.
  EXPECT_EQ(SeatToNetPlayer(0), 2);
  EXPECT_EQ(SeatToNetPlayer(9), 2);
}

TEST_F(NetPlayersTest, AnEmptySeatIsNoComputerAndNoneNotFoundReachesARecord) {
  SitDown(2, 0);
  // A skill above 0 is what makes record 1 a computer; from own index 0 it sits at seat 2.
  SetNetPlayerSkill(1, 3);
  EXPECT_TRUE(IsComputerSeat(2));
  EXPECT_FALSE(IsComputerSeat(1));
  EXPECT_FALSE(IsComputerSeat(3));
  EXPECT_FALSE(IsComputerSeat(4));
  EXPECT_EQ(FindNetPlayer(7), -1);
  EXPECT_EQ(FindNetPlayerIndex(2), 1);
  // A not-found index handed on is harmless.
  RemoveNetPlayer(uint16_t(FindNetPlayer(7)));
  RemoveNetPlayerByID(7);
  // The -1 became 65535 in the cast, far past the count, so neither call removed anything.
  EXPECT_EQ(gNetPlayerCount, 2);
}

struct RemoveCase {
  const char* what;
  int count;
  int mine;
  uint16_t removed;
  int countAfter;
  int mineAfter;
  const char* namesAfter;  // the records in use
};

TEST_F(NetPlayersTest, RemovingAPlayer) {
  // Records behind the removed one move down, and the own index follows if it lay behind: own 2
  // with index 0 removed becomes 1. Removing the own record leaves the index as it is, so 2 then
  // names D. Index 3 of three players is already outside and changes nothing.
  const RemoveCase cases[] = {
      {"an index before the own one", 4, 2, 0, 3, 1, "BCD"}, {"the own record", 4, 2, 2, 3, 2, "ABD"},
      {"an index after the own one", 4, 1, 3, 3, 1, "ABC"},  {"the host while the own index is 0", 2, 0, 0, 1, 0, "B"},
      {"no player", 3, 1, kNoNetPlayer, 3, 1, "ABC"},        {"an index beyond the table", 3, 1, 3, 3, 1, "ABC"},
  };
  for (const auto& c : cases) {
    // SitDown writes just the first count records, so a smaller case would otherwise keep names
    // from a larger one before it.
    ResetNetPlayerTable();
    SitDown(c.count, c.mine);
    if (c.count < 4) SetNetPlayerName(c.count, "Z");  // a record beyond the table
    RemoveNetPlayer(c.removed);
    EXPECT_EQ(gNetPlayerCount, c.countAfter) << c.what;
    EXPECT_EQ(gMyNetPlayerIndex, c.mineAfter) << c.what;
    std::string names;
    for (int i = 0; i < gNetPlayerCount; ++i) names += GetNetPlayerName(i);
    EXPECT_EQ(names, c.namesAfter) << c.what;
  }
  // The last record keeps its old contents.
  ResetNetPlayerTable();
  SitDown(4, 0);
  RemoveNetPlayer(1);
  // A, C and D remain in records 0 to 2, and record 3 still says D. It is read directly because
  // GetNetPlayerName answers empty beyond the count.
  EXPECT_EQ(gNetPlayers[3].name, "D");
}

TEST_F(NetPlayersTest, OutsideTheTableGettersAnswerNeutrallyAndSettersReachAllFourRecords) {
  SitDown(1, 0);
  EXPECT_EQ(GetNetPlayerName(-1), "");
  EXPECT_EQ(GetNetPlayerName(1), "");
  EXPECT_EQ(GetNetPlayerGender(-1), 1);
  EXPECT_EQ(GetNetPlayerPuppetId(-1, 0), 0xFFFFFFFFu);
  EXPECT_EQ(GetNetPlayerPuppetId(0, 3), 0xFFFFFFFFu);
  EXPECT_EQ(GetNetPlayerID(5), 0);
  // Outside the table the answer is true, as if the pictures had already been asked for.
  EXPECT_TRUE(NetPlayerPicturesRequested(-1));
  // Getters are bounded by the count, here 1, but setters by the four records: 3 is written, while
  // 4 and -1 are dropped.
  SetNetPlayerName(3, "Later");
  SetNetPlayerName(4, "Nowhere");
  SetNetPlayerName(-1, "Nowhere");
  EXPECT_EQ(gNetPlayers[3].name, "Later");
  EXPECT_EQ(GetNetPlayerName(3), "");  // not yet counted
}

TEST_F(NetPlayersTest, AComputerIsAlwaysReady) {
  SitDown(2, 0);
  SetNetPlayerSkill(1, 3);
  EXPECT_EQ(GetNetPlayerReady(1), 1);
  SetNetPlayerReady(1, 0);
  // The 0 written above does not show, because the skill decides a computer's readiness.
  EXPECT_EQ(GetNetPlayerReady(1), 1);
  SetNetPlayerReady(0, 1);
  ClearHumansReady();
  EXPECT_EQ(GetNetPlayerReady(0), 0);
  EXPECT_EQ(GetNetPlayerReady(1), 1);
  EXPECT_EQ(CountHumanNetPlayers(), 1);
  EXPECT_EQ(CountComputerNetPlayers(), 1);
}

TEST_F(NetPlayersTest, OnlyAChangedGenderOrCharacterForgetsThePictureRequest) {
  SitDown(2, 0);
  SetNetPlayerGender(1, 2);
  SetNetPlayerPuppet(1, "plaTov.dll");
  SetNetPlayerUsesPicture(1, 1);
  SetNetPlayerPicturesRequested(1, 1);
  // Writing the same values again must keep the request.
  SetNetPlayerGender(1, 2);
  SetNetPlayerPuppet(1, "plaTov.dll");
  EXPECT_TRUE(NetPlayerPicturesRequested(1));
  SetNetPlayerGender(1, 1);
  EXPECT_FALSE(NetPlayerPicturesRequested(1));
  // The gender change cleared the flag, so it is set again; otherwise the last check would hold
  // without the puppet change. That change is one of letter case alone, and it counts.
  SetNetPlayerPicturesRequested(1, 1);
  SetNetPlayerPuppet(1, "plaTOV.dll");
  EXPECT_FALSE(NetPlayerPicturesRequested(1));
}

TEST_F(NetPlayersTest, TextsAreHeldToTheirSlots) {
  SitDown(1, 0);
  SetNetPlayerName(0, std::string(80, 'n'));
  SetNetPlayerAka(0, std::string(20, 'a'));
  SetNetPlayerPuppet(0, std::string(40, 'c'));
  EXPECT_EQ(GetNetPlayerName(0).size(), kNetPlayerNameMax);
  EXPECT_EQ(GetNetPlayerAka(0).size(), kNetPlayerAkaMax);
  EXPECT_EQ(GetNetPlayerPuppet(0).size(), kNetPlayerPuppetMax);
}

TEST_F(NetPlayersTest, ThePeerParsersSeeTheTableAndItsHands) {
  SitDown(2, 1);
  // Hands are indexed by seat, while the view takes player ids. From own index 1, player 0 with id
  // 1 sits at seat (0 - 1 + 4) % 4 + 1 = 4.
  gHands[NetPlayerToSeat(0)][4] = 17;
  const NetPlayerTableView view;
  EXPECT_TRUE(view.HasPlayer(1));
  EXPECT_FALSE(view.HasPlayer(3));
  EXPECT_EQ(view.PlayerCount(), 2);
  EXPECT_TRUE(view.SlotHoldsCard(1, 4));
  EXPECT_FALSE(view.SlotHoldsCard(1, 5));
  EXPECT_FALSE(view.SlotHoldsCard(3, 4));
  // Slot 13 is refused even for a known player; a hand's slots are counted from 0.
  EXPECT_FALSE(view.SlotHoldsCard(1, 13));
}

}  // namespace
