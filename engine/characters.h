#pragma once
// What the game asks of the opponents' characters: names, poses, and the speech and gestures
// the table's sequences drive. The base class names the seats by their place at the table,
// holds no pose and never speaks.
#include <cstdint>
#include <string>

#include "cards.h"
#include "seam.h"

class Characters {
 public:
  virtual ~Characters() = default;

  virtual std::string GetPlayerName(Seat seat);
  virtual int16_t GetPose(Seat /*seat*/) { return 0; }
  virtual void SetPose(Seat /*seat*/, int16_t /*pose*/) {}
  // Seats 2-4 back to their idle animation.
  virtual void ResetToIdle() {}

  // Speech of seats 2 to 4 by phrase category. A voice plays in a sound slot (-1: none played);
  // the text of the category shows in the character's bubble instead.
  virtual int32_t PlayPuppetVoice(Seat /*seat*/, int16_t /*category*/) { return -1; }
  virtual void SayRandomPhrase(Seat /*seat*/, int16_t /*category*/) {}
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
