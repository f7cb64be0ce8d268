#pragma once
// The host's or the joiner's half of a game. Everything here runs on the game's I/O thread,
// except the few queries marked as safe from any thread.
#include <cstddef>
#include <functional>

#include "nsptypes.h"
#include "wireformat.h"

namespace reviva::netsprocket {

class GameSide {
 public:
  virtual ~GameSide() = default;

  // A message of the local application, encoded; selfCopy also delivers it here.
  virtual void SendFromApp(Frame frame, const NSpMessageHeader& header, bool selfCopy) = 0;
  virtual void GroupChangeFromApp(bool add, NSpGroupID group, NSpPlayerID player) = 0;
  // The local queue has room again.
  virtual void RoomFreed() = 0;
  // Says goodbye to the peers and calls done once the links are closed (or given up on).
  virtual void Shutdown(std::function<void()> done) = 0;

  // Safe from any thread.
  virtual bool CanSend() const = 0;
  virtual bool HasRoomFor(size_t frameBytes) const = 0;
};

}  // namespace reviva::netsprocket
