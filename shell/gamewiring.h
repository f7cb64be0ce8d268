#pragma once
// The game's parts wired together for the main window: the location and the table view drawn
// from it, the sound effects, the stand-in sequencer, the opponents' characters and the plug-in manager, the
// prompts and the computer players. Each is installed where the engine and the table ask for
// it for as long as this object lives; what was installed before is back when it goes.
#include <memory>
#include <string>

#include "computerplayers.h"
#include "instantsequencer.h"
#include "location.h"
#include "mainprompts.h"
#include "networkwiring.h"
#include "players.h"
#include "plugins.h"
#include "promptdialogs.h"
#include "screentableview.h"
#include "seam.h"
#include "soundeffectplayers.h"

class QWidget;
class ShellWindows;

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

  const std::string& Folder() const { return folder_; }
  const reviva::res::ResourceModule& Program() const { return program_; }
  TfrmLocation& Location() { return location_; }
  ScreenTableView& View() { return view_; }
  InstantSequencer& Sequences() { return sequencer_; }
  TfrmPlayers& Players() { return players_; }
  TfrmPlugIns& PlugIns() { return plugIns_; }
  // The channel every message and question of the game goes through.
  ShellPrompts& Prompts() { return prompts_; }
  NetworkWiring& Network() { return network_; }

 private:
  std::string folder_;
  const reviva::res::ResourceModule& program_;
  TfrmLocation location_;
  ScreenTableView view_;
  InstantSequencer sequencer_;
  TfrmPlayers players_;
  TfrmPlugIns plugIns_;
  PromptDialogs dialogs_;
  MainPrompts prompts_;
  std::unique_ptr<ComputerPlayers> computerPlayers_;
  reviva::SoundEffectPlayers soundEffects_;
  reviva::ScopedInstall<TableView, TableView> viewInstalled_;
  reviva::ScopedInstall<Sequencer, Sequencer> sequencerInstalled_;
  reviva::ScopedInstall<Characters, Characters> charactersInstalled_;
  reviva::ScopedInstall<ShellPrompts, ShellPrompts> promptsInstalled_;
  reviva::ScopedInstall<ComputerPlayers, StandInComputerPlayers> computerPlayersInstalled_;
  reviva::ScopedInstall<SoundEffects, SoundEffects> soundEffectsInstalled_;
  NetworkWiring network_;
};
