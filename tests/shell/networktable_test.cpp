// Four game processes at one network table on 127.0.0.1, through the test entry: a host and
// three joiners, each with a settings folder of its own, seat 1 played by the computer. Each
// process writes its seats and its status line as they change.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kPatienceMs = 60000;

void WriteFile(const QString& path, const QByteArray& text) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(text);
}

// A player's game with its own settings: started before, no full-screen question, no rules
// question for joiners.
class Player {
 public:
  Player(const QString& folder, const QString& name, const QStringList& entry) : name_(name) {
    WriteFile(folder + "/reviva/Software/Quenderly/Reviva/1.0.ini", "[General]\n150=i:0\n");
    WriteFile(folder + "/reviva/Software/Quenderly/Glimmets/1.0.ini",
              "[General]\n123=i:0\n20009=i:0\n20003=s:" + name.left(2).toUpper().toLatin1() + "\n");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", folder);
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("SDL_AUDIODRIVER", "dummy");
    process_.setProcessEnvironment(environment);
    process_.setWorkingDirectory(REVIVA_RUN_DIR);
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start(QString(REVIVA_RUN_DIR) + "/reviva", entry + QStringList{"--name", name, "--test-autoplay"});
  }
  ~Player() { Kill(); }

  const QString& Name() const { return name_; }
  void Kill() {
    if (process_.state() == QProcess::NotRunning) return;
    process_.kill();
    process_.waitForFinished(5000);
  }

  // Lines read so far; waits a little for more.
  void Read(int waitMs) {
    process_.waitForReadyRead(waitMs);
    while (process_.canReadLine()) {
      const std::string line = process_.readLine().trimmed().toStdString();
      if (line.rfind("table: ", 0) == 0) table = line.substr(7);
      if (line.rfind("status: ", 0) == 0) status = line.substr(8);
      lines.push_back(line);
    }
  }

  std::string table;
  std::string status;
  std::vector<std::string> lines;

 private:
  QString name_;
  QProcess process_;
};

// A port of 127.0.0.1 that nothing listens on just now.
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

// "1=Ann 2=Bob 3=Cid 4=Dee" into the names by seat.
std::vector<std::string> Seats(const std::string& table) {
  std::vector<std::string> seats;
  size_t at = 0;
  while (at < table.size()) {
    const size_t end = table.find(' ', at);
    const std::string entry = table.substr(at, end == std::string::npos ? std::string::npos : end - at);
    const size_t equals = entry.find('=');
    seats.push_back(equals == std::string::npos ? entry : entry.substr(equals + 1));
    if (end == std::string::npos) break;
    at = end + 1;
  }
  return seats;
}

class NetworkTable : public ::testing::Test {
 protected:
  // Reads every running player until the condition holds for all of them.
  bool Until(const std::vector<Player*>& players, const std::function<bool(Player&)>& done) {
    QElapsedTimer clock;
    clock.start();
    for (;;) {
      bool all = true;
      for (Player* player : players) {
        player->Read(10);
        all = all && done(*player);
      }
      if (all) return true;
      if (clock.elapsed() > kPatienceMs) return false;
    }
  }

  static std::string Dump(const std::vector<Player*>& players) {
    std::string text;
    for (Player* player : players) {
      text += player->Name().toStdString() + ":\n";
      for (const auto& line : player->lines) text += "  " + line + "\n";
    }
    return text;
  }

  QTemporaryDir folder;
};

TEST_F(NetworkTable, FourProcessesSitDownAndAJoinerKilledLeavesThreeWaiting) {
  ASSERT_TRUE(folder.isValid());
  const QString port = QString::number(FreePort());
  std::vector<std::unique_ptr<Player>> owned;
  owned.push_back(std::make_unique<Player>(folder.path() + "/Ann", "Ann", QStringList{"--test-host", port}));
  for (const char* name : {"Bob", "Cid", "Dee"}) {
    owned.push_back(
        std::make_unique<Player>(folder.path() + "/" + name, name, QStringList{"--test-join", "127.0.0.1:" + port}));
  }
  std::vector<Player*> players;
  for (auto& player : owned) players.push_back(player.get());

  // A full table on every machine, each one at its own seat 1.
  const bool seated = Until(players, [](Player& p) {
    const auto seats = Seats(p.table);
    return seats.size() == 4 && seats[0] == p.Name().toStdString() &&
           std::find(seats.begin(), seats.end(), "-") == seats.end();
  });
  ASSERT_TRUE(seated) << Dump(players);
  // The host's seats are table order; every joiner sees the same four turned round.
  const std::vector<std::string> order = Seats(players[0]->table);
  for (Player* player : players) {
    const auto seats = Seats(player->table);
    const size_t mine = size_t(std::find(order.begin(), order.end(), seats[0]) - order.begin());
    ASSERT_LT(mine, order.size()) << Dump(players);
    for (size_t seat = 0; seat < 4; ++seat) EXPECT_EQ(seats[seat], order[(mine + seat) % 4]) << Dump(players);
  }
  EXPECT_TRUE(Until(players, [](Player& p) { return p.status == "Dealing cards."; })) << Dump(players);

  // The joiner at the host's seat 3 goes away without a word.
  Player* gone = nullptr;
  for (Player* player : players) {
    if (player->Name().toStdString() == order[2]) gone = player;
  }
  ASSERT_NE(gone, nullptr);
  gone->Kill();
  std::vector<Player*> staying;
  for (Player* player : players) {
    if (player != gone) staying.push_back(player);
  }
  const std::string left = order[2] + " has left the game. Waiting for other players to join.";
  const bool waiting = Until(staying, [&](Player& p) {
    const auto seats = Seats(p.table);
    return p.status == left && std::count(seats.begin(), seats.end(), "-") == 1 &&
           std::find(seats.begin(), seats.end(), order[2]) == seats.end();
  });
  EXPECT_TRUE(waiting) << Dump(staying);
}

}  // namespace
