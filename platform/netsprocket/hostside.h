#pragma once
// The host of a game: accepts links, decides joins, keeps the reference copy of players and
// groups, and relays every message at once, in arrival order, one FIFO per link, with the
// real sender in its header.
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "asio.hpp"
#include "gameoptions.h"
#include "gameside.h"
#include "link.h"

namespace reviva::netsprocket {

class Game;

class HostSide : public GameSide, public LinkOwner {
 public:
  explicit HostSide(Game& game);
  ~HostSide() override;

  // Binds and listens (on the calling thread, before the I/O thread runs).
  NSpResult Open(const HostSettings& settings, uint16_t* port);
  void StartAccepting();

  void SendFromApp(Frame frame, const NSpMessageHeader& header, bool selfCopy) override;
  void GroupChangeFromApp(bool add, NSpGroupID group, NSpPlayerID player) override;
  void RoomFreed() override;
  void Shutdown(std::function<void()> done) override;
  bool CanSend() const override { return true; }
  bool HasRoomFor(size_t) const override { return true; }

  void OnFrame(Link& link, Frame frame, const NSpMessageHeader& header) override;
  void OnLinkClosed(Link& link) override;
  void OnLinkDrained(Link& link) override;

 private:
  void Accept();
  void CheckIdle();
  void HandleJoinRequest(Link& link, const NSpMessageHeader& header, const Frame& frame);
  void Approve(Link& link, const JoinRequestBody& request);
  void Deny(Link& link, const std::string& reason);
  void HandleGroupRequest(Link& link, bool add, const Frame& frame);
  void ApplyGroupChange(bool add, NSpGroupID group, NSpPlayerID player);
  // Sends to the peers the header names; sender is null for the host's own messages.
  void Route(Frame frame, const NSpMessageHeader& header, Link* sender);
  void PushTo(Link& target, const std::shared_ptr<const Frame>& frame, Link* sender);
  void DeliverFromLink(Link& sender, HeldMessage message);
  void SendError(Link& link, NSpResult code);
  // A layer event to every approved link and to the host's own queue.
  void Broadcast(int32_t what, const std::vector<uint8_t>& wireBody, const std::vector<uint8_t>& nativeBody);
  Link* FindLink(NSpPlayerID id);
  void Forget(Link& link);

  Game& game_;
  asio::ip::tcp::acceptor acceptor_;
  asio::steady_timer idleTimer_;
  asio::steady_timer shutdownDeadline_;
  std::vector<std::shared_ptr<Link>> links_;
  // Links paused because the host's own queue was full, in the order they met it.
  std::deque<std::weak_ptr<Link>> localWaiters_;
  NSpPlayerID nextId_ = 2;
  bool shuttingDown_ = false;
  std::function<void()> done_;
};

}  // namespace reviva::netsprocket
