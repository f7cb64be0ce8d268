// A network game end to end: a host and three joiners, four game processes on 127.0.0.1
// through the test entry (offscreen, game delay 0, seat 1 played by the computer, the host's
// deal from a fixed seed), play a game to 100 points. Each process writes the moment a card it
// decided leaves ("sent:") and the moment a card from another process lies on its table
// ("shown:"), on the machine's one monotonic clock; the difference is a card's latency.
//
// Reported: median, p99 and worst over every card shown on another machine, and the same for
// the cards that follow within a trick and for the leads. A lead may wait on a receiver that
// is still in its own pause at the end of the previous trick (the pump holds every message
// until the table is idle), so the leads carry the tail.
//
//   bench-netplay [--game-to 50|75|100|500|1000] [--seed N]
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "testtableprocess.h"

namespace {

constexpr int kPatienceMs = 300000;

struct Card {
  int hand = 0;
  int card = 0;
  int64_t ns = 0;
};

class Player {
 public:
  Player(const QString& folder, const QString& name, const QStringList& entry, int gameTo)
      : process_(Seat(folder, name, entry, gameTo)) {}

  void Read(int waitMs) {
    static const QRegularExpression card(R"(^(sent|shown): hand=(\d+) seat=\d+ card=(\d+) ns=(\d+))");
    for (const std::string& text : process_.ReadLines(waitMs)) {
      const QString line = QString::fromStdString(text);
      if (line.startsWith("game: over")) over = true;
      const auto match = card.match(line);
      if (!match.hasMatch()) continue;
      Card c{match.captured(2).toInt(), match.captured(3).toInt(), match.captured(4).toLongLong()};
      (match.captured(1) == "sent" ? sent : shown).push_back(c);
    }
  }

  bool over = false;
  std::vector<Card> sent;
  std::vector<Card> shown;

 private:
  static TestTableSeat Seat(const QString& folder, const QString& name, const QStringList& entry, int gameTo) {
    TestTableSeat seat;
    seat.runDir = REVIVA_RUN_DIR;
    seat.folder = folder;
    seat.name = name;
    seat.entry = entry;
    seat.rules = "102=i:" + QByteArray::number(gameTo) + "\n";
    return seat;
  }

  TestTableProcess process_;
};

void PrintRow(const char* what, std::vector<double> ms) {
  if (ms.empty()) {
    std::printf("%-22s %6d\n", what, 0);
    return;
  }
  std::sort(ms.begin(), ms.end());
  const auto at = [&](double q) { return ms[std::min(ms.size() - 1, size_t(q * double(ms.size())))]; };
  std::printf("%-22s %6zu %10.3f %10.3f %10.3f\n", what, ms.size(), at(0.5), at(0.99), ms.back());
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  int gameTo = 100;
  QString seed = "20230";
  for (int i = 1; i + 1 < argc; ++i) {
    const std::string option = argv[i];
    if (option == "--game-to") gameTo = std::atoi(argv[++i]);
    if (option == "--seed") seed = argv[++i];
  }
  QTemporaryDir folder;
  if (!folder.isValid()) return 1;
  const QString port = QString::number(FreeLoopbackPort());
  std::vector<std::unique_ptr<Player>> players;
  players.push_back(std::make_unique<Player>(folder.path() + "/Ann", "Ann",
                                             QStringList{"--test-host", port, "--test-seed", seed}, gameTo));
  for (const char* name : {"Bob", "Cid", "Dee"}) {
    players.push_back(std::make_unique<Player>(folder.path() + "/" + name, name,
                                               QStringList{"--test-join", "127.0.0.1:" + port}, gameTo));
  }

  QElapsedTimer clock;
  clock.start();
  for (;;) {
    bool all = true;
    for (auto& player : players) {
      player->Read(10);
      all = all && player->over;
    }
    if (all) break;
    if (clock.elapsed() > kPatienceMs) {
      std::fprintf(stderr, "the game did not end within %d s\n", kPatienceMs / 1000);
      return 1;
    }
  }
  const double seconds = double(clock.elapsed()) / 1000.0;

  // Each card is sent by one process; its place in the trick follows from the order of the
  // hand's cards.
  std::map<std::pair<int, int>, std::pair<int64_t, bool>> sentAt;
  std::map<int, std::vector<std::pair<int64_t, int>>> byHand;
  for (auto& player : players) {
    for (const Card& c : player->sent) byHand[c.hand].emplace_back(c.ns, c.card);
  }
  int hands = 0;
  for (auto& [hand, cards] : byHand) {
    std::sort(cards.begin(), cards.end());
    for (size_t i = 0; i < cards.size(); ++i) sentAt[{hand, cards[i].second}] = {cards[i].first, i % 4 == 0};
    hands = std::max(hands, hand);
  }
  std::vector<double> all, follows, leads;
  for (auto& player : players) {
    for (const Card& c : player->shown) {
      const auto found = sentAt.find({c.hand, c.card});
      if (found == sentAt.end()) continue;
      const double ms = double(c.ns - found->second.first) / 1e6;
      all.push_back(ms);
      (found->second.second ? leads : follows).push_back(ms);
    }
  }
  std::printf("A game to %d on 127.0.0.1, four processes: %d hands in %.1f s\n", gameTo, hands, seconds);
  std::printf("%-22s %6s %10s %10s %10s\n", "PlayCard to shown (ms)", "cards", "median", "p99", "worst");
  PrintRow("every card", all);
  PrintRow("within a trick", follows);
  PrintRow("leads", leads);
  return 0;
}
