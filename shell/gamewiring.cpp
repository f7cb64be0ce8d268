#include "gamewiring.h"

#include "gameflow.h"
#include "installcomputerplayers.h"
#include "preferences.h"
#include "programstrings.h"
#include "scorepad.h"
#include "shellwindows.h"
#include "soundslots.h"
#include "thoughts.h"

GameWiring::GameWiring(const std::string& folder, const reviva::res::ResourceModule& program, QWidget& owner,
                       ShellWindows& windows, ShellPrompts* answers)
    : folder_(folder),
      program_(program),
      location_(&program),
      view_(location_),
      sequencer_(view_),
      plugIns_(players_),
      dialogs_(&owner),
      prompts_(answers ? *answers : dialogs_, windows, plugIns_),
      computerPlayers_(std::make_unique<AiComputerPlayers>()),
      soundEffects_([this] { return location_.PlugIn(); }, program_, [] { return gSoundEffects != 0; }),
      viewInstalled_(TableViewSeam(), view_),
      sequencerInstalled_(SequencerSeam(), sequencer_),
      charactersInstalled_(CharactersSeam(), players_),
      promptsInstalled_(ShellPromptsSeam(), prompts_),
      computerPlayersInstalled_(ComputerPlayersSeam(), *computerPlayers_),
      soundEffectsInstalled_(SoundEffectsSeam(), soundEffects_),
      network_(owner, windows, folder_, players_, plugIns_, location_) {
  location_.SetFolder(folder_);
  location_.SetWavePlayer([](const std::vector<uint8_t>& wave, int pan) { PlayWave(wave, pan); });
  players_.SetFolder(folder_);
  frmPlayers = &players_;
  frmPlugIns = &plugIns_;
  SetThoughtPhrases(reviva::ProgramStrings());

  TfrmPlugIns::Host host;
  host.updateMenus = [&windows] { windows.UpdateMenus(); };
  host.redrawTable = [] { RedrawTable(); };
  host.updateScorePad = [] { GetScorePad().UpdateScorePad(); };
  host.composeTableBackground = [this] {
    if (location_.IsLoaded()) location_.RebuildTableBackground();
  };
  host.currentLocationFile = [this] { return location_.GetLocationFileName(); };
  host.switchLocation = [this](const std::string& file) { return location_.SwitchLocationPlugin(file); };
  host.locationChanged = [this] { network_.LocationChanged(); };
  plugIns_.SetHost(std::move(host));
}

GameWiring::~GameWiring() {
  view_.SetWidget(nullptr);
  if (frmPlayers == &players_) frmPlayers = nullptr;
  if (frmPlugIns == &plugIns_) frmPlugIns = nullptr;
}
