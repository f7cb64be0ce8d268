/*
 * Builds the parts of the game and joins them by references, callbacks and global pointers. The
 * constructor first makes the parts, then installs them in their seams, then makes the network
 * part that uses them; its body sets the pointers and hands out the callbacks. Preferences are
 * looked up when a callback runs, so a later change counts without new wiring. The destructor cuts
 * the speech callbacks, the table and the pointers while the members still exist.
 */
#include "gamewiring.h"

#include <chrono>
#include <thread>

#include "formbubble.h"
#include "frmstatistics.h"
#include "gameflow.h"
#include "gamestate.h"
#include "installcomputerplayers.h"
#include "plugnames.h"
#include "preferences.h"
#include "programstrings.h"
#include "scorepad.h"
#include "shellwindows.h"
#include "soundslots.h"
#include "tablewidget.h"
#include "thoughts.h"

namespace {

// The blocking waits let the time pass without spinning a core.
void WaitAMoment() { std::this_thread::sleep_for(std::chrono::milliseconds(1)); }

// The callbacks capture nothing, so the host can be built while the members of GameWiring are
// still being initialised.
TfrmGameHelpers::Host SequencerHost() {
  TfrmGameHelpers::Host host;
  host.isSlotPlaying = [](int32_t slot) { return IsSlotPlaying(slot); };
  host.slotSerial = [](int32_t slot) { return SlotSoundSerial(slot); };
  host.stopSlot = [](int32_t slot) { StopSlot(slot); };
  host.talkingCharacters = [] { return gTalkingPuppets != 0; };
  host.pause = WaitAMoment;
  return host;
}

}  // namespace

// The callbacks refer to this object and to the owner, so both must outlive their use; the
// destructor replaces them with an empty output.
TfrmPlayers::SpeechOutput GameWiring::SpeechOutput(QWidget& owner) {
  TfrmPlayers::SpeechOutput output;
  output.showBubble = [this](Seat seat, QPoint tip, const std::string& text, uint32_t shownAt) {
    ShowBubble(bubbles_.ForSeat(seat), tip.x(), tip.y(), text, shownAt, reviva::kSpeechBubble);
  };
  output.hideBubble = [this](Seat seat) {
    if (TfrmBubble* bubble = bubbles_.ForSeat(seat)) bubble->hide();
  };
  output.mainWindowActive = [&owner] { return owner.isVisible() && owner.isActiveWindow(); };
  output.bubbleSounds = [] { return gBubbleSounds != 0; };
  output.bubbleDuration = [] { return gBubbleDuration; };
  output.playEffect = [this](int32_t effect) { soundEffects_.PlaySoundEffect(effect); };
  // A picture character speaks with the voices of the base plug-in of the player's gender.
  output.ownVoiceFile = [] {
    if (!IsHFPuppet(gMyPuppetFile)) return gMyPuppetFile;
    // Only gender 2 gets the Guy file; 0, 1 or another value gets the Gal file.
    return std::string(gMyGender == 2 ? "plaGlimmet_Guy.dll" : "plaGlimmet_Gal.dll");
  };
  return output;
}

// A new character shows where the old one stood and where it stands now; the rest of the table
// stays as it is.
void GameWiring::RedrawSeat(Seat seat, const Rect& before) {
  // The extent from before the change is needed because a smaller new character would leave the
  // rest of the old one standing: with the old at x 10 to 60 and the new at 20 to 50, the area
  // from 10 to 60 is redrawn.
  view_.RedrawTableArea(UnionRect(before, players_.GetPuppetExtent(seat)));
  TfrmRevivaLocation& boards = view_.RevivaLocation();
  if (boards.IsScoreBoardShown()) view_.RedrawTableArea(boards.GetNameBoardRect());
}

// The members are initialised in the order the class declares them, not the order written here, so
// a part must be declared before those that take it, as location_ before view_ and players_ before
// plugIns_. They go in reverse: network_ first, then the installs, then the parts installed. The
// owner, the windows and the program's resources are held by reference and must outlive this
// object.
GameWiring::GameWiring(const std::string& folder, const reviva::res::ResourceModule& program, QWidget& owner,
                       ShellWindows& windows, ShellPrompts* answers)
    : folder_(folder),
      program_(program),
      location_(&program),
      view_(location_),
      canvas_(view_),
      sequencer_(canvas_, SequencerHost()),
      plugIns_(players_),
      dialogs_(&owner),
      prompts_(answers ? *answers : dialogs_, windows, plugIns_),
      computerPlayers_(std::make_unique<AiComputerPlayers>()),
      soundEffects_([this] { return location_.PlugIn(); }, program_, [] { return gSoundEffects != 0; }),
      bubbles_(owner, [] { return gBubbleDuration; }),
      infoTip_(players_, windows),
      scorePad_(std::make_unique<TfrmStatistics>(
          [this](Seat seat) { return players_.GetPlayerName(seat, gGameMode == kModeNetwork ? 0 : 1); }, &owner)),
      viewInstalled_(TableViewSeam(), view_),
      sequencerInstalled_(SequencerSeam(), sequencer_),
      pacingInstalled_(PacingSeam(), sequencer_),
      charactersInstalled_(CharactersSeam(), players_),
      puppetsInstalled_(TablePuppetsSeam(), players_),
      reactionsInstalled_(ReactionsSeam(), reactions_),
      promptsInstalled_(ShellPromptsSeam(), prompts_),
      computerPlayersInstalled_(ComputerPlayersSeam(), *computerPlayers_),
      soundEffectsInstalled_(SoundEffectsSeam(), soundEffects_),
      infoTipInstalled_(PlayerInfoSeam(), infoTip_),
      scorePadInstalled_(ScorePadSeam(), *scorePad_),
      network_(owner, windows, folder_, players_, plugIns_, location_) {
  frmStatistics = scorePad_.get();
  infoTip_.SetBubble(&bubbles_.Information());
  view_.SetShowTableMessages([] { return gShowMessages != 0; });
  location_.SetFolder(folder_);
  location_.SetWavePlayer([](const std::vector<uint8_t>& wave, int pan) { PlayWave(wave, pan); });
  players_.SetFolder(folder_);
  players_.SetVoiceOutput({[](std::span<const uint8_t> wave, int pan) { return PlayWave(wave, pan); },
                           [](int32_t slot) { return IsSlotPlaying(slot); }, WaitAMoment,
                           [](int32_t slot) { return SlotSoundSerial(slot); }});
  players_.SetSpeechOutput(SpeechOutput(owner));
  players_.SetStage(&view_);
  players_.showCustomPuppets = [] { return gShowCustomPuppets != 0; };
  frmPlayers = &players_;
  frmGameHelpers = &sequencer_;
  frmPlugIns = &plugIns_;
  SetThoughtPhrases(reviva::ProgramStrings());

  TfrmPlugIns::Host host;
  host.updateMenus = [&windows] { windows.UpdateMenus(); };
  host.redrawTable = [] { RedrawTable(); };
  host.redrawSeat = [this](Seat seat, const Rect& before) { RedrawSeat(seat, before); };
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
  infoTip_.EndHold();
  players_.SetSpeechOutput({});
  players_.SetStage(nullptr);
  SetTable(nullptr);
  // Each pointer is cleared only while it still names this object's part, so one that has since
  // been set to another object is left alone.
  if (frmGameHelpers == &sequencer_) frmGameHelpers = nullptr;
  if (frmStatistics == scorePad_.get()) frmStatistics = nullptr;
  if (frmPlayers == &players_) frmPlayers = nullptr;
  if (frmPlugIns == &plugIns_) frmPlugIns = nullptr;
}

void GameWiring::SetTable(TableWidget* table) {
  view_.SetWidget(table);
  bubbles_.SetTable(table);
  infoTip_.SetTable(table);
}
