// A host and three joiners of our networking layer in one process, on 127.0.0.1.
//  - Round trip: Ann sends a PlayCard-sized message (34 bytes) to Bob through the host; Bob's
//    pump sends it straight back. Median, p99 and worst over the measured trips.
//  - Relay: the three joiners each send messages to all at once; the host relays every one to
//    the two other joiners and keeps a copy. Messages per second through the host.
// Each game's pump runs on its own thread and polls without sleeping, as fast as it can.
//
//   bench-netsprocket [--trips N] [--relay N]
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "game.h"

namespace {

using namespace reviva::netsprocket;
using Clock = std::chrono::steady_clock;

constexpr int32_t kPlayCard = 133;
constexpr size_t kPlayCardBody = 6;

struct Message {
  NSpMessageHeader header;
  uint8_t body[kPlayCardBody];
};

NSpResult SendTo(Game& game, NSpPlayerID to, uint32_t serial) {
  Message m{};
  m.header.what = kPlayCard;
  m.header.to = to;
  m.header.messageLen = sizeof m;
  std::memcpy(m.body, &serial, sizeof serial);
  return game.Send(&m.header, kNSpSendFlag_Registered);
}

// Keeps sending while the layer holds the sender back.
void SendSurely(Game& game, NSpPlayerID to, uint32_t serial) {
  while (SendTo(game, to, serial) != kNSpNoErr) std::this_thread::yield();
}

bool WaitForType(Game& game, int32_t what) {
  const auto deadline = Clock::now() + std::chrono::seconds(20);
  while (Clock::now() < deadline) {
    if (NSpMessageHeader* m = game.Get()) {
      const bool found = m->what == what;
      game.Release(m);
      if (found) return true;
    }
  }
  return false;
}

struct Table {
  std::unique_ptr<Game> host;
  std::vector<std::unique_ptr<Game>> joiners;

  bool Open() {
    GameOptions options;
    options.gameCode = 0x48565452;
    HostSettings settings;
    settings.bindAddress = "127.0.0.1";
    settings.playerName = "Hostess";
    if (Game::Host(settings, options, &host) != kNSpNoErr) return false;
    for (const char* name : {"Ann", "Bob", "Cleo"}) {
      JoinSettings join;
      join.address = "127.0.0.1";
      join.port = host->port();
      join.playerName = name;
      std::unique_ptr<Game> game;
      if (Game::Join(join, options, &game) != kNSpNoErr || !WaitForType(*game, kNSpJoinApproved)) return false;
      joiners.push_back(std::move(game));
    }
    // Let every arrival notice land, then forget them.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    for (Game* g : All()) {
      while (NSpMessageHeader* m = g->Get()) g->Release(m);
    }
    return true;
  }

  std::vector<Game*> All() {
    std::vector<Game*> all{host.get()};
    for (auto& j : joiners) all.push_back(j.get());
    return all;
  }
};

double Percentile(std::vector<double> sorted, double p) {
  const size_t index = std::min(sorted.size() - 1, size_t(p * double(sorted.size())));
  return sorted[index];
}

void RoundTrips(Table& table, int trips) {
  Game& ann = *table.joiners[0];
  Game& bob = *table.joiners[1];
  std::atomic<bool> stop{false};
  std::thread echo([&] {
    while (!stop.load(std::memory_order_relaxed)) {
      NSpMessageHeader* m = bob.Get();
      if (m == nullptr) continue;
      uint32_t serial = 0;
      std::memcpy(&serial, reinterpret_cast<uint8_t*>(m) + kNSpHeaderSize, sizeof serial);
      const NSpPlayerID from = m->from;
      bob.Release(m);
      SendSurely(bob, from, serial);
    }
  });
  const int warmUp = 500;
  std::vector<double> micros;
  micros.reserve(size_t(trips));
  for (int i = 0; i < warmUp + trips; ++i) {
    const auto start = Clock::now();
    SendSurely(ann, bob.myId(), uint32_t(i));
    for (;;) {
      NSpMessageHeader* m = ann.Get();
      if (m == nullptr) continue;
      const bool back = m->what == kPlayCard;
      ann.Release(m);
      if (back) break;
    }
    if (i >= warmUp) micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
  }
  stop = true;
  echo.join();
  std::sort(micros.begin(), micros.end());
  double sum = 0;
  for (double m : micros) sum += m;
  std::printf("round trip Ann -> host -> Bob -> host -> Ann, %d trips of a 34-byte message\n", trips);
  std::printf("  median %8.1f us\n  p99    %8.1f us\n  worst  %8.1f us\n  mean   %8.1f us\n", Percentile(micros, 0.5),
              Percentile(micros, 0.99), micros.back(), sum / double(micros.size()));
}

void Relay(Table& table, int perSender) {
  std::vector<Game*> all = table.All();
  // Each joiner hears the other two; the host hears all three.
  std::vector<long> expected = {3L * perSender, 2L * perSender, 2L * perSender, 2L * perSender};
  std::vector<std::atomic<long>> heard(all.size());
  std::atomic<bool> go{false};
  std::vector<std::thread> threads;
  for (size_t i = 0; i < all.size(); ++i) {
    threads.emplace_back([&, i] {
      Game& game = *all[i];
      while (!go) std::this_thread::yield();
      int sent = 0;
      while (heard[i] < expected[i] || (i > 0 && sent < perSender)) {
        if (i > 0 && sent < perSender) {
          if (SendTo(game, kNSpAllPlayers, uint32_t(sent)) == kNSpNoErr) ++sent;
        }
        while (NSpMessageHeader* m = game.Get()) {
          if (m->what == kPlayCard) ++heard[i];
          game.Release(m);
        }
      }
    });
  }
  const auto start = Clock::now();
  go = true;
  for (auto& t : threads) t.join();
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  const double in = 3.0 * perSender;
  std::printf("relay: 3 joiners x %d messages to all, %.3f s\n", perSender, seconds);
  std::printf("  %10.0f messages/s relayed by the host (each to 2 joiners and the host's queue)\n", in / seconds);
  std::printf("  %10.0f deliveries/s\n", 3.0 * in / seconds);
}

}  // namespace

int main(int argc, char** argv) {
  int trips = 10000, relay = 100000;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--trips") == 0) trips = std::max(1, std::atoi(argv[i + 1]));
    if (std::strcmp(argv[i], "--relay") == 0) relay = std::max(1, std::atoi(argv[i + 1]));
  }
  Table table;
  if (!table.Open()) {
    std::fprintf(stderr, "bench-netsprocket: could not open the table\n");
    return 1;
  }
  RoundTrips(table, trips);
  Relay(table, relay);
  return 0;
}
