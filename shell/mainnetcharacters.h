#pragma once
// The characters and the location of the main window as a network table asks for them.
#include <string>

#include "netcharacters.h"

class TfrmLocation;
class TfrmPlayers;
class TfrmPlugIns;

class MainNetCharacters : public NetCharacters {
 public:
  MainNetCharacters(const std::string& folder, TfrmPlayers& players, TfrmPlugIns& plugIns, TfrmLocation& location)
      : folder_(folder), players_(players), plugIns_(plugIns), location_(location) {}

  void BeginPlugInUpdate() override;
  void EndPlugInUpdate() override;
  bool ChangePuppetPlugInByNetPlayer(Seat seat, int index, bool* pictureCharacter) override;
  bool IsHFPuppet(const std::string& name) override;
  std::string GetPlugInDisplayName(const std::string& file) override;
  std::string GetPlugInShortName(const std::string& file) override;
  std::string ResolvePuppetPlugIn(const std::string& name, bool* found) override;
  uint8_t GetPuppetGenderByFile(const std::string& file) override;
  uint8_t GetPuppetGenderByName(const std::string& file) override;
  std::string AddPlayerPlugIn(int position) override;
  std::string CurrentLocationName() override;
  void ChangeLocationPlugInByName(const std::string& name) override;

 private:
  std::string folder_;
  TfrmPlayers& players_;
  TfrmPlugIns& plugIns_;
  TfrmLocation& location_;
};
