// Game processes at one network table on 127.0.0.1, through the test entry: each with a
// settings folder of its own, game delay 0, the jack's penalty off (so a hand's points add up to
// 26), seat 1 played by the computer and the host's random numbers from a fixed seed. Each
// process writes its seats, its status line, its deals and each hand's tricks and totals by its
// own seats; the test turns them round to the host's seats and compares.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <numeric>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "testtableprocess.h"

namespace {

// Generous, for a loaded machine; a passing run takes a few seconds.
constexpr int kPatienceMs = 60000;

using BySeat = std::array<int, 4>;

// "hand: H tricks=a,b,c,d points=... before=... after=..."
struct HandLine {
  int hand = 0;
  BySeat tricks{}, points{}, before{}, after{};
};

BySeat ParseSeats(const std::string& text) {
  BySeat values{};
  std::stringstream in(text);
  std::string item;
  for (size_t i = 0; i < 4 && std::getline(in, item, ','); ++i) values[i] = std::stoi(item);
  return values;
}

std::optional<HandLine> ParseHand(const std::string& line) {
  if (line.rfind("hand: ", 0) != 0) return std::nullopt;
  std::stringstream in(line.substr(6));
  HandLine hand;
  in >> hand.hand;
  std::string field;
  while (in >> field) {
    const size_t equals = field.find('=');
    if (equals == std::string::npos) continue;
    const std::string key = field.substr(0, equals);
    const BySeat values = ParseSeats(field.substr(equals + 1));
    if (key == "tricks") hand.tricks = values;
    if (key == "points") hand.points = values;
    if (key == "before") hand.before = values;
    if (key == "after") hand.after = values;
  }
  return hand;
}

// "1=Ann 2=Bob 3=Glimmet Gal 4=-" into the names by seat (a name may hold blanks).
std::vector<std::string> Seats(const std::string& table) {
  std::vector<std::string> seats;
  if (table.rfind("1=", 0) != 0) return seats;
  size_t at = 2;
  for (int seat = 2; seat <= 5; ++seat) {
    const size_t next = seat <= 4 ? table.find(" " + std::to_string(seat) + "=", at) : std::string::npos;
    seats.push_back(table.substr(at, next == std::string::npos ? std::string::npos : next - at));
    if (next == std::string::npos) break;
    at = next + 3;
  }
  return seats;
}

struct PlayerOptions {
  bool host = false;
  bool passing = true;
  int computers = 0;
};

// A player's game, its rules with the jack's penalty off and, for the host, the seed fixed.
class Player {
 public:
  Player(const QString& folder, const QString& name, const QString& port, const PlayerOptions& options)
      : name_(name), process_(Seat(folder, name, port, options)) {}

  std::string Name() const { return name_.toStdString(); }
  void Kill() { process_.Kill(); }

  // Lines read so far; waits a little for more.
  void Read(int waitMs) {
    for (const std::string& line : process_.ReadLines(waitMs)) {
      if (line.rfind("table: ", 0) == 0) table = line.substr(7);
      if (line.rfind("status: ", 0) == 0) status = line.substr(8);
      if (const auto hand = ParseHand(line)) hands[hand->hand] = *hand;
      lines.push_back(line);
    }
  }

  bool Said(const std::string& line) const { return std::find(lines.begin(), lines.end(), line) != lines.end(); }

  std::string table;
  std::string status;
  std::map<int, HandLine> hands;
  std::vector<std::string> lines;

 private:
  static TestTableSeat Seat(const QString& folder, const QString& name, const QString& port,
                            const PlayerOptions& options) {
    TestTableSeat seat;
    seat.runDir = REVIVA_RUN_DIR;
    seat.folder = folder;
    seat.name = name;
    seat.rules = "3001=i:0\n";
    if (!options.passing) seat.rules += "3004=i:0\n";
    if (options.host) {
      seat.entry << "--test-host" << port << "--test-seed"
                 << "20230";
    } else {
      seat.entry << "--test-join"
                 << "127.0.0.1:" + port;
    }
    if (options.computers > 0) seat.entry << "--test-computers" << QString::number(options.computers);
    seat.showErrors = true;
    return seat;
  }

  QString name_;
  TestTableProcess process_;
};

// A player's seats turned round to the host's: entry i belongs to the host's seat i + 1.
BySeat ToHostSeats(const BySeat& mine, size_t myHostSeat) {
  BySeat host{};
  for (size_t seat = 0; seat < 4; ++seat) host[(myHostSeat + seat) % 4] = mine[seat];
  return host;
}

class NetworkTable : public ::testing::Test {
 protected:
  Player& Start(const std::string& name, const PlayerOptions& options) {
    owned_.push_back(std::make_unique<Player>(folder.path() + "/" + QString::fromStdString(name),
                                              QString::fromStdString(name), port_, options));
    return *owned_.back();
  }
  std::vector<Player*> Players() const {
    std::vector<Player*> players;
    for (const auto& player : owned_) players.push_back(player.get());
    return players;
  }

  // Reads every player until the condition holds for all of them.
  static bool Until(const std::vector<Player*>& players, const std::function<bool(Player&)>& done) {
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
      text += player->Name() + ":\n";
      for (const auto& line : player->lines) {
        if (line.rfind("sent:", 0) != 0 && line.rfind("shown:", 0) != 0) text += "  " + line + "\n";
      }
    }
    return text;
  }

  // Every machine sits at its own seat 1 of a full table; the host's seats are table order and
  // every other machine sees the same four turned round.
  static void ExpectSameTable(const std::vector<Player*>& players) {
    const std::vector<std::string> order = Seats(players[0]->table);
    ASSERT_EQ(order.size(), 4u) << Dump(players);
    for (Player* player : players) {
      const auto seats = Seats(player->table);
      ASSERT_EQ(seats.size(), 4u) << Dump(players);
      EXPECT_EQ(seats[0], player->Name()) << Dump(players);
      const size_t mine = HostSeatOf(players[0]->table, player->Name());
      for (size_t seat = 0; seat < 4; ++seat) EXPECT_EQ(seats[seat], order[(mine + seat) % 4]) << Dump(players);
    }
  }

  static size_t HostSeatOf(const std::string& hostTable, const std::string& name) {
    const auto order = Seats(hostTable);
    return size_t(std::find(order.begin(), order.end(), name) - order.begin());
  }

  // The hand as every machine saw it: the same tricks and totals at the host's seats, and the
  // points of the thirteen tricks add up to 26, or a seat took them all and shot the moon.
  static void ExpectSameHand(const std::vector<Player*>& players, int number) {
    const HandLine& reference = players[0]->hands.at(number);
    for (Player* player : players) {
      const HandLine& hand = player->hands.at(number);
      const size_t mine = HostSeatOf(players[0]->table, player->Name());
      EXPECT_EQ(ToHostSeats(hand.tricks, mine), reference.tricks) << player->Name() << "\n" << Dump(players);
      EXPECT_EQ(ToHostSeats(hand.points, mine), reference.points) << player->Name();
      EXPECT_EQ(ToHostSeats(hand.before, mine), reference.before) << player->Name();
      EXPECT_EQ(ToHostSeats(hand.after, mine), reference.after) << player->Name();
    }
    EXPECT_EQ(std::accumulate(reference.tricks.begin(), reference.tricks.end(), 0), 13);
    EXPECT_EQ(std::accumulate(reference.points.begin(), reference.points.end(), 0), 26);
    BySeat change{};
    for (size_t seat = 0; seat < 4; ++seat) change[seat] = reference.after[seat] - reference.before[seat];
    const auto shooter = std::find(reference.points.begin(), reference.points.end(), 26);
    if (change == reference.points) return;
    ASSERT_NE(shooter, reference.points.end()) << "the totals moved by neither the points nor a moon";
    const size_t moon = size_t(shooter - reference.points.begin());
    for (size_t seat = 0; seat < 4; ++seat) {
      const bool othersTook26 = change[moon] == 0 && (seat == moon || change[seat] == 26);
      const bool shooterLost26 = change[moon] == -26 && (seat == moon || change[seat] == 0);
      EXPECT_TRUE(othersTook26 || shooterLost26) << "seat " << seat + 1 << " moved by " << change[seat];
    }
  }

  QTemporaryDir folder;

 private:
  QString port_ = QString::number(FreeLoopbackPort());
  std::vector<std::unique_ptr<Player>> owned_;
};

TEST_F(NetworkTable, FourPlayersPassAndPlayAHandAndAJoinerLeavingTheNextLeavesThreeWaiting) {
  ASSERT_TRUE(folder.isValid());
  Start("Ann", {.host = true});
  for (const char* name : {"Bob", "Cid", "Dee"}) Start(name, {});
  const auto players = Players();

  const bool played = Until(players, [](Player& p) { return p.hands.count(1) == 1 && p.Said("deal: hand=2 pass=1"); });
  ASSERT_TRUE(played) << Dump(players);
  ExpectSameTable(players);
  for (Player* player : players) EXPECT_TRUE(player->Said("deal: hand=1 pass=0")) << player->Name();
  ExpectSameHand(players, 1);

  // The joiner at the host's seat 3 goes away without a word while the second hand runs.
  const std::string goneName = Seats(players[0]->table)[2];
  Player* gone = nullptr;
  std::vector<Player*> staying;
  for (Player* player : players) {
    if (player->Name() == goneName) {
      gone = player;
    } else {
      staying.push_back(player);
    }
  }
  ASSERT_NE(gone, nullptr);
  gone->Kill();
  const std::string over = "status: The game is over because " + goneName + " has left. Click anywhere when ready.";
  const bool waiting = Until(staying, [&](Player& p) {
    const auto seats = Seats(p.table);
    return p.Said(over) && std::count(seats.begin(), seats.end(), "-") == 1 &&
           std::find(seats.begin(), seats.end(), goneName) == seats.end() &&
           p.Said("status: Waiting for other players to join.");
  });
  EXPECT_TRUE(waiting) << Dump(staying);
}

TEST_F(NetworkTable, AHostAJoinerAndTwoComputersPlayAHandWithoutAPassAndTheJoinerSeesTheHostGo) {
  ASSERT_TRUE(folder.isValid());
  Player& host = Start("Ann", {.host = true, .passing = false, .computers = 2});
  Player& joiner = Start("Bob", {});
  const auto players = Players();

  const bool played = Until(players, [](Player& p) { return p.hands.count(1) == 1 && p.Said("deal: hand=2 pass=3"); });
  ASSERT_TRUE(played) << Dump(players);
  ExpectSameTable(players);
  for (Player* player : players) EXPECT_TRUE(player->Said("deal: hand=1 pass=3")) << player->Name();
  ExpectSameHand(players, 1);

  host.Kill();
  EXPECT_TRUE(Until({&joiner}, [](Player& p) {
    return p.Said("notice: The host has disappeared. This game is over.");
  })) << Dump({&joiner});
}

}  // namespace
