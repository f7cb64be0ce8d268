/*
 * Checks ComputeMenuState by handing it a MenuInputs value and reading back the MenuState it
 * returns. Two builders make a solo or a network input, and a table of cases compares the undo
 * caption, the enabled flags and the length of the remove list. The later tests take up single
 * rules: which names are listed, how the state byte is compared, when check marks show and how the
 * network captions change. The tests pass everything through the argument and reset nothing
 * between cases.
 */
#include "menustate.h"

#include <gtest/gtest.h>

#include "gamestate.h"

namespace {

// One row: `what` names it in a failure, `in` is the input and the rest is expected output.
// removeItems is playerCount - 1 where a host may remove players (four players give 3), because
// the host is counted but not listed, and 0 in the other rows.
struct MenuCase {
  const char* what;
  MenuInputs in;
  const char* undo;
  bool undoOn;
  bool lastTrickOn;
  bool tutorOn;
  bool networkOn;
  bool restartOn;
  bool removeOn;
  bool addOn;
  int removeItems;
};

MenuInputs Solo(uint8_t state, int16_t depth = 0, bool pastFirst = false) {
  MenuInputs in;
  in.mode = kModeSolo;
  in.state = state;
  in.undoDepth = depth;
  in.pastFirstTrick = pastFirst;
  return in;
}

// Depth 3 with pastFirstTrick left unset still gives "Undo Last Trick" in trick play, so the
// caption does not need that flag.
MenuInputs Net(uint8_t state, bool host, int players, bool available = true) {
  MenuInputs in;
  in.mode = kModeNetwork;
  in.state = state;
  in.undoDepth = 3;
  in.networkAvailable = available;
  in.isHost = host;
  in.playerCount = players;
  in.seatNames = {"Ann", "Bo", "Cy"};
  return in;
}

TEST(MenuState, FollowsModeStateUndoDepthHostAndPlayerCount) {
  // Depth 1 undoes nothing while dealing or passing, and becomes "Undo Pass" only in trick play.
  // The "no level" row has depth 0 but is past the first trick: undo is off while the last trick
  // can still be shown. At four players adding is off, and a joiner gets the network item but none
  // of the host's.
  const MenuCase cases[] = {
      {"idle", Solo(kStateIdle), "Can't Undo", false, false, true, false, false, false, false, 0},
      {"dealing", Solo(kStateDeal, 1), "Can't Undo", false, false, true, false, false, false, false, 0},
      {"passing", Solo(kStatePassing, 1), "Can't Undo", false, false, true, false, false, false, false, 0},
      {"after the pass", Solo(kStateTrickPlay, 1), "Undo Pass", true, false, true, false, false, false, false, 0},
      {"after a trick", Solo(kStateTrickPlay, 2, true), "Undo Last Trick", true, true, true, false, false, false, false,
       0},
      {"no level", Solo(kStateTrickPlay, 0, true), "Can't Undo", false, true, true, false, false, false, false, 0},
      {"network off", Net(kStateTrickPlay, true, 3, false), "Undo Last Trick", true, false, false, false, false, false,
       false, 0},
      {"host of three", Net(kStateTrickPlay, true, 3), "Undo Last Trick", true, false, false, true, true, true, true,
       2},
      {"host alone", Net(kStateNetWaiting, true, 1), "Can't Undo", false, false, false, true, false, false, true, 0},
      {"host full", Net(kStateNetBetweenHands, true, 4), "Can't Undo", false, false, false, true, true, true, false, 3},
      {"host game over", Net(kStateNetGameOver, true, 2), "Can't Undo", false, false, false, true, true, true, true, 1},
      {"joiner", Net(kStateTrickPlay, false, 3), "Undo Last Trick", true, false, false, true, false, false, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const MenuState m = ComputeMenuState(c.in);
    EXPECT_EQ(m.Undo1.caption, c.undo);
    EXPECT_EQ(m.Undo1.enabled, c.undoOn);
    EXPECT_EQ(m.ShowLastTrick1.enabled, c.lastTrickOn);
    EXPECT_EQ(m.Tutor1.enabled, c.tutorOn);
    // Telepathy has no column of its own; it must be enabled exactly when Tutor is.
    EXPECT_EQ(m.Telepathy1.enabled, c.tutorOn);
    EXPECT_EQ(m.Network1.enabled, c.networkOn);
    EXPECT_EQ(m.RestartGame1.enabled, c.restartOn);
    EXPECT_EQ(m.RemovePlayer1.enabled, c.removeOn);
    EXPECT_EQ(m.AddPlayer1.enabled, c.addOn);
    EXPECT_EQ(int(m.removePlayerItems.size()), c.removeItems);
  }
}

TEST(MenuState, RemovePlayerListsTheSeatsFromTwo) {
  const MenuState m = ComputeMenuState(Net(kStateTrickPlay, true, 3));
  EXPECT_EQ(m.removePlayerItems, (std::vector<std::string>{"Ann", "Bo"}));
}

TEST(MenuState, RestartReadsTheStateAsASignedByte) {
  // 200 is negative as a signed byte, so it does not count as past the waiting state.
  EXPECT_FALSE(ComputeMenuState(Net(200, true, 2)).RestartGame1.enabled);
  // The same host and player count with state 6 is enabled, so the refusal above comes from the
  // state alone: 200 as a signed byte is 200 - 256 = -56.
  EXPECT_TRUE(ComputeMenuState(Net(6, true, 2)).RestartGame1.enabled);
  MenuInputs solo = Net(kStateTrickPlay, true, 2);
  solo.mode = kModeSolo;
  EXPECT_FALSE(ComputeMenuState(solo).RestartGame1.enabled);
}

TEST(MenuState, ChecksFollowTutorAndTelepathyOutsideNetworkGames) {
  MenuInputs in = Solo(kStateTrickPlay);
  in.tutor = true;
  in.telepathy = true;
  MenuState m = ComputeMenuState(in);
  EXPECT_TRUE(m.Tutor1.checked);
  EXPECT_TRUE(m.Telepathy1.checked);
  // Both flags stay set in the input; only the mode changes, so the mode alone takes the check
  // marks away.
  in.mode = kModeNetwork;
  m = ComputeMenuState(in);
  EXPECT_FALSE(m.Tutor1.checked);
  EXPECT_FALSE(m.Telepathy1.checked);
  EXPECT_FALSE(m.Tutor1.enabled);
}

TEST(MenuState, SigningOnAndTheLobbyChangeTheNetworkCaptions) {
  MenuInputs in = Net(kStateIdle, false, 0);
  EXPECT_EQ(ComputeMenuState(in).Embark1.caption, "&Connect...");
  EXPECT_FALSE(ComputeMenuState(in).ShowQORQuenderly1.enabled);
  in.signedOn = true;
  in.lobbyVisible = true;
  in.inNetworkGame = true;
  const MenuState m = ComputeMenuState(in);
  EXPECT_EQ(m.Embark1.caption, "&Disconnect...");
  EXPECT_TRUE(m.ShowQORQuenderly1.enabled);
  EXPECT_EQ(m.ShowQORQuenderly1.caption, "Hide OrvakWorld");
  EXPECT_TRUE(m.LeaveGame1.enabled);
}

}  // namespace
