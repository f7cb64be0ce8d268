/*
 * Connects one socket to the host, sends a join request and turns the host's frames into messages
 * for the local application. The state moves from Connecting to AwaitingAnswer to Joined and ends
 * in Over, and OnFrame picks the handler by it; one timer guards first the connect and then the
 * answer. Layer events arrive little-endian, update game_.mirror_ and are passed on in native
 * order. A failure after the connect callback has reported success shows up as a queued message
 * instead.
 */
#include "joinside.h"

#include <algorithm>

#include "game.h"

namespace reviva::netsprocket {

namespace {

const uint8_t* BodyOf(const Frame& frame) { return frame.data() + kNSpHeaderSize; }
// The frame must hold at least a whole header; a shorter one would make this unsigned difference
// wrap to a huge size.
size_t BodySizeOf(const Frame& frame) { return frame.size() - kNSpHeaderSize; }

}  // namespace

JoinSide::JoinSide(Game& game) : game_(game), socket_(game.io_), timer_(game.io_) {}

JoinSide::~JoinSide() = default;

// Only answers the question; SendFromApp does not check the limit itself, so the caller has to ask
// first. Before the link exists there is no room at all.
bool JoinSide::HasRoomFor(size_t frameBytes) const {
  return link_ != nullptr && link_->queuedBytes() + frameBytes <= game_.options_.outgoingLimit;
}

void JoinSide::Connect(const asio::ip::tcp::endpoint& endpoint, const JoinSettings& settings,
                       std::function<void(NSpResult)> connected) {
  state_ = State::Connecting;
  timer_.expires_after(game_.options_.connectTimeout);
  // Closing the socket makes the pending connect fail, so the callback is called from one place
  // only, the connect handler.
  timer_.async_wait([this](const asio::error_code& error) {
    if (error || state_ != State::Connecting) return;
    asio::error_code ignored;
    socket_.close(ignored);  // the connect handler reports the time-out
  });
  socket_.async_connect(endpoint, [this, settings, connected = std::move(connected)](const asio::error_code& error) {
    // A refused connect leaves the socket open, while the timer above closes it, so this tells the
    // two apart.
    const bool timedOut = !socket_.is_open();
    timer_.cancel();
    if (error || shuttingDown_) {
      state_ = State::Over;
      connected(timedOut ? kNSpTimeoutErr : kNSpConnectFailedErr);
      return;
    }
    Link::TuneSocket(socket_);
    // From here on the link owns the connection and socket_ is only an empty shell; closing goes
    // through link_.
    link_ = std::make_shared<Link>(std::move(socket_), *this, game_.options_.outgoingHighWater / 2);
    JoinRequestBody request;
    request.gameCode = game_.options_.gameCode;
    request.playerType = settings.playerType;
    // One byte of the slot is left out of the text. The host cuts its own password to the same
    // length before it compares them.
    request.name = settings.playerName.substr(0, kNSpNameSlot - 1);
    request.password = settings.password.substr(0, kNSpNameSlot - 1);
    request.joinData = settings.joinData;
    const auto body = EncodeJoinRequest(request, ByteOrder::Little);
    NSpMessageHeader header = game_.MakeHeader(kNSpJoinRequest, kNSpHostID);
    header.messageLen = uint32_t(kNSpHeaderSize + body.size());
    link_->Send(std::make_shared<const Frame>(EncodeFrame(header, body.data(), body.size())));
    state_ = State::AwaitingAnswer;
    link_->Start();
    timer_.expires_after(game_.options_.connectTimeout);
    timer_.async_wait([this](const asio::error_code& e) {
      if (e || state_ != State::AwaitingAnswer) return;
      // Over must be set before Close, which calls OnLinkClosed at once; in AwaitingAnswer that
      // would add a GameTerminated after the time-out error.
      state_ = State::Over;
      DeliverError(kNSpTimeoutErr);
      link_->Close("the host did not answer the join");
    });
    connected(kNSpNoErr);
  });
}

void JoinSide::OnFrame(Link& link, Frame frame, const NSpMessageHeader& header) {
  if (shuttingDown_) return;
  if (state_ == State::AwaitingAnswer) {
    OnApprovalFrame(link, frame, header);
  } else if (state_ == State::Joined) {
    OnJoinedFrame(link, std::move(frame), header);
  }
}

// Handles the one answer expected. A case that returns has dealt with its frame; a case that
// breaks, like an unknown code, ends in the common failure below.
void JoinSide::OnApprovalFrame(Link& link, const Frame& frame, const NSpMessageHeader& header) {
  switch (header.what) {
    case kNSpJoinApproved: {
      JoinApprovedBody approved;
      const bool wellFormed = DecodeJoinApproved(BodyOf(frame), BodySizeOf(frame), ByteOrder::Little, &approved);
      // The approval has to give an id above the host's and list that id among the players;
      // otherwise this side would have no record of itself.
      const bool listsSelf = wellFormed && approved.joinerId > kNSpHostID &&
                             std::any_of(approved.players.begin(), approved.players.end(),
                                         [&](const PlayerRecord& p) { return p.id == approved.joinerId; });
      if (!listsSelf) break;
      timer_.cancel();
      // The id and the lists are in place before joined_ lets the application send and before the
      // approval is queued, so whoever acts on either finds them filled.
      game_.myId_ = approved.joinerId;
      game_.mirror_.Reset(approved.players, approved.groups);
      state_ = State::Joined;
      joined_ = true;
      DeliverNotice(header, EncodeJoinApproved(approved, ByteOrder::Native));
      return;
    }
    case kNSpJoinDenied: {
      std::string reason;
      if (!DecodeJoinDenied(BodyOf(frame), BodySizeOf(frame), ByteOrder::Little, &reason)) break;
      timer_.cancel();
      // With the state already Over, the Close below adds no GameTerminated to the refusal.
      state_ = State::Over;
      DeliverNotice(header, EncodeJoinDenied(reason, ByteOrder::Native));
      link.Close("the join was refused");
      return;
    }
    case kNSpError: {
      int32_t code = 0;
      if (!DecodeError(BodyOf(frame), BodySizeOf(frame), ByteOrder::Little, &code)) break;
      // An error is not an answer: the state stays as it is and the timer keeps running.
      DeliverNotice(header, EncodeError(code, ByteOrder::Native));
      return;
    }
    case kNSpGameTerminated:
      timer_.cancel();
      // The state is left alone here, so OnLinkClosed sees an unfinished join and delivers
      // GameTerminated.
      link.Close("the host ended the game");
      return;
    default:
      break;
  }
  timer_.cancel();
  state_ = State::Over;
  DeliverError(kNSpJoinFailedErr);
  link.Close("the host's answer to the join was malformed");
}

// Application messages go to the local queue as they came. Layer events change the mirror first
// and are then announced, so the application finds the new state when it reads the event.
void JoinSide::OnJoinedFrame(Link& link, Frame frame, const NSpMessageHeader& header) {
  if (header.what >= 0) {
    HeldMessage held = MakeHeldMessage(header, BodyOf(frame), BodySizeOf(frame));
    // When the queue is full the message waits on the link and reading stops. The pause takes
    // effect before the next frame, so the single slot is not overwritten.
    if (!game_.DeliverLocal(held, true)) {
      link.peer.pendingLocal = std::move(held);
      link.Pause();
    }
    return;
  }
  switch (header.what) {
    case kNSpPlayerJoined:
    case kNSpPlayerLeft: {
      PlayerEventBody event;
      if (!DecodePlayerEvent(BodyOf(frame), BodySizeOf(frame), ByteOrder::Little, &event)) break;
      if (header.what == kNSpPlayerJoined) {
        game_.mirror_.AddPlayer(PlayerRecord{event.id, event.type, event.name});
      } else {
        game_.mirror_.RemovePlayer(event.id);
      }
      DeliverNotice(header, EncodePlayerEvent(event, ByteOrder::Native));
      return;
    }
    case kNSpPlayerAddedToGroup:
    case kNSpPlayerRemovedFromGroup: {
      GroupEventBody event;
      if (!DecodeGroupEvent(BodyOf(frame), BodySizeOf(frame), ByteOrder::Little, &event)) break;
      if (header.what == kNSpPlayerAddedToGroup) {
        game_.mirror_.AddMember(event.group, event.player);
      } else {
        game_.mirror_.RemoveMember(event.group, event.player);
      }
      DeliverNotice(header, EncodeGroupEvent(event, ByteOrder::Native));
      return;
    }
    case kNSpError: {
      int32_t code = 0;
      if (!DecodeError(BodyOf(frame), BodySizeOf(frame), ByteOrder::Little, &code)) break;
      DeliverNotice(header, EncodeError(code, ByteOrder::Native));
      return;
    }
    case kNSpGameTerminated:
      // Closing is enough: the state is still Joined, so OnLinkClosed raises the notice for the
      // application.
      link.Close("the host ended the game");
      return;
    default:
      break;
  }
  // A host that speaks out of turn cannot be followed any further.
  link.Close("malformed message from the host");
}

// The parked message is queued first, past the limit, so it comes before GameTerminated. A link
// closed after a refusal or a time-out is already Over and reports nothing more.
void JoinSide::OnLinkClosed(Link& link) {
  joined_ = false;
  if (shuttingDown_) return;
  if (link.peer.pendingLocal) {
    game_.DeliverLocal(*link.peer.pendingLocal, false);
    link.peer.pendingLocal.reset();
  }
  if (state_ == State::AwaitingAnswer || state_ == State::Joined) DeliverTerminated();
  state_ = State::Over;
  timer_.cancel();
}

void JoinSide::SendFromApp(Frame frame, const NSpMessageHeader& header, bool selfCopy) {
  if (shuttingDown_) return;
  // A message to oneself stays on this machine. For player 3, one addressed to 3 is queued locally
  // once, even with selfCopy set, and does not reach the link.
  if (selfCopy || header.to == game_.myId()) {
    HeldMessage held = MakeHeldMessage(header, BodyOf(frame), BodySizeOf(frame));
    game_.DeliverLocal(held, false);
    if (header.to == game_.myId()) return;
  }
  if (link_ != nullptr && state_ == State::Joined) link_->Send(std::make_shared<const Frame>(std::move(frame)));
}

// Only asks the host. The mirror is not touched here; it changes when the host's event comes back,
// so a refused request leaves nothing to undo.
void JoinSide::GroupChangeFromApp(bool add, NSpGroupID group, NSpPlayerID player) {
  if (shuttingDown_ || link_ == nullptr || state_ != State::Joined) return;
  const auto body = EncodeGroupEvent({group, player}, ByteOrder::Little);
  // A server host is no player of its game and is reached as -1.
  const NSpPlayerID host = game_.mirror_.HasPlayer(kNSpHostID) ? kNSpHostID : kNSpHostOnly;
  NSpMessageHeader header = game_.MakeHeader(add ? kNSpAddToGroup : kNSpRemoveFromGroup, host);
  header.messageLen = uint32_t(kNSpHeaderSize + body.size());
  link_->Send(std::make_shared<const Frame>(EncodeFrame(header, body.data(), body.size())));
}

void JoinSide::RoomFreed() {
  if (link_ == nullptr || !link_->peer.pendingLocal) return;
  // If there is still no room, the message stays parked and the link paused until the next call.
  // The slot is emptied before reading goes on, so that it is free for the next message.
  if (!game_.DeliverLocal(*link_->peer.pendingLocal, true)) return;
  link_->peer.pendingLocal.reset();
  link_->Resume();
}

// Closing socket_ ends a connect still under way; once connected, link_ holds the socket and is
// closed instead. No goodbye is flushed, so done is called before this returns.
void JoinSide::Shutdown(std::function<void()> done) {
  shuttingDown_ = true;
  joined_ = false;
  timer_.cancel();
  asio::error_code ignored;
  socket_.close(ignored);
  if (link_ != nullptr) link_->Close("disposed");
  done();
}

void JoinSide::DeliverNotice(const NSpMessageHeader& header, const std::vector<uint8_t>& nativeBody) {
  HeldMessage held = MakeHeldMessage(header, nativeBody.data(), nativeBody.size());
  game_.DeliverLocal(held, false);
}

NSpMessageHeader JoinSide::NoticeHeader(int32_t what) {
  NSpMessageHeader header = game_.MakeHeader(what, game_.myId());
  header.from = kNSpHostID;
  return header;
}

void JoinSide::DeliverError(NSpResult code) {
  DeliverNotice(NoticeHeader(kNSpError), EncodeError(code, ByteOrder::Native));
}

void JoinSide::DeliverTerminated() {
  // The end of the game is announced once, however many paths lead here.
  if (terminatedReported_) return;
  terminatedReported_ = true;
  DeliverNotice(NoticeHeader(kNSpGameTerminated), {});
}

}  // namespace reviva::netsprocket
