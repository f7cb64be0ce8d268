#pragma once
// What the menus show for a game state: every item's caption, check mark and enabled state that
// UpdateMenus sets, worked out from the game's and the network's state alone.
#include <cstdint>
#include <string>
#include <vector>

struct MenuInputs {
  uint32_t mode = 0;  // gGameMode
  uint8_t state = 0;  // gGameState
  int16_t undoDepth = 0;
  bool pastFirstTrick = false;
  bool tutor = false;
  bool telepathy = false;
  bool networkAvailable = false;
  bool isHost = false;
  bool signedOn = false;
  bool lobbyVisible = false;
  bool inNetworkGame = false;
  int playerCount = 0;
  // The names of the players at seats 2 up to the player count.
  std::vector<std::string> seatNames;
};

struct MenuItemState {
  std::string caption;  // empty: unchanged
  bool enabled = false;
  bool checked = false;

  friend bool operator==(const MenuItemState&, const MenuItemState&) = default;
};

struct MenuState {
  MenuItemState Undo1;
  MenuItemState ShowLastTrick1;
  MenuItemState Tutor1;
  MenuItemState Telepathy1;
  MenuItemState Network1;
  MenuItemState RestartGame1;
  MenuItemState RemovePlayer1;
  MenuItemState AddPlayer1;
  MenuItemState ShowQORQuenderly1;
  MenuItemState Embark1;
  MenuItemState LeaveGame1;
  // The Remove Player submenu, one caption per seat from 2 (filled only when it is enabled).
  std::vector<std::string> removePlayerItems;
};

MenuState ComputeMenuState(const MenuInputs& in);
