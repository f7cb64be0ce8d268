#pragma once
// What loading and saving the preferences needs from the windows of the game: the main
// window's and the Score Pad's places, the plug-ins in use and the player's own pictures (the
// first-run question goes to the game's prompts). The base class stands for a game without
// windows (tests, tools): it has the default plug-ins loaded and keeps no pictures.
#include <string>
#include <vector>

#include "cards.h"
#include "screenmode.h"
#include "windowplace.h"

namespace reviva {

class RegistryKey;

struct ScorePadPlace {
  int top = 50;
  int left = 50;
  int height = 300;
  friend bool operator==(const ScorePadPlace&, const ScorePadPlace&) = default;
};

class PreferenceHost {
 public:
  virtual ~PreferenceHost() = default;

  // The desktop size recorded at start, before any full-screen switch.
  virtual DisplaySize DesktopSize();
  // The usable area of every screen, primary first.
  virtual std::vector<ScreenRect> Screens();

  virtual int MainWindowWidth() { return 626; }
  virtual int MainWindowHeight() { return 464; }
  virtual void MoveMainWindow(WindowPlace /*place*/) {}
  virtual WindowPlace MainWindowPlace() { return {100, 100}; }

  virtual int ScorePadWidth() { return 200; }
  virtual void ShowScorePad(ScorePadPlace /*place*/) {}
  virtual bool ScorePadVisible() { return false; }
  virtual ScorePadPlace ScorePadWindowPlace() { return {}; }

  // The character file loaded at seat 2, 3 or 4, the location file and its view.
  virtual std::string CharacterFile(Seat seat);
  virtual std::string LocationFile();
  virtual int LocationView() { return 151; }

  // The player's own pictures and gender, kept in the shared key; nullptr when it is missing.
  virtual void LoadGlimmetSettings(const RegistryKey* /*sharedKey*/) {}
  virtual void SaveGlimmetSettings(RegistryKey& /*sharedKey*/) {}
};

}  // namespace reviva
