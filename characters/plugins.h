#pragma once
// The hidden form that switches characters and table locations while the game runs: it maps a
// character name from the settings or from another player onto an installed plug-in (with a
// random substitute when none matches), gives a seat its character, switches the location, and
// holds back the refresh of menus, table and Score Pad while several changes are made.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "cards.h"
#include "rects.h"

class TfrmPlayers;

extern int32_t gPlugInUpdateDepth;

class TfrmPlugIns {
 public:
  // What a change refreshes and how the location is switched; the main window fills it in.
  struct Host {
    std::function<void()> updateMenus;
    std::function<void()> redrawTable;
    // One seat's new character, where before is the area the old one covered; unset, the
    // whole table is drawn again.
    std::function<void(Seat seat, const Rect& before)> redrawSeat;
    std::function<void()> updateScorePad;
    std::function<void()> composeTableBackground;
    std::function<std::string()> currentLocationFile;
    // True on failure.
    std::function<bool(const std::string& file)> switchLocation;
    // After a switch: the host of a network table tells its players.
    std::function<void()> locationChanged;
  };

  explicit TfrmPlugIns(TfrmPlayers& players);

  void SetHost(Host host) { host_ = std::move(host); }

  // The lists the manager searches: every pla*.dll file, the ones with a display name (the
  // add-player list) with their display names, and the location files with their names.
  void RefreshPlayerLists();
  void SetLocationLists(std::vector<std::string> files, std::vector<std::string> names);
  const std::vector<std::string>& FilePla() const { return filePla_; }
  const std::vector<std::string>& PlaFile() const { return plaFile_; }
  const std::vector<std::string>& PlaNames() const { return plaNames_; }
  const std::vector<std::string>& LocationFiles() const { return locationFiles_; }
  const std::vector<std::string>& LocationNames() const { return locationNames_; }

  // The location loaded now, as the host of the manager tells it.
  std::string CurrentLocationFile() const {
    return host_.currentLocationFile ? host_.currentLocationFile() : std::string();
  }

  void BeginPlugInUpdate();
  void EndPlugInUpdate();

  void ChangeLocationPlugIn(const std::string& file);
  void ChangeLocationPlugInByName(const std::string& name);

  // The buffer becomes the file to use; false when a substitute was picked (or nothing is
  // installed, which leaves the buffer as it was).
  bool ResolvePuppetPlugIn(std::string& name);
  bool ChangePuppetPlugIn(Seat seat, const std::string& name);
  // True when the load failed (the player was told); nothing happens when the seat already has
  // the file.
  [[nodiscard]] bool SetSeatPuppet(Seat seat, const std::string& file);

  // Seat 2 to 4 gets the character of the network player at index: true when the seat shows
  // the player's own character (a substitute for a plug-in that is not installed counts; the
  // player is then marked as one whose pictures are not needed again). pictureCharacter tells
  // whether the player's character is a picture character.
  bool ChangePuppetPlugInByNetPlayer(Seat seat, int index, bool* pictureCharacter);

  // Seats 2 to 4 checked again before a new solo game: a picture character another player sent
  // (unless kept) and the placeholder character are replaced by installed ones.
  void CheckOpponentPlugins(bool keepPictureCharacters);

 private:
  void Refresh(const std::function<void()>& step) const {
    if (step) step();
  }

  TfrmPlayers& players_;
  Host host_;
  std::vector<std::string> filePla_;
  std::vector<std::string> plaFile_;
  std::vector<std::string> plaNames_;
  std::vector<std::string> locationFiles_;
  std::vector<std::string> locationNames_;
};

extern TfrmPlugIns* frmPlugIns;
