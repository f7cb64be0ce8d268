/*
 * Holds received messages until they are taken and keeps them alive until they are released.
 * TryReserve is asked first, Push then queues, Get hands out the oldest as a raw pointer and
 * Release frees it. Ownership stays here throughout, under one mutex.
 */
#include "receivequeue.h"

namespace reviva::netsprocket {

ReceiveQueue::ReceiveQueue(uint32_t maxMessages, size_t maxBytes)
    : maxMessages_(maxMessages == 0 ? 1 : maxMessages), maxBytes_(maxBytes) {}

// Only tests and sets nothing aside; Push itself checks no limit.
bool ReceiveQueue::TryReserve(size_t size) {
  std::lock_guard lock(mutex_);
  // One message always fits an empty queue, however large, so nothing can stall for good.
  const bool room = queue_.empty() || (queue_.size() < maxMessages_ && queuedBytes_ + size <= maxBytes_);
  if (!room) waiting_ = true;
  return room;
}

void ReceiveQueue::Push(HeldMessage message) {
  std::lock_guard lock(mutex_);
  queuedBytes_ += message.size;
  queue_.push_back(std::move(message));
}

NSpMessageHeader* ReceiveQueue::Get(bool* roomFreed) {
  std::lock_guard lock(mutex_);
  *roomFreed = false;
  if (queue_.empty()) return nullptr;
  HeldMessage message = std::move(queue_.front());
  queue_.pop_front();
  queuedBytes_ -= message.size;
  NSpMessageHeader* header = message.header();
  // Moving the message leaves its heap buffer in place, so header still points into it and serves
  // as the key.
  handedOut_.emplace(header, std::move(message));
  if (waiting_) {
    waiting_ = false;
    *roomFreed = true;
  }
  return header;
}

bool ReceiveQueue::Release(NSpMessageHeader* message) {
  std::lock_guard lock(mutex_);
  return handedOut_.erase(message) > 0;
}

size_t ReceiveQueue::queued() const {
  std::lock_guard lock(mutex_);
  return queue_.size();
}

size_t ReceiveQueue::outstanding() const {
  std::lock_guard lock(mutex_);
  return handedOut_.size();
}

// Frees handed-out messages too, so pointers from Get end here.
void ReceiveQueue::Clear() {
  std::lock_guard lock(mutex_);
  queue_.clear();
  queuedBytes_ = 0;
  handedOut_.clear();
  waiting_ = false;
}

}  // namespace reviva::netsprocket
