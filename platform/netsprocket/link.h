#pragma once
// One TCP connection of a game, driven on the game's I/O thread: it cuts the incoming stream
// into frames for its owner and writes queued frames in order. Reading can be paused, which
// is how a full queue further down pushes back on the peer that fills it.
#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "asio.hpp"
#include "framereader.h"
#include "wireformat.h"

namespace reviva::netsprocket {

class Link;
using Clock = std::chrono::steady_clock;

class LinkOwner {
 public:
  virtual ~LinkOwner() = default;
  virtual void OnFrame(Link& link, Frame frame, const NSpMessageHeader& header) = 0;
  // Called once, whoever closed the link.
  virtual void OnLinkClosed(Link& link) = 0;
  // The outgoing queue fell below the low-water mark after having been above it.
  virtual void OnLinkDrained(Link& link) = 0;
};

// What the owner keeps about the peer at the other end.
struct PeerState {
  NSpPlayerID id = 0;
  bool approved = false;
  uint32_t type = kNSpMemberPlayer;
  std::string name;
  // A message for the local queue that found it full; reading stays paused until it is in.
  std::optional<HeldMessage> pendingLocal;
  // Senders paused because this link's outgoing queue is above the high-water mark.
  std::vector<std::weak_ptr<Link>> blockedSenders;
};

class Link : public std::enable_shared_from_this<Link> {
 public:
  Link(asio::ip::tcp::socket socket, LinkOwner& owner, size_t lowWater);
  Link(const Link&) = delete;
  Link& operator=(const Link&) = delete;

  static void TuneSocket(asio::ip::tcp::socket& socket);

  void Start();
  // Queues a whole frame (the length prefix is added here).
  void Send(std::shared_ptr<const Frame> frame);
  // Writes what is queued, then closes; closes anyway once the deadline passes.
  void CloseAfterFlush(std::chrono::milliseconds deadline);
  void Close(std::string why = {});

  // Each Pause needs one Resume; reading goes on when none is left.
  void Pause();
  void Resume();
  bool paused() const { return pauses_ > 0; }

  bool closed() const { return closed_; }
  bool closing() const { return closeAfterFlush_; }
  // Safe from any thread.
  size_t queuedBytes() const { return queuedBytes_.load(std::memory_order_relaxed); }
  Clock::time_point lastReceived() const { return lastReceived_; }
  Clock::time_point lastWriteProgress() const { return lastWriteProgress_; }
  const std::string& closeReason() const { return closeReason_; }

  PeerState peer;

 private:
  struct OutItem {
    std::array<uint8_t, kFrameLengthSize> length;
    std::shared_ptr<const Frame> frame;
  };

  void StartRead();
  void ProcessBuffer();
  void StartWrite();
  void OnWritten(const asio::error_code& error, size_t items, size_t bytes);

  asio::ip::tcp::socket socket_;
  LinkOwner& owner_;
  const size_t lowWater_;
  FrameReader reader_;
  std::vector<uint8_t> buffer_;
  size_t bufferSize_ = 0;
  size_t bufferOffset_ = 0;
  bool reading_ = false;
  int pauses_ = 0;
  bool resumePosted_ = false;

  std::deque<OutItem> out_;
  std::vector<asio::const_buffer> writeBuffers_;
  bool writing_ = false;
  bool aboveLowWater_ = false;
  std::atomic<size_t> queuedBytes_{0};

  bool closed_ = false;
  bool closeAfterFlush_ = false;
  asio::steady_timer flushDeadline_;
  std::string closeReason_;
  Clock::time_point lastReceived_;
  Clock::time_point lastWriteProgress_;
};

}  // namespace reviva::netsprocket
