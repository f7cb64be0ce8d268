#pragma once
// A press on an opponent: what the computer player thinks (with telepathy) or who sits there (a
// network table), held on screen while the button stays down. The base class shows nothing.
#include <cstdint>

#include "seam.h"

class PlayerInfo {
 public:
  virtual ~PlayerInfo() = default;

  // The point of the press, in client coordinates.
  virtual void ShowPlayerInfo(int32_t /*x*/, int32_t /*y*/) {}
};

reviva::Seam<PlayerInfo>& PlayerInfoSeam();
inline PlayerInfo& GetPlayerInfo() { return PlayerInfoSeam().Get(); }
