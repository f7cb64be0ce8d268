#pragma once
// What the game asks of the opponents' characters: names and poses. The base class names the
// seats by their place at the table and holds no pose.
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
};

reviva::Seam<Characters>& CharactersSeam();
inline Characters& GetCharacters() { return CharactersSeam().Get(); }

// Every opponent whose character holds a pose returns to pose 0.
void ReturnOpponentPoses();
