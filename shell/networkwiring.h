#pragma once
// Network play wired to the main window: the session's questions, notices and preferences,
// the characters and the location, the engine's view of the table and the Rules dialog's,
// each installed for as long as this object lives. On a test table (the test entry) the table
// comes by address instead of from the online service, and seat 1 may be played by the
// computer; the table and its status are then written to the standard output as they change.
#include <memory>
#include <optional>
#include <string>

#include "mainnetcharacters.h"
#include "mainnetsession.h"
#include "peernetworkseat.h"
#include "seam.h"
#include "testtableservice.h"

class QPlainTextEdit;
class QWidget;
class ShellWindows;
class TfrmLocation;
class TfrmPlayers;
class TfrmPlugIns;

namespace reviva {
class NetworkSeatOne;
}

class NetworkWiring {
 public:
  NetworkWiring(QWidget& owner, ShellWindows& windows, const std::string& folder, TfrmPlayers& players,
                TfrmPlugIns& plugIns, TfrmLocation& location);
  ~NetworkWiring();
  NetworkWiring(const NetworkWiring&) = delete;
  NetworkWiring& operator=(const NetworkWiring&) = delete;

  // The test entry: this table in place of the online service (before start-up).
  void UseTestTable(const TestTableOptions& options);
  bool OnTestTable() const { return testTable_ != nullptr; }
  void SetChatHistory(QPlainTextEdit* history) { session_.SetChatHistory(history); }

  // The main timer's network work, after the game's tick.
  void Tick();
  // After a location switch: the host tells its players.
  void LocationChanged();

 private:
  void Report();

  MainNetSession session_;
  MainNetCharacters characters_;
  PeerNetworkSeat seat_;
  std::unique_ptr<TestTableService> testTable_;
  std::unique_ptr<reviva::NetworkSeatOne> autoSeat_;
  std::optional<reviva::ScopedInstall<TableService>> serviceInstalled_;
  reviva::ScopedInstall<NetSessionShell> sessionInstalled_;
  reviva::ScopedInstall<NetCharacters> charactersInstalled_;
  reviva::ScopedInstall<NetworkSeat> seatInstalled_;
  reviva::ScopedInstall<RulesNetwork> rulesInstalled_;
  std::string reportedTable_;
  std::string reportedStatus_;
};
