#pragma once
// The messages of one game that wait for NSpMessage_Get, and those handed out and not yet
// released. Bounded in count and bytes: when it is full, the I/O thread stops reading from the
// link that brought the message, so a flood backs up into that peer's own queue instead of
// into memory here. The layer's own notices (players joining and leaving, the end of the game)
// are few and always fit.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <unordered_map>

#include "wireformat.h"

namespace reviva::netsprocket {

class ReceiveQueue {
 public:
  ReceiveQueue(uint32_t maxMessages, size_t maxBytes);

  // True when a message of that size may be queued now; false also records that the I/O
  // thread waits for room.
  bool TryReserve(size_t size);
  void Push(HeldMessage message);
  // The oldest message, or nullptr. *roomFreed says that the I/O thread waited for room.
  NSpMessageHeader* Get(bool* roomFreed);
  // False for a message that was not handed out (or was released already).
  bool Release(NSpMessageHeader* message);
  size_t queued() const;
  size_t outstanding() const;
  void Clear();

 private:
  const uint32_t maxMessages_;
  const size_t maxBytes_;
  mutable std::mutex mutex_;
  std::deque<HeldMessage> queue_;
  size_t queuedBytes_ = 0;
  std::unordered_map<const void*, HeldMessage> handedOut_;
  bool waiting_ = false;
};

}  // namespace reviva::netsprocket
