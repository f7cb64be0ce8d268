#pragma once
// The game's parts wired together for the main window: the location and the table view drawn
// from it, the sound effects, the animation sequencer with the game's pacing, the opponents'
// characters and the plug-in manager, the prompts and the computer players, the bubbles, the
// information tip and the Score Pad. Each is installed where the engine and the table ask for it
// for as long as this object lives; what was installed before is back when it goes.
#include <memory>
#include <string>

#include "computerplayers.h"
#include "frmgamehelpers.h"
#include "location.h"
#include "mainprompts.h"
#include "networkwiring.h"
#include "playerinfotip.h"
#include "players.h"
#include "plugins.h"
#include "promptdialogs.h"
#include "scorepad.h"
#include "screensequencecanvas.h"
#include "screentableview.h"
#include "seam.h"
#include "soundeffectplayers.h"
#include "tablebubbles.h"

class QWidget;
class ShellWindows;
class TableWidget;
class TfrmStatistics;

namespace reviva::res {
class ResourceModule;
}

class GameWiring {
 public:
  // folder: the game's data folder with the plug-ins. owner: the window the dialogs belong to.
  // answers: who answers the questions; nullptr shows the dialogs.
  GameWiring(const std::string& folder, const reviva::res::ResourceModule& program, QWidget& owner,
             ShellWindows& windows, ShellPrompts* answers);
  ~GameWiring();
  GameWiring(const GameWiring&) = delete;
  GameWiring& operator=(const GameWiring&) = delete;

  // The table widget that shows the game: the view draws into it, the bubbles point into it.
  void SetTable(TableWidget* table);

  const std::string& Folder() const { return folder_; }
  const reviva::res::ResourceModule& Program() const { return program_; }
  TfrmLocation& Location() { return location_; }
  ScreenTableView& View() { return view_; }
  TfrmGameHelpers& Sequences() { return sequencer_; }
  TfrmPlayers& Players() { return players_; }
  TfrmPlugIns& PlugIns() { return plugIns_; }
  // The channel every message and question of the game goes through.
  ShellPrompts& Prompts() { return prompts_; }
  TableBubbles& Bubbles() { return bubbles_; }
  PlayerInfoTip& InfoTip() { return infoTip_; }
  TfrmStatistics& ScorePadWindow() { return *scorePad_; }
  NetworkWiring& Network() { return network_; }

 private:
  std::string folder_;
  const reviva::res::ResourceModule& program_;
  TfrmLocation location_;
  ScreenTableView view_;
  ScreenSequenceCanvas canvas_;
  TfrmGameHelpers sequencer_;
  TfrmPlayers players_;
  TfrmPlugIns plugIns_;
  PromptDialogs dialogs_;
  MainPrompts prompts_;
  std::unique_ptr<ComputerPlayers> computerPlayers_;
  reviva::SoundEffectPlayers soundEffects_;
  TableBubbles bubbles_;
  PlayerInfoTip infoTip_;
  std::unique_ptr<TfrmStatistics> scorePad_;
  reviva::ScopedInstall<TableView, TableView> viewInstalled_;
  reviva::ScopedInstall<Sequencer, Sequencer> sequencerInstalled_;
  reviva::ScopedInstall<Pacing, Pacing> pacingInstalled_;
  reviva::ScopedInstall<Characters, Characters> charactersInstalled_;
  reviva::ScopedInstall<ShellPrompts, ShellPrompts> promptsInstalled_;
  reviva::ScopedInstall<ComputerPlayers, StandInComputerPlayers> computerPlayersInstalled_;
  reviva::ScopedInstall<SoundEffects, SoundEffects> soundEffectsInstalled_;
  reviva::ScopedInstall<PlayerInfo, PlayerInfo> infoTipInstalled_;
  reviva::ScopedInstall<ScorePad, ScorePad> scorePadInstalled_;
  NetworkWiring network_;
};
