#pragma once
// The hidden form that holds the three opponents' characters (seat 2 Left, 3 Across, 4 Right):
// loading a player plug-in into a seat's record, checking a chosen name before it is loaded,
// the seats' names, genders and poses as the rest of the game asks for them, drawing each
// character on the table with its current layer, the animation of its eyes, mouth, poses and
// gestures, and its voices, phrases and speech bubbles.
#include <QColor>
#include <QImage>
#include <QPoint>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "cards.h"
#include "characters.h"
#include "puppetrecord.h"
#include "tablepuppets.h"

class TableBuffer;

class TfrmPlayers : public Characters, public TablePuppets {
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
  std::string GetShortPlayerName(Seat seat) override { return GetPlayerName(seat, 1); }
  uint8_t GetPuppetGender(Seat seat) const { return GetPuppet(seat).gender; }
  const std::string& GetPuppetFile(Seat seat) const { return GetPuppet(seat).fileName; }
  int16_t GetPose(Seat seat) override { return IsOpponent(seat) ? GetPuppet(seat).poseLayer : 0; }
  int16_t GetEyes(Seat seat) const override { return IsOpponent(seat) ? GetPuppet(seat).eyesLayer : 0; }
  // Solo: once a game has begun; at a network table: while a player sits there.
  bool IsSeatActive(Seat seat) const;

  // The area where a press shows the seat's information tip, and the point the tip points at.
  Rect GetBubbleRect(Seat seat) const;
  QPoint GetBubbleAnchor(Seat seat) const;
  // Where the seat's speech bubble points.
  QPoint GetSpeechAnchor(Seat seat) const;
  // The n-th newest text the seat said, n from 1 to 10; false when there is none.
  bool GetSpeechHistory(Seat seat, int n, std::string& text) const;
  // The colour of the seat's chat lines.
  static QColor GetChatColor(Seat seat);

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
  // (-1 none); a slot is asked whether it still plays, and which sound it holds (its serial
  // changes with every sound loaded); pause lets time pass while SaySomething waits for its
  // voice. Unset, no voice plays.
  struct VoiceOutput {
    std::function<int32_t(std::span<const uint8_t> wave, int pan)> play;
    std::function<bool(int32_t slot)> playing;
    std::function<void()> pause;
    std::function<uint32_t(int32_t slot)> serial;
  };
  void SetVoiceOutput(VoiceOutput output) { voices_ = std::move(output); }

  // Where the speech goes: the seat's bubble with its tip on a point of the table, shown only
  // while the main window is active; the bubbles' sound and their time on the table (ticks);
  // the file whose voices the local player's own character speaks with (seat 0). Unset parts
  // do nothing: no bubble, no sound, texts merge for 270 ticks, seat 0 is silent.
  struct SpeechOutput {
    std::function<void(Seat seat, QPoint tip, const std::string& text, uint32_t shownAt)> showBubble;
    std::function<void(Seat seat)> hideBubble;
    std::function<bool()> mainWindowActive;
    std::function<bool()> bubbleSounds;
    std::function<int32_t()> bubbleDuration;
    std::function<void(int32_t effect)> playEffect;
    std::function<std::string()> ownVoiceFile;
  };
  void SetSpeechOutput(SpeechOutput output) { speech_ = std::move(output); }

  // Voices and phrases (puppetspeech.cpp).
  int32_t PlayPuppetVoice(Seat seat, int16_t category) override;
  void SayRandomPhrase(Seat seat, int16_t category) override;
  bool SaySomething(Seat seat, int16_t category, int32_t low, int32_t high) override;
  // The text joins the seat's bubble text (while the bubble still shows and both fit in 255
  // characters) or replaces it, shows in the bubble, and becomes the newest of its history.
  void ShowSpeech(Seat seat, const std::string& text) override;
  void HideSpeechBubble(Seat seat);

  // The table the characters are drawn on; none draws nothing.
  void SetStage(PuppetStage* stage) { stage_ = stage; }

  // Drawing on the back buffer only (puppetdrawing.cpp).
  void DrawPuppet(Seat seat) override;
  void DrawPuppetBody(Seat seat) override;
  void RedrawTableOverlays(Seat seat) override;
  void DrawGesture(Seat seat, int16_t gesture);
  void DrawPose(Seat seat, int16_t pose);
  void DrawMouth(Seat seat, int16_t frame);
  void DrawEyes(Seat seat, int16_t value);
  // What lies under the seat's character: the table below the characters and those behind it.
  void RedrawBelowPuppet(Seat seat);
  Rect GetBodyRect(Seat seat) const;
  Rect GetGestureRect(Seat seat) const;
  Rect GetPoseRect(Seat seat, int16_t pose) const;
  Rect GetMouthRect(Seat seat) const;
  // The eyes picture's place for an eyes value (1 closed, else open or at attention).
  Rect GetEyesRect(Seat seat, int16_t value) const override;
  // All the table the seat's character may cover.
  Rect GetPuppetExtent(Seat seat) const;

  // Setting a layer: the record changes and its area is drawn again and shown at once.
  void SetPose(Seat seat, int16_t pose) override;
  void SetGesture(Seat seat, int16_t gesture) override;
  void SetMouth(Seat seat, int16_t frame);
  void SetEyes(Seat seat, int16_t value) override;

  // Timers (puppetanimation.cpp).
  void StartTalking(Seat seat) override;
  void StopTalking(Seat seat) override;
  void AnimateTalking(Seat seat) override;
  bool AnimateBlink(Seat seat) override;
  void ResetToIdle(Seat seat) override;
  bool IsSpeaking(Seat seat) const override { return IsOpponent(seat) && GetPuppet(seat).talking != 0; }
  void ShowPose(Seat seat, int16_t pose, int32_t ticks) override;
  // The pose held by ShowPose has ended now (the body is back); false otherwise.
  bool PoseExpired(Seat seat) override;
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
  // An opponent seat that shows a character, on a table to draw on.
  bool CanDraw(Seat seat) const {
    return stage_ && IsOpponent(seat) && IsSeatActive(seat) && GetPuppet(seat).HasLibrary();
  }
  // Redraws area (clipped to it): what lies below, the seat's layer by draw, what lies over;
  // then shows it.
  void RedrawLayer(Seat seat, const Rect& area, const std::function<void()>& draw);
  void DrawSeatLayers(Seat seat, TableBuffer& buffer);
  // Changes the seat's layers and redraws what showed before and what shows after.
  void ChangeLayers(Seat seat, const std::function<void(PuppetRecord&)>& change);
  // The seat-0 voices: the local player's own character's file, opened when first needed.
  std::shared_ptr<const reviva::res::ResourceModule> OwnVoiceLibrary();
  // The seat's character from a folder of pictures over its base plug-in; true on failure.
  bool LoadPictureCharacter(Seat seat, const std::string& file);

  std::string folder_ = ".";
  PuppetRecord records_[3];
  VoiceOutput voices_;
  SpeechOutput speech_;
  PuppetStage* stage_ = nullptr;
  std::string ownVoiceFile_;
  std::shared_ptr<const reviva::res::ResourceModule> ownVoiceLibrary_;
};

// The instance the main window creates.
extern TfrmPlayers* frmPlayers;

// "The player plugin "%s" could not be found. ..." for the name.
std::string PlayerPluginNotFoundText(const std::string& name);
// "The player plugin "%s" could not be loaded: <reason>." told; true (the load failed).
bool TellPlayerPluginFailed(const std::string& file, const std::string& reason);
