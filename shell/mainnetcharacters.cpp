/*
 * Passes a network table's requests on to the main window's parts: plug-in changes to plugIns_,
 * speech, voice and poses to players_, the location's name to location_, and phrases and gestures
 * to the sequencer. Names and genders come from free functions that are given folder_. Nothing is
 * cached here, so each answer is as current as the part that gives it.
 */
#include "mainnetcharacters.h"

#include "gamestate.h"
#include "location.h"
#include "netplayers.h"
#include "players.h"
#include "plugins.h"
#include "plugnames.h"
#include "preferences.h"
#include "sequencer.h"

void MainNetCharacters::BeginPlugInUpdate() { plugIns_.BeginPlugInUpdate(); }

void MainNetCharacters::EndPlugInUpdate() { plugIns_.EndPlugInUpdate(); }

bool MainNetCharacters::ChangePuppetPlugInByNetPlayer(Seat seat, int index, bool* pictureCharacter) {
  return plugIns_.ChangePuppetPlugInByNetPlayer(seat, index, pictureCharacter);
}

// The leading :: is needed: without it the name would find this method, which would call itself
// without end. The same holds for the other calls written so.
bool MainNetCharacters::IsHFPuppet(const std::string& name) { return ::IsHFPuppet(name); }

std::string MainNetCharacters::GetPlugInDisplayName(const std::string& file) {
  return ::GetPlugInDisplayName(folder_, file);
}

std::string MainNetCharacters::GetPlugInShortName(const std::string& file) {
  std::string name;
  ::GetPlugInShortName(folder_, file, name);
  return name;
}

// The lookup works in place on a copy, so the caller's name is unchanged. The result is whatever
// the lookup left in the copy, and *found tells whether to use it.
std::string MainNetCharacters::ResolvePuppetPlugIn(const std::string& name, bool* found) {
  std::string file = name;
  *found = plugIns_.ResolvePuppetPlugIn(file);
  return file;
}

uint8_t MainNetCharacters::GetPuppetGenderByFile(const std::string& file) {
  return ::GetPuppetGenderByFile(folder_, file);
}

uint8_t MainNetCharacters::GetPuppetGenderByName(const std::string& file) {
  return ::GetPuppetGenderByName(folder_, file);
}

// A position outside the list gives an empty string: with three files, 0 to 2 give a name and -1
// or 3 give none.
std::string MainNetCharacters::AddPlayerPlugIn(int position) {
  const auto& files = plugIns_.PlaFile();
  return position >= 0 && size_t(position) < files.size() ? files[size_t(position)] : std::string();
}

std::string MainNetCharacters::CurrentLocationName() { return location_.GetLocationDisplayName(); }

void MainNetCharacters::ChangeLocationPlugInByName(const std::string& name) {
  plugIns_.ChangeLocationPlugInByName(name);
}

// A chat line is said as the characters say their phrases: merged in the bubble, kept in the
// history.
void MainNetCharacters::ShowSpeech(Seat seat, const std::string& text) { players_.ShowSpeech(seat, text); }

void MainNetCharacters::PlayPuppetVoice(Seat seat, uint16_t category) {
  players_.PlayPuppetVoice(seat, int16_t(category));
}

bool MainNetCharacters::SeatShowsNetPhoto(Seat seat) { return players_.SeatShowsNetPhoto(seat); }

// The expression is cut to its low eight bits: 3 stays 3, but -1 becomes 255 and 256 becomes 0.
void MainNetCharacters::OpponentSay(Seat seat, uint16_t category, int16_t expression) {
  GetSequencer().OpponentSay(seat, int16_t(category), uint8_t(expression));
}

void MainNetCharacters::StartOpponentGesture(Seat seat, uint16_t category, int16_t expression) {
  GetSequencer().StartOpponentGesture(seat, int16_t(category), uint8_t(expression));
}

void MainNetCharacters::ShowPose(Seat seat, int16_t pose, int32_t ticks) { players_.ShowPose(seat, pose, ticks); }
