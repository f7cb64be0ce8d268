// What the layer does with peers that break the rules or its limits, and disposal.
#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <thread>

#include "testpeers.h"

namespace reviva::netsprocket::testing {
namespace {

// Writes the length prefix low byte first and nothing after it: 27 becomes 27, 0, 0, 0. The host
// has to judge the link by the length alone, as no frame follows.
std::vector<uint8_t> LengthOnly(uint32_t n) {
  return {uint8_t(n), uint8_t(n >> 8), uint8_t(n >> 16), uint8_t(n >> 24)};
}

TEST(HostLimits, ALinkThatBreaksTheFrameRulesIsClosed) {
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    // Whether the peer completes a join before it sends the bytes. If so, the others must also be
    // told that he left.
    bool afterJoining;
  };
  Frame badVersion = MessageFrame(135, 0, 0, Text("hi"));
  // The first byte of a frame is its version.
  badVersion[0] = 9;
  Frame lengthMismatch = MessageFrame(135, 0, 0, Text("hi"));
  // Byte 24 lies in messageLen, so the header now disagrees with the length that WithLength puts
  // in front.
  lengthMismatch[24] = 31;
  // The first two lengths sit just outside the permitted range: 27 is one less than the 28-byte
  // header, and 262145 is one more than the limit.
  const std::vector<Case> cases = {
      {"a length below the header", LengthOnly(27), false},
      {"a length past 262144", LengthOnly(262145), false},
      {"a huge length", LengthOnly(0xFFFFFFF0u), true},
      {"a frame of another version", WithLength(badVersion), true},
      {"messageLen unlike the frame", WithLength(lengthMismatch), true},
      {"a first frame that is no join request", WithLength(MessageFrame(135, 0, 0, Text("hi"))), false},
      {"a player speaking for the layer", WithLength(MessageFrame(kNSpPlayerJoined, 0, 0, {})), true},
      {"a second join request", WithLength(MessageFrame(kNSpJoinRequest, 0, 1, {})), true},
  };
  auto host = Host();
  auto ann = JoinAndWait(*host, "Ann");
  for (const Case& c : cases) {
    // Clears the notices of the case before, so the arrival and departure found below belong to
    // this peer.
    Drain(*host, 50ms);
    Drain(*ann, 50ms);
    RawPeer peer;
    ASSERT_TRUE(peer.Connect(host->port()));
    NSpPlayerID id = 0;
    if (c.afterJoining) {
      id = peer.Join("Eve");
      ASSERT_GT(id, 0) << c.what;
      ASSERT_TRUE(WaitFor(*ann, kNSpPlayerJoined)) << c.what;
    }
    peer.WriteBytes(c.bytes);
    EXPECT_TRUE(peer.WaitClosed()) << c.what;
    if (c.afterJoining) {
      const auto left = WaitFor(*ann, kNSpPlayerLeft);
      ASSERT_TRUE(left) << c.what;
      PlayerEventBody event;
      ASSERT_TRUE(DecodePlayerEvent(left->body.data(), left->body.size(), ByteOrder::Native, &event));
      EXPECT_EQ(event.id, id);
    }
    // Back to the host and Ann, whether or not the peer had got as far as joining.
    EXPECT_EQ(host->Players().size(), 2u) << c.what;
  }
  // The table is unharmed.
  ASSERT_EQ(SendBytes(*host, 135, 2, Text("still here")), kNSpNoErr);
  const auto got = WaitFor(*ann, 135);
  ASSERT_TRUE(got);
  EXPECT_EQ(AsText(got->body), "still here");
}

TEST(HostLimits, ASilentLinkIsClosedAndReportedAsLeaving) {
  GameOptions options = TestOptions();
  // Short enough for the test to wait out. The raw peer sends nothing after its join request, so
  // the limit runs out by itself.
  options.idleTimeout = 300ms;
  auto host = Host(options);
  RawPeer quiet;
  ASSERT_TRUE(quiet.Connect(host->port()));
  const NSpPlayerID id = quiet.Join("Quinn");
  ASSERT_GT(id, 0);
  const auto left = WaitFor(*host, kNSpPlayerLeft);
  ASSERT_TRUE(left);
  PlayerEventBody event;
  ASSERT_TRUE(DecodePlayerEvent(left->body.data(), left->body.size(), ByteOrder::Native, &event));
  EXPECT_EQ(event.name, "Quinn");
  EXPECT_TRUE(quiet.WaitClosed());

  RawPeer neverAsks;
  ASSERT_TRUE(neverAsks.Connect(host->port()));
  EXPECT_TRUE(neverAsks.WaitClosed()) << "a connection that never asks to join is closed too";
}

// A peer that floods the host while the host's game does not read: the host's queue stays
// within its bound, and once the game reads again every message is there, in order.
TEST(HostLimits, AFloodIsHeldBackByTheQueueNotStoredWithoutEnd) {
  GameOptions options = TestOptions();
  options.queueElements = 8;
  auto host = Host(options);
  // The arrivals of the host and of Flo are taken off first, so the reading loop below starts at
  // message 0.
  ASSERT_TRUE(WaitFor(*host, kNSpPlayerJoined));
  RawPeer flooder;
  ASSERT_TRUE(flooder.Connect(host->port()));
  ASSERT_GT(flooder.Join("Flo"), 0);
  ASSERT_TRUE(WaitFor(*host, kNSpPlayerJoined));
  constexpr int kCount = 3000;
  // Writing needs its own thread: once the host stops reading, the socket fills and the writer may
  // block until the main thread reads again.
  std::thread writer([&] {
    for (int i = 0; i < kCount; ++i) flooder.WriteMessage(135, kNSpHostID, Text(std::to_string(i)));
  });
  // Looks at the queue 50 times, 5 ms apart, while nothing is read from it, and keeps the highest
  // count seen.
  size_t most = 0;
  for (int look = 0; look < 50; ++look) {
    most = std::max(most, host->queuedMessages());
    std::this_thread::sleep_for(5ms);
  }
  EXPECT_LE(most, 8u);
  for (int i = 0; i < kCount; ++i) {
    const auto got = Next(*host);
    ASSERT_TRUE(got) << "message " << i;
    ASSERT_EQ(AsText(got->body), std::to_string(i));
    ASSERT_LE(host->queuedMessages(), 8u);
  }
  // Joined after the reading loop, because the writer can finish only when the host has taken in
  // enough of the flood.
  writer.join();
}

// Ann floods Bob, who does not read. Bob's queue pushes back on the host, the host stops reading
// from Ann, and Ann's own sends fail once her outgoing queue is full. Nothing that went out is lost.
TEST(HostLimits, BackPressureReachesTheFlooderAndNothingIsLost) {
  // Small bounds for the three games, so that the pressure builds up after a modest number of
  // messages.
  GameOptions small = TestOptions();
  small.queueElements = 16;
  small.outgoingHighWater = 64 * 1024;
  small.outgoingLimit = 256 * 1024;
  auto host = Host(small);
  auto ann = JoinAndWait(*host, "Ann", small);
  auto bob = JoinAndWait(*host, "Bob", small);
  Drain(*ann);
  const std::vector<uint8_t> filler(1000, 0x42);
  int sent = 0;
  NSpResult result = kNSpNoErr;
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  while (std::chrono::steady_clock::now() < deadline) {
    // The body is the number, a colon and 1000 filler bytes. The number proves the order later;
    // the filler makes the queues fill quickly.
    std::vector<uint8_t> body = Text(std::to_string(sent) + ":");
    body.insert(body.end(), filler.begin(), filler.end());
    result = SendBytes(*ann, 300, bob->myId(), body);
    if (result != kNSpNoErr) {
      // The queue drains into the kernel's buffers for a while; only a refusal that lasts counts.
      std::this_thread::sleep_for(50ms);
      result = SendBytes(*ann, 300, bob->myId(), body);
      if (result != kNSpNoErr) break;
    }
    // Counts accepted sends only. A refused number is used again by the retry, so Bob should find
    // 0 to sent - 1 without a gap.
    ++sent;
  }
  EXPECT_EQ(result, kNSpSendFailedErr) << "Ann was never held back after " << sent << " messages";
  EXPECT_LE(bob->queuedMessages(), 16u);
  for (int i = 0; i < sent; ++i) {
    const auto got = Next(*bob);
    ASSERT_TRUE(got) << "message " << i << " of " << sent;
    const std::string text = AsText(got->body);
    ASSERT_EQ(text.substr(0, text.find(':')), std::to_string(i));
  }
  EXPECT_TRUE(Drain(*bob).empty());
  // Bob has read everything, so the refusal must have been a passing state and not the end of
  // Ann's link.
  EXPECT_EQ(SendBytes(*ann, 135, bob->myId(), Text("after")), kNSpNoErr) << "Ann may send again";
}

TEST(HostLimits, DisposingWhileAJoinWaitsForItsAnswerIsSafe) {
  RawPeer mute;
  const uint16_t port = mute.Listen();
  std::unique_ptr<Game> ann;
  // The join runs on its own thread, which leaves this one free to accept. It returns once
  // connected and does not wait for an answer; otherwise joiner.join() would hang on a peer that
  // stays silent.
  std::thread joiner([&] { ann = JoinOnly(port, "Ann"); });
  ASSERT_TRUE(mute.Accept());
  joiner.join();
  ASSERT_TRUE(ann);
  EXPECT_EQ(ann->Dispose(), kNSpNoErr);
  EXPECT_EQ(ann->Get(), nullptr);
  EXPECT_TRUE(mute.WaitClosed());
}

TEST(HostLimits, TheAnswerToAJoinHasADeadline) {
  RawPeer mute;
  const uint16_t port = mute.Listen();
  GameOptions options = TestOptions();
  // The limit also covers the wait for the host's answer: the connection is accepted here, and
  // still the join must time out.
  options.connectTimeout = 300ms;
  std::unique_ptr<Game> ann;
  std::thread joiner([&] { ann = JoinOnly(port, "Ann", options); });
  ASSERT_TRUE(mute.Accept());
  joiner.join();
  ASSERT_TRUE(ann);
  // The join call has already succeeded by now, so the timeout can reach the game only as a
  // message.
  const auto error = WaitFor(*ann, kNSpError);
  ASSERT_TRUE(error);
  int32_t code = 0;
  ASSERT_TRUE(DecodeError(error->body.data(), error->body.size(), ByteOrder::Native, &code));
  EXPECT_EQ(code, kNSpTimeoutErr);
}

TEST(HostLimits, DisposingWithMessagesQueuedAndHandedOutIsSafe) {
  auto host = Host();
  auto ann = JoinAndWait(*host, "Ann");
  for (int i = 0; i < 50; ++i) ASSERT_EQ(SendBytes(*ann, 135, kNSpHostID, Text("m")), kNSpNoErr);
  ASSERT_TRUE(WaitFor(*host, 135));
  // Held without being released, while the loop below waits for more to queue up. Dispose then
  // meets both a message in the caller's hands and others still waiting.
  NSpMessageHeader* kept = nullptr;
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  while (kept == nullptr && std::chrono::steady_clock::now() < deadline) kept = host->Get();
  ASSERT_NE(kept, nullptr);
  while (host->queuedMessages() == 0 && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
  EXPECT_EQ(host->Dispose(), kNSpNoErr);
  EXPECT_EQ(host->Get(), nullptr);
  // The pointer is only compared now. Its memory ended with the game, so it must not be read.
  EXPECT_FALSE(host->Release(kept)) << "its messages went with it";
  EXPECT_TRUE(WaitFor(*ann, kNSpGameTerminated));
}

TEST(HostLimits, NoCallbackRunsAfterDisposeReturns) {
  std::atomic<bool> disposed{false};
  std::atomic<int> calls{0}, late{0};
  GameOptions options = TestOptions();
  options.onMessage = [&](Game&, NSpMessageHeader&) {
    ++calls;
    // disposed is set only after Dispose has returned, so a callback that sees it true has run too
    // late.
    if (disposed) ++late;
    return true;
  };
  options.onJoinRequest = [&](Game&, const NSpJoinRequestMessage&, std::string*) {
    if (disposed) ++late;
    return true;
  };
  auto host = Host(options);
  auto ann = JoinAndWait(*host, "Ann");
  std::atomic<bool> stop{false};
  std::thread flood([&] {
    while (!stop) {
      // The result is ignored, because sends are bound to fail once the host is gone and the
      // thread runs on past that point.
      SendBytes(*ann, 135, kNSpAllPlayers, Text("busy"));
      std::this_thread::sleep_for(100us);
    }
  });
  // A stream of new joiners keeps the join callback busy too, so Dispose has to cope with both
  // kinds at once.
  std::thread joins([&] {
    while (!stop) {
      RawPeer peer;
      if (peer.Connect(host->port())) peer.Join("Jo");
    }
  });
  while (calls < 100) std::this_thread::sleep_for(1ms);
  EXPECT_EQ(host->Dispose(), kNSpNoErr);
  disposed = true;
  // Both threads keep pushing for another 100 ms; the count must stay where it stood when Dispose
  // returned.
  const int atDispose = calls;
  std::this_thread::sleep_for(100ms);
  stop = true;
  flood.join();
  joins.join();
  EXPECT_EQ(calls, atDispose);
  EXPECT_EQ(late, 0);
}

TEST(HostLimits, AGameCannotBeDisposedFromItsOwnCallback) {
  std::promise<NSpResult> answer;
  GameOptions options = TestOptions();
  // Lets the promise be set just once; a second set_value would throw inside the callback.
  bool asked = false;
  options.onMessage = [&](Game& game, NSpMessageHeader& message) {
    if (message.what == 135 && !asked) {
      asked = true;
      // Dispose promises that no callback runs after it returns, which it cannot keep from inside
      // one. So it has to refuse and leave the game running.
      answer.set_value(game.Dispose());
    }
    return true;
  };
  auto host = Host(options);
  auto ann = JoinAndWait(*host, "Ann");
  ASSERT_EQ(SendBytes(*ann, 135, kNSpHostID, Text("go")), kNSpNoErr);
  // Waits until the callback has run and handed over its result.
  EXPECT_EQ(answer.get_future().get(), kNSpTerminateFailedErr);
  EXPECT_TRUE(WaitFor(*host, 135)) << "the game goes on";
}

}  // namespace
}  // namespace reviva::netsprocket::testing
