/*
 * Builds the zeroed four-row record and fills it from the network player table, mapping seats 1 to
 * 4 onto rows 0 to 3.
 */
#include "resultsrecord.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <string>

#include "netplayers.h"

std::unique_ptr<ResultsRecord> BuildResultsRecord() {
  // Value-initialised: every row starts zeroed, the reserved byte and the trailing words too.
  std::unique_ptr<ResultsRecord> record(new (std::nothrow) ResultsRecord());
  if (!record) return nullptr;
  record->count = kResultRowCount;
  for (Seat seat = 1; seat <= 4; ++seat) {
    ResultRow& row = record->rows[seat - 1];
    const uint16_t index = SeatToNetPlayer(seat);
    const std::string name = GetNetPlayerName(index);
    // At most 31 bytes are copied, so the zeroed last byte ends the name.
    std::memcpy(row.name, name.data(), std::min(name.size(), kResultNameSize - 1));
    row.result = 0;
    row.human = GetNetPlayerSkill(index) == 0 ? 1 : 0;
  }
  return record;
}
