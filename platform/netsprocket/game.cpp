/*
 * Runs one networked game across two threads. Calls from the application are checked on the
 * calling thread and then mostly posted to the I/O thread, where the host's or joiner's side
 * carries them out. Arriving messages pass through the message hook into the receive queue, where
 * Get picks them up. The side has to exist before the thread starts and outlive it, because posted
 * work uses side_ without a check. Once disposing_ is set, new sends are refused and the
 * application's callbacks are skipped while the links close.
 */
#include "game.h"

#include <cstring>
#include <future>

#include "gameside.h"
#include "hostside.h"
#include "joinside.h"

namespace reviva::netsprocket {

// The work guard keeps io_.run() from returning while nothing is pending; Dispose releases it.
Game::Game(const GameOptions& options)
    : options_(options), queue_(options.queueElements, options.queueBytes), work_(asio::make_work_guard(io_)) {}

Game::~Game() { Dispose(); }

void Game::StartThread() {
  thread_ = std::thread([this] {
    ioThreadId_ = std::this_thread::get_id();
    // An exception from a handler leaves run(), which may then be entered again without a restart.
    // A normal return means the context was stopped, and that ends the thread.
    for (;;) {
      try {
        io_.run();
        return;
      } catch (const std::exception&) {
        // A throwing callback must not take the game's thread down with it.
      }
    }
  });
}

bool Game::OnIoThread() const { return std::this_thread::get_id() == ioThreadId_.load(); }

NSpResult Game::Host(const HostSettings& settings, const GameOptions& options, std::unique_ptr<Game>* out) {
  if (out == nullptr) return kNSpInvalidParameterErr;
  out->reset();
  if (settings.maxPlayers == 0) return kNSpInvalidParameterErr;
  if (settings.hostIsPlayer && settings.playerName.empty()) return kNSpNameRequiredErr;
  std::unique_ptr<Game> game(new Game(options));
  game->isHost_ = true;
  game->hostSettings_ = settings;
  game->myId_ = kNSpHostID;
  auto side = std::make_unique<HostSide>(*game);
  // Opened before the thread starts, so on failure the game is destroyed with no thread to join
  // and no shutdown to post.
  const NSpResult opened = side->Open(settings, &game->port_);
  if (opened != kNSpNoErr) return opened;
  if (settings.hostIsPlayer) {
    // The cut leaves one byte of the name slot for the length byte that a Pascal string begins
    // with.
    PlayerRecord self{kNSpHostID, settings.playerType, settings.playerName.substr(0, kNSpNameSlot - 1)};
    game->mirror_.AddPlayer(self);
  }
  HostSide* host = side.get();
  game->side_ = std::move(side);
  game->StartThread();
  // The host hears of its own arrival first, like every joiner does.
  asio::post(game->io_, [host] { host->StartAccepting(); });
  *out = std::move(game);
  return kNSpNoErr;
}

NSpResult Game::Join(const JoinSettings& settings, const GameOptions& options, std::unique_ptr<Game>* out) {
  if (out == nullptr) return kNSpInvalidParameterErr;
  out->reset();
  if (settings.playerName.empty()) return kNSpNameRequiredErr;
  if (settings.joinData.size() > kNSpMaxJoinData) return kNSpInvalidParameterErr;
  asio::error_code error;
  const auto address = asio::ip::make_address_v4(settings.address, error);
  if (error || settings.port == 0) return kNSpInvalidAddressErr;
  std::unique_ptr<Game> game(new Game(options));
  game->joinedWithPassword_ = settings.password.substr(0, kNSpNameSlot - 1);
  auto side = std::make_unique<JoinSide>(*game);
  JoinSide* joiner = side.get();
  game->side_ = std::move(side);
  game->StartThread();
  // The posted handler refers to this local promise, so the function must not return before the
  // result is in. The calling thread blocks in outcome.get() until Connect reports.
  std::promise<NSpResult> connected;
  auto outcome = connected.get_future();
  asio::post(game->io_, [joiner, settings, endpoint = asio::ip::tcp::endpoint(address, settings.port), &connected] {
    joiner->Connect(endpoint, settings, [&connected](NSpResult result) { connected.set_value(result); });
  });
  const NSpResult result = outcome.get();
  if (result != kNSpNoErr) return result;  // the game's destructor stops its thread
  *out = std::move(game);
  return kNSpNoErr;
}

// Refused on the I/O thread, which would otherwise wait for itself to end. Elsewhere it blocks
// until the side's Shutdown calls back and the thread has finished; a repeated call returns
// kNSpNoErr at once.
NSpResult Game::Dispose() {
  if (disposed_) return kNSpNoErr;
  if (OnIoThread()) return kNSpTerminateFailedErr;
  disposing_ = true;
  if (thread_.joinable()) {
    asio::post(io_, [this] {
      side_->Shutdown([this] {
        work_.reset();
        io_.stop();
      });
    });
    thread_.join();
  }
  disposed_ = true;
  // Only after the join can the side and the queue be cleared, since handlers on the I/O thread
  // use both.
  side_.reset();
  queue_.Clear();
  return kNSpNoErr;
}

NSpMessageHeader Game::MakeHeader(int32_t what, NSpPlayerID to) {
  NSpMessageHeader header;
  header.version = kWireVersion;
  header.what = what;
  header.from = myId_.load();
  header.to = to;
  header.id = ++nextMessageId_;
  // Milliseconds cut to 32 bits wrap after about 49.7 days, so the value serves for differences
  // and not as a date.
  header.when =
      uint32_t(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch()).count());
  return header;
}

// kNSpNoErr means the message was handed to the I/O thread, not that it has left or arrived.
NSpResult Game::Send(const NSpMessageHeader* message, NSpFlags flags) {
  if (disposed_ || disposing_) return kNSpInvalidGameRefErr;
  if (message == nullptr || message->messageLen < kNSpHeaderSize || message->messageLen > kNSpMaxMessageSize) {
    return kNSpInvalidParameterErr;
  }
  // The layer's own messages are spoken by the layer only.
  if (message->what < 0) return kNSpInvalidParameterErr;
  if (!side_->CanSend()) return kNSpSendFailedErr;
  const NSpPlayerID to = message->to;
  const NSpPlayerID self = myId_.load();
  // Tells whether the address already covers the sender, so that the self-send flag does not add a
  // second copy. On the host, both 1 and -1 mean itself; for a group, membership decides.
  bool selfIncluded = to == self || (isHost_ && (to == kNSpHostID || to == kNSpHostOnly));
  // kNSpHostID is not looked up, because a host that is no player is missing from the player list.
  if (to > kNSpHostID && to != self && !mirror_.HasPlayer(to)) return kNSpInvalidPlayerIDErr;
  if (to < kNSpHostOnly) {
    if (!mirror_.HasGroup(to)) return kNSpInvalidGroupIDErr;
    selfIncluded = mirror_.IsMember(to, self);
  }
  if (!side_->HasRoomFor(kFrameLengthSize + message->messageLen)) return kNSpSendFailedErr;

  NSpMessageHeader header = MakeHeader(message->what, to);
  header.messageLen = message->messageLen;
  const auto* body = reinterpret_cast<const uint8_t*>(message) + kNSpHeaderSize;
  // Encoded before posting: the handler carries the finished frame and the header, not the
  // caller's pointer.
  Frame frame = EncodeFrame(header, body, message->messageLen - kNSpHeaderSize);
  const bool selfCopy = (flags & kNSpSendFlag_SelfSend) != 0 && !selfIncluded;
  asio::post(io_, [this, frame = std::move(frame), header, selfCopy]() mutable {
    side_->SendFromApp(std::move(frame), header, selfCopy);
  });
  return kNSpNoErr;
}

NSpMessageHeader* Game::Get() {
  if (disposed_) return nullptr;
  bool roomFreed = false;
  NSpMessageHeader* message = queue_.Get(&roomFreed);
  // Taking a message may free room that paused reading is waiting for; the side is told on its own
  // thread.
  if (roomFreed && !disposing_) asio::post(io_, [this] { side_->RoomFreed(); });
  return message;
}

bool Game::Release(NSpMessageHeader* message) {
  if (disposed_ || message == nullptr) return false;
  return queue_.Release(message);
}

// A joiner fills in only the counts and the password it joined with; the other fields keep their
// initial values.
NSpGameInfo Game::Info() const {
  NSpGameInfo info;
  info.currentPlayers = mirror_.PlayerCount();
  info.currentGroups = mirror_.GroupCount();
  if (isHost_) {
    info.maxPlayers = hostSettings_.maxPlayers;
    ToPascal(hostSettings_.gameName, info.name, kNSpNameSlot);
    ToPascal(hostSettings_.password, info.password, kNSpNameSlot);
  } else {
    ToPascal(joinedWithPassword_, info.password, kNSpNameSlot);
  }
  return info;
}

// Success means the change was passed on. The mirror may still show the old membership when this
// returns.
NSpResult Game::GroupChange(bool add, NSpGroupID group, NSpPlayerID player) {
  if (disposed_ || disposing_) return kNSpInvalidGameRefErr;
  if (!mirror_.HasGroup(group)) return kNSpInvalidGroupIDErr;
  if (!mirror_.HasPlayer(player)) return kNSpInvalidPlayerIDErr;
  if (!side_->CanSend()) return kNSpSendFailedErr;
  asio::post(io_, [this, add, group, player] { side_->GroupChangeFromApp(add, group, player); });
  return kNSpNoErr;
}

NSpResult Game::AddPlayerToGroup(NSpGroupID group, NSpPlayerID player) { return GroupChange(true, group, player); }

NSpResult Game::RemovePlayerFromGroup(NSpGroupID group, NSpPlayerID player) {
  return GroupChange(false, group, player);
}

// Works on the mirror directly, without a post, so the group can be used as soon as this returns
// kNSpNoErr.
NSpResult Game::CreateGroup(NSpGroupID group) {
  if (!isHost_) return kNSpCreateGroupFailedErr;
  if (group > kNSpHighestGroupID) return kNSpInvalidGroupIDErr;
  return mirror_.AddGroup(group) ? kNSpNoErr : kNSpCreateGroupFailedErr;
}

bool Game::DeliverLocal(HeldMessage& message, bool capped) {
  // Room is asked for before the hook runs. In the other order, a message refused for lack of room
  // and delivered again later would reach the hook twice.
  if (capped && !queue_.TryReserve(message.size)) return false;
  if (options_.onMessage && !disposing_) {
    if (!options_.onMessage(*this, *message.header())) return true;  // consumed
  }
  queue_.Push(std::move(message));
  return true;
}

// A false result has two meanings, told apart by *handled: true there means the handler refused
// the join, false means no handler was asked.
bool Game::CallJoinHandler(const NSpJoinRequestMessage& request, std::string* reason, bool* handled) {
  *handled = options_.onJoinRequest != nullptr && !disposing_;
  if (!*handled) return false;
  return options_.onJoinRequest(*this, request, reason);
}

// Uses *handled as CallJoinHandler does, so the caller can tell a refusal from a missing handler
// or a closing game.
bool Game::CallGroupHandler(NSpPlayerID asker, NSpGroupID group, NSpPlayerID player, bool add, bool* handled) {
  *handled = options_.onGroupRequest != nullptr && !disposing_;
  if (!*handled) return false;
  return options_.onGroupRequest(*this, asker, group, player, add);
}

}  // namespace reviva::netsprocket
