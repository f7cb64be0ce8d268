/*
 * Disposes of a closing table's game, ignoring null, and holds the service seam.
 */
#include "tableservice.h"

#include "netsprocket.h"

void TableService::CloseHostedTable(NSpGameReference game) {
  if (game != nullptr) NSpGame_Dispose(game, kNSpGameFlag_ForceTerminateGame);
}

reviva::Seam<TableService>& TableServiceSeam() {
  static reviva::Seam<TableService> seam;
  return seam;
}
