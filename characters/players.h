#pragma once
// The hidden form that holds the three opponents' characters (seat 2 Left, 3 Across, 4 Right):
// loading a player plug-in into a seat's record, checking a chosen name before it is loaded,
// the seats' names, genders and poses as the rest of the game asks for them, and the state of
// their talking, gestures and speech (kept in the records; drawing them is not done yet).
#include <QColor>
#include <QImage>
#include <QPoint>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "cards.h"
#include "characters.h"
#include "puppetrecord.h"

class TableBuffer;

class TfrmPlayers : public Characters {
 public:
  TfrmPlayers();

  // The folder the plug-ins are in: the current directory unless a test says otherwise.
  void SetFolder(std::string folder) { folder_ = std::move(folder); }
  const std::string& Folder() const { return folder_; }

  // Seat 2 Left (offset 0), seat 3 Across (2), any other seat Right (4).
  PuppetRecord& GetPuppet(Seat seat, int* offset = nullptr);
  const PuppetRecord& GetPuppet(Seat seat, int* offset = nullptr) const;

  // True on failure. The seat keeps its previous character unless the whole plug-in loaded;
  // the player is told which plug-in failed and why.
  [[nodiscard]] bool LoadPlayerPlugin(Seat seat, const std::string& file);
  void UnloadPlayerPlugin(Seat seat);
  // Makes name an installed character: itself, else the fallback, else the first plug-in of
  // the folder. False when there is none; the player has been told and the program must end.
  [[nodiscard]] bool VerifyPlayerPlugin(std::string& name, const char* fallback, bool foldersAllowed);

  // style 0 the name, 1 the short name, 2 the name with the short name.
  std::string GetPlayerName(Seat seat, int style);
  std::string GetPlayerName(Seat seat) override { return GetPlayerName(seat, 0); }
  uint8_t GetPuppetGender(Seat seat) const { return GetPuppet(seat).gender; }
  const std::string& GetPuppetFile(Seat seat) const { return GetPuppet(seat).fileName; }
  int16_t GetPose(Seat seat) override { return GetPuppet(seat).poseLayer; }
  void SetPose(Seat seat, int16_t pose) override;
  void ResetToIdle() override;
  bool IsSeatActive(Seat seat) const;

  // The area where a press shows the seat's information tip, and the point the tip points at.
  Rect GetBubbleRect(Seat seat) const;
  QPoint GetBubbleAnchor(Seat seat) const;
  // The eyes picture's place for an eyes value (1 closed, else open or at attention).
  Rect GetEyesRect(Seat seat, int value) const;
  // A text the seat says: merged with the one still shown when it came within mergeTicks and
  // both fit in 255 characters, and kept first in the seat's history. Answers the text the
  // bubble shows now; empty for a seat that is not at the table.
  std::string RecordSpeech(Seat seat, const std::string& text, uint32_t now, uint32_t mergeTicks);
  // Where the seat's speech bubble points.
  QPoint GetSpeechAnchor(Seat seat) const;
  // The n-th newest text the seat said, n from 1 to 10; false when there is none.
  bool GetSpeechHistory(Seat seat, int n, std::string& text) const;

  // The character's portrait for the dialogs (bitmap 6000 of a plug-in, 6000.jpg of a picture
  // character). True on failure: the picture is then filled with the brush colour (160 x 100
  // when it had no size).
  bool LoadPortrait(const std::string& file, QImage& bitmap, QColor brush) const;

  // Picture characters (picturecharacter.cpp). The id of the set a seat shows for a position
  // (0 Left, 1 Across, 2 Right): the record's for seats 2 to 4; for seat 0, the local player's
  // own character ownFile, computed from its files when it is a picture character; else 0.
  uint32_t GetPuppetId(Seat seat, int position, const std::string& ownFile = std::string()) const;

  // Network players' own pictures (netphotoseat.cpp). A seat shows one at a network table
  // while a human sits there whose character is a Glimmet character.
  bool SeatShowsNetPhoto(Seat seat) const;
  // The seat's player's picture; none without one or when the seat shows none.
  QImage GetSeatNetPhoto(Seat seat) const;
  // Stored only for a seat that shows pictures, in its player's slot; none withdraws it.
  void SetNetPhoto(Seat seat, QImage picture);
  // The photo place moved by the body's place.
  Rect GetPhotoRect(Seat seat) const;
  // The picture centred on the photo background, through the frame, on the back buffer; only
  // while custom puppets are shown (showCustomPuppets, unset: never).
  void DrawNetPhoto(Seat seat, TableBuffer& buffer) const;
  std::function<bool()> showCustomPuppets;

  // Where the voices play: the WAVE bytes and a pan (1 left, 2 right, 3 centre) give the slot
  // (-1 none); a slot is asked whether it still plays; pause lets time pass while SaySomething
  // waits for its voice. Unset, no voice plays.
  struct VoiceOutput {
    std::function<int32_t(std::span<const uint8_t> wave, int pan)> play;
    std::function<bool(int32_t slot)> playing;
    std::function<void()> pause;
  };
  void SetVoiceOutput(VoiceOutput output) { voices_ = std::move(output); }

  // Voices and phrases (puppetspeech.cpp).
  int32_t PlayPuppetVoice(Seat seat, int16_t category) override;
  void SayRandomPhrase(Seat seat, int16_t category) override;
  bool SaySomething(Seat seat, int16_t category, int32_t low, int32_t high) override;
  // The text becomes the seat's current speech and the newest of its history.
  void ShowSpeech(Seat seat, const std::string& text);

  // Layers and timers (puppetanimation.cpp).
  void StartTalking(Seat seat) override;
  void StopTalking(Seat seat) override;
  void AnimateTalking(Seat seat) override;
  bool IsSpeaking(Seat seat) const override { return IsOpponent(seat) && GetPuppet(seat).talking != 0; }
  void SetGesture(Seat seat, int16_t gesture) override;
  void SetMouth(Seat seat, int16_t frame);
  void SetEyes(Seat seat, int16_t value);
  void ShowPose(Seat seat, int16_t pose, int32_t ticks) override;
  // The pose held by ShowPose has ended now (the body is back); false otherwise.
  bool PoseExpired(Seat seat);
  void ArmIdleTimer(Seat seat, int32_t low, int32_t high) override;
  void ArmVoiceTimer(Seat seat, int32_t low, int32_t high) override;
  bool IdlePose(Seat seat, int16_t pose, int32_t low, int32_t high) override;

  // "top,left,bottom,right" of string id into a rectangle; the empty one when missing or bad.
  static Rect ReadPuppetRect(const reviva::res::ResourceModule& module, int32_t id);
  // String 40000 + id is "1" (any case).
  static bool ReadPuppetFlag(const reviva::res::ResourceModule& module, int32_t id);
  // String 30000 + id "r,g,b" into bytes 1, 2 and 3; 0 when missing.
  static uint32_t ReadPuppetColour(const reviva::res::ResourceModule& module, int32_t id);

  // Every record back to no character (tests).
  void Reset();

 private:
  static bool IsOpponent(Seat seat) { return seat >= 2 && seat <= 4; }
  // The seat's character from a folder of pictures over its base plug-in; true on failure.
  bool LoadPictureCharacter(Seat seat, const std::string& file);

  std::string folder_ = ".";
  PuppetRecord records_[3];
  VoiceOutput voices_;
};

// The instance the main window creates.
extern TfrmPlayers* frmPlayers;

// "The player plugin "%s" could not be found. ..." for the name.
std::string PlayerPluginNotFoundText(const std::string& name);
// "The player plugin "%s" could not be loaded: <reason>." told; true (the load failed).
bool TellPlayerPluginFailed(const std::string& file, const std::string& reason);
