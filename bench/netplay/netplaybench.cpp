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
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace {

constexpr int kPatienceMs = 300000;

struct Card {
  int hand = 0;
  int card = 0;
  int64_t ns = 0;
};

class Player {
 public:
  Player(const QString& folder, const QString& name, const QStringList& entry, int gameTo) : name_(name) {
    Write(folder + "/reviva/Software/Quenderly/Reviva/1.0.ini",
          "[General]\n150=i:0\n102=i:" + QByteArray::number(gameTo) + "\n");
    Write(folder + "/reviva/Software/Quenderly/Glimmets/1.0.ini",
          "[General]\n123=i:0\n21000=i:0\n20009=i:0\n20008=i:0\n134=i:0\n20003=s:" + name.left(2).toUpper().toLatin1() +
              "\n");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", folder);
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("SDL_AUDIODRIVER", "dummy");
    process_.setProcessEnvironment(environment);
    process_.setWorkingDirectory(REVIVA_RUN_DIR);
    process_.setStandardErrorFile(QProcess::nullDevice());
    process_.start(QString(REVIVA_RUN_DIR) + "/reviva", entry + QStringList{"--name", name, "--test-autoplay"});
  }
  ~Player() {
    process_.kill();
    process_.waitForFinished(5000);
  }

  void Read(int waitMs) {
    process_.waitForReadyRead(waitMs);
    static const QRegularExpression card(R"(^(sent|shown): hand=(\d+) seat=\d+ card=(\d+) ns=(\d+))");
    while (process_.canReadLine()) {
      const QString line = QString::fromUtf8(process_.readLine()).trimmed();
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
  static void Write(const QString& path, const QByteArray& text) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) file.write(text);
  }
  QString name_;
  QProcess process_;
};

uint16_t FreePort() {
  const int s = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  uint16_t port = 0;
  if (::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
      ::getsockname(s, reinterpret_cast<sockaddr*>(&address), &size) == 0)
    port = ntohs(address.sin_port);
  ::close(s);
  return port;
}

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
  const QString port = QString::number(FreePort());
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
