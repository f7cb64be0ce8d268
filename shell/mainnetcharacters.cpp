#include "mainnetcharacters.h"

#include "location.h"
#include "players.h"
#include "plugins.h"
#include "plugnames.h"

void MainNetCharacters::BeginPlugInUpdate() { plugIns_.BeginPlugInUpdate(); }

void MainNetCharacters::EndPlugInUpdate() { plugIns_.EndPlugInUpdate(); }

bool MainNetCharacters::ChangePuppetPlugInByNetPlayer(Seat seat, int index, bool* pictureCharacter) {
  return plugIns_.ChangePuppetPlugInByNetPlayer(seat, index, pictureCharacter);
}

bool MainNetCharacters::IsHFPuppet(const std::string& name) { return ::IsHFPuppet(name); }

std::string MainNetCharacters::GetPlugInDisplayName(const std::string& file) {
  return ::GetPlugInDisplayName(folder_, file);
}

std::string MainNetCharacters::GetPlugInShortName(const std::string& file) {
  std::string name;
  ::GetPlugInShortName(folder_, file, name);
  return name;
}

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

std::string MainNetCharacters::AddPlayerPlugIn(int position) {
  const auto& files = plugIns_.PlaFile();
  return position >= 0 && size_t(position) < files.size() ? files[size_t(position)] : std::string();
}

std::string MainNetCharacters::CurrentLocationName() { return location_.GetLocationDisplayName(); }

void MainNetCharacters::ChangeLocationPlugInByName(const std::string& name) {
  plugIns_.ChangeLocationPlugInByName(name);
}
