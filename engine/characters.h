#pragma once
// What the game asks of the opponents' characters: names, poses, eyes, and the speech and
// gestures the table's sequences drive. The base class names the seats by their place at the
// table, holds no pose, never blinks and never speaks.
#include <cstdint>
#include <string>

#include "cards.h"
#include "rects.h"
#include "seam.h"

class Characters {
 public:
  virtual ~Characters() = default;

  virtual std::string GetPlayerName(Seat seat);
  // The short name ("aka") where a board has room for little; the name itself by default.
  virtual std::string GetShortPlayerName(Seat seat) { return GetPlayerName(seat); }
  virtual int16_t GetPose(Seat /*seat*/) { return 0; }
  virtual void SetPose(Seat /*seat*/, int16_t /*pose*/) {}
  // Back to the idle animation: the next blink some time ahead, the eyes open, no pose.
  virtual void ResetToIdle(Seat /*seat*/) {}

  // Eyes 0 open, 1 closed, 2 looking at the player; every change shows at once.
  virtual void SetEyes(Seat /*seat*/, int16_t /*value*/) {}
  virtual int16_t GetEyes(Seat /*seat*/) const { return 0; }
  // The place of the eyes picture for a value, in table coordinates.
  virtual Rect GetEyesRect(Seat /*seat*/, int16_t /*value*/) const { return Rect{}; }
  // Once the blink timer has run out: the eyes close or open; true when it acted.
  virtual bool AnimateBlink(Seat /*seat*/) { return false; }
  // A pose held for a time has ended now (the body is back).
  virtual bool PoseExpired(Seat /*seat*/) { return false; }

  // Speech of seats 2 to 4 by phrase category. A voice plays in a sound slot (-1: none played);
  // the text of the category shows in the character's bubble instead. Seat 0 is the local
  // player's own character (a voice only).
  virtual int32_t PlayPuppetVoice(Seat /*seat*/, int16_t /*category*/) { return -1; }
  virtual void SayRandomPhrase(Seat /*seat*/, int16_t /*category*/) {}
  // A text (a chat line) in the seat's bubble, kept in its history.
  virtual void ShowSpeech(Seat /*seat*/, const std::string& /*text*/) {}
  // Once the seat's voice timer has run out: a voice with moving lips, returning when it has
  // ended; the timer is then armed again with low to high ticks. False when it was not time.
  virtual bool SaySomething(Seat /*seat*/, int16_t /*category*/, int32_t /*low*/, int32_t /*high*/) { return false; }
  // The mouth moves (and the eyes blink) from StartTalking to StopTalking.
  virtual void StartTalking(Seat /*seat*/) {}
  virtual void StopTalking(Seat /*seat*/) {}
  virtual void AnimateTalking(Seat /*seat*/) {}
  virtual bool IsSpeaking(Seat /*seat*/) const { return false; }

  // Gesture 1 or 2, 3 the body, 0 none.
  virtual void SetGesture(Seat /*seat*/, int16_t /*gesture*/) {}
  // A pose held for ticks (0: until the next change).
  virtual void ShowPose(Seat /*seat*/, int16_t /*pose*/, int32_t /*ticks*/) {}
  // The idle and voice deadlines armed low to high ticks ahead.
  virtual void ArmIdleTimer(Seat /*seat*/, int32_t /*low*/, int32_t /*high*/) {}
  virtual void ArmVoiceTimer(Seat /*seat*/, int32_t /*low*/, int32_t /*high*/) {}
  // Once the idle deadline has passed: the pose, and the deadline armed again; true when it acted.
  virtual bool IdlePose(Seat /*seat*/, int16_t /*pose*/, int32_t /*low*/, int32_t /*high*/) { return false; }
};

reviva::Seam<Characters>& CharactersSeam();
inline Characters& GetCharacters() { return CharactersSeam().Get(); }

// Every opponent whose character holds a pose returns to pose 0.
void ReturnOpponentPoses();
// Seats 2 to 4 back to their idle animation.
void ResetOpponentsToIdle();
