#pragma once
// The test entry to a network table: it hosts on an address and port, or joins a table by its
// address, and hands the game over as the online service would. The online lobby is the game's
// own way to a table; this entry exists for the end-to-end tests (--test-host, --test-join).
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tableservice.h"

struct TestTableOptions {
  enum class Mode { Host, Join };
  Mode mode = Mode::Host;
  std::string address = "127.0.0.1";
  uint16_t port = 0;
  std::string name;  // the player's name at the table
  std::string password;
  // Seat 1 is played by the computer (NetworkSeatOne).
  bool autoPlay = false;
  // The random numbers start from this seed, so the host deals the same first hand each run.
  std::optional<uint32_t> seed;
  // The host seats this many computer players at its waiting table.
  int computers = 0;
};

// The test options among the program's arguments: --test-host PORT or --test-join ADDRESS:PORT,
// with --name NAME, --password TEXT, --test-autoplay, --test-seed N and (a host) --test-computers
// N (1 to 3). None when neither entry is asked for;
// a malformed one answers none and an error text.
std::optional<TestTableOptions> ParseTestTableArguments(const std::vector<std::string>& arguments, std::string* error);

class TestTableService : public TableService {
 public:
  explicit TestTableService(TestTableOptions options) : options_(std::move(options)) {}

  NSpResult InitServerSession() override { return kNSpNoErr; }
  // The first tick hosts or starts the join; later ones wait for the host's answer.
  void ProcessServerSession() override;

  const TestTableOptions& Options() const { return options_; }

 private:
  void Host();
  void StartJoin();
  void PollJoin();
  void JoinFailed(const std::string& reason);

  TestTableOptions options_;
  bool started_ = false;
  bool done_ = false;
  NSpGameReference pending_ = nullptr;
  // A joiner started before its host tries again until then.
  std::chrono::steady_clock::time_point giveUp_;
  std::chrono::steady_clock::time_point nextTry_;
};
