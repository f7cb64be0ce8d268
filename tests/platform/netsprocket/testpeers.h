#pragma once
// Hosts, joiners and hand-driven raw connections on 127.0.0.1 for the layer's tests. Every wait
// has a generous deadline and ends as soon as what it waits for arrives.
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "asio.hpp"
#include "game.h"
#include "wireformat.h"

namespace reviva::netsprocket::testing {

using namespace std::chrono_literals;

constexpr auto kPatience = 20s;
constexpr uint32_t kTestGameCode = 0x48565452;  // 'HVTR'

struct Received {
  NSpMessageHeader header;
  std::vector<uint8_t> body;
};

GameOptions TestOptions();
HostSettings TestHost(const std::string& name = "Hostess");

std::unique_ptr<Game> Host(const GameOptions& options = TestOptions(), const HostSettings& settings = TestHost());
// Joins and waits for JoinApproved; fails the test when the join does not go through.
std::unique_ptr<Game> JoinAndWait(const Game& host, const std::string& name,
                                  const GameOptions& options = TestOptions());
std::unique_ptr<Game> JoinOnly(uint16_t port, const std::string& name, const GameOptions& options = TestOptions(),
                               const std::string& password = {});

// The next message, released at once.
std::optional<Received> Next(Game& game, std::chrono::milliseconds patience = kPatience);
// Skips other messages until one of the type arrives.
std::optional<Received> WaitFor(Game& game, int32_t what, std::chrono::milliseconds patience = kPatience);
// Everything that arrives within the quiet time after the last message.
std::vector<Received> Drain(Game& game, std::chrono::milliseconds quiet = 200ms);

NSpResult SendBytes(Game& game, int32_t what, NSpPlayerID to, const std::vector<uint8_t>& body,
                    NSpFlags flags = kNSpSendFlag_Registered);
std::vector<uint8_t> Text(const std::string& text);
std::string AsText(const std::vector<uint8_t>& body);

// A peer written by hand: frames as bytes, no layer behind it.
class RawPeer {
 public:
  RawPeer();
  ~RawPeer();
  bool Connect(uint16_t port);
  // Listens on an ephemeral port of 127.0.0.1 and takes one connection.
  uint16_t Listen();
  bool Accept();
  void StopListening();
  void WriteBytes(const std::vector<uint8_t>& bytes);
  void WriteFrame(const Frame& frame);
  void WriteMessage(int32_t what, NSpPlayerID to, const std::vector<uint8_t>& body, NSpPlayerID from = 0);
  // Sends JoinRequest and reads frames until JoinApproved; answers the joiner's id or 0.
  NSpPlayerID Join(const std::string& name, const std::string& password = {});
  std::optional<Received> ReadMessage(std::chrono::milliseconds patience = kPatience);
  // True once the other end has closed the connection.
  bool WaitClosed(std::chrono::milliseconds patience = kPatience);
  // Closes with a reset, as a killed process's connection might end.
  void Abort();

 private:
  asio::io_context io_;
  asio::ip::tcp::socket socket_;
  asio::ip::tcp::acceptor acceptor_;
};

Frame MessageFrame(int32_t what, NSpPlayerID from, NSpPlayerID to, const std::vector<uint8_t>& body);
std::vector<uint8_t> WithLength(const Frame& frame);

}  // namespace reviva::netsprocket::testing
