#pragma once
// One game at a test table, as a process of its own: a settings folder of its own (started
// before, no full-screen question, no intro, no rules question for joiners, no score tally,
// game delay 0), offscreen, no sound device, seat 1 played by the computer. What it writes to
// the standard output is read line by line.
#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <string>
#include <vector>

struct TestTableSeat {
  QString runDir;     // where the game and its plug-ins are
  QString folder;     // its XDG_CONFIG_HOME
  QString name;       // the player's name at the table
  QStringList entry;  // --test-host PORT ... or --test-join ADDRESS:PORT ...
  QByteArray rules;   // lines of the rules' settings, each ending in a newline
  bool showErrors = false;
};

class TestTableProcess {
 public:
  explicit TestTableProcess(const TestTableSeat& seat);
  ~TestTableProcess();
  TestTableProcess(const TestTableProcess&) = delete;
  TestTableProcess& operator=(const TestTableProcess&) = delete;

  void Kill();
  // The whole lines that arrived, after waiting up to that long for the first.
  std::vector<std::string> ReadLines(int waitMs);

 private:
  QProcess process_;
};

// A port of 127.0.0.1 that nothing listens on just now.
uint16_t FreeLoopbackPort();
