#pragma once
// What a network table asks of the online service client that opens it: the session's start,
// pump and end, the lobby window, the published record of a hosted table and the closing of a
// table. The base class is a program without the service: it cannot start, so network play
// stays off, and a table closes by disposing of its game.
#include <cstdint>
#include <string>

#include "nsptypes.h"
#include "seam.h"

class TableService {
 public:
  virtual ~TableService() = default;

  // 0 once the session runs.
  virtual NSpResult InitServerSession() { return 1; }
  // Once a tick; a table that opens is handed over through HandleSessionEvent.
  virtual void ProcessServerSession() {}
  // Signs on with the player's name and password; noTableOpen when no table is open.
  virtual void SignOnServer(bool /*noTableOpen*/) {}
  virtual void SignOffServer() {}
  virtual void DisconnectServer() {}
  virtual bool IsLobbyOnline() { return false; }

  // The lobby window.
  virtual void ShowLobbyWindow() {}
  virtual void HideLobbyWindow() {}
  virtual bool IsLobbyVisible() { return false; }
  virtual void EnableLobbyGameButtons(bool /*enabled*/) {}
  virtual void SetLobbySounds(bool /*on*/) {}

  // The published record of a hosted table.
  virtual void SetTableJoinable(bool /*joinable*/) {}
  virtual void AddTableSeat(bool /*human*/) {}
  virtual void RemoveTableSeat(bool /*human*/) {}
  // The results record of the four seats, reported as the game's start.
  virtual void ReportGameStart() {}
  // The end of a game at a table from the service: the player's new rating, and (the host)
  // each seat's result.
  virtual void SendPlayerRating(int32_t /*points*/) {}
  virtual void SendResults(const int32_t /*results*/[5]) {}

  // Closes the table's game (and withdraws a published table).
  virtual void CloseHostedTable(NSpGameReference game);
};

reviva::Seam<TableService>& TableServiceSeam();
inline TableService& GetTableService() { return TableServiceSeam().Get(); }
