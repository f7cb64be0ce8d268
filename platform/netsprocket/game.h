#pragma once
// One hosted or joined game of our networking layer. Each game runs its own I/O thread; the
// join and message callbacks run there and only record. Everything else (send, get, release,
// enumerations) is called from the interface thread. Destroying the game disposes of it: the
// I/O thread has stopped when the destructor returns, no callback runs afterwards, and the
// messages still queued or handed out are gone.
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "asio.hpp"
#include "gameoptions.h"
#include "nsptypes.h"
#include "playermirror.h"
#include "receivequeue.h"
#include "wireformat.h"

namespace reviva::netsprocket {

class GameSide;
class HostSide;
class JoinSide;

class Game {
 public:
  // Opens the game on the settings' address and port; kNSpNoErr and *out, or an error.
  static NSpResult Host(const HostSettings& settings, const GameOptions& options, std::unique_ptr<Game>* out);
  // Connects (waiting at most the connect time-out) and asks to join; the host's answer
  // arrives later as JoinApproved or JoinDenied.
  static NSpResult Join(const JoinSettings& settings, const GameOptions& options, std::unique_ptr<Game>* out);

  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // Stops the I/O thread. Refused (kNSpTerminateFailedErr) from one of the game's callbacks.
  NSpResult Dispose();

  // The message's what, to and messageLen are read; the layer fills the other header fields.
  NSpResult Send(const NSpMessageHeader* message, NSpFlags flags);
  NSpMessageHeader* Get();
  bool Release(NSpMessageHeader* message);

  bool isHost() const { return isHost_; }
  NSpPlayerID myId() const { return myId_.load(); }
  std::vector<PlayerRecord> Players() const { return mirror_.Players(); }
  std::optional<PlayerRecord> Player(NSpPlayerID id) const { return mirror_.Player(id); }
  std::vector<GroupRecord> Groups() const { return mirror_.Groups(); }
  std::optional<GroupRecord> Group(NSpGroupID id) const { return mirror_.Group(id); }
  std::vector<NSpGroupID> GroupsOf(NSpPlayerID player) const { return mirror_.GroupsOf(player); }
  NSpGameInfo Info() const;

  // The host decides at once; a joiner asks the host, whose answer comes as an event or Error.
  NSpResult AddPlayerToGroup(NSpGroupID group, NSpPlayerID player);
  NSpResult RemovePlayerFromGroup(NSpGroupID group, NSpPlayerID player);
  // Host only. Players who join later learn of the group in JoinApproved.
  NSpResult CreateGroup(NSpGroupID group);

  // The host's listening port.
  uint16_t port() const { return port_; }
  // Messages waiting for Get (for tests and the bench).
  size_t queuedMessages() const { return queue_.queued(); }

 private:
  friend class HostSide;
  friend class JoinSide;

  explicit Game(const GameOptions& options);
  void StartThread();
  bool OnIoThread() const;

  // I/O thread: runs the message hook and queues the message. A capped delivery answers false
  // and leaves the message with the caller when the queue is full.
  bool DeliverLocal(HeldMessage& message, bool capped);
  bool CallJoinHandler(const NSpJoinRequestMessage& request, std::string* reason, bool* handled);
  bool CallGroupHandler(NSpPlayerID asker, NSpGroupID group, NSpPlayerID player, bool add, bool* handled);
  NSpMessageHeader MakeHeader(int32_t what, NSpPlayerID to);
  NSpResult GroupChange(bool add, NSpGroupID group, NSpPlayerID player);

  GameOptions options_;
  bool isHost_ = false;
  HostSettings hostSettings_;
  std::string joinedWithPassword_;
  uint16_t port_ = 0;

  std::atomic<NSpPlayerID> myId_{0};
  std::atomic<uint32_t> nextMessageId_{0};
  std::atomic<bool> disposing_{false};
  bool disposed_ = false;

  ReceiveQueue queue_;
  PlayerMirror mirror_;

  asio::io_context io_;
  asio::executor_work_guard<asio::io_context::executor_type> work_;
  std::thread thread_;
  std::atomic<std::thread::id> ioThreadId_{};
  std::unique_ptr<GameSide> side_;
};

}  // namespace reviva::netsprocket
