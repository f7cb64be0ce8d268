/*
 * Runs the hosting end of a game over TCP. Open binds the listener and StartAccepting starts an
 * accept loop that wraps each new socket in a Link, whose frames come back through OnFrame. Until
 * a link is approved its frame has to be a join request; after that it is a group request or a
 * game message, which Route fans out to other links and to the local queue. Membership changes go
 * into game_.mirror_ first and are then broadcast. A slow receiver or a full local queue pauses
 * the sending link, and OnLinkDrained and RoomFreed let it go on. The state is changed without
 * locks, so calls into this class must not overlap.
 */
#include "hostside.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "game.h"

namespace reviva::netsprocket {

namespace {

constexpr int kListenBacklog = 16;
constexpr auto kAcceptRetry = std::chrono::milliseconds(100);

// The cast makes a negative code print as its 32-bit pattern: -1 gives 0xFFFFFFFF. Ten characters
// and the terminator fit the buffer with room to spare.
std::string Hex(int32_t what) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%08X", uint32_t(what));
  return text;
}

}  // namespace

HostSide::HostSide(Game& game) : game_(game), acceptor_(game.io_), idleTimer_(game.io_), shutdownDeadline_(game.io_) {}

HostSide::~HostSide() = default;

// Every step stops at the first failure that matters. A port setting of 0 lets the system choose
// one, which is why the port is read back from the bound acceptor and not copied from the
// settings.
NSpResult HostSide::Open(const HostSettings& settings, uint16_t* port) {
  asio::error_code error;
  const auto address = asio::ip::make_address_v4(settings.bindAddress, error);
  if (error) return kNSpInvalidAddressErr;
  const asio::ip::tcp::endpoint endpoint(address, settings.port);
  acceptor_.open(endpoint.protocol(), error);
  if (error) return kNSpHostFailedErr;
  // This has to come before bind to have any effect; it lets a new game take a port whose old
  // connections still linger. Its own error is overwritten by bind's, so a refused option does not
  // stop the host.
  acceptor_.set_option(asio::socket_base::reuse_address(true), error);
  acceptor_.bind(endpoint, error);
  if (error) return error == asio::error::address_in_use ? kNSpAddressInUseErr : kNSpHostFailedErr;
  acceptor_.listen(kListenBacklog, error);
  if (error) return kNSpHostFailedErr;
  *port = acceptor_.local_endpoint(error).port();
  return error ? kNSpHostFailedErr : kNSpNoErr;
}

void HostSide::StartAccepting() {
  const HostSettings& settings = game_.hostSettings_;
  // The host has no link to itself, so its own PlayerJoined goes straight into the local queue,
  // already in native byte order. This happens before the first accept, so it precedes the events
  // of every joiner.
  if (settings.hostIsPlayer) {
    const auto self = game_.mirror_.Player(kNSpHostID);
    const PlayerEventBody body{game_.mirror_.PlayerCount(), kNSpHostID, self ? self->name : std::string(),
                               settings.playerType};
    const auto native = EncodePlayerEvent(body, ByteOrder::Native);
    HeldMessage held = MakeHeldMessage(game_.MakeHeader(kNSpPlayerJoined, kNSpHostID), native.data(), native.size());
    game_.DeliverLocal(held, false);
  }
  Accept();
  if (game_.options_.idleTimeout.count() > 0) CheckIdle();
}

void HostSide::Accept() {
  // One accept is outstanding at a time and its handler starts the next. The handler holds a bare
  // this, so the HostSide must outlive the handlers queued on io_.
  acceptor_.async_accept([this](const asio::error_code& error, asio::ip::tcp::socket socket) {
    if (shuttingDown_ || error == asio::error::operation_aborted) return;
    if (error) {
      // Out of descriptors and the like: try again a little later rather than spin.
      auto retry = std::make_shared<asio::steady_timer>(game_.io_, kAcceptRetry);
      // The handler keeps its own reference to the timer; without it the timer would be destroyed
      // on return and the wait cancelled.
      retry->async_wait([this, retry](const asio::error_code& e) {
        if (!e && !shuttingDown_) Accept();
      });
      return;
    }
    Link::TuneSocket(socket);
    // The low mark is half the high one, which keeps senders from stopping and starting on every
    // frame. With a high mark of 1000 bytes, senders pause once a peer's queue passes 1000 and go
    // on when it has fallen to 500.
    auto link = std::make_shared<Link>(std::move(socket), *this, game_.options_.outgoingHighWater / 2);
    links_.push_back(link);
    link->Start();
    Accept();
  });
}

// Closes links that have stalled in either direction, then sets the timer for the next round.
// Links still waiting for approval are checked too, so a peer that connects and never asks to join
// is dropped as well.
void HostSide::CheckIdle() {
  const auto idle = game_.options_.idleTimeout;
  const auto now = Clock::now();
  // Close calls OnLinkClosed at once, which erases from links_, so the loop walks a copy. A close
  // can also broadcast PlayerLeft and thereby close a link further on, hence the test at the top
  // of the loop.
  for (const auto& link : std::vector<std::shared_ptr<Link>>(links_)) {
    if (link->closed()) continue;
    // A paused link is exempt because the host itself stopped reading from it. The time moves on
    // with whole frames, so a trickle of bytes that completes no frame does not count as life.
    if (!link->paused() && now - link->lastReceived() > idle) {
      link->Close("sent nothing for too long");
    } else if (link->queuedBytes() > 0 && now - link->lastWriteProgress() > idle) {
      link->Close("took nothing for too long");
    }
  }
  // A quarter of the limit, held between 10 ms and one second: a limit of 2 s is checked every 500
  // ms, one of 20 s every second. A stalled link is therefore noticed about one period late at
  // worst.
  const auto period =
      std::clamp<std::chrono::milliseconds>(idle / 4, std::chrono::milliseconds(10), std::chrono::milliseconds(1000));
  idleTimer_.expires_after(period);
  idleTimer_.async_wait([this](const asio::error_code& error) {
    if (!error && !shuttingDown_) CheckIdle();
  });
}

// The pointer is borrowed from links_. A caller that may close links while using it has to take a
// shared reference first, as Route does.
Link* HostSide::FindLink(NSpPlayerID id) {
  for (const auto& link : links_) {
    if (link->peer.approved && link->peer.id == id && !link->closed()) return link.get();
  }
  return nullptr;
}

void HostSide::Forget(Link& link) {
  std::erase_if(links_, [&link](const std::shared_ptr<Link>& l) { return l.get() == &link; });
}

void HostSide::OnFrame(Link& link, Frame frame, const NSpMessageHeader& header) {
  // A link that was denied is still flushing its last frame; whatever it sends meanwhile is
  // dropped, so it cannot ask twice.
  if (shuttingDown_ || link.closing()) return;
  if (!link.peer.approved) {
    HandleJoinRequest(link, header, frame);
    return;
  }
  // Negative codes belong to the layer, the rest to the application. Changing groups is the one
  // layer request a joined player may make; letting others through would allow a player to forge
  // events such as PlayerLeft.
  if (header.what < 0) {
    if (header.what == kNSpAddToGroup || header.what == kNSpRemoveFromGroup) {
      HandleGroupRequest(link, header.what == kNSpAddToGroup, frame);
    } else {
      link.Close("a player sent the layer's own message " + Hex(header.what));
    }
    return;
  }
  // Whatever the peer wrote as its sender, it is the player of this link.
  SetFrameSender(frame, link.peer.id);
  // The parsed header has to be changed along with the bytes: peers read the sender from the
  // frame, while the host's own queue is filled from this copy.
  NSpMessageHeader relayed = header;
  relayed.from = link.peer.id;
  Route(std::move(frame), relayed, &link);
}

// Tests a request from cheapest to costliest: its form, the game code, the room left, and last the
// application's handler or the password. A malformed request closes the link without an answer,
// while a refused one is told the reason.
void HostSide::HandleJoinRequest(Link& link, const NSpMessageHeader& header, const Frame& frame) {
  if (header.what != kNSpJoinRequest || header.to != kNSpHostID) {
    link.Close("the first frame was not a join request");
    return;
  }
  JoinRequestBody body;
  if (!DecodeJoinRequest(frame.data() + kNSpHeaderSize, frame.size() - kNSpHeaderSize, ByteOrder::Little, &body)) {
    link.Close("malformed join request");
    return;
  }
  const GameOptions& options = game_.options_;
  const HostSettings& settings = game_.hostSettings_;
  // A game code of 0 on the host turns this test off, so joiners with different codes are let in.
  if (options.gameCode != 0 && body.gameCode != options.gameCode) {
    Deny(link, "Wrong Game");
    return;
  }
  // Only approved players are in the mirror, so links still asking do not take up places. With
  // maxPlayers at 4 and 4 in the mirror, the next request is denied.
  if (game_.mirror_.PlayerCount() >= settings.maxPlayers) {
    Deny(link, "Game is Full");
    return;
  }
  NSpJoinRequestMessage request{};
  request.header = header;
  request.gameCode = body.gameCode;
  request.theType = body.playerType;
  ToPascal(body.name, request.name, kNSpNameSlot);
  ToPascal(body.password, request.password, kNSpNameSlot);
  request.customDataLen = uint32_t(body.joinData.size());
  if (!body.joinData.empty()) std::memcpy(request.customData, body.joinData.data(), body.joinData.size());
  std::string reason;
  bool handled = false;
  bool accept = game_.CallJoinHandler(request, &reason, &handled);
  // The password matters only when no handler decided. The host's password is cut to the same
  // length as JoinSide::Connect cuts the joiner's; otherwise one too long for the slot could never
  // match. The reason set here is used only if the join is denied.
  if (!handled) {
    accept = body.password == settings.password.substr(0, kNSpNameSlot - 1);
    reason = "Invalid Password";
  }
  // The link may be closed by the time the handler returns. Its OnLinkClosed has then already run,
  // so approving it now would leave a player in the mirror that no later close removes.
  if (link.closed()) return;
  if (accept) {
    Approve(link, body);
  } else {
    Deny(link, reason);
  }
}

// The order matters. The player enters the mirror first, because the joiner rejects an approval
// whose list lacks its own id. The approval is queued before the broadcast, because a joiner still
// waiting for its answer treats a PlayerJoined as malformed. The broadcast reaches the new link
// too, since it now counts as approved.
void HostSide::Approve(Link& link, const JoinRequestBody& request) {
  link.peer.approved = true;
  // Ids only grow and are not handed out again, so a late message to a player who left cannot
  // reach a newcomer.
  link.peer.id = nextId_++;
  link.peer.name = request.name;
  link.peer.type = request.playerType;
  game_.mirror_.AddPlayer(PlayerRecord{link.peer.id, link.peer.type, link.peer.name});
  const JoinApprovedBody approved{link.peer.id, game_.mirror_.Players(), game_.mirror_.Groups()};
  const auto body = EncodeJoinApproved(approved, ByteOrder::Little);
  NSpMessageHeader header = game_.MakeHeader(kNSpJoinApproved, link.peer.id);
  header.messageLen = uint32_t(kNSpHeaderSize + body.size());
  link.Send(std::make_shared<const Frame>(EncodeFrame(header, body.data(), body.size())));
  const PlayerEventBody event{game_.mirror_.PlayerCount(), link.peer.id, link.peer.name, link.peer.type};
  Broadcast(kNSpPlayerJoined, EncodePlayerEvent(event, ByteOrder::Little), EncodePlayerEvent(event, ByteOrder::Native));
}

// The link closes only after the denial is written or the time runs out; a plain Close would throw
// the queued reason away. The peer stays unapproved, so no PlayerLeft follows.
void HostSide::Deny(Link& link, const std::string& reason) {
  const auto body = EncodeJoinDenied(reason, ByteOrder::Little);
  NSpMessageHeader header = game_.MakeHeader(kNSpJoinDenied, kNSpAllPlayers);
  header.messageLen = uint32_t(kNSpHeaderSize + body.size());
  link.Send(std::make_shared<const Frame>(EncodeFrame(header, body.data(), body.size())));
  link.CloseAfterFlush(game_.options_.connectTimeout);
}

// A request that cannot be decoded closes the link, but one that names an unknown group or player
// is answered with an error and the link stays.
void HostSide::HandleGroupRequest(Link& link, bool add, const Frame& frame) {
  GroupEventBody request;
  if (!DecodeGroupEvent(frame.data() + kNSpHeaderSize, frame.size() - kNSpHeaderSize, ByteOrder::Little, &request)) {
    link.Close("malformed group request");
    return;
  }
  if (!game_.mirror_.HasGroup(request.group)) {
    SendError(link, kNSpInvalidGroupIDErr);
    return;
  }
  if (!game_.mirror_.HasPlayer(request.player)) {
    SendError(link, kNSpInvalidPlayerIDErr);
    return;
  }
  bool handled = false;
  bool allowed = game_.CallGroupHandler(link.peer.id, request.group, request.player, add, &handled);
  // Without a handler a player may move only itself: player 3 can add player 3 to a group, but
  // asking to add player 4 brings back an error.
  if (!handled) allowed = request.player == link.peer.id;
  if (link.closed()) return;
  if (!allowed) {
    SendError(link, add ? kNSpAddPlayerFailedErr : kNSpRemovePlayerFailedErr);
    return;
  }
  ApplyGroupChange(add, request.group, request.player);
}

void HostSide::GroupChangeFromApp(bool add, NSpGroupID group, NSpPlayerID player) {
  if (shuttingDown_) return;
  if (!game_.mirror_.HasGroup(group) || !game_.mirror_.HasPlayer(player)) {
    // The player left between the call and now; tell the host as a joiner would be told.
    const auto body = EncodeError(add ? kNSpAddPlayerFailedErr : kNSpRemovePlayerFailedErr, ByteOrder::Native);
    HeldMessage held = MakeHeldMessage(game_.MakeHeader(kNSpError, kNSpHostID), body.data(), body.size());
    game_.DeliverLocal(held, false);
    return;
  }
  // The host's own changes skip the group handler, which is asked only about requests from links.
  ApplyGroupChange(add, group, player);
}

void HostSide::ApplyGroupChange(bool add, NSpGroupID group, NSpPlayerID player) {
  const bool changed = add ? game_.mirror_.AddMember(group, player) : game_.mirror_.RemoveMember(group, player);
  // Repeating a change that is already in force is not an error and raises no event, so the copies
  // the joiners keep see each real change once.
  if (!changed) return;
  const GroupEventBody event{group, player};
  Broadcast(add ? kNSpPlayerAddedToGroup : kNSpPlayerRemovedFromGroup, EncodeGroupEvent(event, ByteOrder::Little),
            EncodeGroupEvent(event, ByteOrder::Native));
}

void HostSide::SendError(Link& link, NSpResult code) {
  const auto body = EncodeError(code, ByteOrder::Little);
  NSpMessageHeader header = game_.MakeHeader(kNSpError, link.peer.id);
  header.messageLen = uint32_t(kNSpHeaderSize + body.size());
  link.Send(std::make_shared<const Frame>(EncodeFrame(header, body.data(), body.size())));
}

// Takes the same event in two encodings: little-endian for the links, which share a single encoded
// frame, and native for the host's queue. Unlike Route it does not ask whether the host is a
// player, so a host that only serves still hears of joins and departures.
void HostSide::Broadcast(int32_t what, const std::vector<uint8_t>& wireBody, const std::vector<uint8_t>& nativeBody) {
  NSpMessageHeader header = game_.MakeHeader(what, kNSpAllPlayers);
  header.messageLen = uint32_t(kNSpHeaderSize + wireBody.size());
  const auto frame = std::make_shared<const Frame>(EncodeFrame(header, wireBody.data(), wireBody.size()));
  // PushTo may close a link that is too far behind, and that removes it from links_, so this too
  // walks a copy.
  for (const auto& link : std::vector<std::shared_ptr<Link>>(links_)) {
    if (link->peer.approved) PushTo(*link, frame, nullptr);
  }
  HeldMessage held = MakeHeldMessage(header, nativeBody.data(), nativeBody.size());
  game_.DeliverLocal(held, false);
}

void HostSide::SendFromApp(Frame frame, const NSpMessageHeader& header, bool selfCopy) {
  if (shuttingDown_) return;
  std::optional<HeldMessage> copy;
  // The copy has to be taken now, because Route is given the frame itself and leaves nothing here
  // to read.
  if (selfCopy) copy = MakeHeldMessage(header, frame.data() + kNSpHeaderSize, frame.size() - kNSpHeaderSize);
  Route(std::move(frame), header, nullptr);
  if (copy) game_.DeliverLocal(*copy, false);
}

// Sorts the address into all players, the host, a single player above the host's id, or else a
// group. Targets are gathered before anything is sent, since sending may close links and change
// links_.
void HostSide::Route(Frame frame, const NSpMessageHeader& header, Link* sender) {
  const auto shared = std::make_shared<const Frame>(std::move(frame));
  const NSpPlayerID to = header.to;
  const bool hostIsPlayer = game_.hostSettings_.hostIsPlayer;
  bool toHost = false;
  std::vector<std::shared_ptr<Link>> targets;
  // A message to all skips its sender. With players 2, 3 and 4 linked, one from 3 goes to 2 and 4,
  // and to the host if it plays. The host's own message is not echoed here; SendFromApp sees to
  // that when asked.
  if (to == kNSpAllPlayers) {
    for (const auto& link : links_) {
      if (link->peer.approved && link.get() != sender) targets.push_back(link);
    }
    toHost = sender != nullptr && hostIsPlayer;
  } else if (to == kNSpHostID || to == kNSpHostOnly) {
    toHost = true;
  } else if (to > kNSpHostID) {
    Link* target = FindLink(to);
    if (target == nullptr) {
      // Only a link is told that the address is unknown. For the host's own message the frame is
      // dropped without notice.
      if (sender != nullptr) SendError(*sender, kNSpInvalidPlayerIDErr);
      return;
    }
    // A shared reference keeps the target alive if an earlier push closes it and links_ lets it
    // go.
    targets.push_back(target->shared_from_this());
  } else {
    const auto group = game_.mirror_.Group(to);
    if (!group) {
      if (sender != nullptr) SendError(*sender, kNSpInvalidGroupIDErr);
      return;
    }
    // A group hears its messages whole, the sender included.
    for (NSpPlayerID member : group->members) {
      if (member == kNSpHostID && hostIsPlayer) {
        toHost = true;
      } else if (Link* target = FindLink(member)) {
        targets.push_back(target->shared_from_this());
      }
    }
  }
  for (const auto& target : targets) PushTo(*target, shared, sender);
  if (!toHost) return;
  HeldMessage held = MakeHeldMessage(header, shared->data() + kNSpHeaderSize, shared->size() - kNSpHeaderSize);
  if (sender != nullptr) {
    DeliverFromLink(*sender, std::move(held));
  } else {
    game_.DeliverLocal(held, false);
  }
}

void HostSide::PushTo(Link& target, const std::shared_ptr<const Frame>& frame, Link* sender) {
  if (target.closed() || target.closing()) return;
  const GameOptions& options = game_.options_;
  // The hard limit on what is kept for one peer. With a limit of 1000 and 900 queued, a frame that
  // takes 100 with its length prefix is still accepted, but one that takes 101 closes the link.
  if (target.queuedBytes() + kFrameLengthSize + frame->size() > options.outgoingLimit) {
    target.Close("took too little of what it was sent");
    return;
  }
  target.Send(frame);
  // Each entry in blockedSenders stands for exactly one Pause, so a sender may be listed several
  // times and the counts still balance when the target drains. The high mark lies above the link's
  // low mark, so passing it means a drain call is due.
  if (sender != nullptr && sender != &target && !sender->closed() && target.queuedBytes() > options.outgoingHighWater) {
    // Stop reading from the sender until this peer has taken its backlog.
    sender->Pause();
    target.peer.blockedSenders.push_back(sender->weak_from_this());
  }
}

void HostSide::DeliverFromLink(Link& sender, HeldMessage message) {
  // Behind earlier waiters, so the host sees messages in the order they came.
  if (localWaiters_.empty() && game_.DeliverLocal(message, true)) return;
  // There is one slot per link, so the link must be paused at once: a further frame would
  // overwrite the message. Link checks for a pause after each frame it hands over, which makes
  // this hold.
  sender.peer.pendingLocal = std::move(message);
  sender.Pause();
  localWaiters_.push_back(sender.weak_from_this());
}

// Serves the waiters from the front and stops at the first message that does not fit, leaving it
// at the head so that its turn is kept. Waiters whose link has gone or whose message was already
// delivered are skipped.
void HostSide::RoomFreed() {
  while (!localWaiters_.empty()) {
    const auto link = localWaiters_.front().lock();
    if (!link || link->closed() || !link->peer.pendingLocal) {
      localWaiters_.pop_front();
      continue;
    }
    if (!game_.DeliverLocal(*link->peer.pendingLocal, true)) return;
    link->peer.pendingLocal.reset();
    localWaiters_.pop_front();
    link->Resume();
  }
}

// Undoes the pauses that PushTo made on this link's account. OnLinkClosed calls it as well;
// otherwise senders held back by a peer that left would stay paused for good.
void HostSide::OnLinkDrained(Link& link) {
  auto blocked = std::move(link.peer.blockedSenders);
  link.peer.blockedSenders.clear();
  for (const auto& weak : blocked) {
    if (const auto sender = weak.lock()) sender->Resume();
  }
}

void HostSide::OnLinkClosed(Link& link) {
  // Forget drops the list's reference, so this one keeps the link valid to the end of the
  // function.
  auto self = link.shared_from_this();
  OnLinkDrained(link);
  Forget(link);
  if (shuttingDown_) {
    // During shutdown the last link to close reports the end. The callback is moved out before it
    // is called, so the deadline handler finds nothing left to call and it runs once.
    if (links_.empty() && done_) {
      auto done = std::move(done_);
      done_ = nullptr;
      done();
    }
    return;
  }
  if (!link.peer.approved) return;
  // The parked message goes in without regard to the queue's limit, as no later chance will come,
  // and before the broadcast, so the host sees a player's last words ahead of its PlayerLeft.
  if (link.peer.pendingLocal) {
    game_.DeliverLocal(*link.peer.pendingLocal, false);
    link.peer.pendingLocal.reset();
  }
  if (const auto removed = game_.mirror_.RemovePlayer(link.peer.id)) {
    // Leaving also leaves every group; the others learn of it from PlayerLeft alone.
    const PlayerEventBody event{game_.mirror_.PlayerCount(), removed->id, removed->name, removed->type};
    Broadcast(kNSpPlayerLeft, EncodePlayerEvent(event, ByteOrder::Little), EncodePlayerEvent(event, ByteOrder::Native));
  }
}

void HostSide::Shutdown(std::function<void()> done) {
  // Set before any link is closed, so that OnLinkClosed takes its shutdown path and does not
  // broadcast a PlayerLeft for each player.
  shuttingDown_ = true;
  done_ = std::move(done);
  asio::error_code ignored;
  acceptor_.close(ignored);
  idleTimer_.cancel();
  const auto grace = game_.options_.closeGrace;
  for (const auto& link : std::vector<std::shared_ptr<Link>>(links_)) {
    // Approved players get a goodbye and up to the grace time to take it. A peer still asking to
    // join has no game to be told about and is cut off at once.
    if (link->peer.approved) {
      NSpMessageHeader header = game_.MakeHeader(kNSpGameTerminated, link->peer.id);
      header.messageLen = kNSpHeaderSize;
      link->Send(std::make_shared<const Frame>(EncodeFrame(header, nullptr, 0)));
      link->CloseAfterFlush(grace);
    } else {
      link->Close("the game is over");
    }
  }
  if (links_.empty()) {
    // Closing the last unapproved link in the loop above may already have called done through
    // OnLinkClosed, so the callback can be empty here.
    auto finish = std::move(done_);
    done_ = nullptr;
    if (finish) finish();
    return;
  }
  // Each link has its own deadline of grace, so this one is a backstop 100 ms later: with a grace
  // of 2 s it fires after 2.1 s, closes what is left and makes sure that done is called.
  shutdownDeadline_.expires_after(grace + std::chrono::milliseconds(100));
  shutdownDeadline_.async_wait([this](const asio::error_code& error) {
    if (error) return;
    for (const auto& link : std::vector<std::shared_ptr<Link>>(links_)) link->Close("the game is over");
    if (done_) {
      auto finish = std::move(done_);
      done_ = nullptr;
      finish();
    }
  });
}

}  // namespace reviva::netsprocket
