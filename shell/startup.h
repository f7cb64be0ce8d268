#pragma once
// Start-up: the preferences first, then the plug-ins the settings name, each checked against
// the installed files with its fallback, and the idle table that waits for the first click. A
// plug-in that cannot be had is told to the player and the program ends without writing the
// settings.
class GameWiring;
class LocationMenus;
class QMenu;
class ShellWindows;

namespace reviva {
class PreferenceHost;
}

class GameStartUp {
 public:
  GameStartUp(GameWiring& game, reviva::PreferenceHost& preferences, ShellWindows& windows,
              LocationMenus& locationMenus, QMenu& addPlayerMenu)
      : game_(game),
        preferences_(preferences),
        windows_(windows),
        locationMenus_(locationMenus),
        addPlayerMenu_(addPlayerMenu) {}

  // False when a plug-in could not be loaded; the player was told and the window must close.
  [[nodiscard]] bool StartUp();
  // The characters of seats 2 to 4, the player's own and the location from the settings, with
  // the Location and Add Player menus; false as StartUp.
  [[nodiscard]] bool LoadPlugInSettings();

 private:
  void BuildAddPlayerMenu();

  GameWiring& game_;
  reviva::PreferenceHost& preferences_;
  ShellWindows& windows_;
  LocationMenus& locationMenus_;
  QMenu& addPlayerMenu_;
};
