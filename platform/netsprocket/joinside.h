#pragma once
// A joiner's side of a game: one link to the host. It connects, asks to join, keeps its copy
// of players and groups current from the host's events, and reports the end of the game
// (the host's goodbye, a closed link or a host that speaks out of turn) as GameTerminated.
#include <atomic>
#include <functional>
#include <memory>

#include "asio.hpp"
#include "gameoptions.h"
#include "gameside.h"
#include "link.h"

namespace reviva::netsprocket {

class Game;

class JoinSide : public GameSide, public LinkOwner {
 public:
  explicit JoinSide(Game& game);
  ~JoinSide() override;

  // Calls connected once: kNSpNoErr when the join request is on its way.
  void Connect(const asio::ip::tcp::endpoint& endpoint, const JoinSettings& settings,
               std::function<void(NSpResult)> connected);

  void SendFromApp(Frame frame, const NSpMessageHeader& header, bool selfCopy) override;
  void GroupChangeFromApp(bool add, NSpGroupID group, NSpPlayerID player) override;
  void RoomFreed() override;
  void Shutdown(std::function<void()> done) override;
  bool CanSend() const override { return joined_.load(); }
  bool HasRoomFor(size_t frameBytes) const override;

  void OnFrame(Link& link, Frame frame, const NSpMessageHeader& header) override;
  void OnLinkClosed(Link& link) override;
  void OnLinkDrained(Link&) override {}

 private:
  enum class State { Connecting, AwaitingAnswer, Joined, Over };

  void OnApprovalFrame(Link& link, const Frame& frame, const NSpMessageHeader& header);
  void OnJoinedFrame(Link& link, Frame frame, const NSpMessageHeader& header);
  // Hands a layer message to the application, in this machine's byte order.
  void DeliverNotice(const NSpMessageHeader& header, const std::vector<uint8_t>& nativeBody);
  // A notice the layer raises itself, as if the host had sent it.
  NSpMessageHeader NoticeHeader(int32_t what);
  void DeliverError(NSpResult code);
  void DeliverTerminated();

  Game& game_;
  State state_ = State::Connecting;
  asio::ip::tcp::socket socket_;
  asio::steady_timer timer_;
  std::shared_ptr<Link> link_;  // set once before Connect reports success
  std::atomic<bool> joined_{false};
  bool terminatedReported_ = false;
  bool shuttingDown_ = false;
};

}  // namespace reviva::netsprocket
