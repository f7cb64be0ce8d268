/*
 * Sets up both ends of a loopback connection for tests: Game objects that host, join and exchange
 * messages, and a bare TCP peer that writes and reads the same frames itself. Next copies a
 * message out of a Game, and WaitFor and Drain are loops over it. On the raw side MessageFrame
 * builds a frame, WithLength puts its length in front, and RawPeer sends the result through its
 * one socket. That socket is opened by Connect, or by Listen followed by Accept. Timed raw reads
 * run the peer's own io_context on the calling thread, so no second thread is involved.
 */
#include "testpeers.h"

#include <gtest/gtest.h>

#include <thread>

namespace reviva::netsprocket::testing {

GameOptions TestOptions() {
  GameOptions options;
  options.gameCode = kTestGameCode;
  options.connectTimeout = 10s;
  return options;
}

HostSettings TestHost(const std::string& name) {
  HostSettings settings;
  settings.bindAddress = "127.0.0.1";
  // No fixed port is claimed; JoinAndWait asks the host for its port afterwards.
  settings.port = 0;
  settings.maxPlayers = 4;
  settings.gameName = "Table";
  settings.playerName = name;
  return settings;
}

std::unique_ptr<Game> Host(const GameOptions& options, const HostSettings& settings) {
  std::unique_ptr<Game> game;
  // EXPECT records a failure and carries on, since ASSERT cannot be used in a function that
  // returns a value. Callers may therefore get null.
  EXPECT_EQ(Game::Host(settings, options, &game), kNSpNoErr);
  return game;
}

std::unique_ptr<Game> JoinOnly(uint16_t port, const std::string& name, const GameOptions& options,
                               const std::string& password) {
  JoinSettings settings;
  settings.address = "127.0.0.1";
  settings.port = port;
  settings.playerName = name;
  settings.password = password;
  std::unique_ptr<Game> game;
  EXPECT_EQ(Game::Join(settings, options, &game), kNSpNoErr);
  return game;
}

// Relies on order: the approval must be the first message and the joiner's own arrival the second,
// because Next skips nothing. If either is wrong the test fails, but the game is still returned.
std::unique_ptr<Game> JoinAndWait(const Game& host, const std::string& name, const GameOptions& options) {
  auto game = JoinOnly(host.port(), name, options);
  if (!game) return nullptr;
  const auto approved = Next(*game);
  EXPECT_TRUE(approved && approved->header.what == kNSpJoinApproved) << name << " was not approved";
  const auto joined = Next(*game);
  EXPECT_TRUE(joined && joined->header.what == kNSpPlayerJoined) << name << " did not hear of his arrival";
  return game;
}

// Looks for a message before it looks at the clock, so a patience of zero or less still takes one
// that is already waiting.
std::optional<Received> Next(Game& game, std::chrono::milliseconds patience) {
  const auto deadline = std::chrono::steady_clock::now() + patience;
  for (;;) {
    if (NSpMessageHeader* message = game.Get()) {
      // Header and body are copied first, as the message must not be touched after Release.
      // messageLen counts the header too: 34 means 6 bytes of body.
      Received received{*message, {}};
      const auto* body = reinterpret_cast<const uint8_t*>(message) + kNSpHeaderSize;
      received.body.assign(body, body + (message->messageLen - kNSpHeaderSize));
      EXPECT_TRUE(game.Release(message));
      return received;
    }
    if (std::chrono::steady_clock::now() > deadline) return std::nullopt;
    std::this_thread::sleep_for(1ms);
  }
}

// One deadline covers all the skipped messages, which are gone for later calls. With no patience
// at all it returns without looking, unlike Next.
std::optional<Received> WaitFor(Game& game, int32_t what, std::chrono::milliseconds patience) {
  const auto deadline = std::chrono::steady_clock::now() + patience;
  while (std::chrono::steady_clock::now() < deadline) {
    auto received =
        Next(game, std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()));
    if (received && received->header.what == what) return received;
  }
  return std::nullopt;
}

std::vector<Received> Drain(Game& game, std::chrono::milliseconds quiet) {
  // The quiet time starts again after each message, so the total wait has no upper limit while
  // messages keep coming.
  std::vector<Received> all;
  while (auto received = Next(game, quiet)) all.push_back(std::move(*received));
  return all;
}

NSpResult SendBytes(Game& game, int32_t what, NSpPlayerID to, const std::vector<uint8_t>& body, NSpFlags flags) {
  std::vector<uint8_t> buffer(kNSpHeaderSize + body.size());
  NSpMessageHeader header;
  header.what = what;
  header.to = to;
  header.messageLen = uint32_t(buffer.size());
  std::memcpy(buffer.data(), &header, sizeof header);
  // An empty vector may have a null data pointer, which memcpy must not be given even for zero
  // bytes.
  if (!body.empty()) std::memcpy(buffer.data() + kNSpHeaderSize, body.data(), body.size());
  return game.Send(reinterpret_cast<NSpMessageHeader*>(buffer.data()), flags);
}

std::vector<uint8_t> Text(const std::string& text) { return std::vector<uint8_t>(text.begin(), text.end()); }

std::string AsText(const std::vector<uint8_t>& body) { return std::string(body.begin(), body.end()); }

Frame MessageFrame(int32_t what, NSpPlayerID from, NSpPlayerID to, const std::vector<uint8_t>& body) {
  NSpMessageHeader header;
  header.version = kWireVersion;
  header.what = what;
  header.from = from;
  header.to = to;
  // Derived from the body so that header and frame agree; DecodeFrameHeader refuses a frame whose
  // size differs from messageLen.
  header.messageLen = uint32_t(kNSpHeaderSize + body.size());
  return EncodeFrame(header, body.data(), body.size());
}

// The length goes lowest byte first and does not count itself: a 34-byte frame becomes 38 bytes
// that begin 34, 0, 0, 0.
std::vector<uint8_t> WithLength(const Frame& frame) {
  const uint32_t n = uint32_t(frame.size());
  std::vector<uint8_t> bytes(kFrameLengthSize + frame.size());
  for (size_t i = 0; i < kFrameLengthSize; ++i) bytes[i] = uint8_t(n >> (8 * i));
  std::copy(frame.begin(), frame.end(), bytes.begin() + kFrameLengthSize);
  return bytes;
}

// Both take io_ by reference, so it has to stay declared ahead of them: built first, destroyed
// last.
RawPeer::RawPeer() : socket_(io_), acceptor_(io_) {}

RawPeer::~RawPeer() {
  asio::error_code ignored;
  socket_.close(ignored);
  acceptor_.close(ignored);
}

bool RawPeer::Connect(uint16_t port) {
  asio::error_code error;
  socket_.connect({asio::ip::make_address_v4("127.0.0.1"), port}, error);
  return !error;
}

uint16_t RawPeer::Listen() {
  const asio::ip::tcp::endpoint endpoint(asio::ip::make_address_v4("127.0.0.1"), 0);
  acceptor_.open(endpoint.protocol());
  acceptor_.bind(endpoint);
  acceptor_.listen();
  // Binding to port 0 lets the system choose, so the real number is known only now.
  return acceptor_.local_endpoint().port();
}

bool RawPeer::Accept() {
  asio::error_code error;
  // Blocks until a connection comes. It lands in socket_, which must not be open already.
  acceptor_.accept(socket_, error);
  return !error;
}

void RawPeer::StopListening() {
  asio::error_code ignored;
  acceptor_.close(ignored);
}

void RawPeer::WriteBytes(const std::vector<uint8_t>& bytes) {
  asio::error_code ignored;
  // Errors are dropped so that a test can write to a connection the other end may already have
  // closed.
  asio::write(socket_, asio::buffer(bytes), ignored);
}

void RawPeer::WriteFrame(const Frame& frame) { WriteBytes(WithLength(frame)); }

void RawPeer::WriteMessage(int32_t what, NSpPlayerID to, const std::vector<uint8_t>& body, NSpPlayerID from) {
  WriteFrame(MessageFrame(what, from, to, body));
}

NSpPlayerID RawPeer::Join(const std::string& name, const std::string& password) {
  JoinRequestBody request;
  request.gameCode = kTestGameCode;
  request.name = name;
  request.password = password;
  WriteMessage(kNSpJoinRequest, kNSpHostID, EncodeJoinRequest(request, ByteOrder::Little));
  while (auto message = ReadMessage()) {
    // A denial is skipped like other messages, so 0 comes back only once reading ends or times
    // out.
    if (message->header.what != kNSpJoinApproved) continue;
    JoinApprovedBody approved;
    if (!DecodeJoinApproved(message->body.data(), message->body.size(), ByteOrder::Little, &approved)) return 0;
    return approved.joinerId;
  }
  return 0;
}

std::optional<Received> RawPeer::ReadMessage(std::chrono::milliseconds patience) {
  uint8_t length[4];
  Frame frame;
  bool ok = false;
  asio::async_read(socket_, asio::buffer(length), [&](const asio::error_code& error, size_t) {
    if (error) return;
    const uint32_t n =
        uint32_t(length[0]) | uint32_t(length[1]) << 8 | uint32_t(length[2]) << 16 | uint32_t(length[3]) << 24;
    // Checked before the resize, so a wild length never turns into a huge allocation. ok stays
    // false and the caller gets nothing.
    if (n < kNSpHeaderSize || n > kNSpMaxMessageSize) return;
    frame.resize(n);
    // Started inside the first handler, so both reads share the one run_for deadline.
    asio::async_read(socket_, asio::buffer(frame), [&](const asio::error_code& e, size_t) { ok = !e; });
  });
  // An io_context that has run out of work stays stopped until it is restarted.
  io_.restart();
  io_.run_for(patience);
  if (!ok) {
    asio::error_code ignored;
    // The pending handler refers to locals of this call. It is cancelled and run to its end here,
    // before they go out of scope.
    socket_.cancel(ignored);
    io_.restart();
    io_.run();
    return std::nullopt;
  }
  Received received;
  if (!DecodeFrameHeader(frame.data(), frame.size(), &received.header)) return std::nullopt;
  received.body.assign(frame.begin() + kNSpHeaderSize, frame.end());
  return received;
}

bool RawPeer::WaitClosed(std::chrono::milliseconds patience) {
  bool closed = false;
  std::vector<uint8_t> sink(4096);
  // The end of the stream shows only after the data before it has been read, so incoming bytes go
  // to the sink. The handler starts the next read through readMore, which must outlive the run.
  std::function<void()> readMore = [&] {
    socket_.async_read_some(asio::buffer(sink), [&](const asio::error_code& error, size_t) {
      if (error) {
        closed = true;
        return;
      }
      readMore();
    });
  };
  readMore();
  io_.restart();
  io_.run_for(patience);
  if (!closed) {
    asio::error_code ignored;
    socket_.cancel(ignored);
    io_.restart();
    io_.run();
  }
  return closed;
}

void RawPeer::Abort() {
  asio::error_code ignored;
  // Has to be set before the close: a linger time of zero drops unsent data and sends a reset
  // instead of the normal shutdown.
  socket_.set_option(asio::socket_base::linger(true, 0), ignored);
  socket_.close(ignored);
}

}  // namespace reviva::netsprocket::testing
