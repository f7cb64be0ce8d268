/*
 * Joins two interfaces in one object, so that the network code can reach characters, location and
 * travelling pictures without knowing the windows behind them. The calls are forwarded to the
 * windows given at construction, and the object's only data of its own is the plug-in folder.
 */
#pragma once
// The characters and the location of the main window as a network table asks for them.
#include <cstdint>
#include <string>

#include "netcharacters.h"
#include "netpictures.h"

class TfrmLocation;
class TfrmPlayers;
class TfrmPlugIns;

class MainNetCharacters : public NetCharacters, public NetPictures {
 public:
  // The folder is copied, but the three windows are kept by reference and must outlive this
  // object.
  MainNetCharacters(const std::string& folder, TfrmPlayers& players, TfrmPlugIns& plugIns, TfrmLocation& location)
      : folder_(folder), players_(players), plugIns_(plugIns), location_(location) {}

  void BeginPlugInUpdate() override;
  void EndPlugInUpdate() override;
  bool ChangePuppetPlugInByNetPlayer(Seat seat, int index, bool* pictureCharacter) override;
  bool IsHFPuppet(const std::string& name) override;
  std::string GetPlugInDisplayName(const std::string& file) override;
  std::string GetPlugInShortName(const std::string& file) override;
  // found is written on every call and must not be null.
  std::string ResolvePuppetPlugIn(const std::string& name, bool* found) override;
  uint8_t GetPuppetGenderByFile(const std::string& file) override;
  uint8_t GetPuppetGenderByName(const std::string& file) override;
  std::string AddPlayerPlugIn(int position) override;
  std::string CurrentLocationName() override;
  void ChangeLocationPlugInByName(const std::string& name) override;

  void ShowSpeech(Seat seat, const std::string& text) override;
  void PlayPuppetVoice(Seat seat, uint16_t category) override;
  bool SeatShowsNetPhoto(Seat seat) override;
  void OpponentSay(Seat seat, uint16_t category, int16_t expression) override;
  void StartOpponentGesture(Seat seat, uint16_t category, int16_t expression) override;
  void ShowPose(Seat seat, int16_t pose, int32_t ticks) override;

  // The pictures that travel (mainnetpictures.cpp).
  std::string OwnPictureCharacterFolder() override;
  bool StoreHFPuppetChunk(Seat seat, int index, uint32_t picture, uint32_t chunk, std::span<const uint8_t> bytes,
                          uint32_t fileSize, bool lastChunk) override;
  // A null jpeg sets an empty picture for the seat. The result is whether the seat shows a photo
  // afterwards, except that bytes which cannot be decoded give false while the earlier photo
  // stays.
  bool SetNetPhoto(Seat seat, const std::vector<uint8_t>* jpeg) override;
  void PictureArrived() override;

 private:
  // Handed to the plug-in name and gender lookups and to the path of the player's own picture
  // character.
  std::string folder_;
  TfrmPlayers& players_;
  TfrmPlugIns& plugIns_;
  TfrmLocation& location_;
};
