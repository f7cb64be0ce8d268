#pragma once
// How the opponents react to the play: to a card a computer seat is about to play, to a finished
// trick, to a finished hand, to a shot moon, to the pointer over them, and with a remark now and
// then while the pointer is away above the window. The decisions read the game state and draw
// from the game's one generator; what a character then does goes through the sequencer (gesture,
// speech) and the characters (poses, eyes).
#include <cstdint>

#include "cards.h"
#include "reactions.h"

// The kinds of reaction.
constexpr int16_t kReactBreaksHearts = 0;
constexpr int16_t kReactWinsQueen = 1;
constexpr int16_t kReactGivesQueen = 2;
constexpr int16_t kReactPlaysHeart = 3;
constexpr int16_t kReactGivesJack = 4;
constexpr int16_t kReactWinsJack = 5;
constexpr int16_t kReactQueenTaken = 6;
constexpr int16_t kReactJackTaken = 7;
constexpr int16_t kReactHeartsTaken = 8;
constexpr int16_t kReactMoonFoiled = 9;
constexpr int16_t kReactRandomRemark = 10;
constexpr int16_t kReactNoTricks = 11;
constexpr int16_t kReactManyPoints = 12;
constexpr int16_t kReactLowestBelowZero = 13;
constexpr int16_t kReactNone = 14;

// A kind, and the seat it is about where the kind names one (0 otherwise).
struct SeatReaction {
  int16_t kind = kReactNone;
  Seat seat = 0;

  friend bool operator==(const SeatReaction&, const SeatReaction&) = default;
};

// The card of the seat is already in the trick.
int16_t PlayReactionKind(Seat seat, const Trick trick);
// The current trick, just won by winner.
SeatReaction TrickEndReactionKind(Seat winner);
// The hand just scored.
SeatReaction HandEndReactionKind();

// The pointer-gaze state and the idle remark's deadline, at their start values.
struct ReactionGlobals {
  uint8_t gGazeSeat = 255;  // 255 none
  uint32_t gGazeSince = 0;  // tick
  uint8_t gGazeActive = 0;
  uint8_t gGazeIdled = 0;
  uint32_t gNextRemarkTick = 0;

  friend bool operator==(const ReactionGlobals&, const ReactionGlobals&) = default;
};
extern ReactionGlobals gReactionGlobals;
inline uint8_t& gGazeSeat = gReactionGlobals.gGazeSeat;
inline uint32_t& gGazeSince = gReactionGlobals.gGazeSince;
inline uint8_t& gGazeActive = gReactionGlobals.gGazeActive;
inline uint8_t& gGazeIdled = gReactionGlobals.gGazeIdled;
inline uint32_t& gNextRemarkTick = gReactionGlobals.gNextRemarkTick;
void ResetReactionGlobals();

class CharacterReactions : public Reactions {
 public:
  void PlayReaction(Seat seat, const Trick trick) override;
  void TrickEndReaction(Seat winner) override;
  bool HandEndReaction() override;
  void MoonReaction(Seat shooter) override;
  void UpdatePuppetGaze(int32_t x, int32_t y) override;
  void IdleOpponentRemark(int32_t x, int32_t y) override;
};
