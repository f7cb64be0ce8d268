/*
 * Carries length-prefixed frames over one TCP socket, with at most one read and one write in
 * flight. Reads fill a fixed buffer that ProcessBuffer cuts into frames for the owner; Send queues
 * shared frames and StartWrite gathers them into batches. Pauses are counted, and unread bytes
 * wait in the buffer meanwhile. Handlers hold a shared reference, so a Link must be owned by a
 * shared_ptr before Start, and its owner must outlive it.
 */
#include "link.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

namespace reviva::netsprocket {

namespace {

constexpr size_t kReadChunk = 64 * 1024;
// One write gathers at most this much, so a long queue does not hold one huge write.
constexpr size_t kMaxWriteItems = 64;
constexpr size_t kMaxWriteBytes = 256 * 1024;

}  // namespace

Link::Link(asio::ip::tcp::socket socket, LinkOwner& owner, size_t lowWater)
    : socket_(std::move(socket)),
      owner_(owner),
      lowWater_(lowWater),
      buffer_(kReadChunk),
      flushDeadline_(socket_.get_executor()),
      lastReceived_(Clock::now()),
      lastWriteProgress_(Clock::now()) {}

void Link::TuneSocket(asio::ip::tcp::socket& socket) {
  asio::error_code ignored;
  socket.set_option(asio::ip::tcp::no_delay(true), ignored);
  // A peer whose machine vanished sends no FIN; keep-alive probes find it within about a minute.
  socket.set_option(asio::socket_base::keep_alive(true), ignored);
  const int fd = socket.native_handle();
  // The first probe goes out after 30 s of silence and three more tries 10 s apart may fail: 30 +
  // 3 * 10 = 60 s.
  int idle = 30, interval = 10, count = 3;
  setsockopt(fd, IPPROTO_TCP, TCP_KEEPIDLE, &idle, sizeof idle);
  setsockopt(fd, IPPROTO_TCP, TCP_KEEPINTVL, &interval, sizeof interval);
  setsockopt(fd, IPPROTO_TCP, TCP_KEEPCNT, &count, sizeof count);
}

void Link::Start() {
  lastReceived_ = Clock::now();
  StartRead();
}

void Link::StartRead() {
  if (closed_ || reading_ || pauses_ > 0) return;
  reading_ = true;
  socket_.async_read_some(asio::buffer(buffer_),
                          [self = shared_from_this()](const asio::error_code& error, size_t size) {
                            self->reading_ = false;
                            if (self->closed_) return;
                            if (error) {
                              self->Close(error == asio::error::eof ? "closed by the peer" : error.message());
                              return;
                            }
                            self->bufferSize_ = size;
                            self->bufferOffset_ = 0;
                            self->ProcessBuffer();
                          });
}

void Link::ProcessBuffer() {
  // The owner may drop its last reference while handling a frame, and the loop still reads members
  // afterwards.
  auto self = shared_from_this();
  // The owner can close or pause the link from inside OnFrame, so both are tested again for each
  // frame. After a pause, bufferOffset_ marks where to go on.
  while (!closed_ && pauses_ == 0 && bufferOffset_ < bufferSize_) {
    size_t consumed = 0;
    const auto status = reader_.Feed(buffer_.data() + bufferOffset_, bufferSize_ - bufferOffset_, &consumed);
    bufferOffset_ += consumed;
    if (status == FrameReader::Status::Bad) {
      Close(reader_.problem());
      return;
    }
    if (status == FrameReader::Status::Frame) {
      lastReceived_ = Clock::now();
      // The header is copied out before TakeFrame empties the reader.
      const NSpMessageHeader header = reader_.header();
      owner_.OnFrame(*this, reader_.TakeFrame(), header);
    }
  }
  if (!closed_ && pauses_ == 0 && bufferOffset_ >= bufferSize_) StartRead();
}

// A read already in flight is not cancelled; its bytes land in the buffer and wait there.
void Link::Pause() { ++pauses_; }

// Reading goes on when every Pause has been matched: a link held by both a slow peer and a full
// queue needs two calls. A surplus call does nothing.
void Link::Resume() {
  if (pauses_ == 0 || --pauses_ > 0 || closed_ || resumePosted_) return;
  // Go on from a fresh handler, so the owner's call that resumed us finishes first.
  resumePosted_ = true;
  asio::post(socket_.get_executor(), [self = shared_from_this()] {
    self->resumePosted_ = false;
    // Time spent paused was our own doing, not the peer's silence.
    self->lastReceived_ = Clock::now();
    // If a read is still in flight, its handler will carry on. ProcessBuffer also checks for a
    // pause made since this was posted.
    if (!self->reading_) self->ProcessBuffer();
  });
}

void Link::Send(std::shared_ptr<const Frame> frame) {
  if (closed_ || closeAfterFlush_) return;
  const uint32_t n = uint32_t(frame->size());
  // The prefix is little-endian and does not count itself: a frame of 300 bytes is preceded by 2C
  // 01 00 00.
  OutItem item{{uint8_t(n), uint8_t(n >> 8), uint8_t(n >> 16), uint8_t(n >> 24)}, std::move(frame)};
  // Restarts the clock when the queue was empty, so idle time before this frame is not taken for a
  // stalled peer.
  if (out_.empty()) lastWriteProgress_ = Clock::now();
  out_.push_back(std::move(item));
  const size_t queued = queuedBytes_.fetch_add(kFrameLengthSize + n, std::memory_order_relaxed) + kFrameLengthSize + n;
  if (queued > lowWater_) aboveLowWater_ = true;
  StartWrite();
}

void Link::StartWrite() {
  if (closed_ || writing_ || out_.empty()) return;
  writeBuffers_.clear();
  size_t items = 0, bytes = 0;
  for (const OutItem& item : out_) {
    // The first frame is taken whatever its size, or one above the limit would block the queue for
    // good: a 300 KB frame goes out alone, and two of 200 KB take two writes.
    if (items == kMaxWriteItems || (items > 0 && bytes + kFrameLengthSize + item.frame->size() > kMaxWriteBytes)) break;
    writeBuffers_.emplace_back(item.length.data(), item.length.size());
    writeBuffers_.emplace_back(item.frame->data(), item.frame->size());
    ++items;
    bytes += kFrameLengthSize + item.frame->size();
  }
  writing_ = true;
  asio::async_write(socket_, writeBuffers_,
                    [self = shared_from_this(), items, bytes](const asio::error_code& error, size_t) {
                      self->OnWritten(error, items, bytes);
                    });
}

void Link::OnWritten(const asio::error_code& error, size_t items, size_t bytes) {
  writing_ = false;
  if (closed_) {
    out_.clear();
    return;
  }
  if (error) {
    Close(error.message());
    return;
  }
  // Frames queued during the write were added behind these, so erasing from the front removes just
  // what was sent.
  out_.erase(out_.begin(), out_.begin() + long(items));
  const size_t queued = queuedBytes_.fetch_sub(bytes, std::memory_order_relaxed) - bytes;
  lastWriteProgress_ = Clock::now();
  if (out_.empty() && closeAfterFlush_) {
    asio::error_code ignored;
    socket_.shutdown(asio::ip::tcp::socket::shutdown_send, ignored);
    Close("closed after the last frame");
    return;
  }
  StartWrite();
  // Tells the owner once for each time the queue rose above the mark and sank back. It comes last,
  // because the owner may act on this link.
  if (aboveLowWater_ && queued <= lowWater_) {
    aboveLowWater_ = false;
    owner_.OnLinkDrained(*this);
  }
}

void Link::CloseAfterFlush(std::chrono::milliseconds deadline) {
  if (closed_ || closeAfterFlush_) return;
  closeAfterFlush_ = true;
  // With nothing queued there will be no write handler to finish the job, so the link closes here.
  if (out_.empty() && !writing_) {
    Close("closed after the last frame");
    return;
  }
  flushDeadline_.expires_after(deadline);
  flushDeadline_.async_wait([self = shared_from_this()](const asio::error_code& error) {
    if (!error) self->Close("the last frames were not taken in time");
  });
}

void Link::Close(std::string why) {
  if (closed_) return;
  // Set first, so that a Close reached again through the owner returns at once and OnLinkClosed is
  // called a single time.
  closed_ = true;
  closeReason_ = std::move(why);
  auto self = shared_from_this();
  asio::error_code ignored;
  flushDeadline_.cancel();
  socket_.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
  socket_.close(ignored);
  // A write in flight still points into the queue; it is emptied when that write returns.
  if (!writing_) out_.clear();
  queuedBytes_.store(0, std::memory_order_relaxed);
  // Runs inside Close, so a caller walking a list of links must expect the owner to change that
  // list.
  owner_.OnLinkClosed(*this);
}

}  // namespace reviva::netsprocket
