#pragma once
// What a network table asks of the characters and the location: each seat given the character
// of the player who sits there, the names and genders of character files, and the location the
// host chose. The base class knows no characters: a name stands for itself, and no seat changes.
#include <cstdint>
#include <string>

#include "cards.h"
#include "seam.h"

class NetCharacters {
 public:
  virtual ~NetCharacters() = default;

  // Refreshes of menus, table and Score Pad are held back between the two.
  virtual void BeginPlugInUpdate() {}
  virtual void EndPlugInUpdate() {}
  // Seat 2 to 4 gets the character of the network player at that index: true when the seat
  // shows the player's own character. pictureCharacter tells whether the player's is one.
  virtual bool ChangePuppetPlugInByNetPlayer(Seat /*seat*/, int /*index*/, bool* pictureCharacter) {
    *pictureCharacter = false;
    return true;
  }
  virtual bool IsHFPuppet(const std::string& /*name*/) { return false; }
  virtual std::string GetPlugInDisplayName(const std::string& file) { return file; }
  virtual std::string GetPlugInShortName(const std::string& /*file*/) { return std::string(); }
  // The installed character to use for a name; found tells whether it is the one named.
  virtual std::string ResolvePuppetPlugIn(const std::string& name, bool* found) {
    *found = true;
    return name;
  }
  virtual uint8_t GetPuppetGenderByFile(const std::string& /*file*/) { return 1; }
  virtual uint8_t GetPuppetGenderByName(const std::string& /*file*/) { return 1; }
  // The plug-in at that place of the Add Player list; empty outside it.
  virtual std::string AddPlayerPlugIn(int /*position*/) { return std::string(); }

  // A chat line's effect on the speaker's character at seat 2 to 4 (seat 0 speaks with the
  // player's own character): the text in his speech bubble, a voice of a phrase category, a
  // phrase said or a gesture played with an expression to follow, an expression held for a
  // while. A seat that shows a network player's own picture speaks instead of gesturing.
  virtual void ShowSpeech(Seat /*seat*/, const std::string& /*text*/) {}
  virtual void PlayPuppetVoice(Seat /*seat*/, uint16_t /*category*/) {}
  virtual bool SeatShowsNetPhoto(Seat /*seat*/) { return false; }
  virtual void OpponentSay(Seat /*seat*/, uint16_t /*category*/, int16_t /*expression*/) {}
  virtual void StartOpponentGesture(Seat /*seat*/, uint16_t /*category*/, int16_t /*expression*/) {}
  virtual void ShowPose(Seat /*seat*/, int16_t /*pose*/, int32_t /*ticks*/) {}

  // The display name of the table's location, and switching to one by its display name.
  virtual std::string CurrentLocationName() { return std::string(); }
  virtual void ChangeLocationPlugInByName(const std::string& /*name*/) {}
};

reviva::Seam<NetCharacters>& NetCharactersSeam();
inline NetCharacters& GetNetCharacters() { return NetCharactersSeam().Get(); }
