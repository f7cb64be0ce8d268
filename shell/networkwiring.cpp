#include "networkwiring.h"

#include <cstdio>

#include "location.h"
#include "netplayers.h"
#include "networkseatone.h"
#include "peerbuilders.h"
#include "peerreceive.h"
#include "peersession.h"
#include "preferences.h"
#include "tabletext.h"

NetworkWiring::NetworkWiring(QWidget& owner, ShellWindows& windows, const std::string& folder, TfrmPlayers& players,
                             TfrmPlugIns& plugIns, TfrmLocation& location)
    : session_(owner, windows),
      characters_(folder, players, plugIns, location),
      sessionInstalled_(NetSessionShellSeam(), session_),
      charactersInstalled_(NetCharactersSeam(), characters_),
      seatInstalled_(NetworkSeatSeam(), seat_),
      rulesInstalled_(RulesNetworkSeam(), session_) {
  SetNetNotices(&session_);
}

NetworkWiring::~NetworkWiring() { SetNetNotices(nullptr); }

void NetworkWiring::UseTestTable(const TestTableOptions& options) {
  testTable_ = std::make_unique<TestTableService>(options);
  serviceInstalled_.emplace(TableServiceSeam(), *testTable_);
  if (options.autoPlay) {
    autoSeat_ = std::make_unique<reviva::NetworkSeatOne>();
    session_.SetQuiet(true);
  }
}

void NetworkWiring::Tick() {
  NetworkIdle();
  if (autoSeat_) autoSeat_->Step();
  if (testTable_) Report();
}

void NetworkWiring::LocationChanged() {
  if (IsNetworkHost())
    NSHSendLocationMessage(gNetGame, kNSpAllPlayers, characters_.CurrentLocationName(), uint16_t(gLocationWord));
}

void NetworkWiring::Report() {
  std::string table;
  if (IsInNetworkGame()) {
    for (Seat seat = 1; seat <= 4; ++seat) {
      const uint16_t index = SeatToNetPlayer(seat);
      table += (seat > 1 ? " " : "") + std::to_string(seat) + "=" +
               (index == kNoNetPlayer ? std::string("-") : GetNetPlayerName(index));
    }
  }
  if (table != reportedTable_) {
    reportedTable_ = table;
    std::printf("table: %s\n", FromWindows1252(table.empty() ? "none" : table).toUtf8().constData());
  }
  if (frmNetCommon.statusText != reportedStatus_) {
    reportedStatus_ = frmNetCommon.statusText;
    std::printf("status: %s\n", FromWindows1252(reportedStatus_).toUtf8().constData());
  }
  std::fflush(stdout);
}
