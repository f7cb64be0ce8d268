#pragma once
// Network play wired to the main window: the session's questions, notices and preferences,
// the characters and the location, the chat histories, the engine's view of the table, the hand
// between the machines and the Rules dialog's view, each installed for as long as this object
// lives. A message for the table wakes the interface thread at once, so a card from another
// machine shows as soon as it arrives. On a test table (the test entry) the table comes by
// address instead of from the online service, and seat 1 may be played by the computer; the
// table, its status texts and its hands are then written to the standard output as they change.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "gamenetworking.h"
#include "mainnetcharacters.h"
#include "mainnetsession.h"
#include "peernetworkseat.h"
#include "seam.h"
#include "shellprompts.h"
#include "testtablehooks.h"
#include "testtableservice.h"

class QObject;
class QPlainTextEdit;
class QWidget;
class ShellWindows;
class TfrmChatPalette;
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
  void SetChatHistories(QPlainTextEdit* history, TfrmChatPalette* palette) {
    session_.SetChatHistories(history, palette);
  }
  // Whether the game may be stepped now (not while starting up, closing or holding the tip);
  // an arriving message pumps only then, as the timer would.
  void SetTickGate(std::function<bool()> gate) { tickGate_ = std::move(gate); }
  // Whether a step of the game may run now (none behind a dialog or inside another step): the
  // landing of a played card and the test entry's own seat are steps.
  void SetStepGate(std::function<bool()> gate) { stepGate_ = std::move(gate); }
  MainNetCharacters& Characters() { return characters_; }

  // The main timer's network work, after the game's tick.
  void Tick();
  // After a location switch: the host tells its players.
  void LocationChanged();

 private:
  void MessagesArrived();
  void Pump();
  void PumpAndLand();
  bool LandPlayedCard();
  bool StepAllowed() const { return !stepGate_ || stepGate_(); }
  void AddTestComputers();
  void Report();

  MainNetSession session_;
  MainNetCharacters characters_;
  PeerNetworkSeat seat_;
  TfrmGameNetworking handFlow_;
  std::unique_ptr<QObject> waker_;
  std::function<bool()> tickGate_;
  std::function<bool()> stepGate_;
  std::unique_ptr<TestTableService> testTable_;
  std::unique_ptr<reviva::NetworkSeatOne> autoSeat_;
  std::optional<TestTableReport> report_;
  std::optional<AutoPlayPrompts> autoPrompts_;
  std::optional<reviva::ScopedInstall<TableService>> serviceInstalled_;
  std::optional<reviva::ScopedInstall<HandFlowListener>> reportInstalled_;
  std::optional<reviva::ScopedInstall<ShellPrompts>> promptsInstalled_;
  reviva::ScopedInstall<NetSessionShell> sessionInstalled_;
  reviva::ScopedInstall<NetCharacters> charactersInstalled_;
  reviva::ScopedInstall<NetPictures> picturesInstalled_;
  reviva::ScopedInstall<NetworkSeat> seatInstalled_;
  reviva::ScopedInstall<NetworkHandFlow> handFlowInstalled_;
  reviva::ScopedInstall<RulesNetwork> rulesInstalled_;
  int computersAdded_ = 0;
  std::string reportedTable_;
  bool reportedGameOver_ = false;
};
