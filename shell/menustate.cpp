/*
 * Works out menu captions, check marks and enabled flags from one MenuInputs value, touching no
 * widget. The local items are settled first, then the network items get their defaults, which are
 * returned as they stand when networkAvailable is false. Only past that return are the host, seat
 * and sign-on inputs looked at.
 */
#include "menustate.h"

#include "gamestate.h"

MenuState ComputeMenuState(const MenuInputs& in) {
  MenuState out;
  const bool network = in.mode == kModeNetwork;

  out.Undo1 = {"Can't Undo", false, false};
  if (in.state == kStateTrickPlay && in.undoDepth == 1)
    out.Undo1 = {"Undo Pass", true, false};
  else if (in.state == kStateTrickPlay && in.undoDepth > 1)
    out.Undo1 = {"Undo Last Trick", true, false};

  out.ShowLastTrick1 = {"", in.state == kStateTrickPlay && in.pastFirstTrick, false};
  out.Tutor1 = {"", !network, !network && in.tutor};
  out.Telepathy1 = {"", !network, !network && in.telepathy};

  out.Network1 = {"", in.networkAvailable, false};
  // Without network play the submenu is off and its items keep their design states.
  out.RestartGame1 = {"", false, false};
  out.RemovePlayer1 = {"", false, false};
  out.AddPlayer1 = {"", false, false};
  out.ShowQORQuenderly1 = {"Show OrvakWorld", false, false};
  out.Embark1 = {"&Connect...", true, false};
  out.LeaveGame1 = {"", false, false};
  if (!in.networkAvailable) return out;

  // Ranked as a signed byte: a state of 200 becomes -56 and falls below any small positive state.
  // The net game-over state is matched by equality, so its sign does not matter.
  const int8_t signedState = static_cast<int8_t>(in.state);
  out.RestartGame1.enabled =
      in.mode != kModeSolo && in.isHost && (signedState > kStateNetWaiting || in.state == kStateNetGameOver);
  if (network && in.isHost && in.playerCount >= 2) {
    out.RemovePlayer1.enabled = true;
    // Four players give seats 2 to 4, so entries 0 to 2; a missing name still adds an empty entry,
    // keeping entry = seat - 2.
    for (int seat = 2; seat <= in.playerCount; ++seat) {
      const size_t index = size_t(seat - 2);
      out.removePlayerItems.push_back(index < in.seatNames.size() ? in.seatNames[index] : std::string());
    }
  }
  out.AddPlayer1.enabled = network && in.isHost && in.playerCount < 4;
  out.ShowQORQuenderly1.enabled = in.signedOn;
  out.Embark1.caption = in.signedOn ? "&Disconnect..." : "&Connect...";
  out.ShowQORQuenderly1.caption = in.lobbyVisible ? "Hide OrvakWorld" : "Show OrvakWorld";
  out.LeaveGame1.enabled = in.inNetworkGame;
  return out;
}
