/*
 * Brings the game from launch to the idle table. StartUp starts sound, loads the preferences and
 * then the plug-ins, and only after that sets the game state and networking. LoadPlugInSettings
 * checks the characters and the location before it loads any of them, then fills the menus. Either
 * method stops at a failure and returns false, leaving the later steps undone.
 */
#include "startup.h"

#include "frmglimmets.h"
#include "frmopponents.h"
#include "gameflow.h"
#include "gamestate.h"
#include "gamewiring.h"
#include "locationfiles.h"
#include "locationmenus.h"
#include "peersession.h"
#include "playerfiles.h"
#include "pluginsettings.h"
#include "preferences.h"
#include "shellwindows.h"
#include "soundsystem.h"

bool GameStartUp::StartUp() {
  gSavedOpponents.skill[1] = 4;
  gSavedOpponents.style[1] = 2;
  gAutoFinish = 0;
  // The prompts are looked up when a message arrives, not now, so prompts installed later are the
  // ones used.
  reviva::StartSound([](const std::string& text) { GetShellPrompts().ShowMessage(text); });
  LoadPreferences(preferences_);
  windows_.UpdateMenus();
  if (!LoadPlugInSettings()) return false;
  gGameState = kStateIdle;
  gGameMode = kModeSolo;
  ResetGameScores();
  InitNetworking();
  RedrawTable();
  game_.View().UpdateStatusText("Click here to begin");
  // Set last, so it stays unset when the plug-ins fail; GameShutdownSteps::SavePreferences reads
  // it to keep quiet about a save that did not happen.
  gStartUpComplete = 1;
  return true;
}

bool GameStartUp::LoadPlugInSettings() {
  TfrmPlayers& players = game_.Players();
  TfrmLocation& location = game_.Location();
  ShellPrompts& prompts = game_.Prompts();
  const std::string& folder = game_.Folder();

  const reviva::PlugInSettings settings = reviva::ReadPlugInSettings();
  // Five slots let the seat number be the index; 0 and 1 stay empty.
  std::string names[5];
  for (Seat seat = 2; seat <= 4; ++seat) names[seat] = settings.characterFiles[seat];
  location.SetLocationViewSetting(int16_t(settings.locationView));

  for (Seat seat = 2; seat <= 4; ++seat) {
    if (!players.VerifyPlayerPlugin(names[seat], reviva::kDefaultCharacterFiles[seat], false)) return false;
  }
  if (!players.VerifyPlayerPlugin(gMyPuppetFile, reviva::kDefaultMyPuppetFile, true)) return false;

  // Only a file of the location list is ever loaded.
  const std::vector<std::string> locationFiles = ListLocationFiles(folder);
  std::string file = reviva::FindListedName(locationFiles, settings.locationFile);
  if (!FindLocationPlugin(folder, file, ::kDefaultLocationFile, locationFiles)) {
    // When file is empty, the message names the file from the settings instead.
    prompts.ShowMessage(LocationNotFoundText(file.empty() ? settings.locationFile : file));
    return false;
  }

  bool playerFailed = false;
  // LoadPlayerPlugin returns true on failure, and the first failure ends the loop, so later seats
  // are not loaded.
  for (Seat seat = 2; seat <= 4 && !playerFailed; ++seat) playerFailed = players.LoadPlayerPlugin(seat, names[seat]);

  locationMenus_.SetLocationFiles(locationFiles);
  locationMenus_.BuildLocationMenu();
  std::vector<std::string> locationNames;
  // Built in the order of locationFiles, so the name at an index belongs to the file at the same
  // index.
  for (const auto& listed : locationFiles) locationNames.push_back(LocationDisplayName(folder, listed));
  game_.PlugIns().SetLocationLists(locationFiles, locationNames);

  if (playerFailed) return false;  // the player was told which plug-in failed and why
  const bool locationFailed = location.LoadLocationPlugin(file);
  // Shown before the result is tested, so messages reach the player whether the location loaded or
  // not.
  for (const std::string& text : location.TakePendingMessages()) prompts.ShowMessage(text);
  if (locationFailed) return false;
  BuildAddPlayerMenu();
  if (frmGlimmets) frmGlimmets->RefreshGlimmet();
  return true;
}

void GameStartUp::BuildAddPlayerMenu() { TfrmOpponents::BuildAddPlayerMenu(addPlayerMenu_, game_.PlugIns()); }
